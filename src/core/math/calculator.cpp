/*
 * Backs the calculator's operations: each takes entered text and returns the result text with an
 * optional CalculatorError. checkNumberEntry validates and clamps the factorial input before
 * factorial runs. power, multiply and integerQuotient read their operands with the lenient
 * BigInteger::parse and print the result grouped for the locale. floatQuotient reads
 * locale-formatted doubles and formats them through generalNumberText, which gives 15 significant
 * digits in plain or E notation.
 */
#include "core/math/calculator.h"

#include "core/math/biginteger.h"
#include "core/math/decimalfactorial.h"

#include <algorithm>
#include <cmath>

namespace Calculator {

namespace {

std::optional<double> readOperand(QStringView text, QLocale locale)
{
    // The locale is a by-value copy, so the caller's options are unchanged; text holding a group
    // separator is rejected.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

NumberEntry checkNumberEntry(QStringView text, Negative negative)
{
    QStringView digits = text.trimmed();
    // A leading '-' counts only when negatives are kept; otherwise it fails the digit check below.
    const bool minus = negative == Negative::Kept && digits.startsWith(u'-');
    if (digits.startsWith(u'+') || minus)
        digits = digits.mid(1);
    const bool readable =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Unreadable entries come back as "0" with NumberNotValid.
    if (!readable)
        return {QStringLiteral("0"), 0, CalculatorError::NumberNotValid};

    // Negative entries are returned unchanged with value 0 and no error.
    if (minus)
        return {text.toString(), 0, std::nullopt};
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    // Any length reads: a long run of digits is too large, not unreadable.
    const int value = digits.size() > 3 ? MaximumFactorial + 1 : digits.toInt();
    // Too large input is clamped: both the text and the value become MaximumFactorial.
    if (value > MaximumFactorial)
        return {QString::number(MaximumFactorial), MaximumFactorial, CalculatorError::MaximumIs100};
    return {text.toString(), value, std::nullopt};
}

CalculatorResult factorial(int n)
{
    return {DecimalFactorial(n), std::nullopt};
}

CalculatorResult power(QStringView base, std::int64_t exponent, const QLocale &locale)
{
    if (exponent < 0)
        return {QString(), CalculatorError::NumberNotValid};
    BigInteger value = BigInteger::parse(base);
    const bool small = value.compare(BigInteger(1)) <= 0 && value.compare(BigInteger(-1)) >= 0;
    if (small) {
        // 0, 1 and -1 keep their size; only the parity of a large exponent matters.
        exponent = std::min<std::int64_t>(exponent, 2 + exponent % 2);
    } else {
        // b ^ e has at most digits(b) * e digits.
        const qsizetype baseDigits = value.toString().size() - (value.isNegative() ? 1 : 0);
        // Integer division bounds the result size: the exponent may be at most MaximumPowerDigits
        // / baseDigits.
        if (exponent > MaximumPowerDigits / baseDigits)
            return {QString(), CalculatorError::MaximumIs100};
    }
    value.power(std::uint32_t(exponent));
    return {value.toGroupedString(locale), std::nullopt};
}

CalculatorResult multiply(QStringView a, QStringView b, const QLocale &locale)
{
    BigInteger product = BigInteger::parse(a);
    product.multiply(BigInteger::parse(b));
    return {product.toGroupedString(locale), std::nullopt};
}

CalculatorResult integerQuotient(QStringView a, QStringView b, const QLocale &locale)
{
    BigInteger quotient = BigInteger::parse(a);
    const BigInteger divisor = BigInteger::parse(b);
    if (divisor.isZero())
        return {quotient.toGroupedString(locale), CalculatorError::DivisorIsZero};
    quotient.divide(divisor);
    return {quotient.toGroupedString(locale), std::nullopt};
}

CalculatorResult floatQuotient(QStringView a, QStringView b, const QLocale &locale)
{
    const std::optional<double> dividend = readOperand(a, locale);
    const std::optional<double> divisor = readOperand(b, locale);
    if (!dividend || !divisor)
        return {QString(), CalculatorError::FractionSeparator};
    const double quotient = *dividend / *divisor;
    // The division runs first in IEEE arithmetic; a zero divisor or an overflow to infinity
    // reports CannotDivideByZero.
    if (*divisor == 0.0 || !std::isfinite(quotient))
        return {QString(), CalculatorError::CannotDivideByZero};
    return {generalNumberText(quotient, locale), std::nullopt};
}

QString generalNumberText(double value, const QLocale &locale)
{
    constexpr int precision = 15;
    // Zero and non-finite values both print as "0".
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");

    // "d.dddddddddddddde+XX" rounded to 15 significant digits; QString::number
    // ignores the process locale, unlike printf.
    const QString scientific = QString::number(std::fabs(value), 'e', precision - 1);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    // Example: 1234.5 gives "1.23450000000000e+03", digits "12345" and exponent 3.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QString point = locale.decimalPoint();
    QString text = value < 0 ? locale.negativeSign() : QString();
    // Plain form when the exponent is below 15 and the magnitude is at least 0.00001; otherwise E
    // notation.
    if (exponent < precision && std::fabs(value) >= 0.00001) {
        if (exponent < 0) {
            // Example: 0.00123 has exponent -3 and gives "0." + "00" + "123".
            text += u'0' + point + QString(-exponent - 1, u'0') + digits;
        } else if (digits.size() <= exponent + 1) {
            // Example: 1200 has digits "12" and exponent 3, padded to "1200".
            text += digits + QString(exponent + 1 - digits.size(), u'0');
        } else {
            text += digits.left(exponent + 1) + point + digits.mid(exponent + 1);
        }
    } else {
        text += digits.left(1);
        if (digits.size() > 1)
            text += point + digits.mid(1);
        // Example: 1.5e20 gives "1.5E20"; 1e-7 gives "1E-7" with the locale's minus sign.
        text += u'E' + (exponent < 0 ? locale.negativeSign() : QString()) + QString::number(std::abs(exponent));
    }
    return text;
}

} // namespace Calculator
