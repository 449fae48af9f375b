/*
 * Turns the counting operations' text operands into checked numbers and hands them to BigInteger
 * for C(A, B), A(A, B) and A mod B. countingOperands is the one gate both counting operations
 * pass: blank, negative or oversized operands stop there. arrangements also refuses early, from a
 * log-gamma estimate, a product with too many digits. scientificText writes a large result as
 * mantissa and power of ten. CalculationHistory keeps results newest first and turns each into one
 * shortened line.
 */
#include "core/math/combinatorics.h"

#include "core/math/calculator.h"

#include <cmath>

namespace Calculator {

namespace {

struct Operands
{
    std::int64_t a = 0;
    std::int64_t b = 0;
    CountingError error = CountingError::None;
};

// Text with no digit at all counts as blank, so a lone sign or only spaces is an empty operand.
bool blank(QStringView text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return false;
    }
    return true;
}

Operands countingOperands(QStringView a, QStringView b)
{
    Operands operands;
    if (blank(a) || blank(b)) {
        operands.error = CountingError::EmptyOperand;
        return operands;
    }
    const BigInteger bigA = BigInteger::parse(a);
    const BigInteger bigB = BigInteger::parse(b);
    if (bigA.isNegative() || bigB.isNegative()) {
        operands.error = CountingError::NegativeOperand;
        return operands;
    }
    bool fitsA = false;
    bool fitsB = false;
    operands.a = bigA.toInt64(&fitsA);
    operands.b = bigB.toInt64(&fitsB);
    if (!fitsA || operands.a > MaximumChooseOperand) {
        operands.error = CountingError::OperandTooLarge;
        return operands;
    }
    // B beyond A counts nothing, however large B is.
    if (!fitsB || operands.b > operands.a)
        operands.b = operands.a + 1;
    return operands;
}

// log10(n! / (n - k)!) from the log-gamma function: enough to refuse before computing.
double arrangementDigits(std::int64_t n, std::int64_t k)
{
    // lgamma(x + 1) is ln x!, so for n = 5, k = 2 this is (ln 120 − ln 6) / ln 10 = log10 20 ≈
    // 1.30.
    return (std::lgamma(double(n) + 1) - std::lgamma(double(n - k) + 1)) / std::log(10.0);
}

} // namespace

CountingResult combinations(QStringView a, QStringView b)
{
    const Operands operands = countingOperands(a, b);
    if (operands.error != CountingError::None)
        return {std::nullopt, operands.error};
    return {BigInteger::binomial(std::uint64_t(operands.a), std::uint64_t(operands.b)), CountingError::None};
}

CountingResult arrangements(QStringView a, QStringView b)
{
    const Operands operands = countingOperands(a, b);
    if (operands.error != CountingError::None)
        return {std::nullopt, operands.error};
    // The estimate is taken only for B <= A: for B = A + 1 the second lgamma would be taken at 0,
    // a pole.
    if (operands.b <= operands.a && arrangementDigits(operands.a, operands.b) > double(MaximumPowerDigits))
        return {std::nullopt, CountingError::OperandTooLarge};
    return {BigInteger::arrangements(std::uint64_t(operands.a), std::uint64_t(operands.b)), CountingError::None};
}

CountingResult modulo(QStringView a, QStringView b)
{
    if (blank(a) || blank(b))
        return {std::nullopt, CountingError::EmptyOperand};
    const BigInteger divisor = BigInteger::parse(b);
    // The divisor is parsed and tested before A is parsed, so A mod 0 never reaches remainder.
    if (divisor.isZero())
        return {std::nullopt, CountingError::DivisorIsZero};
    return {BigInteger::parse(a).remainder(divisor), CountingError::None};
}

QString scientificText(const BigInteger &value, const QLocale &locale)
{
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    const BigInteger::Scientific form = value.scientific(6);
    // An exponent below 6 means the value is under 10^6, which is written whole.
    if (form.exponent < 6)
        return value.toString();
    QString mantissa = form.digits.left(1);
    const QString rest = form.digits.mid(1);
    if (!rest.isEmpty())
        mantissa += locale.decimalPoint() + rest;
    QString exponent = QString::number(form.exponent);
    // The exponent is at least 6 here, so every character is a digit and indexes the table.
    for (QChar &c : exponent)
        c = QChar(superscripts[c.digitValue()]);
    return (form.negative ? QStringLiteral("-") : QString()) + mantissa + QStringLiteral(" × 10") + exponent;
}

} // namespace Calculator

void CalculationHistory::add(Entry entry)
{
    // Prepending keeps the newest first, so trimming from the end drops the oldest once more than
    // kLimit are held.
    m_entries.prepend(std::move(entry));
    while (m_entries.size() > kLimit)
        m_entries.removeLast();
}

QString CalculationHistory::shortened(const QString &digits, int head, int tail)
{
    // The ellipsis only pays when it removes at least two characters: with 12 and 8, a
    // 21-character text stays whole and a 22-character one becomes 12 + 1 + 8 = 21.
    if (digits.size() <= head + tail + 1)
        return digits;
    return digits.left(head) + QChar(0x2026) + digits.right(tail);
}

QString CalculationHistory::line(const Entry &entry)
{
    QStringList operands;
    for (const QString &operand : {entry.a, entry.b}) {
        if (!operand.isEmpty())
            operands << shortened(BigInteger::parse(operand).toString(), 8, 4);
    }
    QString text = entry.operation;
    if (!operands.isEmpty())
        text += QStringLiteral(": ") + operands.join(QStringLiteral(", "));
    return text + QStringLiteral(" = ") + shortened(entry.result.toString());
}
