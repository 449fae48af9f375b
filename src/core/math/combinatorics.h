// The free calculator's counting operations and its history, without widgets: C(A, B), A(A, B),
// A mod B, the size of a result, and the session's last results for reuse.
#pragma once

#include "core/math/biginteger.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace Calculator {

// The largest A of C(A, B) and A(A, B): C(10^7, 5 * 10^6) already has three million digits.
inline constexpr std::int64_t MaximumChooseOperand = 10'000'000;

enum class CountingError {
    None,
    EmptyOperand,    // A or B not given
    NegativeOperand, // counting needs A, B >= 0
    OperandTooLarge, // A above MaximumChooseOperand, or a result above MaximumPowerDigits digits
    DivisorIsZero,   // A mod 0
};

struct CountingResult
{
    std::optional<BigInteger> value; // none when error is not None
    CountingError error = CountingError::None;
};

// C(A, B), "A choose B": 0 when B > A, as counting says.
CountingResult combinations(QStringView a, QStringView b);
// A(A, B) = A! / (A - B)!: 0 when B > A.
CountingResult arrangements(QStringView a, QStringView b);
// A mod B, the remainder of A div B (the sign of A; 0 <= r < B for A, B >= 0).
CountingResult modulo(QStringView a, QStringView b);

// "9,33262 × 10¹⁵⁷" (six significant digits, the locale's decimal point); a value below 10^6 is
// written whole ("2 118 760" is "2,11876 × 10⁶" but 999 999 stays "999999").
QString scientificText(const BigInteger &value, const QLocale &locale = QLocale());

} // namespace Calculator

// The session's calculations, newest first, at most kLimit of them.
class CalculationHistory
{
public:
    static constexpr int kLimit = 100;

    struct Entry
    {
        QString operation; // the button's caption: "A *  B", "C(A, B)", "50 !"
        QString a;         // operands as typed (empty when unused)
        QString b;
        BigInteger result;
    };

    void add(Entry entry);
    void clear() { m_entries.clear(); }
    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // "93326215443944…0000000000" for a long value: the head and the tail around an ellipsis, so a
    // list of results stays one line each.
    static QString shortened(const QString &digits, int head = 12, int tail = 8);
    // One line of the list: "C(A, B): 50, 5 = 2118760".
    static QString line(const Entry &entry);

private:
    QList<Entry> m_entries;
};
