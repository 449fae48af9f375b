#include "core/math/decimalfactorial.h"

#include <cstdint>
#include <vector>

namespace {

// One decimal digit per cell, units first. Cell 0 is never used so that a
// cell's index is its digit position.
using Digits = std::vector<std::uint8_t>;

int topNonZeroPosition(const Digits &digits)
{
    for (int p = int(digits.size()) - 1; p > 1; --p) {
        if (digits[p] != 0)
            return p;
    }
    return 1;
}

// acc := acc * m, schoolbook over the decimal digits of m. A cell is reduced
// each time it serves as position p, so none ever holds more than 27 and
// 8-bit cells cannot overflow.
void multiplyInPlace(Digits &acc, int m)
{
    const int c = topNonZeroPosition(acc);
    const Digits multiplicand(acc.begin(), acc.begin() + c + 1);

    Digits multiplier(1);
    for (int rest = m; rest > 0; rest /= 10)
        multiplier.push_back(std::uint8_t(rest % 10));
    const int d = int(multiplier.size()) - 1;

    acc.assign(d + c + 1, 0);
    for (int k = 1; k <= d; ++k) {
        for (int j = 1; j <= c; ++j) {
            const int p = k + j - 1;
            const int q = multiplier[k] * multiplicand[j];
            acc[p] += q % 10;
            acc[p + 1] += q / 10;
            if (acc[p] >= 10) {
                acc[p + 1] += acc[p] / 10;
                acc[p] %= 10;
            }
        }
    }
}

} // namespace

QString DecimalFactorial(int n)
{
    Digits acc{0, 1};
    if (n >= 2) {
        for (int m = 2; m <= n; ++m)
            multiplyInPlace(acc, m);
        // A d-digit times a c-digit number has d + c or d + c - 1 digits.
        if (acc.size() > 2 && acc.back() == 0)
            acc.pop_back();
    }

    const int top = int(acc.size()) - 1;
    QString text(top + (top - 1) / 3, Qt::Uninitialized);
    QChar *out = text.data() + text.size();
    for (int p = 1; p <= top; ++p) {
        *--out = QChar(u'0' + acc[p]);
        if (p % 3 == 0 && p != top)
            *--out = QChar(u' ');
    }
    return text;
}
