/*
 * Checks BigInteger with Qt Test data tables: each *_data slot fills rows, and the slot of the
 * same name fetches one row at a time and compares the results. Text goes in through parse, which
 * the rows expect to keep only ASCII digits and minus signs. Text comes out through toString or
 * toGroupedString, so several slots also parse the output back to the same value. Arithmetic is
 * run both in place and through the copying forms, and the operands are compared afterwards to
 * show the copying forms leave them unchanged. Long operands come from seeded random digits, so
 * every run sees the same numbers.
 */
#include <QtTest>

#include "core/math/biginteger.h"

#include <limits>
#include <random>

namespace {

const QLocale english(QLocale::English); // "," groups, "." decimals
const QLocale german(QLocale::German);   // "." groups, "," decimals

// Returns count pseudo-random decimal digits. The fixed seed gives the same digits on every run,
// so a failure can be reproduced. count must be at least 1, because front() is read.
QString randomDigits(int count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    QString text(count, Qt::Uninitialized);
    for (QChar &c : text)
        c = QChar(u'0' + digit(engine));
    // A leading zero would be dropped by parse, as the "leading zeros" row shows, and toString
    // would then no longer equal the text. Any nonzero digit would do here.
    if (text.front() == u'0')
        text.front() = u'7';
    return text;
}

} // namespace

class TestBigInteger : public QObject
{
    Q_OBJECT
private slots:
    // Only ASCII digits build the value, and a minus sign anywhere, once or more, makes it
    // negative: "4-2" gives -42 and "--42" still gives -42. Separators of every kind, line breaks
    // and letters vanish, so "2,5" reads as 25. Arabic-Indic digits count as noise. Text without
    // digits gives 0, and "-0" prints with no sign.
    void parseSkipsEverythingButDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("no digits") << "abc, .\r\n" << "0";
        QTest::newRow("lone minus") << "-" << "0";
        QTest::newRow("minus zero") << "-0" << "0";
        QTest::newRow("plain") << "19191900" << "19191900";
        QTest::newRow("leading zeros") << "000120" << "120";
        QTest::newRow("factorial spaces") << "5 040" << "5040";
        QTest::newRow("comma groups") << "19,191,900" << "19191900";
        QTest::newRow("point groups") << "1.234.567" << "1234567";
        QTest::newRow("no-break space groups") << QStringLiteral("1\u00a0234\u00a0567") << "1234567";
        QTest::newRow("narrow no-break groups") << QStringLiteral("1\u202f234") << "1234";
        QTest::newRow("step edit with CR LF") << "19 191 900\r\n" << "19191900";
        QTest::newRow("line breaks inside") << "12\n34\r\n56" << "123456";
        QTest::newRow("minus in front") << "-42" << "-42";
        QTest::newRow("minus in the middle") << "4-2" << "-42";
        QTest::newRow("minus at the end") << "42-" << "-42";
        QTest::newRow("two minus signs") << "--42" << "-42";
        QTest::newRow("stray letters") << "x1y2z3" << "123";
        QTest::newRow("decimal fraction digits count") << "2,5" << "25";
        QTest::newRow("non-ASCII digits skipped") << QStringLiteral("1\u0662\u0663") << "1";
        // Thirty digits exceed every 64-bit type, so this row checks values too large for a single
        // machine word.
        QTest::newRow("beyond 64 bits") << "123 456 789 012 345 678 901 234 567 890"
                                        << "123456789012345678901234567890";
        // clang-format on
    }
    void parseSkipsEverythingButDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Comparing printed text rather than values keeps each row readable and checks toString at
        // the same time.
        QCOMPARE(BigInteger::parse(text).toString(), expected);
    }

    // A group separator goes every three digits from the right: "5040" becomes "5,040" in English
    // and "5.040" in German. Three digits or fewer stay ungrouped, and the sign stays before the
    // first group. Portuguese (Portugal) uses a no-break space as its separator.
    void groupedText_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("zero") << "0" << english << "0";
        QTest::newRow("1 digit") << "7" << english << "7";
        QTest::newRow("3 digits") << "720" << english << "720";
        QTest::newRow("4 digits comma") << "5040" << english << "5,040";
        QTest::newRow("4 digits point") << "5040" << german << "5.040";
        QTest::newRow("6 digits") << "362880" << english << "362,880";
        QTest::newRow("7 digits") << "3628800" << german << "3.628.800";
        QTest::newRow("8 digits") << "19191900" << english << "19,191,900";
        QTest::newRow("negative 4 digits") << "-5040" << english << "-5,040";
        QTest::newRow("negative 3 digits") << "-720" << german << "-720";
        QTest::newRow("no-break space") << "19191900" << QLocale(QLocale::Portuguese, QLocale::Portugal)
                                        << QStringLiteral("19\u00a0191\u00a0900");
        QTest::newRow("no-break space at 4 digits") << "5040" << QLocale(QLocale::Portuguese, QLocale::Portugal)
                                                    << QStringLiteral("5\u00a0040");
        // clang-format on
    }
    void groupedText()
    {
        QFETCH(QString, digits);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        const BigInteger value = BigInteger::parse(digits);
        QCOMPARE(value.toGroupedString(locale), expected);
        // The grouped text must parse back to the same value under every locale, because parse
        // skips the separator whatever it is.
        QCOMPARE(BigInteger::parse(expected), value);
    }

    // Without an argument, toGroupedString uses QLocale's default locale.
    void groupedTextFollowsDefaultLocale()
    {
        const QLocale previous;
        QLocale::setDefault(german);
        const QString text = BigInteger(19191900).toGroupedString();
        // The previous default is restored before QCOMPARE runs. A failing comparison returns from
        // the slot, which would otherwise leave German in force for the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("19.191.900"));
    }

    // The operation codes are "*" multiply, "/" integer divide and "^" power, with b as the
    // exponent. Division truncates toward zero, so -7 / 2 gives -3. A zero divisor, which an empty
    // b also parses to, leaves the dividend unchanged. 0^0 is 1. 4294967296 * 18446744073709551616
    // is 2^32 * 2^64 = 2^96, and 3^40 lies above the largest qint64.
    void arithmetic_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("product") << "*" << "3838380" << "5" << "19191900";
        QTest::newRow("product by zero") << "*" << "0" << "123456789" << "0";
        QTest::newRow("product of signs") << "*" << "-12" << "-12" << "144";
        QTest::newRow("product beyond 64 bits") << "*" << "4294967296" << "18446744073709551616"
                                                << "79228162514264337593543950336";
        QTest::newRow("quotient truncated") << "/" << "7" << "2" << "3";
        QTest::newRow("quotient exact") << "/" << "3838380" << "200" << "19191";
        QTest::newRow("quotient negative truncates to zero") << "/" << "-7" << "2" << "-3";
        QTest::newRow("quotient by minus one") << "/" << "7" << "-1" << "-7";
        QTest::newRow("quotient smaller dividend") << "/" << "3" << "7" << "0";
        QTest::newRow("divisor 0 leaves dividend") << "/" << "19191900" << "0" << "19191900";
        QTest::newRow("divisor 1 leaves dividend") << "/" << "-19191900" << "1" << "-19191900";
        QTest::newRow("empty divisor leaves dividend") << "/" << "42" << "" << "42";
        QTest::newRow("power") << "^" << "40" << "2" << "1600";
        QTest::newRow("power zero exponent") << "^" << "13" << "0" << "1";
        QTest::newRow("zero to the zero") << "^" << "0" << "0" << "1";
        QTest::newRow("power of negative") << "^" << "-3" << "3" << "-27";
        QTest::newRow("power beyond 64 bits") << "^" << "3" << "40" << "12157665459056928801";
        // clang-format on
    }
    void arithmetic()
    {
        QFETCH(QString, operation);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        const BigInteger left = BigInteger::parse(a);
        const BigInteger right = BigInteger::parse(b);
        // inPlace starts as a copy of left, so the mutating call can be checked without touching
        // left.
        BigInteger inPlace = left;
        BigInteger fresh;
        if (operation == u"*") {
            inPlace.multiply(right);
            fresh = left.multiplied(right);
        } else if (operation == u"/") {
            inPlace.divide(right);
            fresh = left.divided(right);
        } else {
            // For power rows the exponent is read from the text b, not from the parsed value,
            // because power takes a std::uint32_t.
            const auto exponent = std::uint32_t(b.toUInt());
            inPlace.power(exponent);
            fresh = left.powered(exponent);
        }
        QCOMPARE(inPlace.toString(), expected);
        QCOMPARE(fresh.toString(), expected);
        // Both operands must still equal freshly parsed values. This shows that the in-place call
        // on a copy and the const forms leave left and right as they were.
        QCOMPARE(left, BigInteger::parse(a));
        QCOMPARE(right, BigInteger::parse(b));
    }

    // The qint64 range is asymmetric: -9223372036854775808 fits, but 9223372036854775808 does not.
    // Values out of range expect a result of 0 with ok set to false.
    void toInt64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("expected");
        // clang-format off
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("odds") << "19 191 900\r\n" << true << qint64(19191900);
        QTest::newRow("negative") << "-5" << true << qint64(-5);
        QTest::newRow("max") << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
        QTest::newRow("min") << "-9223372036854775808" << true << std::numeric_limits<qint64>::min();
        QTest::newRow("max + 1") << "9223372036854775808" << false << qint64(0);
        QTest::newRow("min - 1") << "-9223372036854775809" << false << qint64(0);
        QTest::newRow("far beyond") << "123456789012345678901234567890" << false << qint64(0);
        // clang-format on
    }
    void toInt64()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QFETCH(qint64, expected);
        // ok starts as the opposite of the expected flag, so the check passes only if toInt64
        // writes ok on both success and failure.
        bool ok = !fits;
        QCOMPARE(BigInteger::parse(text).toInt64(&ok), expected);
        QCOMPARE(ok, fits);
    }

    void fromInt64RoundTrips_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("small") << qint64(20);
        QTest::newRow("negative") << qint64(-19191900);
        QTest::newRow("max") << std::numeric_limits<qint64>::max();
        QTest::newRow("min") << std::numeric_limits<qint64>::min();
    }
    // Each value must print as QString::number prints it, convert back unchanged, and report zero
    // and sign consistently. qint64 min is the value whose negation has no qint64 counterpart.
    void fromInt64RoundTrips()
    {
        QFETCH(qint64, value);
        const BigInteger big = BigInteger::fromInt64(value);
        QCOMPARE(big.toString(), QString::number(value));
        QCOMPARE(big.toInt64(), value);
        QCOMPARE(big.isZero(), value == 0);
        QCOMPARE(big.isNegative(), value < 0);
    }

    // expected is the sign of a compared with b. "5 040" and "5,040" are equal because only digits
    // count. The last row has a number with more digits that is greater even though its leading
    // digit is smaller.
    void compares_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        // clang-format off
        QTest::newRow("equal") << "5 040" << "5,040" << 0;
        QTest::newRow("less") << "720" << "5040" << -1;
        QTest::newRow("greater") << "5040" << "720" << 1;
        QTest::newRow("negative below zero") << "-1" << "0" << -1;
        QTest::newRow("longer is greater") << "100000000000000000000" << "99999999999999999999" << 1;
        // clang-format on
    }
    void compares()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        const BigInteger left = BigInteger::parse(a);
        const BigInteger right = BigInteger::parse(b);
        // Swapping the operands must negate the result, and == and < must agree with compare.
        QCOMPARE(left.compare(right), expected);
        QCOMPARE(right.compare(left), -expected);
        QCOMPARE(left == right, expected == 0);
        QCOMPARE(left < right, expected < 0);
    }

    // Checks value semantics: a copy changed by multiply leaves the original alone, a moved-from
    // object accepts a new value, and self-assignment keeps the digits.
    void copiesAreIndependent()
    {
        BigInteger original(720);
        BigInteger copy = original;
        copy.multiply(BigInteger(7));
        QCOMPARE(original.toString(), QStringLiteral("720"));
        QCOMPARE(copy.toString(), QStringLiteral("5040"));

        BigInteger moved = std::move(copy);
        QCOMPARE(moved.toString(), QStringLiteral("5040"));
        // copy was moved from on the line above, and assigning to it must give it a usable value
        // again.
        copy = original;
        QCOMPARE(copy.toString(), QStringLiteral("720"));
        copy = copy;
        QCOMPARE(copy.toString(), QStringLiteral("720"));
        moved = std::move(original);
        QCOMPARE(moved.toString(), QStringLiteral("720"));
    }

    // Operands of the size users paste: both text forms read back, and the
    // product divided by one factor gives the other.
    void longOperandsRoundTrip_data()
    {
        QTest::addColumn<int>("digits");
        QTest::newRow("40") << 40;
        QTest::newRow("1000") << 1000;
        QTest::newRow("100000") << 100000;
    }
    void longOperandsRoundTrip()
    {
        QFETCH(int, digits);
        const QString a = randomDigits(digits, 1);
        // b has digits / 2 + 1 digits from a different seed, so the two factors differ in both
        // length and value.
        const QString b = randomDigits(digits / 2 + 1, 2);
        const BigInteger left = BigInteger::parse(a);
        QCOMPARE(left.toString(), a);

        const QString grouped = left.toGroupedString(english);
        // English groups with commas: n digits get (n - 1) / 3 separators. For example, 40 digits
        // give 13 commas and 53 characters, and 1000 digits give 333 commas.
        QCOMPARE(grouped.size(), digits + (digits - 1) / 3);
        QCOMPARE(grouped.count(u','), (digits - 1) / 3);
        QCOMPARE(QString(grouped).remove(u','), a);
        // The German form with a trailing CR LF, as pasted text often has, must still parse back
        // to the same value.
        QCOMPARE(BigInteger::parse(left.toGroupedString(german) + QStringLiteral("\r\n")), left);

        const BigInteger right = BigInteger::parse(b);
        const BigInteger product = left.multiplied(right);
        // Exact division undoes the product in both directions, which checks multiplication and
        // division against each other on long operands.
        QCOMPARE(product.divided(right), left);
        QCOMPARE(product.divided(left), right);
        // A product of an n-digit number and an m-digit number has at least n + m - 1 digits.
        QVERIFY(product.toString().size() >= digits + b.size() - 1);
    }
};

// QTEST_GUILESS_MAIN builds a main function that runs every private slot without creating a GUI
// application.
QTEST_GUILESS_MAIN(TestBigInteger)
#include "tst_biginteger.moc"
