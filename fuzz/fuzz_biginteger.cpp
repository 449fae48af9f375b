// BigInteger::parse reads any text; its digits read back to the same value.
#include "core/math/biginteger.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdlib>

// Any bytes become text. Whatever parse makes of them must survive plain digits, grouped text in
// three locales, int64 where it fits, and its square divided back by it; otherwise the run aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const BigInteger value = BigInteger::parse(text);
    const QString digits = value.toString();
    if (BigInteger::parse(digits) != value)
        std::abort();
    for (const QLocale &locale : {QLocale(QLocale::C), QLocale(QLocale::German), QLocale(QLocale::French)}) {
        if (BigInteger::parse(value.toGroupedString(locale)) != value)
            std::abort();
    }
    bool fits = false;
    const std::int64_t small = value.toInt64(&fits);
    if (fits && BigInteger::fromInt64(small) != value)
        std::abort();
    // Arithmetic on what was read stays consistent.
    const BigInteger squared = value.multiplied(value);
    // Zero is skipped: dividing by it gives nothing to compare.
    if (!value.isZero() && squared.divided(value) != value)
        std::abort();
    return 0;
}
