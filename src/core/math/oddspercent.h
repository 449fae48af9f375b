// The percentage text stored beside the odds "1 in N" of a prize tier.
#pragma once

#include <QLocale>
#include <QString>

class BigInteger;

// 100 / N with exactly 11 decimals rounded half up, the locale's decimal
// separator, no group separators, then " %": N = 456 gives
// "0,21929824561 %" with a comma locale. Computed on integers, so any N
// works. Empty when N is not positive.
QString oddsPercentText(const BigInteger &odds, const QLocale &locale = QLocale());

// The same for odds N = numerator / denominator, that is 100 * denominator /
// numerator, still exact. Empty unless numerator > 0 and denominator >= 0.
QString oddsPercentText(const BigInteger &numerator, const BigInteger &denominator, const QLocale &locale = QLocale());

// The same for odds already in floating point (5.5177... gives
// "18,12327075485 %"). Empty when the odds are not a positive finite number.
QString oddsPercentText(double odds, const QLocale &locale = QLocale());
