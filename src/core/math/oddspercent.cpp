/*
 * Turns odds of 1 in N into a percentage with exactly 11 decimals. The integer forms scale and
 * round with GMP, and the double form formats with QString::number. Both hand a plain string of
 * digits to withDecimalPoint, which inserts the locale's separator.
 */
#include "core/math/oddspercent.h"

#include "core/math/biginteger.h"
#include "core/math/biginteger_p.h"

#include <cmath>

namespace {

constexpr int decimals = 11;

QString withDecimalPoint(QString digits, const QLocale &locale)
{
    // Pads to at least 12 digits so that a digit stands before the point: 21929824561 becomes 0,
    // then 21929824561.
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
    return digits.left(digits.size() - decimals) + locale.decimalPoint() + digits.right(decimals)
           + QStringLiteral(" %");
}

} // namespace

QString oddsPercentText(const BigInteger &odds, const QLocale &locale)
{
    return oddsPercentText(odds, BigInteger(1), locale);
}

QString oddsPercentText(const BigInteger &numerator, const BigInteger &denominator, const QLocale &locale)
{
    if (numerator.isZero() || numerator.isNegative() || denominator.isNegative())
        return QString();

    // round(100 * 10^11 * den / num) half up = floor((2 * 10^13 * den + num) / (2 * num))
    mpz_t scaled, twice;
    mpz_init(scaled);
    mpz_init(twice);
    mpz_ui_pow_ui(scaled, 10, decimals + 2);
    mpz_mul(scaled, scaled, BigIntegerAccess::get(denominator));
    mpz_mul_2exp(scaled, scaled, 1);
    mpz_add(scaled, scaled, BigIntegerAccess::get(numerator));
    mpz_mul_2exp(twice, BigIntegerAccess::get(numerator), 1);
    mpz_fdiv_q(scaled, scaled, twice);
    // mpz_sizeinbase may overstate by one; two more leave room for a sign and the terminator, and
    // the resize below trims to the real length.
    const std::size_t room = mpz_sizeinbase(scaled, 10) + 2;
    std::string digits(room, '\0');
    mpz_get_str(digits.data(), 10, scaled);
    digits.resize(std::char_traits<char>::length(digits.c_str()));
    mpz_clear(twice);
    mpz_clear(scaled);
    return withDecimalPoint(QString::fromLatin1(digits), locale);
}

QString oddsPercentText(double odds, const QLocale &locale)
{
    const double percent = 100.0 / odds;
    if (!(odds > 0.0) || !std::isfinite(percent))
        return QString();
    QString text = QString::number(percent, 'f', decimals);
    // Removes the '.' written by QString::number, leaving the bare digits withDecimalPoint
    // expects.
    text.remove(text.size() - decimals - 1, 1);
    return withDecimalPoint(text, locale);
}
