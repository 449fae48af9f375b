// Signed integer of unlimited size, the exact arithmetic of every step.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>

// Backed by GMP; the GMP value lives in opaque storage so that this header
// does not need gmp.h. Parsing and both text forms are linear in the length
// of the text, so operands of a million digits are ordinary input.
class BigInteger
{
public:
    BigInteger();
    explicit BigInteger(std::int64_t value);
    BigInteger(const BigInteger &other);
    BigInteger(BigInteger &&other) noexcept;
    BigInteger &operator=(const BigInteger &other);
    BigInteger &operator=(BigInteger &&other) noexcept;
    ~BigInteger();

    static BigInteger fromInt64(std::int64_t value) { return BigInteger(value); }

    // Reads any text: every character that is not '0' to '9' is skipped, a
    // '-' anywhere makes the value negative, a text without digits is 0. So
    // grouped text of any locale, line breaks included, reads back.
    static BigInteger parse(QStringView text);

    // this := this * factor
    void multiply(const BigInteger &factor);
    BigInteger multiplied(const BigInteger &factor) const;

    // this := this div divisor, truncated towards zero. A divisor of 0 (or 1)
    // leaves the value as it is and is not an error.
    void divide(const BigInteger &divisor);
    BigInteger divided(const BigInteger &divisor) const;

    // this := this ^ exponent. The caller bounds the size of the result.
    void power(std::uint32_t exponent);
    BigInteger powered(std::uint32_t exponent) const;

    // The remainder of the truncated division: this = q * divisor + r with q = this div divisor, so
    // r has the sign of this (0 <= r < divisor for non-negative operands). A zero divisor gives 0.
    BigInteger remainder(const BigInteger &divisor) const;

    // C(n, k) = n! / (k! (n - k)!); 0 when k > n.
    static BigInteger binomial(std::uint64_t n, std::uint64_t k);
    // n! / (n - k)!, the ordered choices of k out of n; 0 when k > n.
    static BigInteger arrangements(std::uint64_t n, std::uint64_t k);

    // Decimal digits of the absolute value; 1 for zero.
    std::int64_t digitCount() const;
    // The leading `significant` digits rounded half up, and the power of ten of the first one:
    // 9.332621544... x 10^157 gives ("933262", 157) for six digits.
    struct Scientific
    {
        QString digits;
        std::int64_t exponent = 0;
        bool negative = false;
    };
    Scientific scientific(int significant) const;

    int compare(const BigInteger &other) const;
    bool operator==(const BigInteger &other) const { return compare(other) == 0; }
    std::strong_ordering operator<=>(const BigInteger &other) const { return compare(other) <=> 0; }

    bool isZero() const;
    bool isNegative() const;

    // Exact when the value fits in 64 bits; otherwise 0 and *ok is false.
    std::int64_t toInt64(bool *ok = nullptr) const;

    // Digits with a leading '-' when negative, no separators.
    QString toString() const;
    // "0" for zero; otherwise the digits in groups of three from the units
    // end, separated by the locale's group separator (none if it has none).
    QString toGroupedString(const QLocale &locale = QLocale()) const;

private:
    // Same size and alignment as GMP's mpz_t on every platform we build for
    // (checked in the source file).
    struct Storage
    {
        alignas(void *) unsigned char bytes[2 * sizeof(int) + sizeof(void *)];
    };
    Storage m_value;

    friend struct BigIntegerAccess;
};
