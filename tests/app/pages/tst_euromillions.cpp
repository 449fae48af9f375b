/*
 * Tests the Euromillions prize page in the same way as the Eurodreams one. Each of thirteen tiers
 * is a chain of steps pressed through fixture helpers. The edits must match values computed
 * separately in expectations(), and each tier's row in the euro table must store the whole odds
 * and their percentage. A new PageTestDatabase is made and dropped around each test. Other tests
 * check the page spec's step count, when steps become enabled, a factorial keeping the last
 * operator, deleting entered values, six languages with a per-language article link, and opening
 * from the main window with every grid row in view.
 */
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/tdlgeuromillions.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/linkbrowser.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/translator.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

namespace {

struct TierExpectation
{
    int tier;
    QStringList edits; // step 1 first
    // Whole odds ncp / ncf, truncated; the stored percentage is exact::percent of this value.
    std::int64_t odds;
};

// Every edit of every tier, worked out from the counting: ncp = C(50,5) C(12,2); a tier that hits k numbers
// and e stars has ncf = C(5,k) C(45,5-k) C(2,e) C(10,2-e).
QList<TierExpectation> expectations(const QLocale &locale)
{
    using namespace exact;
    // Factorial text as a factorial step writes it, without a line break.
    const auto f = [](int n) { return factorialText(n); };
    // Value in the computed form of a step, in the given locale and ending in "\r\n".
    const auto c = [&locale](auto value) { return computed(value, locale); };
    // n! x m!, as a product step shows it.
    const auto fp = [&](int n, int m) { return c(factorial(n).multiplied(factorial(m))); };
    // 2 118 760 x 66 = 139 838 160 possible tickets.
    const std::int64_t ncp = binomial(50, 5) * binomial(12, 2);
    // Tier 12 (k = 2, e = 1): 10 x 14 190 x 2 x 10 = 2 838 000.
    const auto ncf = [](int k, int e) {
        return binomial(5, k) * binomial(45, 5 - k) * binomial(2, e) * binomial(10, 2 - e);
    };

    QList<TierExpectation> tiers;
    // Appends ncf and the odds as the last two edits, so each list passed in holds only the steps
    // before ncf; tier 12's odds are 139 838 160 / 2 838 000 = 49, truncated.
    auto add = [&](int tier, int k, int e, QStringList edits) {
        edits << c(ncf(k, e)) << c(ncp / ncf(k, e));
        tiers.append({tier, edits, ncp / ncf(k, e)});
    };

    // Tier 1 has no ncf step: its last edit is ncp itself and its odds are ncp.
    tiers.append(
        {1,
         {f(50), f(5), f(45), fp(5, 45), f(12), f(2), f(10), fp(2, 10), c(binomial(50, 5)), c(binomial(12, 2)), c(ncp)},
         ncp});
    add(2, 5, 1,
        {f(5), f(2), f(10), fp(5, 2), c(factorial(5).multiplied(factorial(2)).multiplied(factorial(10))), f(9),
         fp(5, 9)});
    add(3, 5, 0, {f(10), f(2), f(8), fp(2, 8)});
    add(4, 4, 2, {f(5), f(45), fp(5, 45), f(4), f(44), fp(4, 44)});
    // Some tiers write binomials such as C(5,4) = 5 as edits of their own instead of products of
    // factorials.
    add(5, 4, 1, {f(5), f(4), c(binomial(5, 4)), f(45), f(44), c(binomial(45, 1))});
    add(6, 3, 2, {f(5), f(3), fp(3, 2), c(binomial(5, 3)), f(45), f(43), fp(2, 43), c(binomial(45, 2))});
    // Tier 7's eighth edit is 2! x 8! although its seventh is 10!; 8! is never shown in an edit.
    add(7, 4, 0,
        {f(5), f(4), c(binomial(5, 4)), f(45), f(44), c(binomial(45, 1)), f(10), fp(2, 8), c(binomial(10, 2))});
    add(8, 2, 2, {f(5), f(3), fp(2, 3), c(binomial(5, 2)), f(45), f(42), fp(3, 42), c(binomial(45, 3))});
    add(9, 3, 1, {f(5), f(3), fp(3, 2), c(binomial(5, 3)), f(45), f(43), fp(2, 43), c(binomial(45, 2))});
    add(10, 3, 0, {f(5), f(3), c(binomial(5, 3)), f(45), f(43), c(binomial(45, 2)), f(10), f(8), c(binomial(10, 2))});
    add(11, 1, 2, {f(5), f(4), c(binomial(5, 1)), f(45), f(41), c(binomial(45, 4))});
    add(12, 2, 1, {f(5), f(3), c(binomial(5, 2)), f(45), f(42), c(binomial(45, 3)), f(10), f(9), c(binomial(10, 1))});
    add(13, 2, 0, {f(5), f(3), c(binomial(5, 2)), f(45), f(42), c(binomial(45, 3)), f(10), f(8), c(binomial(10, 2))});
    // Edit counts per tier are 11, 9, 6, 8, 8, 10, 11, 10, 10, 11, 8, 11 and 11, together the 124
    // steps that thirteenTiersOf124Steps expects.
    return tiers;
}

} // namespace

class TestEuromillions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PageTestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    // Counts the steps in the page spec, so a change to any chain shows up here.
    void thirteenTiersOf124Steps()
    {
        int steps = 0;
        for (const PrizeStepChain &chain : TdlgEuromillions::pageSpec().chains)
            steps += int(chain.steps.size());
        QCOMPARE(TdlgEuromillions::pageSpec().chains.size(), 13u);
        QCOMPARE(steps, 124);
    }

    void everyStepOfEveryTierGivesTheExactValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tier13Percent");
        // Tier 13 (k = 2, e = 0): ncf = 10 x 14 190 x 45 = 6 385 500, odds 21, and 100 / 21 =
        // 4.76190...%.
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("4,76190476190 %");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("4.76190476190 %");
    }

    void everyStepOfEveryTierGivesTheExactValues()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        AnsweredBoxes boxes;
        auto page = showPage<TdlgEuromillions>();
        const QList<TierExpectation> tiers = expectations(locale);
        QCOMPARE(tiers.size(), 13);
        // The counts behind the grid: 139 838 160 for the jackpot down to 21 for two numbers.
        QCOMPARE(tiers.front().odds, 139'838'160);
        QCOMPARE(tiers.back().odds, 21);

        for (const TierExpectation &tier : tiers) {
            // Returns on failure, since a failed comparison inside the helper does not stop this
            // function.
            pressTierChecking(page.get(), tier.tier, tier.edits);
            if (QTest::currentTestFailed())
                return;
            // A press one step past the chain's end must report failure.
            QVERIFY2(!pressStep(page.get(), tier.tier, tier.edits.size() + 1), "a step beyond the chain");
            QCOMPARE(m_db->value(QStringLiteral("euro"), tier.tier, QStringLiteral("provavel")), tier.edits.back());
            QVERIFY(tier.edits.back().endsWith(QLatin1String("\r\n")));
            QCOMPARE(m_db->value(QStringLiteral("euro"), tier.tier, QStringLiteral("percent")),
                     exact::percent(tier.odds, 1, locale));
        }
        QTEST(m_db->value(QStringLiteral("euro"), 13, QStringLiteral("percent")), "tier13Percent");
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(page->notEmpty());

        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QVERIFY(grid && grid->model());
        QCOMPARE(grid->model()->rowCount(), 13);
        // Row 11 is tier 12; its odds are 49.
        QCOMPARE(grid->model()->index(11, 4).data().toString(), exact::percent(49, 1, locale));
    }

    void tierTwelveShowsWhatItsCaptionsName()
    {
        auto page = showPage<TdlgEuromillions>();
        for (int step = 1; step <= 3; ++step)
            QVERIFY(pressStep(page.get(), 12, step));
        // "5 ! / (2 ! * 3 !)" is 10, as on tier 13.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb12_3P"))->text(),
                 QStringLiteral("5 ! / (2 ! * 3 !)"));
        // Stored with the computed form's line break.
        QCOMPARE(stepText(page.get(), 12, 3), QStringLiteral("10\r\n"));
        for (int step = 4; step <= 11; ++step)
            QVERIFY(pressStep(page.get(), 12, step));
        QCOMPARE(stepText(page.get(), 12, 9), QStringLiteral("10\r\n"));
        QCOMPARE(stepText(page.get(), 12, 10), QStringLiteral("2.838.000\r\n"));
        QCOMPARE(stepText(page.get(), 12, 11), QStringLiteral("49\r\n"));
        QCOMPARE(m_db->value(QStringLiteral("euro"), 12, QStringLiteral("provavel")), QStringLiteral("49\r\n"));

        // "A * B * 2 * C" reads A and B and multiplies by 2 x C = 20.
        page->findChild<QLineEdit *>(QStringLiteral("edt12_3P"))->setText(QStringLiteral("7"));
        // Step 10 reads edit 3 again rather than a kept value, so the 7 typed in shows in the
        // result.
        QVERIFY(pressStep(page.get(), 12, 10));
        QCOMPARE(stepText(page.get(), 12, 10), exact::computed(7 * exact::binomial(45, 3) * 20, QLocale()));
    }

    void stepsLightUpAsTheirEditsFill()
    {
        auto page = showPage<TdlgEuromillions>();
        // The odds wait for the ncf even when every earlier edit is filled.
        const std::pair<int, int> oddsAndNcf[] = {{2, 8}, {9, 9}, {10, 10}};
        for (const auto &[tier, ncfStep] : oddsAndNcf) {
            for (int step = 1; step < ncfStep; ++step)
                QVERIFY(pressStep(page.get(), tier, step));
            // Every step before ncf is filled, but the odds step stays off.
            QVERIFY(!stepEnabled(page.get(), tier, ncfStep + 1));
            QVERIFY(pressStep(page.get(), tier, ncfStep));
            QVERIFY(stepEnabled(page.get(), tier, ncfStep + 1));
        }
        // Tier 7's "2! * 8 !" works from a factorial that no edit shows.
        for (int step = 1; step <= 8; ++step)
            QVERIFY(pressStep(page.get(), 7, step));
        // 8! x 2 = 80 640.
        QCOMPARE(stepText(page.get(), 7, 8), exact::computed(exact::factorial(8).multiplied(BigInteger(2)), QLocale()));
    }

    void factorialKeepsTheLastOperator()
    {
        auto page = showPage<TdlgEuromillions>();
        CalculatorPanel *panel = page->panel();
        panel->operandA()->setText(QStringLiteral("6"));
        panel->operandB()->setText(QStringLiteral("7"));
        // Forces the action refresh so MultAction is enabled before it is triggered.
        ActionUpdater::instance().refreshNow();
        page->findChild<QAction *>(QStringLiteral("MultAction"))->trigger();
        QCOMPARE(panel->operationLabel()->text(), QStringLiteral("*"));

        panel->numberEdit()->setText(QStringLiteral("10"));
        // The factorial of the number edit goes to the memo and leaves the operation label as it
        // was.
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("sbCalculate")), Qt::LeftButton);
        QCOMPARE(panel->operationLabel()->text(), QStringLiteral("*"));
        QCOMPARE(panel->memo()->toPlainText(), exact::factorialText(10));

        // A prize step still clears both.
        QVERIFY(pressStep(page.get(), 3, 1));
        QVERIFY(panel->operationLabel()->text().isEmpty());
        QVERIFY(panel->memo()->toPlainText().isEmpty());
    }

    void deleteSpeaksOfEnteredValuesAndCountsAPercentage()
    {
        // A row that holds only a percentage is a computed row too.
        QVERIFY(m_db->exec(QStringLiteral("UPDATE euro SET percent='1,00000000000 %' WHERE ID=7")));
        auto page = showPage<TdlgEuromillions>();
        // That percentage alone makes the page count as not empty and enables delete.
        QVERIFY(page->notEmpty());
        QVERIFY(pageAction(page.get(), "DeleteAction")->isEnabled());

        {
            AnsweredBoxes yes(MessageDialog::Button::Yes);
            pageAction(page.get(), "DeleteAction")->trigger();
            QCOMPARE(yes.requests.size(), 1);
            QCOMPARE(yes.requests.front().caption, QStringLiteral("Confirmação"));
            // This page's confirmation speaks of entered values.
            QCOMPARE(yes.requests.front().text,
                     QStringLiteral("Vai eliminar os valores introduzidos.\r\rTem a certeza?"));
        }
        // Every row's percentage is blanked to a single space, including row 7.
        for (int id = 1; id <= 13; ++id)
            QCOMPARE(m_db->value(QStringLiteral("euro"), id, QStringLiteral("percent")), QStringLiteral(" "));
        QVERIFY(!pageAction(page.get(), "DeleteAction")->isEnabled());

        page.reset();
        auto reopened = showPage<TdlgEuromillions>();
        QVERIFY(!reopened->notEmpty());
    }

    void everyTextFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ncfLabel");
        QTest::addColumn<QString>("oddsLabel");
        QTest::addColumn<QString>("oneIn");
        QTest::addColumn<QString>("tab1");
        QTest::addColumn<QString>("tab13");
        QTest::addColumn<QString>("deleteText");
        QTest::addColumn<QString>("article");

        // clang-format off
        QTest::newRow("pt") << 1 << "Passo 10 (ncf):" << "Probabilidade:" << "1 em" << "5N + 2E" << "2N + 0E"
                            << "Vai eliminar os valores introduzidos." << "https://pt.wikipedia.org/wiki/Euromilh%C3%B5es";
        QTest::newRow("de") << 2 << "Schritt 10 (ncf):" << "Wahrscheinlichkeit:" << "1 in" << "5Z + 2S" << "2Z + 0S"
                            << "Die eingegebenen Werte werden gelöscht." << "https://de.wikipedia.org/wiki/EuroMillionen";
        QTest::newRow("en") << 3 << "Step 10 (ncf):" << "Odd:" << "1 in" << "5N + 2S" << "2N + 0S"
                            << "It will delete the entered values." << "https://en.wikipedia.org/wiki/EuroMillions";
        QTest::newRow("es") << 4 << "Paso 10 (ncf):" << "Probabilidad:" << "1 en" << "5N + 2E" << "2N + 0E"
                            << "Eliminará los valores ingresados." << "https://es.wikipedia.org/wiki/Euromillones";
        QTest::newRow("fr") << 5 << "Étape 10 (ncf):" << "Probabilité:" << "1 à" << "5N + 2E" << "2N + 0E"
                            << "Cela supprimera les valeurs saisies." << "https://fr.wikipedia.org/wiki/EuroMillions";
        QTest::newRow("it") << 6 << "Passo 10 (ncf):" << "Probabilità:" << "1 a" << "5N + 2S" << "2N + 0S"
                            << "Eliminerà i valori inseriti." << "https://it.wikipedia.org/wiki/EuroMillions";
        // clang-format on
    }

    void everyTextFollowsTheLanguage()
    {
        QFETCH(int, code);
        failOnTranslationWarnings("TdlgEuromillions");
        auto page = showPage<TdlgEuromillions>();
        const QString portugueseText = page->findChild<QTextBrowser *>(QStringLiteral("re12P"))->toPlainText();
        auto *translator = switchLanguage(page.get(), m_db->dm(), code);
        QVERIFY(translator);
        QVERIFY2(translator->problems().isEmpty(), qPrintable(translator->problems().join(u'\n')));
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl12_10P"))->text(), "ncfLabel");
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl1_11P"))->text(), "oddsLabel");
        QTEST(page->findChild<QPushButton *>(QStringLiteral("sb13_11P"))->text(), "oneIn");
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb12_10P"))->text(), QStringLiteral("A * B * 2 * C"));
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcEuromillions"));
        // Fourteen tabs; tab 1 and tab 13 hold the first and last tiers, as the data shows.
        QCOMPARE(tabs->count(), 14);
        QTEST(tabs->tabText(1), "tab1");
        QTEST(tabs->tabText(13), "tab13");
        // Item 2 of the page's string list is the delete confirmation text.
        QTEST(page->strList()->item(2), "deleteText");
        QVERIFY(!page->findChild<QAction *>(QStringLiteral("DeleteAction"))->toolTip().isEmpty());
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        // The translated odds title fits its column.
        QVERIFY(grid->columnWidth(3) >= grid->horizontalHeader()->sectionSizeHint(3));

        const QString tierText = page->findChild<QTextBrowser *>(QStringLiteral("re12P"))->toPlainText();
        QVERIFY(!tierText.isEmpty());
        QCOMPARE(tierText == portugueseText, code == 1);
        // Each description links to the article of its own language, which the page opens.
        QFETCH(QString, article);
        auto *description = page->findChild<LinkBrowser *>(QStringLiteral("reDescription"));
        QVERIFY2(description->toHtml().contains(article), qPrintable(article));
        RecordedLinks links;
        QVERIFY(description->followLink(QUrl(article)));
        // An article about another game is refused, so only this language's article is opened.
        QVERIFY(!description->followLink(QUrl(QStringLiteral("https://en.wikipedia.org/wiki/EuroDreams"))));
        QCOMPARE(links.opened, QList<QUrl>{QUrl(article)});
    }

    void theMainWindowsEntryOpensThePageOnTheDescription()
    {
        MainWindowFixture main;
        QVERIFY(main.isReady());
        QVERIFY(main->action(QStringLiteral("ActionMillions"))->isEnabled());
        // Opens the page through ActionMillions on the main window.
        auto *page = main.open<TdlgEuromillions>("ActionMillions");
        QVERIFY(page);
        QVERIFY(main->windowTitle().endsWith(QStringLiteral(" - Cálculo de prémios no Euromilhões")));
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcEuromillions"));
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsWhatIs"));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("UpDown1")));
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QVERIFY(grid->isColumnHidden(0));

        // At the window's first size the description gives up height so that all thirteen rows show.
        QTest::qWait(10);
        QWidget *tab = tabs->currentWidget();
        // The grid's rectangle in the tab's coordinates, to compare with the tab's own rectangle.
        const QRect gridArea(grid->mapTo(tab, QPoint(0, 0)), grid->size());
        QVERIFY2(tab->rect().contains(gridArea),
                 qPrintable(QStringLiteral("grid bottom %1, tab height %2").arg(gridArea.bottom()).arg(tab->height())));
        QCOMPARE(grid->model()->rowCount(), 13);
        // Tall enough for the header plus thirteen rows of row 0's height.
        QVERIFY(grid->height() >= grid->horizontalHeader()->height() + 13 * grid->rowHeight(0));
        // The description stays at 205 pixels or less, leaving room for the grid.
        QVERIFY(page->findChild<QTextBrowser *>(QStringLiteral("reDescription"))->height() <= 205);
    }
};

QTEST_MAIN(TestEuromillions)
#include "tst_euromillions.moc"
