// The calculator's counting operations checked against values found another way: Pascal's rule for
// small binomials, Kummer's and Lucas's theorems and the log-gamma function for C(10^6, 5 * 10^5),
// the division identity for remainders; and the history's order and limit.
#include "core/math/combinatorics.h"

#include <QtTest>

#include <cmath>

using namespace Calculator;

namespace {

// Writes an unsigned 128-bit value as decimal text, one digit at a time from the lowest, because
// the standard library has no such conversion. The do-while makes zero come out as "0" rather than
// an empty string.
QString decimal(unsigned __int128 value)
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value > 0);
    return digits;
}

QString text(const CountingResult &result)
{
    return result.value ? result.value->toString() : QStringLiteral("<none>");
}

} // namespace

class TestCombinatorics : public QObject
{
    Q_OBJECT

private slots:
    // Every C(n, k) up to n = 120 equals Pascal's triangle, built here by additions alone.
    void binomialsFollowPascalsRule()
    {
        // C(120, 60) is about 9.7 × 10^34, below 2^128 ≈ 3.4 × 10^38, so every entry of the
        // reference rows fits the 128-bit integers exactly.
        constexpr int top = 120;
        std::vector<unsigned __int128> row{1};
        for (int n = 0; n <= top; ++n) {
            for (int k = 0; k <= n; ++k) {
                const QString expected = decimal(row[std::size_t(k)]);
                QCOMPARE(text(combinations(QString::number(n), QString::number(k))), expected);
            }
            // Row n+1 has n+2 entries. Both ends stay 1 and each inner entry is the sum of the two
            // above it, so row {1, 2, 1} gives {1, 3, 3, 1}.
            std::vector<unsigned __int128> next(std::size_t(n + 2), 1);
            for (int k = 1; k <= n; ++k)
                next[std::size_t(k)] = row[std::size_t(k - 1)] + row[std::size_t(k)];
            row = next;
        }
    }

    // Checks A(n, k) = n (n − 1) … (n − k + 1) for n up to 30, growing the product by one factor
    // per k. For n = 5 the expected values run 1, 5, 20, 60, 120, 120. 30! is about 2.7 × 10^32,
    // still within 128 bits.
    void arrangementsAreFallingProducts()
    {
        for (int n = 0; n <= 30; ++n) {
            unsigned __int128 product = 1;
            for (int k = 0; k <= n; ++k) {
                QCOMPARE(text(arrangements(QString::number(n), QString::number(k))), decimal(product));
                // The factor for the next k is multiplied in after the comparison, so at k = n it
                // is zero but never compared.
                product *= unsigned(n - k);
            }
        }
    }

    void countingEdgeCases_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("error");
        // The error column holds plain ints, so rows can be built and compared without registering
        // CountingError as a test data type.
        const int none = int(CountingError::None);
        // clang-format off
        QTest::newRow("C(50,5)") << "C" << "50" << "5" << "2118760" << none;
        QTest::newRow("C(12,2)") << "C" << "12" << "2" << "66" << none;
        // Spaces inside an operand are accepted as grouping: C(1000, 2) = 1000 × 999 / 2 = 499500.
        QTest::newRow("grouped operands") << "C" << "1 000" << "2" << "499500" << none;
        // B larger than A gives zero with no error. The next row shows this holds even for a B far
        // past the size at which an A is refused.
        QTest::newRow("B above A") << "C" << "5" << "6" << "0" << none;
        QTest::newRow("B far above A") << "C" << "5" << "99999999999999999999999" << "0" << none;
        QTest::newRow("C(0,0)") << "C" << "0" << "0" << "1" << none;
        QTest::newRow("A(10,3)") << "A" << "10" << "3" << "720" << none;
        QTest::newRow("A(5,6)") << "A" << "5" << "6" << "0" << none;
        QTest::newRow("empty A") << "C" << "" << "5" << "<none>" << int(CountingError::EmptyOperand);
        QTest::newRow("blank B") << "A" << "10" << " " << "<none>" << int(CountingError::EmptyOperand);
        QTest::newRow("negative A") << "C" << "-5" << "2" << "<none>" << int(CountingError::NegativeOperand);
        QTest::newRow("negative B") << "A" << "5" << "-2" << "<none>" << int(CountingError::NegativeOperand);
        QTest::newRow("A too large") << "C" << "10000001" << "2" << "<none>" << int(CountingError::OperandTooLarge);
        // Both operands are below the A refused in the row above, yet the arrangement is still
        // refused as too large.
        QTest::newRow("arrangement too long") << "A" << "10000000" << "5000000" << "<none>"
                                              << int(CountingError::OperandTooLarge);
        QTest::newRow("mod") << "mod" << "7" << "2" << "1" << none;
        // 139838160 = 66 × 2118760, that is 66 × C(50, 5), so the remainder is zero.
        QTest::newRow("mod exact") << "mod" << "139838160" << "66" << "0" << none;
        QTest::newRow("mod by zero") << "mod" << "7" << "0" << "<none>" << int(CountingError::DivisorIsZero);
        QTest::newRow("mod empty") << "mod" << "" << "3" << "<none>" << int(CountingError::EmptyOperand);
        // clang-format on
    }

    void countingEdgeCases()
    {
        QFETCH(QString, operation);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, value);
        QFETCH(int, error);
        // Any operation other than "C" or "A" goes to modulo.
        const CountingResult result = operation == QLatin1String("C")   ? combinations(a, b)
                                      : operation == QLatin1String("A") ? arrangements(a, b)
                                                                        : modulo(a, b);
        QCOMPARE(int(result.error), error);
        QCOMPARE(text(result), value);
    }

    // C(10^6, 5 * 10^5): its length from log-gamma; its last digit 4 by Lucas's theorem (4 mod 5) and
    // Kummer's (seven carries adding 500000 to itself in base 2, none in base 5: 2^7 divides it,
    // 2^8 and 5 do not); its leading digits 78995787... as computed independently.
    void aMillionChooseHalfAMillion()
    {
        const CountingResult result = combinations(u"1000000", u"500000");
        QVERIFY(result.value);
        const BigInteger &c = *result.value;
        // lgamma(x + 1) is ln x!, so this is ln C(10^6, 5 × 10^5) turned into a base-10 logarithm.
        // Its floor plus one is the digit count.
        const double log10c = (std::lgamma(1e6 + 1) - 2 * std::lgamma(5e5 + 1)) / std::log(10.0);
        QCOMPARE(c.digitCount(), std::int64_t(std::floor(log10c)) + 1);
        QCOMPARE(c.digitCount(), std::int64_t(301027));
        QVERIFY(c.toString().endsWith(u'4'));
        QVERIFY(c.remainder(BigInteger(128)).isZero());
        QVERIFY(!c.remainder(BigInteger(256)).isZero());
        QVERIFY(!c.remainder(BigInteger(5)).isZero());
        // In the C locale the mantissa keeps six significant digits after a point, and the
        // exponent 301026 is the digit count less one.
        QCOMPARE(scientificText(c, QLocale::c()), QStringLiteral("7.89958 × 10³⁰¹⁰²⁶"));
    }

    // a = q b + r with q truncated and |r| < |b|, r taking a's sign.
    void remainderMatchesTheDivision()
    {
        const char *values[] = {
            "0", "1", "7", "-7", "2", "-2", "139838160", "99999999999999999999999", "-123456789012345678901234567890",
            "66"};
        // Every ordered pair of the ten values is tried with a nonzero divisor, 90 pairs in all.
        // The pairs mix signs, zero dividends and numbers longer than 64 bits.
        for (const char *x : values) {
            for (const char *y : values) {
                const BigInteger a = BigInteger::parse(QString::fromLatin1(x));
                const BigInteger b = BigInteger::parse(QString::fromLatin1(y));
                if (b.isZero())
                    continue;
                const BigInteger q = a.divided(b);
                const BigInteger r = a.remainder(b);
                // a - q b, by multiplying back: q * b + r must give a again.
                BigInteger back = q.multiplied(b);
                // toLongLong only reads numbers that fit 64 bits. So the sum is compared only when
                // both operands have fewer than 18 digits, and then q b and r are no longer than
                // a.
                const QString sum = QString::number(back.toString().toLongLong() + r.toString().toLongLong());
                if (a.digitCount() < 18 && b.digitCount() < 18)
                    QCOMPARE(sum, a.toString());
                QVERIFY(r.isZero() || r.isNegative() == a.isNegative());
                // Removing the minus sign from b's text gives |b| for the bound.
                QVERIFY(r.compare(BigInteger::parse(b.toString().remove(u'-'))) < 0);
            }
        }
        // EuroMillions' 139 838 160 tickets split evenly into 7 (19 976 880 each); one ticket more does not.
        QCOMPARE(modulo(u"139838160", u"7").value->toString(), QStringLiteral("0"));
        // The same count plus one, written with grouping spaces, leaves remainder 1.
        QCOMPARE(modulo(u"139 838 161", u"7").value->toString(), QStringLiteral("1"));
    }

    void digitsAndScientificForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("digits");
        QTest::addColumn<QString>("scientific");
        // clang-format off
        QTest::newRow("zero") << "0" << qint64(1) << "0";
        // 999999 prints in full, while 1000000 switches to six significant digits with the
        // Portuguese comma as decimal mark.
        QTest::newRow("small") << "999999" << qint64(6) << "999999";
        QTest::newRow("a million") << "1000000" << qint64(7) << "1,00000 × 10⁶";
        // The seventh digit 5 rounds up, giving 1,23457.
        QTest::newRow("rounds half up") << "1234565" << qint64(7) << "1,23457 × 10⁶";
        // 9999995 rounds to 10,0000, which is carried into the exponent as 1,00000 × 10⁷.
        QTest::newRow("rounds to ten") << "9999995" << qint64(7) << "1,00000 × 10⁷";
        // The minus sign is not counted as a digit.
        QTest::newRow("negative") << "-139838160" << qint64(9) << "-1,39838 × 10⁸";
        QTest::newRow("100!")
            << "93326215443944152681699238856266700490715968264381621468592963895217599993229915608941463976156518286253697920827223758251185210916864000000000000000000000000"
            << qint64(158) << "9,33262 × 10¹⁵⁷";
        // clang-format on
    }

    void digitsAndScientificForm()
    {
        QFETCH(QString, value);
        QFETCH(qint64, digits);
        QFETCH(QString, scientific);
        const BigInteger number = BigInteger::parse(value);
        QCOMPARE(number.digitCount(), digits);
        QCOMPARE(scientificText(number, QLocale(QLocale::Portuguese, QLocale::Portugal)), scientific);
    }

    void historyKeepsTheNewestHundred()
    {
        CalculationHistory history;
        // After 130 additions the newest entry comes first, with result 2 × 129 = 258. The oldest
        // kept has a = "30", so entries 30 to 129, a hundred in all, remain.
        for (int i = 0; i < 130; ++i)
            history.add({QStringLiteral("A *  B"), QString::number(i), QStringLiteral("2"), BigInteger(2 * i)});
        QCOMPARE(history.entries().size(), CalculationHistory::kLimit);
        QCOMPARE(history.entries().first().result.toString(), QStringLiteral("258"));
        QCOMPARE(history.entries().last().a, QStringLiteral("30"));
        history.clear();
        QVERIFY(history.isEmpty());
    }

    void historyLinesStayShort()
    {
        const BigInteger big = BigInteger::parse(QString(200, u'7'));
        // Entry fields in order: label, operand a, operand b, result.
        const CalculationHistory::Entry entry{QStringLiteral("C(A, B)"), QString(40, u'9'), QStringLiteral("5"), big};
        const QString line = CalculationHistory::line(entry);
        // Forty nines shrink to their first eight and last four digits around an ellipsis. Two
        // hundred sevens shrink to their first twelve and last eight.
        QCOMPARE(line, QStringLiteral("C(A, B): 99999999…9999, 5 = 777777777777…77777777"));
        // With both operands empty, the line is the label and the result alone.
        QCOMPARE(CalculationHistory::line({QStringLiteral("50 !"), {}, {}, BigInteger(42)}),
                 QStringLiteral("50 ! = 42"));
    }
};

QTEST_GUILESS_MAIN(TestCombinatorics)
#include "tst_combinatorics.moc"
