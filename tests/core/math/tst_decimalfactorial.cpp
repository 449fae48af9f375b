/*
 * Checks DecimalFactorial, which returns n! as decimal digits grouped in threes by spaces. Known
 * values cover each group width and give "1" for zero and for every negative n tried, down to the
 * smallest int. 100! is checked against a stored literal and for its exact length. Every n from 0
 * to 150 is compared with a product built here in base 10^4, and a German default locale must not
 * change the output.
 */
#include <QtTest>

#include "core/math/decimalfactorial.h"

#include <vector>

namespace {

const char *const factorial100 =
    "93326215443944152681699238856266700490715968264381621468592963895217599993229915608941463976156518"
    "286253697920827223758251185210916864000000000000000000000000";

// Puts a space before each digit whose count of remaining digits is a multiple of three, never at
// the start, so "5040" becomes "5 040".
QString groupedBySpaces(const QString &digits)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += u' ';
        text += digits.at(i);
    }
    return text;
}

// Independent reference: base 10^4 limbs in int, least significant first.
QString referenceFactorial(int n)
{
    // limb × m + carry stays below about 1.5 × 10^6 for m ≤ 150, well inside int.
    std::vector<int> limbs{1};
    for (int m = 2; m <= n; ++m) {
        int carry = 0;
        for (int &limb : limbs) {
            const int v = limb * m + carry;
            limb = v % 10000;
            carry = v / 10000;
        }
        // The leftover carry may need more than one new limb, so it is split into base-10^4
        // pieces.
        for (; carry > 0; carry /= 10000)
            limbs.push_back(carry % 10000);
    }
    // Only the top limb is written without leading zeros; each lower one is padded to four digits.
    // For example, 10! held as limbs {8800, 362} reads "3628800".
    QString digits = QString::number(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it)
        digits += QString::number(*it).rightJustified(4, u'0');
    return digits;
}

} // namespace

class TestDecimalFactorial : public QObject
{
    Q_OBJECT
private slots:
    void knownValues_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("0") << 0 << "1";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("negative") << -5 << "1";
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "1";
        QTest::newRow("2") << 2 << "2";
        QTest::newRow("3") << 3 << "6";
        QTest::newRow("5 gains a digit") << 5 << "120";
        QTest::newRow("6 three digits") << 6 << "720";
        QTest::newRow("7 four digits") << 7 << "5 040";
        QTest::newRow("9 six digits") << 9 << "362 880";
        QTest::newRow("10") << 10 << "3 628 800";
        QTest::newRow("12 nine digits") << 12 << "479 001 600";
        QTest::newRow("13") << 13 << "6 227 020 800";
        QTest::newRow("20") << 20 << "2 432 902 008 176 640 000";
        QTest::newRow("34") << 34 << "295 232 799 039 604 140 847 618 609 643 520 000 000";
        QTest::newRow("100") << 100 << groupedBySpaces(QString::fromLatin1(factorial100));
        // clang-format on
    }
    void knownValues()
    {
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(DecimalFactorial(n), expected);
    }

    void hundredHasFixedShape()
    {
        const QString text = DecimalFactorial(100);
        QCOMPARE(text.size(), 210);
        // 158 digits split into a leading group of 2 and 52 groups of 3, hence 52 spaces and 210
        // characters.
        QCOMPARE(text.count(u' '), 52);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\d"))), 158);
    }

    // Every n the program uses, and some beyond, against an independent product.
    void matchesReference()
    {
        for (int n = 0; n <= 150; ++n)
            QCOMPARE(DecimalFactorial(n), groupedBySpaces(referenceFactorial(n)));
    }

    void ignoresLocale()
    {
        const QLocale previous;
        // Under the default locale German would group with points. The previous default is
        // restored before comparing, so a failure cannot leave German set for later tests.
        QLocale::setDefault(QLocale(QLocale::German));
        const QString text = DecimalFactorial(10);
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("3 628 800"));
    }
};

QTEST_GUILESS_MAIN(TestDecimalFactorial)
#include "tst_decimalfactorial.moc"
