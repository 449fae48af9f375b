/*
 * Checks the Calculator functions and the oddsPercentText overloads with Qt Test data tables.
 * Entry checks turn typed text into corrected text, a spin value and an optional warning. The
 * result functions return text plus an optional warning, and an empty text means no result was
 * produced. Rows use an English and a German locale to show which group and decimal separator each
 * result gets. Several slots parse grouped output with BigInteger::parse and compare it against an
 * independently computed value.
 */
#include <QtTest>

#include "core/math/biginteger.h"
#include "core/math/calculator.h"
#include "core/math/oddspercent.h"

namespace {

const QLocale pointLocale(QLocale::English); // "," groups, "." decimals
const QLocale commaLocale(QLocale::German);  // "." groups, "," decimals
using Warning = std::optional<CalculatorError>;
const Warning none;

} // namespace

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    // Entries accept numbers up to 100. Larger values are clamped to the text "100" with
    // MaximumIs100. Leading zeros stay in the text but not in the value. Empty, non-digit or
    // negative text becomes "0" with NumberNotValid. "000100" passes because its value is checked,
    // not its length.
    void numberEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<Warning>("warning");
        // clang-format off
        QTest::newRow("0") << "0" << "0" << 0 << none;
        QTest::newRow("100") << "100" << "100" << 100 << none;
        QTest::newRow("leading zero kept") << "07" << "07" << 7 << none;
        QTest::newRow("101") << "101" << "100" << 100 << Warning(CalculatorError::MaximumIs100);
        QTest::newRow("many digits") << "99999999999999999999" << "100" << 100 << Warning(CalculatorError::MaximumIs100);
        QTest::newRow("padded 100 is fine") << "000100" << "000100" << 100 << none;
        QTest::newRow("empty") << "" << "0" << 0 << Warning(CalculatorError::NumberNotValid);
        QTest::newRow("letters") << "1a" << "0" << 0 << Warning(CalculatorError::NumberNotValid);
        QTest::newRow("negative") << "-3" << "0" << 0 << Warning(CalculatorError::NumberNotValid);
        // clang-format on
    }
    void numberEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(Warning, warning);
        const NumberEntry entry = Calculator::checkNumberEntry(typed);
        QCOMPARE(entry.text, text);
        QCOMPARE(entry.value, value);
        QCOMPARE(entry.warning, warning);
        // The corrected text passes silently on the second check.
        QVERIFY(!Calculator::checkNumberEntry(entry.text).warning);
    }

    // With Negative::Kept, a single leading minus keeps its text with no warning and a value of 0,
    // and no negative triggers MaximumIs100. A sign alone, a doubled sign, or a sign after the
    // digits is still invalid.
    void numberEntryKeepingNegatives_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<Warning>("warning");
        // clang-format off
        QTest::newRow("negative kept, spinner at 0") << "-5" << "-5" << 0 << none;
        QTest::newRow("any negative is no greater than 100") << "-150" << "-150" << 0 << none;
        QTest::newRow("positive as before") << "150" << "100" << 100 << Warning(CalculatorError::MaximumIs100);
        QTest::newRow("a sign alone") << "-" << "0" << 0 << Warning(CalculatorError::NumberNotValid);
        QTest::newRow("two signs") << "--5" << "0" << 0 << Warning(CalculatorError::NumberNotValid);
        QTest::newRow("sign behind") << "5-" << "0" << 0 << Warning(CalculatorError::NumberNotValid);
        // clang-format on
    }
    void numberEntryKeepingNegatives()
    {
        QFETCH(QString, typed);
        const NumberEntry entry = Calculator::checkNumberEntry(typed, Calculator::Negative::Kept);
        // QTEST compares against the current row's column by name, so these three columns need no
        // QFETCH.
        QTEST(entry.text, "text");
        QTEST(entry.value, "value");
        QTEST(entry.warning, "warning");
        QVERIFY(!Calculator::checkNumberEntry(entry.text, Calculator::Negative::Kept).warning);
    }

    // Results are grouped with the locale. Bases 1, -1 and 0 give 1, -1 and 0 even where the
    // exponent exceeds the 32-bit unsigned range, as 5'000'000'000 does. A negative exponent is
    // rejected with NumberNotValid and empty text.
    void power_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<qint64>("exponent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Warning>("warning");
        // clang-format off
        QTest::newRow("2^10") << "2" << qint64(10) << "1,024" << none;
        QTest::newRow("0^0") << "0" << qint64(0) << "1" << none;
        QTest::newRow("grouped base") << "1,000" << qint64(2) << "1,000,000" << none;
        QTest::newRow("negative base") << "-3" << qint64(3) << "-27" << none;
        QTest::newRow("1 to any power") << "1" << qint64(4'000'000'000) << "1" << none;
        QTest::newRow("-1 to an odd power") << "-1" << qint64(3'000'000'001) << "-1" << none;
        QTest::newRow("0 to a huge power") << "0" << qint64(5'000'000'000) << "0" << none;
        QTest::newRow("negative exponent") << "2" << qint64(-1) << "" << Warning(CalculatorError::NumberNotValid);
        // clang-format on
        // Results of more than ten million digits would exhaust the memory long before they show.
        // clang-format off
        QTest::newRow("too many digits") << "10" << qint64(5'000'001) << "" << Warning(CalculatorError::MaximumIs100);
        // A nine-digit base raised to four billion would have over thirty billion digits. The
        // refusal reuses MaximumIs100 and leaves the text empty.
        QTest::newRow("far too many digits") << "123456789" << qint64(4'000'000'000) << ""
                                             << Warning(CalculatorError::MaximumIs100);
        // clang-format on
    }
    void power()
    {
        QFETCH(QString, base);
        QFETCH(qint64, exponent);
        // Calculator::power reads the base as text in the given locale, so the grouped "1,000"
        // counts as 1000.
        const CalculatorResult result = Calculator::power(base, exponent, pointLocale);
        QTEST(result.text, "text");
        QTEST(result.warning, "warning");
    }

    void powerOf100()
    {
        const CalculatorResult result = Calculator::power(QStringLiteral("100"), 100, pointLocale);
        // 10^200: 201 digits, a first group of three and 66 more.
        QCOMPARE(result.text, QStringLiteral("100") + QStringLiteral(",000").repeated(66));
        QVERIFY(!result.warning);
    }

    // The operation codes are "!" factorial of a, "*" product, "/" integer quotient and "div"
    // decimal quotient. Factorials are grouped with spaces in every locale, while product and
    // integer quotient use the locale's group separator. A zero or empty divisor in "/" returns A
    // with DivisorIsZero.
    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Warning>("warning");
        // clang-format off
        QTest::newRow("0!") << "!" << "0" << "" << pointLocale << "1" << none;
        QTest::newRow("1!") << "!" << "1" << "" << pointLocale << "1" << none;
        QTest::newRow("7! keeps spaces under any locale") << "!" << "7" << "" << commaLocale << "5 040" << none;
        QTest::newRow("A * B") << "*" << "3838380" << "5" << pointLocale << "19,191,900" << none;
        QTest::newRow("A * B comma locale") << "*" << "3838380" << "5" << commaLocale << "19.191.900" << none;
        QTest::newRow("A * B with A = 0") << "*" << "0" << "987654321" << pointLocale << "0" << none;
        QTest::newRow("A * B empty operand") << "*" << "" << "5" << pointLocale << "0" << none;
        QTest::newRow("A / B") << "/" << "7" << "2" << pointLocale << "3" << none;
        QTest::newRow("A / B grouped") << "/" << "19191900" << "4" << commaLocale << "4.797.975" << none;
        QTest::newRow("A / B with B = 0 shows A") << "/" << "19191900" << "0" << pointLocale << "19,191,900"
                                                  << Warning(CalculatorError::DivisorIsZero);
        QTest::newRow("A / B with empty B shows A") << "/" << "7" << "" << pointLocale << "7"
                                                    << Warning(CalculatorError::DivisorIsZero);
        // "div" writes the locale's decimal separator and up to 15 significant digits without
        // grouping. So 1 / 3 shows fifteen 3s, and 22 / 7 shows 3,14285714285714.
        QTest::newRow("A div B comma") << "div" << "10" << "4" << commaLocale << "2,5" << none;
        QTest::newRow("A div B point") << "div" << "10" << "4" << pointLocale << "2.5" << none;
        QTest::newRow("A div B third") << "div" << "1" << "3" << commaLocale << "0,333333333333333" << none;
        QTest::newRow("A div B 22/7") << "div" << "22" << "7" << commaLocale << "3,14285714285714" << none;
        QTest::newRow("A div B whole") << "div" << "19191900" << "4" << commaLocale << "4797975" << none;
        QTest::newRow("A div B fraction operand") << "div" << "5,5" << "2" << commaLocale << "2,75" << none;
        QTest::newRow("A div B zero dividend") << "div" << "0" << "7" << pointLocale << "0" << none;
        // Every zero divisor, 0 / 0 included, gives CannotDivideByZero with no text, unlike "/",
        // which shows A.
        QTest::newRow("A div B with B = 0") << "div" << "10" << "0" << commaLocale << ""
                                            << Warning(CalculatorError::CannotDivideByZero);
        QTest::newRow("A div B 0 / 0") << "div" << "0" << "0" << commaLocale << ""
                                       << Warning(CalculatorError::CannotDivideByZero);
        // Operands for "div" must be numbers in the locale. A point under German, a comma under
        // English, empty text, and 400 nines beyond the range of a double are all refused with
        // FractionSeparator and empty text.
        QTest::newRow("A div B wrong separator") << "div" << "2.5" << "2" << commaLocale << ""
                                                 << Warning(CalculatorError::FractionSeparator);
        QTest::newRow("A div B group separator") << "div" << "1,000" << "2" << pointLocale << ""
                                                 << Warning(CalculatorError::FractionSeparator);
        QTest::newRow("A div B empty operand") << "div" << "" << "2" << pointLocale << ""
                                               << Warning(CalculatorError::FractionSeparator);
        QTest::newRow("A div B beyond double range") << "div" << QString(400, u'9') << "2" << pointLocale << ""
                                                     << Warning(CalculatorError::FractionSeparator);
        // clang-format on
    }
    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(Warning, warning);
        CalculatorResult result;
        if (operation == u"!")
            result = Calculator::factorial(a.toInt());
        else if (operation == u"*")
            result = Calculator::multiply(a, b, locale);
        else if (operation == u"/")
            result = Calculator::integerQuotient(a, b, locale);
        else
            result = Calculator::floatQuotient(a, b, locale);
        QCOMPARE(result.text, text);
        QCOMPARE(result.warning, warning);
    }

    // 100! has 158 digits, and spacing them in threes adds (158 - 1) / 3 = 52 spaces, giving 210
    // characters. Its last 24 digits are zeros, which are the eight "000" groups at the end.
    void factorialOf100()
    {
        const QString text = Calculator::factorial(100).text;
        QCOMPARE(text.size(), 210);
        QVERIFY(text.startsWith(QStringLiteral("93 326 215 443 944 152 681")));
        QVERIFY(text.endsWith(QStringLiteral("864 000 000 000 000 000 000 000 000")));
    }

    void millionDigitProduct()
    {
        // A 1 followed by 999,999 zeros is 10^999999. Times 7, it has 1,000,000 digits and
        // (1,000,000 - 1) / 3 = 333,333 commas.
        const QString a = QStringLiteral("1") + QString(999'999, u'0');
        const QString product = Calculator::multiply(a, QStringLiteral("7"), pointLocale).text;
        QCOMPARE(product.size(), 1'000'000 + 333'333);
        QVERIFY(product.startsWith(QStringLiteral("7,000,")));
        // Parsing the grouped product drops the commas, so it can be compared with the BigInteger
        // product directly.
        QCOMPARE(BigInteger::parse(product), BigInteger::parse(a).multiplied(BigInteger(7)));
    }

    // The general format keeps 15 significant digits. Integers of up to 15 digits stay fixed, and
    // from 16 digits the value becomes a mantissa with an E exponent, rounded so that
    // 1234567890123456 gives 1,23456789012346E15. Values below 0.00001 also switch to E notation.
    void generalNumberFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("integer") << 42.0 << "42";
        QTest::newRow("negative") << -2.5 << "-2,5";
        QTest::newRow("15 integer digits stay fixed") << 123456789012345.0 << "123456789012345";
        QTest::newRow("16 integer digits go scientific") << 1234567890123456.0 << "1,23456789012346E15";
        QTest::newRow("1e20") << 1e20 << "1E20";
        QTest::newRow("0.00001 stays fixed") << 0.00001 << "0,00001";
        QTest::newRow("below 0.00001 goes scientific") << 0.0000015 << "1,5E-6";
        QTest::newRow("rounds to 15 digits") << 2.0 / 3.0 << "0,666666666666667";
        // clang-format on
    }
    void generalNumberFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // Every row uses the German locale, so decimals appear with a comma.
        QCOMPARE(Calculator::generalNumberText(value, commaLocale), text);
    }

    // The text is 100 / odds as a percentage with eleven decimals, rounded half up and followed by
    // " %". Odds 8 give exactly 12.5, odds 3 give 33.33333333333, and odds 6 round the last 6 up
    // to 7. Odds of 10^14 give 1e-12, which is below the last decimal. Odds of 2×10^13 give 5e-12,
    // exactly half of it, which rounds up to 0.00000000001. Zero or negative odds give an empty
    // text.
    void oddsPercent_data()
    {
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("ncp comma") << "19 191 900\r\n" << commaLocale << "0,00000521053 %";
        QTest::newRow("456 comma") << "456" << commaLocale << "0,21929824561 %";
        QTest::newRow("32 point") << "32" << pointLocale << "3.12500000000 %";
        QTest::newRow("32 comma") << "32" << commaLocale << "3,12500000000 %";
        QTest::newRow("rounds half up") << "8" << pointLocale << "12.50000000000 %";
        QTest::newRow("one in one") << "1" << pointLocale << "100.00000000000 %";
        QTest::newRow("thirds round down") << "3" << pointLocale << "33.33333333333 %";
        QTest::newRow("six rounds up") << "6" << pointLocale << "16.66666666667 %";
        QTest::newRow("below the last decimal") << "100000000000000" << pointLocale << "0.00000000000 %";
        QTest::newRow("half of the last decimal rounds up") << "20000000000000" << pointLocale
                                                            << "0.00000000001 %";
        QTest::newRow("huge odds") << "1" + QString(40, u'0') << pointLocale << "0.00000000000 %";
        QTest::newRow("zero") << "0" << pointLocale << "";
        QTest::newRow("negative") << "-5" << pointLocale << "";
        // clang-format on
    }
    void oddsPercent()
    {
        QFETCH(QString, odds);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // The odds text is parsed first, so spaces and CR LF in it are skipped.
        QCOMPARE(oddsPercentText(BigInteger::parse(odds), locale), text);
    }

    // Eurodreams tier 6: odds g = 19191900 / 3478200 = 5.5177...
    void fractionalOddsPercent()
    {
        // The two-value overload takes the odds as ncp / ncf, and it must agree with the double
        // overload: 100 × 3478200 / 19191900 rounds to 18,12327075485.
        const BigInteger ncp(19191900);
        const BigInteger ncf(3478200);
        QCOMPARE(oddsPercentText(ncp, ncf, commaLocale), QStringLiteral("18,12327075485 %"));
        QCOMPARE(oddsPercentText(19191900.0 / 3478200.0, commaLocale), QStringLiteral("18,12327075485 %"));
        // 100 / 5.52 = 18.1159420289855..., so the eleventh decimal, 8, rounds up to 9.
        QCOMPARE(oddsPercentText(5.52, pointLocale), QStringLiteral("18.11594202899 %"));
        // Zero odds given as a double give an empty text, as zero whole odds do.
        QCOMPARE(oddsPercentText(0.0, pointLocale), QString());
        // With a default-constructed second value, the expected text is zero percent rather than
        // empty.
        QCOMPARE(oddsPercentText(ncp, BigInteger(), pointLocale), QStringLiteral("0.00000000000 %"));
    }
};

// Builds a main function that runs every private slot without a GUI application.
QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
