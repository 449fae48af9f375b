/*
 * Checks the Totoloto page end to end. It covers the number of prize tiers and the exact text each
 * step's edit shows as its buttons are pressed in order. It covers the values stored in the loto
 * table and shown in the grid, and which steps become enabled as their inputs fill. It also covers
 * the captions in six languages, the one link the description may open, and how the main window
 * opens the page. expectations builds every edit text from exact integer counting for the row's
 * locale, so the page's results are compared with values computed apart from it. Each slot gets a
 * fresh PageTestDatabase from init and drops it in cleanup, so stored results never carry over
 * between slots.
 */
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/tdlgtotoloto.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/linkbrowser.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/translator.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

namespace {

// Expected results for one prize tier: the tier number used both for pressing its steps and as the
// row of the loto table, the text of each step's edit in pressing order, and the odds as a whole
// number.
struct TierExpectation
{
    int tier;
    QStringList edits; // step 1 first
    // Whole-number odds, truncated by integer division; the last edit shows them formatted, and
    // exact::percent turns them into the stored percentage.
    std::int64_t odds;
};

// Every edit of every tier, worked out from the counting: ncp = C(49,5) C(13,1); tier t = 2..5 hits
// m = 7 - t numbers, ncf = C(5,m) C(44,5-m) with C(12,1) lucky numbers for tier 2 and C(13,1) otherwise.
QList<TierExpectation> expectations(const QLocale &locale)
{
    using namespace exact;
    // Factorial edits come from factorialText, which takes no locale.
    const auto f = [](int n) { return factorialText(n); };
    // Computed values are formatted for the row's locale, so grouping and the decimal sign change
    // between the comma and point rows.
    const auto c = [&locale](auto value) { return computed(value, locale); };
    // C(49,5) = 1 906 884 times C(13,1) = 13 gives 24 789 492 combinations in all.
    const std::int64_t ncp = binomial(49, 5) * binomial(13, 1);

    QList<TierExpectation> tiers;
    // Tier 1's fourth edit shows the product 5! * 44!, too big for a 64-bit integer, so it is
    // built as a BigInteger.
    BigInteger fiveAndFortyFour = factorial(5);
    fiveAndFortyFour.multiply(factorial(44));
    // Tier 1 takes eleven steps: four edits (three factorials and their product) behind each of
    // C(49,5) and C(13,1), then both binomials and their product ncp, which is also the odds.
    tiers.append({1,
                  {f(49), f(5), f(44), c(fiveAndFortyFour), f(13), f(1), f(12),
                   c(factorial(1).multiplied(factorial(12))), c(binomial(49, 5)), c(binomial(13, 1)), c(ncp)},
                  ncp});

    // All five numbers and one of the 12 remaining lucky numbers: ncf = 1 * 12 = 12, so the odds
    // are 24 789 492 / 12 = 2 065 791.
    const std::int64_t ncf2 = binomial(5, 5) * binomial(12, 1);
    tiers.append({2, {f(12), f(11), QString::number(ncf2), c(ncp / ncf2)}, ncp / ncf2});

    // Four numbers, one wrong of 44 and any lucky number: 5 * 44 * 13 = 2 860, and 24 789 492 / 2
    // 860 truncates 8 667.6 to 8 667.
    const std::int64_t ncf3 = binomial(5, 4) * binomial(44, 1) * binomial(13, 1);
    // Step 3 shows C(44,1) = 44, from 44! / 43!, as a plain number without locale grouping.
    tiers.append({3, {f(44), f(43), QString::number(binomial(44, 1)), c(ncf3), c(ncp / ncf3)}, ncp / ncf3});

    // 10 * 946 * 13 = 122 980 combinations, and integer division leaves odds of 201.
    const std::int64_t ncf4 = binomial(5, 3) * binomial(44, 2) * binomial(13, 1);
    tiers.append({4, {c(binomial(5, 3)), c(binomial(44, 2)), c(ncf4), c(ncp / ncf4)}, ncp / ncf4});

    // The hand-computed literals are shown as written, without grouping.
    const std::int64_t ncf5 = binomial(5, 2) * binomial(44, 3) * binomial(13, 1);
    // 10 * 13 244 * 13 = 1 721 720, giving odds of 14; 100 / 14 is the 7.14285714286 % the data
    // rows expect for this tier.
    tiers.append(
        {5, {QString::number(binomial(5, 2)), QString::number(binomial(44, 3)), c(ncf5), c(ncp / ncf5)}, ncp / ncf5});

    // Only the lucky number counts here: 13 choices, so the odds equal C(13,1) and the tier has no
    // separate ncf step.
    tiers.append({6, {f(13), f(12), c(binomial(13, 1))}, binomial(13, 1)});
    return tiers;
}

} // namespace

class TestTotoloto : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PageTestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    // The page spec declares one chain of steps per tier, and the count is read without building
    // the page.
    void sixTiers() { QCOMPARE(TdlgTotoloto::pageSpec().chains.size(), 6u); }

    // Runs the whole computation under a locale with a decimal comma and under one with a decimal
    // point.
    void everyStepOfEveryTierGivesTheExactValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tier5Percent");
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("7,14285714286 %");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("7.14285714286 %");
    }

    void everyStepOfEveryTierGivesTheExactValues()
    {
        QFETCH(QLocale, locale);
        // Set before the page is shown, so the page formats with the same locale as the
        // expectations.
        QLocale::setDefault(locale);
        // Records any message box the page raises; a later check requires that there were none.
        AnsweredBoxes boxes;
        auto page = showPage<TdlgTotoloto>();
        const QList<TierExpectation> tiers = expectations(locale);
        // The counts behind the odds of the grid: 24 789 492, 2 065 791, 8 667, 201, 14, 13.
        QCOMPARE(tiers.front().odds, 24'789'492);

        // Tiers run in order 1 to 6 on one page, so each later tier is pressed with the earlier
        // tiers already filled.
        for (const TierExpectation &tier : tiers) {
            // Presses every step of the tier and compares each edit with the expected text; a
            // mismatch fails the test inside the helper.
            pressTierChecking(page.get(), tier.tier, tier.edits);
            // A failing comparison inside a helper only returns from that helper, so the loop
            // stops here instead of adding failures on a broken tier.
            if (QTest::currentTestFailed())
                return;
            // The odds edit's text, line ending included, is what the tier's provavel column
            // stores.
            QCOMPARE(m_db->value(QStringLiteral("loto"), tier.tier, QStringLiteral("provavel")), tier.edits.back());
            QVERIFY(tier.edits.back().endsWith(QLatin1String("\r\n")));
            // percent holds 1 / odds as a percentage; for tier 6, with odds of 13, that is 100 /
            // 13 in the locale's format.
            QCOMPARE(m_db->value(QStringLiteral("loto"), tier.tier, QStringLiteral("percent")),
                     exact::percent(tier.odds, 1, locale));
        }
        QTEST(m_db->value(QStringLiteral("loto"), 5, QStringLiteral("percent")), "tier5Percent");
        // No question or warning box was raised during the whole run.
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(page->notEmpty());

        // The grid shows the loto table, one row per tier, with the percentage in column 4.
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QVERIFY(grid && grid->model());
        QCOMPARE(grid->model()->rowCount(), 6);
        // Row 5 is tier 6, whose percentage comes from odds of 13.
        QCOMPARE(grid->model()->index(5, 4).data().toString(), exact::percent(13, 1, locale));
    }

    void buttonsShowTheirOwnCaptions()
    {
        auto page = showPage<TdlgTotoloto>();
        // The button names what it computes; the action keeps its designed caption.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb2_1P"))->text(), QStringLiteral("12 !"));
        QCOMPARE(page->findChild<QAction *>(QStringLiteral("Act2_1P"))->text(), QStringLiteral("5 !"));
        // These captions follow the formulas in expectations: 44! / 43! gives tier 3's C(44,1),
        // and 13! / 12! gives tier 6's 13.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb3_3P"))->text(), QStringLiteral("44 ! / 43 !"));
        QCOMPARE(page->findChild<QAction *>(QStringLiteral("Act3_3P"))->text(), QStringLiteral("45 !"));
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb6_3P"))->text(), QStringLiteral("13 ! / 12 !"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl6_3P"))->text(), QStringLiteral("Probabilidade:"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl3_3P"))->text(), QStringLiteral("Passo 3"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblA_3P"))->text(), QStringLiteral("(A):"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl3_4P"))->text(), QStringLiteral("Passo 4 (ncf):"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl4_2P"))->text(), QStringLiteral("Passo 2"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblB_4P"))->text(), QStringLiteral("(B):"));
    }

    // A step's button must become enabled only once the edits it reads are filled, not merely once
    // the step before it has run.
    void stepsLightUpAsTheirEditsFill()
    {
        auto page = showPage<TdlgTotoloto>();

        // "1 ! * 12 !" waits only for 12!.
        for (int step = 1; step <= 6; ++step)
            QVERIFY(pressStep(page.get(), 1, step));
        QVERIFY(!stepEnabled(page.get(), 1, 8));
        QVERIFY(pressStep(page.get(), 1, 7));
        QVERIFY(stepEnabled(page.get(), 1, 8));

        // The odds of tier 3 need 44! and the ncf, not the steps between.
        QVERIFY(pressStep(page.get(), 3, 1));
        QVERIFY(pressStep(page.get(), 3, 2));
        QVERIFY(pressStep(page.get(), 3, 3));
        QVERIFY(!stepEnabled(page.get(), 3, 5));
        QVERIFY(pressStep(page.get(), 3, 4));
        QVERIFY(stepEnabled(page.get(), 3, 5));

        // "A * B * 13" of tiers 4 and 5 waits for B alone.
        for (int tier : {4, 5}) {
            QVERIFY(pressStep(page.get(), tier, 1));
            QVERIFY(!stepEnabled(page.get(), tier, 3));
            QVERIFY(pressStep(page.get(), tier, 2));
            QVERIFY(stepEnabled(page.get(), tier, 3));
            // Step 4, the odds, still waits for step 3's ncf.
            QVERIFY(!stepEnabled(page.get(), tier, 4));
        }
    }

    // One row per language code from 1 to 6, with the texts each language must show after the
    // switch.
    void everyTextFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ncfLabel");
        QTest::addColumn<QString>("oddsLabel");
        QTest::addColumn<QString>("oneIn");
        QTest::addColumn<QString>("tab1");
        QTest::addColumn<QString>("tab6");
        QTest::addColumn<QString>("oddsTitle");
        QTest::addColumn<QString>("deleteCaption");

        // clang-format off
        QTest::newRow("pt") << 1 << "Passo 4 (ncf):" << "Probabilidade:" << "1 em" << "5 N + NS" << "Nº da sorte"
                            << "Probabilidades: 1 em" << "Eliminar";
        QTest::newRow("de") << 2 << "Schritt 4 (ncf):" << "Wahrscheinlichkeit:" << "1 in" << "5Z + Glückszahl"
                            << "Glückszahl" << "Gewinnchancen: 1 in" << "Eliminieren";
        QTest::newRow("en") << 3 << "Step 4 (ncf):" << "Probability:" << "1 in" << "5N + Lucky nr" << "Lucky nr"
                            << "Odds: 1 in" << "Delete";
        QTest::newRow("es") << 4 << "Paso 4 (ncf):" << "Probabilidad:" << "1 en" << "5N + Nº de la suerte"
                            << "Nº de la suerte" << "Probabilidades: 1 en" << "Eliminar";
        QTest::newRow("fr") << 5 << "Étape 4 (ncf):" << "Probabilité:" << "1 à" << "5N + Nº chanceux"
                            << "Nº chanceux" << "Probabilité: 1 à" << "Éliminer";
        QTest::newRow("it") << 6 << "Passo 4 (ncf):" << "Probabilità:" << "1 a" << "5N + Nº fortunato"
                            << "Nº fortunato" << "Probabilità: da 1 a" << "Eliminare";
        // clang-format on
    }

    void everyTextFollowsTheLanguage()
    {
        QFETCH(int, code);
        // Any translation warning the page raises during this slot fails it.
        failOnTranslationWarnings("TdlgTotoloto");
        auto page = showPage<TdlgTotoloto>();
        // Read in Portuguese, the starting language, so the tier text can be compared after the
        // switch.
        const QString portugueseText = page->findChild<QTextBrowser *>(QStringLiteral("re4P"))->toPlainText();
        // The returned translator must exist and report no problems.
        auto *translator = switchLanguage(page.get(), m_db->dm(), code);
        QVERIFY(translator);
        // Problems are joined one per line, so a failure lists all of them.
        QVERIFY2(translator->problems().isEmpty(), qPrintable(translator->problems().join(u'\n')));
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl3_4P"))->text(), "ncfLabel");
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl1_11P"))->text(), "oddsLabel");
        QTEST(page->findChild<QPushButton *>(QStringLiteral("sb5_4P"))->text(), "oneIn");
        // The own captions and the formulas read the same in every language.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb2_1P"))->text(), QStringLiteral("12 !"));
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb6_3P"))->text(), QStringLiteral("13 ! / 12 !"));
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcTotoloto"));
        // Tab 1 carries tier 1's "5 numbers + lucky number" caption, and tab 6 the lucky-number
        // tier.
        QTEST(tabs->tabText(1), "tab1");
        QTEST(tabs->tabText(6), "tab6");
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QTEST(grid->model()->headerData(3, Qt::Horizontal).toString(), "oddsTitle");
        // Header texts differ in width between languages, so after the switch the odds column must
        // be at least as wide as its new header needs.
        QVERIFY(grid->columnWidth(3) >= grid->horizontalHeader()->sectionSizeHint(3));
        QTEST(page->findChild<QPushButton *>(QStringLiteral("sbDelete"))->text(), "deleteCaption");

        const QString tierText = page->findChild<QTextBrowser *>(QStringLiteral("re4P"))->toPlainText();
        QVERIFY(!tierText.isEmpty());
        // The tier explanation is replaced on each switch, so it differs from the Portuguese text
        // in every row except pt.
        QCOMPARE(tierText == portugueseText, code == 1);
        auto *description = page->findChild<QTextBrowser *>(QStringLiteral("reDescription"));
        // The reference address must survive the translation of the description.
        QVERIFY(description->toHtml().contains(QLatin1String(TdlgTotoloto::referenceAddress())));
    }

    // followLink opens the reference address and refuses any other, so exactly one URL ends up in
    // the recorded list.
    void descriptionOpensOnlyTheGamesAddress()
    {
        // Collects the URLs the page opens; the list is compared at the end.
        RecordedLinks links;
        auto page = showPage<TdlgTotoloto>();
        auto *description = page->findChild<LinkBrowser *>(QStringLiteral("reDescription"));
        const QUrl reference(QString::fromLatin1(TdlgTotoloto::referenceAddress()));
        QVERIFY(description->followLink(reference));
        // Any other address returns false and is not opened.
        QVERIFY(!description->followLink(QUrl(QStringLiteral("https://www.jogossantacasa.pt/web/JogarEuromilhoes"))));
        QCOMPARE(links.opened, QList<QUrl>{reference});
    }

    // Opens the page the way a user does, through the main window's ActionLoto entry.
    void theMainWindowsEntryOpensThePageOnTheLuckyNumber()
    {
        MainWindowFixture main;
        QVERIFY(main.isReady());
        QVERIFY(main->action(QStringLiteral("ActionLoto"))->isEnabled());
        auto *page = main.open<TdlgTotoloto>("ActionLoto");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("TdlgTotoloto"));
        // The main window's title gains the page's caption after a separator.
        QVERIFY(main->windowTitle().endsWith(QStringLiteral(" - Cálculo de prémios no Totoloto")));
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcTotoloto"));
        QCOMPARE(tabs->count(), 7);
        // The page opens on the Prize_6 tab, not on the first tab.
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("Prize_6"));
        QVERIFY(page->findChild<QTableView *>(QStringLiteral("JvDBGrid"))->isColumnHidden(0));
        // The confirmation text for deleting the stored values is the third item of the page's
        // string list.
        QCOMPARE(page->findChild<StringListHolder *>(QStringLiteral("StrList"))->item(2),
                 QStringLiteral("Vai eliminar os valores calculados."));
    }
};

QTEST_MAIN(TestTotoloto)
#include "tst_totoloto.moc"
