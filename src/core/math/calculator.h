// The free calculator's operations without widgets: the memo line each one
// shows and the message it raises first.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Indexes into a game page's message list StrList.
namespace StrListItem {
inline constexpr int Confirmation = 0;
inline constexpr int Error = 1;
inline constexpr int DeleteCalculated = 2;
inline constexpr int AreYouSure = 3;
inline constexpr int DivisorIsZero = 4;
inline constexpr int DivOverloaded = 5;
inline constexpr int CannotDivideByZero = 6;
inline constexpr int FractionSeparator = 7;
inline constexpr int MaximumIs100 = 8;
inline constexpr int NumberNotValid = 9;
} // namespace StrListItem

struct CalculatorResult
{
    QString text;               // the memo line; empty when nothing is shown
    std::optional<int> warning; // StrList item to show before the line
};

struct NumberEntry
{
    QString text;               // the number edit's text after the check
    int value = 0;              // 0 to 100, for the spinner
    std::optional<int> warning; // StrList item to show
};

namespace Calculator {

inline constexpr int MaximumFactorial = 100;
// A power whose result would have more digits than this is refused rather
// than left to exhaust the memory.
inline constexpr std::int64_t MaximumPowerDigits = 10'000'000;

// Whether the number edit keeps a negative integer as typed.
enum class Negative { Invalid, Kept };

// The number edit's rule: above 100 becomes "100" (item 8), unreadable or
// empty becomes "0" (item 9); anything else is kept as typed. A negative
// integer is unreadable unless `negative` keeps it (its spinner value is 0).
NumberEntry checkNumberEntry(QStringView text, Negative negative = Negative::Invalid);

// n! in groups of three separated by U+0020.
CalculatorResult factorial(int n);

// base ^ exponent, exact, grouped with the locale's separator. The base is
// read like any operand. A negative exponent gives item 9, a result of more
// than MaximumPowerDigits digits item 8; neither shows anything.
CalculatorResult power(QStringView base, std::int64_t exponent, const QLocale &locale = QLocale());

// A * B, exact, grouped with the locale's separator.
CalculatorResult multiply(QStringView a, QStringView b, const QLocale &locale = QLocale());

// A div B truncated; B = 0 gives item 4 and A itself.
CalculatorResult integerQuotient(QStringView a, QStringView b, const QLocale &locale = QLocale());

// A / B in double precision read and written in the locale's format. An
// operand that does not read gives item 7, a zero divisor item 6; both show
// nothing.
CalculatorResult floatQuotient(QStringView a, QStringView b, const QLocale &locale = QLocale());

// At most 15 significant digits, no trailing zeros; fixed notation while the
// integer part has at most 15 digits and |value| >= 0.00001, otherwise
// scientific ("1,5E-7", "1,23456789012346E20").
QString generalNumberText(double value, const QLocale &locale = QLocale());

} // namespace Calculator
