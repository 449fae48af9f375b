// The free calculator's operations without widgets: the memo line each one
// shows and the message it raises first.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// What a calculation refuses or warns about; each window shows its own text for it.
enum class CalculatorError {
    DivisorIsZero,      // "Y cannot be 0": the integer quotient shows A itself
    CannotDivideByZero, // the floating quotient's zero divisor
    FractionSeparator,  // an operand of the floating quotient that does not read
    MaximumIs100,       // above 100, or a power with too many digits
    NumberNotValid,     // unreadable, empty or negative
};

struct CalculatorResult
{
    QString text;                           // the memo line; empty when nothing is shown
    std::optional<CalculatorError> warning; // to show before the line
};

struct NumberEntry
{
    QString text;  // the number edit's text after the check
    int value = 0; // 0 to 100, for the spinner
    std::optional<CalculatorError> warning;
};

namespace Calculator {

inline constexpr int MaximumFactorial = 100;
// A power whose result would have more digits than this is refused rather
// than left to exhaust the memory.
inline constexpr std::int64_t MaximumPowerDigits = 10'000'000;

// Whether the number edit keeps a negative integer as typed.
enum class Negative { Invalid, Kept };

// The number edit's rule: above 100 becomes "100" (MaximumIs100), unreadable or
// empty becomes "0" (NumberNotValid); anything else is kept as typed. A negative
// integer is unreadable unless `negative` keeps it (its spinner value is 0).
NumberEntry checkNumberEntry(QStringView text, Negative negative = Negative::Invalid);

// n! in groups of three separated by U+0020.
CalculatorResult factorial(int n);

// base ^ exponent, exact, grouped with the locale's separator. The base is
// read like any operand. A negative exponent gives NumberNotValid, a result of
// more than MaximumPowerDigits digits MaximumIs100; neither shows anything.
CalculatorResult power(QStringView base, std::int64_t exponent, const QLocale &locale = QLocale());

// A * B, exact, grouped with the locale's separator.
CalculatorResult multiply(QStringView a, QStringView b, const QLocale &locale = QLocale());

// A div B truncated; B = 0 gives DivisorIsZero and A itself.
CalculatorResult integerQuotient(QStringView a, QStringView b, const QLocale &locale = QLocale());

// A / B in double precision read and written in the locale's format. An
// operand that does not read gives FractionSeparator, a zero divisor
// CannotDivideByZero; both show
// nothing.
CalculatorResult floatQuotient(QStringView a, QStringView b, const QLocale &locale = QLocale());

// At most 15 significant digits, no trailing zeros; fixed notation while the
// integer part has at most 15 digits and |value| >= 0.00001, otherwise
// scientific ("1,5E-7", "1,23456789012346E20").
QString generalNumberText(double value, const QLocale &locale = QLocale());

} // namespace Calculator
