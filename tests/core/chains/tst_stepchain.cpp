/*
 * Checks the step-chain calculator and its table checker with Qt data-driven tests. Each row
 * builds a CalcStep with the chain factories and runs it through stepchain::run against editText
 * and a locale, comparing the result text, whether odds are stored and the percentage. Further
 * tests pin the object-name scheme, the label and accessible-name wording drawn from a StepWords
 * lookup, and check() on both the shipped game tables and a table built with faults. No state is
 * shared between tests; every call gets its step, lookup and locale as arguments.
 */
#include <QtTest>

#include "core/chains/stepchain.h"
#include "core/chains/gamechains.h"

using namespace chain;

namespace {

// German formatting groups with '.' and uses ',' as the decimal mark, so 19191900 prints as
// "19.191.900" and a ratio as "0,21929824561".
const QLocale kComma(QLocale::German, QLocale::Germany);
// US English formatting is the mirror case, grouping with ',' and using '.' as the decimal mark,
// as in "1,020" and "3.12500000000".
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// The edits a step may read: step 1 holds a grouped value with the memo's line break, step 2 a plain
// number, step 3 nothing.
QString editText(int step)
{
    // Any step number other than 1 or 2 yields a null string, which the "empty divisor" row
    // reaches through edit(3).
    switch (step) {
    case 1: return QStringLiteral("3.838.380\r\n");
    case 2: return QStringLiteral("5");
    default: return QString();
    }
}

} // namespace

// Registers CalcStep with the meta-type system so QTest::addColumn and QFETCH can carry it in
// table rows.
Q_DECLARE_METATYPE(CalcStep)

class TestStepChain : public QObject
{
    Q_OBJECT

private slots:
    void runsEveryKind_data()
    {
        QTest::addColumn<CalcStep>("step");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storesOdds");
        QTest::addColumn<QString>("percent");

        // Products, quotients and odds quotients end their text with this line break; factorial,
        // literal and power steps do not, as the rows below show.
        const QString crlf = QStringLiteral("\r\n");
        // clang-format off
        QTest::newRow("factorial keeps U+0020") << factorial(1, "10 !", 10, always) << kComma
                                                << QStringLiteral("3 628 800") << false << QString();
        // The row above expects 10 ! = 3628800 grouped by plain spaces even under kComma; here 1 !
        // stays "1".
        QTest::newRow("factorial of 1") << factorial(1, "1 !", 1, always) << kComma << QStringLiteral("1") << false
                                        << QString();
        // A literal step returns its text as given, with no grouping or line break, whatever its
        // caption names.
        QTest::newRow("literal unchanged") << literalStep(3, "4 ! / 3 !", "13244", always) << kComma
                                           << QStringLiteral("13244") << false << QString();
        // 26 ^ 3 = 17576, grouped by the locale as "17.576".
        QTest::newRow("power grouped, no line break") << power(1, "26 ^ 3", "26", 3, always) << kComma
                                                      << QStringLiteral("17.576") << false << QString();
        // edit(1) reads "3.838.380\r\n", taken as 3838380 past its dots and line break, and
        // edit(2) reads 5: 3838380 × 5 = 19191900.
        QTest::newRow("product of edits past separators")
            << product(3, "A * B", edit(1), edit(2), after(1, 2)) << kComma << "19.191.900" + crlf << false << QString();
        // times(5) applies a fixed factor: 6 × 34 = 204, and 204 × 5 = 1020, shown as "1,020"
        // under kPoint.
        QTest::newRow("product with fixed factor")
            << product(3, "A * B * C", literal("6"), literal("34"), always).times(5) << kPoint << "1,020" + crlf
            << false << QString();
        // fresh(5) computes 5 ! itself instead of reading a step: 120 × 1 = 120.
        QTest::newRow("fresh factorial operand")
            << product(2, "5 ! * 1 !", fresh(5), literal("1"), always) << kComma << "120" + crlf << false << QString();
        // 24789492 / 2860 = 8667.65…, truncated to 8667.
        QTest::newRow("quotient drops the remainder")
            << quotient(3, "A / B", literal("24789492"), literal("2860"), always) << kPoint << "8,667" + crlf << false
            << QString();
        // 120 / 6 = 20, then dividedBy(2) gives 10.
        QTest::newRow("quotient with fixed divisor")
            << quotient(4, "5 ! / (3 ! * 2 !)", literal("120"), literal("6"), always).dividedBy(2) << kComma
            << "10" + crlf << false << QString();
        // edit(3) reads an empty string, so no division happens and the dividend 4782969 comes
        // back unchanged.
        QTest::newRow("empty divisor leaves the dividend")
            << quotient(4, "A / B", literal("4782969"), edit(3), always) << kComma << "4.782.969" + crlf << false
            << QString();
        // The percentage is 100 / 19191900 = 0.0000052105…, printed with eleven decimals in the
        // locale's decimal mark.
        QTest::newRow("odds product, true percentage")
            << odds(11, "A * B", OddsForm::Product, edit(1), edit(2), after(1, 2)) << kComma << "19.191.900" + crlf
            << true << QStringLiteral("0,00000521053 %");
        // 19191900 / 42075 = 456.13…, truncated to 456, and the percentage comes from the
        // truncated value: 100 / 456 = 0.21929824561.
        QTest::newRow("odds quotient 456")
            << oneIn(11, OddsForm::Quotient, literal("19191900"), literal("42075"), always) << kComma
            << "456" + crlf << true << QStringLiteral("0,21929824561 %");
        // 19191900 / 598400 = 32.07…, truncated to 32, and 100 / 32 = 3.125.
        QTest::newRow("odds quotient 32, point")
            << oneIn(11, OddsForm::Quotient, literal("19191900"), literal("598400"), always) << kPoint
            << "32" + crlf << true << QStringLiteral("3.12500000000 %");
        // ExactQuotient prints the same truncated 32, but its percentage uses the operands: 100 ×
        // 598400 / 19191900 = 3.11798206535.
        QTest::newRow("exact odds quotient, true percentage")
            << oneIn(11, OddsForm::ExactQuotient, literal("19191900"), literal("598400"), always) << kPoint
            << "32" + crlf << true << QStringLiteral("3.11798206535 %");
        // 3 ^ 14 = 4782969 with no line break, and 100 / 4782969 = 0.00002090752.
        QTest::newRow("odds power without line break")
            << oddsPower(1, "3 ^ 14", "3", 14, always) << kComma << QStringLiteral("4.782.969") << true
            << QStringLiteral("0,00002090752 %");
        // FloatQuotient keeps decimals: 19191900 / 3478200 = 5.5178… is shown as "5,52". The
        // percentage 100 × 3478200 / 19191900 = 18.12327… comes from the unrounded ratio.
        QTest::newRow("floating odds, comma")
            << oneIn(11, OddsForm::FloatQuotient, literal("19191900"), literal("3478200"), always) << kComma
            << "5,52" + crlf << true << QStringLiteral("18,12327075485 %");
        // The divisor written with spaces and \r\n still reads as 3478200, so only the locale's
        // marks change from the row above.
        QTest::newRow("floating odds, point")
            << oneIn(11, OddsForm::FloatQuotient, literal("19191900"), literal("3 478 200\r\n"), always) << kPoint
            << "5.52" + crlf << true << QStringLiteral("18.12327075485 %");
        // 123456 / 100 = 1234.56 is rounded to four significant digits, 1235, and printed with two
        // decimals. The percentage 100 / 1234.56 = 0.08100051840 uses the full value.
        QTest::newRow("floating odds keep four digits")
            << oneIn(2, OddsForm::FloatQuotient, literal("123456"), literal("100"), always) << kPoint
            << "1,235.00" + crlf << true << QStringLiteral("0.08100051840 %");
        // clang-format on
    }

    void runsEveryKind()
    {
        QFETCH(CalcStep, step);
        QFETCH(QLocale, locale);
        // run reads edits only through editText, so the helper alone decides which operand texts a
        // step sees.
        const stepchain::Result result = stepchain::run(step, editText, locale);
        QTEST(result.text, "text");
        QTEST(result.storesOdds, "storesOdds");
        QTEST(result.percent, "percent");
    }

    // Each row's ratio is zero or negative, which run must flag as invalid odds instead of storing
    // them.
    void oddsThatAreNotPositiveStoreNothing_data()
    {
        QTest::addColumn<CalcStep>("step");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("divisor above ncp")
            << oneIn(6, OddsForm::Quotient, literal("4782969"), literal("9999999"), always) << "0\r\n";
        // Above, 4782969 / 9999999 truncates to 0; here 4782969 / -3 = -1594323, which is printed
        // but still rejected.
        QTest::newRow("negative divisor")
            << oneIn(6, OddsForm::Quotient, literal("4782969"), literal("-3"), always) << "-1.594.323\r\n";
        // A product of zero, 5 × 0, is rejected like a quotient of zero.
        QTest::newRow("product with zero") << odds(3, "A * B", OddsForm::Product, literal("5"), literal("0"), always)
                                           << "0\r\n";
        // 0 / 7 = 0.00, shown as "0,00" because every row here runs under kComma.
        QTest::newRow("floating zero")
            << oneIn(2, OddsForm::FloatQuotient, literal("0"), literal("7"), always) << "0,00\r\n";
        // clang-format on
    }

    void oddsThatAreNotPositiveStoreNothing()
    {
        QFETCH(CalcStep, step);
        const stepchain::Result result = stepchain::run(step, editText, kComma);
        QTEST(result.text, "text");
        QVERIFY(result.invalidOdds);
        QVERIFY(!result.storesOdds);
        QVERIFY(result.percent.isEmpty());
        // A positive ratio for contrast: 4782969 / 28 = 170820 must not be flagged, so the flag
        // follows the value and not the step's form.
        QVERIFY(
            !stepchain::run(oneIn(6, OddsForm::Quotient, literal("4782969"), literal("28"), always), editText, kComma)
                 .invalidOdds);
    }

    void namesFollowTierAndStep()
    {
        // objectName joins prefix, tier, '_', step and 'P'; a tier of 0 drops the digit but keeps
        // the '_', as "lbl_1P" shows.
        QCOMPARE(stepchain::objectName("edt", 3, 10), QStringLiteral("edt3_10P"));
        QCOMPARE(stepchain::objectName("Act", 1, 4), QStringLiteral("Act1_4P"));
        QCOMPARE(stepchain::objectName("lbl", 0, 1), QStringLiteral("lbl_1P"));
        // markerObjectName puts "lbl" before the marker letter. A number of 0 drops the whole
        // "_nP" suffix, unlike objectName, and Marker::None gives an empty name.
        QCOMPARE(stepchain::markerObjectName(Marker::C, 3), QStringLiteral("lblC_3P"));
        QCOMPARE(stepchain::markerObjectName(Marker::A, 0), QStringLiteral("lblA"));
        QCOMPARE(stepchain::markerObjectName(Marker::D, 2), QStringLiteral("lblD_2P"));
        QCOMPARE(stepchain::markerObjectName(Marker::None, 3), QString());
    }

    void labelsAndCaptionsComeFromTheWords_data()
    {
        QTest::addColumn<CalcStep>("step");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("accessible");

        // A plain step is labelled "Passo n:", and its accessible name appends the caption.
        QTest::newRow("numbered") << product(4, "6 ! * 34 !", edit(2), edit(3), after(3)) << QStringLiteral("Passo 4:")
                                  << QStringLiteral("Passo 4: 6 ! * 34 !");
        // A marked step's label loses its colon, while the marker letter moves into the accessible
        // name.
        QTest::newRow("marked") << quotient(9, "40 ! / (6 ! * 34 !)", edit(1), edit(4), after(1, 4)).marked(Marker::A)
                                << QStringLiteral("Passo 9") << QStringLiteral("Passo 9 (A): 40 ! / (6 ! * 34 !)");
        // yieldsNcf adds "(ncf)" to both the label and the accessible name.
        QTest::newRow("ncf") << literalStep(3, "4 ! / 3 !", "4", after(2)).yieldsNcf()
                             << QStringLiteral("Passo 3 (ncf):") << QStringLiteral("Passo 3 (ncf): 4 ! / 3 !");
        // A one-in odds step uses a worded caption, so its accessible name ends in "1 em" instead
        // of a formula.
        QTest::newRow("odds, worded caption")
            << oneIn(4, OddsForm::Quotient, literal("1"), edit(3), after(3)) << QStringLiteral("Probabilidade:")
            << QStringLiteral("Probabilidade: 1 em");
        // withButtonCaption replaces the caption in the accessible name but leaves the label
        // alone.
        QTest::newRow("own button caption") << factorial(1, "5 !", 12, always).withButtonCaption("12 !")
                                            << QStringLiteral("Passo 1:") << QStringLiteral("Passo 1: 12 !");
        // labelledBy names a key that the test's lookup answers, and that answer replaces the step
        // label entirely.
        QTest::newRow("label of its own") << oddsPower(1, "3 ^ 14", "3", 14, always).labelledBy("CalculateLabel")
                                          << QStringLiteral("Calcular:") << QStringLiteral("Calcular: 3 ^ 14");
    }

    void labelsAndCaptionsComeFromTheWords()
    {
        QFETCH(CalcStep, step);
        // The page's table answers some keys; the others fall back to the designed Portuguese words.
        const StepWords words = [](const QString &key) {
            return key == QLatin1String("CalculateLabel") ? QStringLiteral("Calcular:") : QString();
        };
        QTEST(stepchain::labelText(step, words), "label");
        QTEST(stepchain::accessibleName(step, words), "accessible");

        // Whenever this second lookup returns a string it wins over the built-in words; %1 takes
        // the step number, and the double space is kept as written.
        const StepWords french = [](const QString &key) {
            if (key == QLatin1String("NcfStepLabel"))
                return QStringLiteral("Étape %1  (ncf):");
            if (key == QLatin1String("OddsCaption"))
                return QStringLiteral("1 à");
            return QString();
        };
        QCOMPARE(stepchain::labelText(literalStep(3, "", "4", always).yieldsNcf(), french),
                 QStringLiteral("Étape 3  (ncf):"));
        // OddsCaption replaces the action caption of a one-in step, while a product odds step
        // keeps its formula as its caption.
        QCOMPARE(stepchain::actionCaption(oneIn(4, OddsForm::Quotient, literal("1"), edit(3), always), french),
                 QStringLiteral("1 à"));
        QCOMPARE(stepchain::actionCaption(odds(11, "A * B", OddsForm::Product, edit(1), edit(2), always), french),
                 QStringLiteral("A * B"));
    }

    // check returns one message per fault, so an empty list means the table passed; the list is
    // built a second time only to print it on failure.
    void gameTablesAreSound()
    {
        for (const auto &chains :
             {totobolaChains(), totolotoChains(), euromillionsChains(), m1lhaoChains(), eurodreamsChains()}) {
            for (const PrizeStepChain &chain : chains)
                QVERIFY2(stepchain::check(chain).isEmpty(), qPrintable(stepchain::check(chain).join(u'\n')));
        }
    }

    void checkFindsFaultyTables()
    {
        // The factories can run at compile time, so the table is constexpr. Numbering 1, 3, 4, 5
        // skips step 2. Step 3 waits for step 4 and reads its own edit. Step 4 lacks an operand
        // and is an odds step followed by another step.
        static constexpr CalcStep faulty[] = {
            factorial(1, "4 !", 4, always),
            product(3, "A * B", edit(1), edit(3), after(4)),
            odds(4, "A * B", OddsForm::Product, edit(1), Operand{}, after(1)),
            factorial(5, "1 !", 1, after(4)),
        };
        // check collects every fault in one list rather than stopping at the first, since all six
        // messages are found together; the first message names tier 1.
        const QStringList faults = stepchain::check({1, "", "", faulty, 0});
        const QString all = faults.join(u'\n');
        QVERIFY2(all.contains(QLatin1String("tier 1 step 3: expected step 2")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("step 3: waits for step 4")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("step 3: reads step 3")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("step 4: an operand is missing")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("step 4: an odds step that is not the last step")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("needs a results row")), qPrintable(all));
    }
};

// Builds a main around QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestStepChain)
#include "tst_stepchain.moc"
