/*
 * Implements BigInteger on a GMP mpz kept in the class's opaque storage: each constructor first
 * starts the mpz's lifetime through BigIntegerAccess::construct and initialises it, and every
 * later call reaches it through the local z() helpers. Arithmetic goes straight to mpz routines,
 * with division treating divisors 0 and 1 as no-ops. Text goes both ways through GMP's low-level
 * mpn digit routines: parse fills limbs from a digit array, and digitText lays out raw digits with
 * optional group separators. scientific builds on digitCount and toString to round the leading
 * digits.
 */
#include "core/math/biginteger.h"

#include "core/math/biginteger_p.h"

#include <limits>
#include <memory>

namespace {

mpz_ptr z(BigInteger &value)
{
    return BigIntegerAccess::get(value);
}
mpz_srcptr z(const BigInteger &value)
{
    return BigIntegerAccess::get(value);
}

// True for a zero divisor or exactly +1; -1 is not included, so dividing by -1 still negates.
bool leavesDividendAsIs(mpz_srcptr divisor)
{
    return mpz_sgn(divisor) == 0 || mpz_cmp_ui(divisor, 1) == 0;
}

// The digits of |value| as numbers 0..9, most significant first; returns how
// many. mpn_get_str works on raw digit values and spoils its input, hence the
// copy; going through mpn rather than mpz_get_str saves a pass over the text.
std::size_t rawDigits(mpz_srcptr value, std::unique_ptr<unsigned char[]> &out, const unsigned char *&first)
{
    // Limb count of the absolute value; callers must exclude zero, as digitText does.
    const mp_size_t limbs = mpz_size(value);
    std::unique_ptr<mp_limb_t[]> scratch(new mp_limb_t[limbs]);
    mpn_copyi(scratch.get(), mpz_limbs_read(value), limbs);
    // b bits hold fewer than b/3 + 1 decimal digits; one more for mpn_get_str.
    out.reset(new unsigned char[std::size_t(limbs) * (GMP_NUMB_BITS / 3 + 1) + 1]);
    std::size_t count = mpn_get_str(out.get(), 10, scratch.get(), limbs);
    first = out.get();
    // Strips leading zero digits that mpn_get_str can emit, always keeping at least one digit.
    while (count > 1 && *first == 0) {
        ++first;
        --count;
    }
    return count;
}

QString digitText(mpz_srcptr value, QStringView separator)
{
    if (mpz_sgn(value) == 0)
        return QStringLiteral("0");

    std::unique_ptr<unsigned char[]> buffer;
    const unsigned char *digit = nullptr;
    const std::size_t count = rawDigits(value, buffer, digit);
    const bool negative = mpz_sgn(value) < 0;
    // One separator per full group of three after the first: 7 digits give (7 - 1) / 3 = 2.
    const std::size_t separators = separator.isEmpty() ? 0 : (count - 1) / 3;

    // Sized exactly, so the writes below fill every character.
    QString text(qsizetype(negative + count + separators * separator.size()), Qt::Uninitialized);
    QChar *out = text.data();
    if (negative)
        *out++ = QLatin1Char('-');
    if (separators == 0) {
        for (std::size_t i = 0; i < count; ++i)
            *out++ = QChar(char16_t(u'0' + digit[i]));
        return text;
    }

    // Size of the leading group: 7 digits give 1, so "1" then "234" and "567"; 6 digits give 3 and
    // one separator.
    std::size_t group = count % 3 == 0 ? 3 : count % 3;
    for (std::size_t i = 0; i < group; ++i)
        *out++ = QChar(char16_t(u'0' + *digit++));
    for (std::size_t g = 0; g < separators; ++g) {
        for (QChar c : separator)
            *out++ = c;
        out[0] = QChar(char16_t(u'0' + digit[0]));
        out[1] = QChar(char16_t(u'0' + digit[1]));
        out[2] = QChar(char16_t(u'0' + digit[2]));
        out += 3;
        digit += 3;
    }
    return text;
}

} // namespace

BigInteger::BigInteger()
{
    mpz_init(BigIntegerAccess::construct(*this));
}

BigInteger::BigInteger(std::int64_t value)
{
    mpz_init(BigIntegerAccess::construct(*this));
    // mpz_set_si takes a long, which is 32 bits on Windows.
    const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    // One 64-bit word, least significant first, in native byte order, with no nail bits.
    mpz_import(z(*this), 1, -1, sizeof magnitude, 0, 0, &magnitude);
    if (value < 0)
        mpz_neg(z(*this), z(*this));
}

BigInteger::BigInteger(const BigInteger &other)
{
    mpz_init_set(BigIntegerAccess::construct(*this), z(other));
}

BigInteger::BigInteger(BigInteger &&other) noexcept
{
    // The source receives a freshly initialised zero, so its destructor's mpz_clear stays valid.
    mpz_init(BigIntegerAccess::construct(*this));
    mpz_swap(z(*this), z(other));
}

BigInteger &BigInteger::operator=(const BigInteger &other)
{
    if (this != &other)
        mpz_set(z(*this), z(other));
    return *this;
}

BigInteger &BigInteger::operator=(BigInteger &&other) noexcept
{
    // The old value moves into other and is released when other is destroyed.
    mpz_swap(z(*this), z(other));
    return *this;
}

BigInteger::~BigInteger()
{
    mpz_clear(z(*this));
}

BigInteger BigInteger::parse(QStringView text)
{
    BigInteger result;
    const qsizetype length = text.size();
    if (length == 0)
        return result;

    // One branch-free pass: every character is written, only digits advance.
    std::unique_ptr<unsigned char[]> digits(new unsigned char[length]);
    std::size_t count = 0;
    bool negative = false;
    for (QChar c : text) {
        // Characters below '0' wrap to large unsigned values, so d < 10 holds only for '0' to '9'.
        const unsigned d = unsigned(c.unicode()) - u'0';
        // Each character is stored at the current count; a non-digit is overwritten by the next
        // character because count does not advance.
        digits[count] = static_cast<unsigned char>(d);
        count += d < 10;
        negative |= c.unicode() == u'-';
    }

    // Skipping leading zeros also detects a text of only zeros, which returns 0 here, so "-0"
    // stays 0.
    std::size_t first = 0;
    while (first < count && digits[first] == 0)
        ++first;
    if (first == count)
        return result;

    // log2(10) < 3.322: room for the largest number with this many digits,
    // plus the extra limb mpn_set_str asks for.
    const std::size_t significant = count - first;
    // Example: 20 significant digits give 20 * 3322 / 1000 = 66 bits, 66 / 64 = 1, plus 2 = 3
    // limbs.
    const mp_size_t room = mp_size_t(significant * 3322 / 1000 / GMP_NUMB_BITS + 2);
    mp_limb_t *limbs = mpz_limbs_write(z(result), room);
    const mp_size_t used = mpn_set_str(limbs, digits.get() + first, significant, 10);
    // The sign is carried by the limb count; a '-' anywhere, as in "5-3", makes the value -53.
    mpz_limbs_finish(z(result), negative ? -used : used);
    return result;
}

void BigInteger::multiply(const BigInteger &factor)
{
    mpz_mul(z(*this), z(*this), z(factor));
}

BigInteger BigInteger::multiplied(const BigInteger &factor) const
{
    BigInteger product;
    mpz_mul(z(product), z(*this), z(factor));
    return product;
}

void BigInteger::divide(const BigInteger &divisor)
{
    // A divisor of 0 or 1 leaves the value unchanged rather than failing.
    if (!leavesDividendAsIs(z(divisor)))
        mpz_tdiv_q(z(*this), z(*this), z(divisor));
}

BigInteger BigInteger::divided(const BigInteger &divisor) const
{
    // Same rule as divide: a copy of the dividend for 0 or 1.
    if (leavesDividendAsIs(z(divisor)))
        return *this;
    BigInteger quotient;
    mpz_tdiv_q(z(quotient), z(*this), z(divisor));
    return quotient;
}

void BigInteger::power(std::uint32_t exponent)
{
    mpz_pow_ui(z(*this), z(*this), exponent);
}

BigInteger BigInteger::powered(std::uint32_t exponent) const
{
    BigInteger result;
    mpz_pow_ui(z(result), z(*this), exponent);
    return result;
}

BigInteger BigInteger::remainder(const BigInteger &divisor) const
{
    BigInteger r;
    // A zero divisor leaves r at its initial 0; otherwise r takes the dividend's sign.
    if (mpz_sgn(z(divisor)) != 0)
        mpz_tdiv_r(z(r), z(*this), z(divisor));
    return r;
}

BigInteger BigInteger::binomial(std::uint64_t n, std::uint64_t k)
{
    BigInteger result;
    // k > n leaves result at its initial 0.
    if (k <= n)
        mpz_bin_uiui(z(result), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return result;
}

BigInteger BigInteger::arrangements(std::uint64_t n, std::uint64_t k)
{
    BigInteger result;
    if (k > n)
        return result;
    // C(n, k) k!: two of GMP's subquadratic routines rather than a long product loop.
    BigInteger kFactorial;
    // Example: n = 5, k = 2 gives C(5, 2) = 10 times 2! = 20, which is 5 * 4.
    mpz_bin_uiui(z(result), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    mpz_fac_ui(z(kFactorial), static_cast<unsigned long>(k));
    mpz_mul(z(result), z(result), z(kFactorial));
    return result;
}

std::int64_t BigInteger::digitCount() const
{
    if (mpz_sgn(z(*this)) == 0)
        return 1;
    // mpz_sizeinbase may say one digit too many; 10^(d-1) tells.
    const std::int64_t estimate = std::int64_t(mpz_sizeinbase(z(*this), 10));
    if (estimate == 1)
        return 1;
    mpz_t bound;
    mpz_init(bound);
    mpz_ui_pow_ui(bound, 10, static_cast<unsigned long>(estimate - 1));
    // Example: an estimate of 3 for 99 compares against 100 and gives 2; for 100 it stays 3. The
    // absolute comparison covers negative values.
    const bool reaches = mpz_cmpabs(z(*this), bound) >= 0;
    mpz_clear(bound);
    return reaches ? estimate : estimate - 1;
}

BigInteger::Scientific BigInteger::scientific(int significant) const
{
    Scientific result;
    result.negative = mpz_sgn(z(*this)) < 0;
    const std::int64_t digits = digitCount();
    result.exponent = digits - 1;
    BigInteger lead;
    mpz_abs(z(lead), z(*this));
    // Keep one digit more than shown, then round half up.
    const std::int64_t drop = digits - (significant + 1);
    if (drop > 0) {
        mpz_t scale;
        mpz_init(scale);
        mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(drop));
        mpz_tdiv_q(z(lead), z(lead), scale);
        mpz_clear(scale);
    }
    QString text = lead.toString();
    // With significant at least digitCount no rounding happens and the digits are not padded: 42
    // with six digits gives "42".
    if (text.size() > significant) {
        const bool up = text.at(significant) >= u'5';
        text.truncate(significant);
        if (up) {
            BigInteger rounded = BigInteger::parse(text);
            mpz_add_ui(z(rounded), z(rounded), 1);
            text = rounded.toString();
            // 9.99999|5 rounds to 10.0000: one digit more, one power of ten up.
            if (text.size() > significant) {
                text.truncate(significant);
                ++result.exponent;
            }
        }
    }
    result.digits = text;
    return result;
}

int BigInteger::compare(const BigInteger &other) const
{
    const int c = mpz_cmp(z(*this), z(other));
    // mpz_cmp may return any magnitude; this reduces it to -1, 0 or 1.
    return (c > 0) - (c < 0);
}

bool BigInteger::isZero() const
{
    return mpz_sgn(z(*this)) == 0;
}

bool BigInteger::isNegative() const
{
    return mpz_sgn(z(*this)) < 0;
}

std::int64_t BigInteger::toInt64(bool *ok) const
{
    mpz_srcptr value = z(*this);
    // Zero has one bit in base 2 and reads as 0.
    bool fits = mpz_sizeinbase(value, 2) <= 64;
    std::uint64_t magnitude = 0;
    if (fits) {
        mpz_export(&magnitude, nullptr, -1, sizeof magnitude, 0, 0, value);
        // The limit is 2^63 - 1 for positive values and 2^63 for negative ones, so INT64_MIN fits.
        const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (mpz_sgn(value) < 0);
        fits = magnitude <= limit;
    }
    if (ok)
        *ok = fits;
    if (!fits)
        return 0;
    return mpz_sgn(value) < 0 ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

QString BigInteger::toString() const
{
    return digitText(z(*this), {});
}

QString BigInteger::toGroupedString(const QLocale &locale) const
{
    // A locale with an empty group separator gives ungrouped digits.
    return digitText(z(*this), locale.groupSeparator());
}
