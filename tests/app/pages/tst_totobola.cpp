/*
 * Tests the Totobola page: fourteen matches with three outcomes each and four prize tiers, whose
 * steps are pressed and checked edit by edit against the values worked out in expectations(). The
 * rows of the bola table are read back through a PageTestDatabase that init creates fresh for each
 * test and cleanup drops. Other tests cover how steps enable as their edits fill, typed operands,
 * quotients refused with a warning, the power calculator, the confirmed delete, the texts in six
 * languages, and opening the page from the main window. AnsweredBoxes collects the message boxes a
 * test provokes, so their count can be asserted.
 */
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/tdlgtotobola.h"
#include "core/i18n/stringlistholder.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/translator.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

namespace {

// The expected texts of one tier, with its integer odds kept for the percent check.
struct TierExpectation
{
    int tier;
    QStringList edits; // step 1 first
    // ncp / ncf with the remainder dropped; exact::percent(odds, 1) is one chance out of odds.
    std::int64_t odds;
};

// Every edit of every tier, worked out from the counting: 3 outcomes of 14 matches give ncp = 3^14; the tier
// with k wrong results has ncf = C(14, 14 - k) x 2^k, and its odds drop the remainder of ncp / ncf.
QList<TierExpectation> expectations(const QLocale &locale)
{
    using namespace exact;
    // f gives a factorial's text, c a value's computed text in the locale, and g the bare number
    // grouped with the locale's separator.
    const auto f = [](int n) { return factorialText(n); };
    const auto c = [&locale](std::int64_t value) { return computed(value, locale); };
    const auto g = [&locale](std::int64_t value) { return grouped(QString::number(value), locale.groupSeparator()); };
    // 3^14 = 4,782,969 tickets.
    const std::int64_t ncp = power(3, 14);

    QList<TierExpectation> tiers;
    // A power writes its grouped value directly, without the memo's line break.
    tiers.append({1, {g(ncp)}, ncp});
    // Tier 2, one wrong: 14 x 2 = 28 ways, and 4,782,969 / 28 = 170,820 with 9 left over.
    const std::int64_t ncf2 = binomial(14, 13) * power(2, 1);
    tiers.append({2, {f(14), f(13), c(ncf2), c(ncp / ncf2)}, ncp / ncf2});
    // Tiers 3 and 4 show A = C(14, 14 - wrong) and B = 2^wrong as separate steps before A x B:
    // tier 3 gives 91 x 4 = 364 and odds 13,140; tier 4 gives 364 x 8 = 2,912 and odds 1,642.
    for (int wrong : {2, 3}) {
        const std::int64_t a = binomial(14, 14 - wrong);
        const std::int64_t b = power(2, wrong);
        tiers.append({wrong + 1, {f(14), f(14 - wrong), c(a), g(b), c(a * b), c(ncp / (a * b))}, ncp / (a * b)});
    }
    return tiers;
}

} // namespace

class TestTotobola : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PageTestDatabase> m_db;

    // Reads a column of the bola row whose id is the tier number.
    QString row(int id, const char *column) { return m_db->value(QStringLiteral("bola"), id, QLatin1String(column)); }

    static QLineEdit *edit(QWidget *page, int tier, int step)
    {
        return page->findChild<QLineEdit *>(stepName("edt", tier, step));
    }

    static void type(QWidget *page, int tier, int step, const QString &text)
    {
        // Clearing and then typing key by key makes the edit receive the text as user input, not
        // through setText.
        QLineEdit *e = edit(page, tier, step);
        e->clear();
        QTest::keyClicks(e, text);
    }

private slots:
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void everyStepOfEveryTierGivesTheExactValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tier1Odds");
        QTest::addColumn<QString>("tier4Percent");
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("4.782.969")
                               << QStringLiteral("0,06090133983 %");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("4,782,969")
                               << QStringLiteral("0.06090133983 %");
    }

    void everyStepOfEveryTierGivesTheExactValues()
    {
        QFETCH(QLocale, locale);
        // The default locale is set before the page is shown, so the page formats with the same
        // locale the expectations use.
        QLocale::setDefault(locale);
        AnsweredBoxes boxes;
        auto page = showPage<TdlgTotobola>();
        const QList<TierExpectation> tiers = expectations(locale);

        for (const TierExpectation &tier : tiers) {
            // Each step's edit is compared as it fills; after a failure the test returns, since
            // later tiers would only repeat it.
            pressTierChecking(page.get(), tier.tier, tier.edits);
            if (QTest::currentTestFailed())
                return;
            // The row holds the odds edit's text unchanged: with the line break after a quotient, none after
            // tier 1's power.
            QCOMPARE(row(tier.tier, "provavel"), tier.edits.back());
            QCOMPARE(tier.edits.back().endsWith(QLatin1String("\r\n")), tier.tier != 1);
            // The percent is one chance out of the odds, formatted in the locale.
            QCOMPARE(row(tier.tier, "percent"), exact::percent(tier.odds, 1, locale));
        }
        // Fixed texts: tier 1's 4,782,969 in each grouping, and tier 4's 1 / 1,642 as a percent
        // with a comma or a point.
        QTEST(row(1, "provavel"), "tier1Odds");
        QTEST(row(4, "percent"), "tier4Percent");
        QVERIFY(boxes.requests.isEmpty());

        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QVERIFY(grid && grid->model());
        QCOMPARE(grid->model()->rowCount(), 4);
        // Column 4 of the grid is the percent; row 2 is tier 3.
        QCOMPARE(grid->model()->index(2, 4).data().toString(), exact::percent(tiers[2].odds, 1, locale));
        QVERIFY(page->notEmpty());
    }

    void stepsLightUpAsTheirEditsFill()
    {
        auto page = showPage<TdlgTotobola>();
        // The odds of tier 2 need only the ncf; "A * B" needs both of its edits.
        for (int step = 1; step <= 3; ++step)
            QVERIFY(pressStep(page.get(), 2, step));
        // Emptying step 1's edit after step 3 was pressed still leaves the odds step enabled.
        edit(page.get(), 2, 1)->clear();
        QVERIFY(stepEnabled(page.get(), 2, 4));
        for (int step = 1; step <= 3; ++step)
            QVERIFY(pressStep(page.get(), 3, step));
        // Tier 3: A x B at step 5 stays off until B at step 4 is pressed, and the odds at step 6
        // until step 5 is.
        QVERIFY(!stepEnabled(page.get(), 3, 5));
        QVERIFY(pressStep(page.get(), 3, 4));
        QVERIFY(stepEnabled(page.get(), 3, 5));
        QVERIFY(!stepEnabled(page.get(), 3, 6));
    }

    void typedOperandsCount()
    {
        AnsweredBoxes boxes;
        auto page = showPage<TdlgTotobola>();
        for (int step = 1; step <= 3; ++step)
            QVERIFY(pressStep(page.get(), 3, step));
        // The step edits take what the user types, and a typed text satisfies the enabling rule.
        QVERIFY(!edit(page.get(), 3, 4)->isReadOnly());
        // The typed 2 takes the place of the 2^2 = 4 that step 4 would give.
        type(page.get(), 3, 4, QStringLiteral("2"));
        QVERIFY(pressStep(page.get(), 3, 5));
        // A x B uses the typed B: 91 x 2 = 182, and 4,782,969 / 182 = 26,280 with 9 over, stored
        // with its line break.
        QCOMPARE(stepText(page.get(), 3, 5), exact::computed(exact::binomial(14, 12) * 2, QLocale()));
        QVERIFY(pressStep(page.get(), 3, 6));
        QCOMPARE(row(3, "provavel"), QStringLiteral("26.280\r\n"));
        QCOMPARE(row(3, "percent"), exact::percent(26280, 1, QLocale()));
        QVERIFY(boxes.requests.isEmpty());
    }

    void oddsOfZeroWarnAndKeepTheRow_data()
    {
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("divisor above ncp") << "9999999" << "0\r\n";
        QTest::newRow("negative divisor") << "-2" << "-2.391.484\r\n";
        // clang-format on
    }

    void oddsOfZeroWarnAndKeepTheRow()
    {
        QFETCH(QString, divisor);
        QFETCH(QString, shown);
        auto page = showPage<TdlgTotobola>();
        for (int step = 1; step <= 6; ++step)
            QVERIFY(pressStep(page.get(), 3, step));
        // Values from a full valid tier 3, kept to show the refused quotient does not overwrite
        // them.
        const QString stored = row(3, "provavel");
        const QString storedPercent = row(3, "percent");

        AnsweredBoxes boxes;
        // The divisor goes into step 5's edit, the A x B result that the odds step divides by.
        type(page.get(), 3, 5, divisor);
        QVERIFY(pressStep(page.get(), 3, 6));
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.front().kind, MessageDialog::Kind::Warning);
        QCOMPARE(boxes.requests.front().caption, QStringLiteral("Erro"));
        QCOMPARE(boxes.requests.front().text, QStringLiteral("O número não é válido."));
        QCOMPARE(stepText(page.get(), 3, 6), shown);
        QCOMPARE(row(3, "provavel"), stored);
        QCOMPARE(row(3, "percent"), storedPercent);

        // A divisor without digits reads as 0, which leaves ncp standing: stored without a warning.
        type(page.get(), 3, 5, QStringLiteral("x"));
        QVERIFY(pressStep(page.get(), 3, 6));
        // Still one box: "x" raised no new warning.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(row(3, "provavel"), exact::computed(exact::power(3, 14), QLocale()));
    }

    void powerCalculator()
    {
        AnsweredBoxes boxes;
        auto page = showPage<TdlgTotobola>();
        CalculatorPanel *panel = page->panel();
        auto *action = page->findChild<QAction *>(QStringLiteral("ExpoenteAction"));
        QVERIFY(action);
        // Only the power action is offered here, with both of its up-down controls.
        QVERIFY(!page->findChild<QAction *>(QStringLiteral("FactorialAction")));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("UpDown1")));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("UpDown2")));
        ActionUpdater::instance().refreshNow();
        // The action enables only once both the number and the exponent hold text; refreshNow
        // applies that rule at once.
        QVERIFY(!action->isEnabled());
        panel->numberEdit()->setText(QStringLiteral("2"));
        ActionUpdater::instance().refreshNow();
        QVERIFY(!action->isEnabled());
        panel->exponentEdit()->setText(QStringLiteral("10"));
        ActionUpdater::instance().refreshNow();
        QVERIFY(action->isEnabled());
        // A pending operation in the label is cleared by the power, whose result 2^10 = 1,024
        // replaces the memo.
        panel->operationLabel()->setText(QStringLiteral("*"));
        action->trigger();
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("1.024"));
        QVERIFY(panel->operationLabel()->text().isEmpty());

        // Digits only, and at most 100.
        panel->exponentEdit()->selectAll();
        QTest::keyClicks(panel->exponentEdit(), QStringLiteral("-150"));
        // The edit ends at 100 with no minus sign, after a single error box.
        QCOMPARE(panel->exponentEdit()->text(), QStringLiteral("100"));
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.front().caption, QStringLiteral("Erro"));
        QCOMPARE(boxes.requests.front().text, QStringLiteral("O valor máximo para este programa é 100."));
        panel->numberEdit()->setText(QStringLiteral("100"));
        action->trigger();
        // 100^100 = 10^200, compared as big integers since the memo's text is far beyond 64 bits.
        QCOMPARE(BigInteger::parse(panel->memo()->toPlainText()), BigInteger(10).powered(200));
    }

    void deleteBlanksTheTable()
    {
        auto page = showPage<TdlgTotobola>();
        auto *remove = pageAction(page.get(), "DeleteAction");
        QVERIFY(page->findChild<QAction *>(QStringLiteral("PrintAction")));
        // Delete stays off until a step has stored a value.
        QVERIFY(!remove->isEnabled());
        QVERIFY(pressStep(page.get(), 1, 1));
        QVERIFY(remove->isEnabled());
        {
            AnsweredBoxes yes(MessageDialog::Button::Yes);
            remove->trigger();
            QCOMPARE(yes.requests.size(), 1);
        }
        // Every tier's odds become a single space.
        for (int id = 1; id <= 4; ++id)
            QCOMPARE(row(id, "provavel"), QStringLiteral(" "));
        ActionUpdater::instance().refreshNow();
        QVERIFY(!remove->isEnabled());
        // The step's edit keeps its text; only the stored rows are blanked.
        QCOMPARE(stepText(page.get(), 1, 1), QStringLiteral("4.782.969"));
    }

    void everyTextFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("calculate");
        QTest::addColumn<QString>("ncfLabel");
        QTest::addColumn<QString>("markedLabel");
        QTest::addColumn<QString>("oddsLabel");
        QTest::addColumn<QString>("oneIn");
        QTest::addColumn<QString>("tab1");
        QTest::addColumn<QString>("oddsTitle");
        QTest::addColumn<QString>("power");

        // clang-format off
        QTest::newRow("pt") << 1 << "Calcular:" << "Passo 5 (ncf):" << "Passo 3" << "Probabilidade:" << "1 em"
                            << "13 R + S 14" << "Probabilidades: 1 em" << "Calcular ^";
        QTest::newRow("de") << 2 << "Berechnung:" << "Schritt 5 (ncf):" << "Schritt 3" << "Wahrscheinlichkeit:"
                            << "1 in" << "13 E + S 14" << "Gewinnchancen: 1 in" << "Berechnung ^";
        QTest::newRow("en") << 3 << "Calculate:" << "Step 5 (ncf):" << "Step 3" << "Probability:" << "1 in"
                            << "13 R + S 14" << "Odds: 1 in" << "Calculate ^";
        QTest::newRow("es") << 4 << "Calcular:" << "Paso 5 (ncf):" << "Paso 3" << "Probabilidad:" << "1 en"
                            << "13 R + S 14" << "Probabilidades: 1 en" << "Calcular ^";
        QTest::newRow("fr") << 5 << "Calculer:" << "Étape 5 (ncf):" << "Étape 3" << "Probabilité:" << "1 à"
                            << "13 R + S 14" << "Probabilité: 1 à" << "Calculer ^";
        QTest::newRow("it") << 6 << "Calcolare:" << "Passo 5 (ncf):" << "Passo 3" << "Probabilità:" << "da 1 a"
                            << "13 R + S 14" << "Probabilità: da 1 a" << "Calcolare ^";
        // clang-format on
    }

    void everyTextFollowsTheLanguage()
    {
        QFETCH(int, code);
        failOnTranslationWarnings("TdlgTotobola");
        auto page = showPage<TdlgTotobola>();
        // The Portuguese documents, kept to compare against after the switch.
        const QString portugueseText = page->findChild<QTextBrowser *>(QStringLiteral("re4P"))->toPlainText();
        const QString portugueseDescription =
            page->findChild<QTextBrowser *>(QStringLiteral("reDescription"))->toPlainText();
        auto *translator = switchLanguage(page.get(), m_db->dm(), code);
        QVERIFY(translator);
        QVERIFY2(translator->problems().isEmpty(), qPrintable(translator->problems().join(u'\n')));
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl1_1P"))->text(), "calculate");
        // The power caption and the (B): label read the same in every language.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb1_1P"))->text(), QStringLiteral("3 ^ 14"));
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl4_5P"))->text(), "ncfLabel");
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl3_3P"))->text(), "markedLabel");
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblB_3P"))->text(), QStringLiteral("(B):"));
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl2_4P"))->text(), "oddsLabel");
        QTEST(page->findChild<QPushButton *>(QStringLiteral("sb4_6P"))->text(), "oneIn");
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcTotoloto"));
        QTEST(tabs->tabText(1), "tab1");
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QTEST(grid->model()->headerData(3, Qt::Horizontal).toString(), "oddsTitle");
        // The translated odds title must fit its column without being cut.
        QVERIFY(grid->columnWidth(3) >= grid->horizontalHeader()->sectionSizeHint(3));
        QTEST(page->findChild<QPushButton *>(QStringLiteral("sbCalculate"))->text(), "power");

        // The documents follow the language.
        const QString tierText = page->findChild<QTextBrowser *>(QStringLiteral("re4P"))->toPlainText();
        const QString description = page->findChild<QTextBrowser *>(QStringLiteral("reDescription"))->toPlainText();
        QVERIFY(!tierText.isEmpty() && !description.isEmpty());
        // Only Portuguese leaves the documents as they were.
        QCOMPARE(tierText == portugueseText, code == 1);
        QCOMPARE(description == portugueseDescription, code == 1);
    }

    void theMainWindowsEntryOpensThePage()
    {
        MainWindowFixture main;
        QVERIFY(main.isReady());
        auto *page = main.open<TdlgTotobola>("ActionBola");
        QVERIFY(page);
        QCOMPARE(main->windowTitle(), main->captionFor(TdlgMain::StrTitleTotobola));
        QVERIFY(main->windowTitle().endsWith(QStringLiteral(" - Cálculo de prémios no Totobola")));

        // It opens on the description, which has no links; four tier tabs follow it.
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcTotoloto"));
        // Opens on tsWhatIs; 5 tabs are the description and the four tiers.
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsWhatIs"));
        QCOMPARE(tabs->count(), 5);
        QVERIFY(page->setup().knownAddresses.empty());
        // Column 0 of the grid is hidden.
        QVERIFY(page->findChild<QTableView *>(QStringLiteral("JvDBGrid"))->isColumnHidden(0));
        QCOMPARE(page->findChild<StringListHolder *>(QStringLiteral("StrList"))->count(), 10);
        QVERIFY(main.leave());
    }
};

QTEST_MAIN(TestTotobola)
#include "tst_totobola.moc"
