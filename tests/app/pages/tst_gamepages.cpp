// What holds for every registered game page, whatever its game: sound step tables, the enabling of the
// steps before anything is computed, the walk through every step, and a complete table in every language.
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/widgets/pageregistry.h"

#include <memory>

namespace {

// Builds the page through the registry with no parent and returns null if the widget is not a
// GamePage, in which case the first unique_ptr deletes it. Each page gets the same 776 x 696 size
// and is shown before any check runs.
std::unique_ptr<GamePage> createPage(const QString &className)
{
    std::unique_ptr<QWidget> widget(PageRegistry::instance().create(className, nullptr));
    auto *page = qobject_cast<GamePage *>(widget.get());
    if (!page)
        return nullptr;
    // Ownership moves only after the cast has succeeded, so exactly one owner ever deletes the
    // widget.
    widget.release();
    std::unique_ptr<GamePage> owned(page);
    owned->resize(776, 696);
    owned->show();
    // Action enabled states are recomputed here, so the first check reads states that belong to
    // the freshly shown page.
    ActionUpdater::instance().refreshNow();
    return owned;
}

} // namespace

class TestGamePages : public QObject
{
    Q_OBJECT

private:
    // A new test database is made for every test function in init and dropped in cleanup, so odds
    // stored by one data row never reach the next.
    std::unique_ptr<PageTestDatabase> m_db;

    // The page of a game the user describes has chains only once one is generated; tst_outrojogo walks it.
    static QStringList builtInPages()
    {
        QStringList names = PageRegistry::instance().classNames();
        names.removeAll(QStringLiteral("TdlgOutroJogo"));
        return names;
    }

    // Shared data function that adds one row per built-in page, tagged with its class name.
    static void everyPage()
    {
        QTest::addColumn<QString>("className");
        for (const QString &name : builtInPages())
            QTest::newRow(qPrintable(name)) << name;
    }

private slots:
    void initTestCase()
    {
        registerGamePages();
        // Pins the size of the registry, so adding or removing a page fails here first.
        QCOMPARE(PageRegistry::instance().classNames().size(), 6);
    }
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void chainsAreSound_data() { everyPage(); }
    void chainsAreSound()
    {
        QFETCH(QString, className);
        auto page = createPage(className);
        QVERIFY(page);
        // An empty chain list would pass the loop below without checking anything, so it is
        // rejected first.
        QVERIFY(!page->setup().chains.empty());
        // stepchain::check lists the problems of a chain, and an empty list means sound. The
        // problems, one per line, become the failure message.
        for (const PrizeStepChain &chain : page->setup().chains)
            QVERIFY2(stepchain::check(chain).isEmpty(), qPrintable(stepchain::check(chain).join(u'\n')));
    }

    // On a fresh page each chain offers its first step alone.
    void onlyTheFirstStepsStartEnabled_data() { everyPage(); }
    void onlyTheFirstStepsStartEnabled()
    {
        QFETCH(QString, className);
        auto page = createPage(className);
        QVERIFY(page);
        for (const PrizeStepChain &chain : page->setup().chains) {
            for (const CalcStep &step : chain.steps) {
                // A step must be enabled exactly when its number is 1, so every later step starts
                // disabled. A failure names the step's Act action.
                QVERIFY2(stepEnabled(page.get(), chain.tier, step.step) == (step.step == 1),
                         qPrintable(stepName("Act", chain.tier, step.step)));
            }
        }
    }

    // Each step is enabled once the steps before it have run, and the odds step stores what it shows.
    void pressingEveryStepInOrderStoresTheOdds_data() { everyPage(); }
    void pressingEveryStepInOrderStoresTheOdds()
    {
        QFETCH(QString, className);
        // Collects any message boxes the page raises; none may appear while the steps are walked.
        AnsweredBoxes boxes;
        auto page = createPage(className);
        QVERIFY(page);
        const GamePageSpec &setup = page->setup();
        // Becomes true once any chain has written its odds, and must match notEmpty at the end.
        bool stored = false;
        for (const PrizeStepChain &chain : setup.chains) {
            for (const CalcStep &step : chain.steps) {
                // Steps are pressed in chain order, so each press relies on the ones before it. A
                // failed press names the button and an empty result names the edit.
                QVERIFY2(pressStep(page.get(), chain.tier, step.step),
                         qPrintable(stepName("sb", chain.tier, step.step)));
                QVERIFY2(stepText(page.get(), chain.tier, step.step) != QString(),
                         qPrintable(stepName("edt", chain.tier, step.step)));
            }
            // A page without a table, or a chain without a results row, is only checked for its
            // step texts.
            if (!setup.table || chain.resultsRow <= 0)
                continue;
            const CalcStep &last = chain.steps.back();
            // The row stores the last step's text unchanged in "provavel", and "percent" must hold
            // something.
            QCOMPARE(m_db->value(TdlgDM::tableName(*setup.table), chain.resultsRow, QStringLiteral("provavel")),
                     stepText(page.get(), chain.tier, last.step));
            QVERIFY(
                !m_db->value(TdlgDM::tableName(*setup.table), chain.resultsRow, QStringLiteral("percent")).isEmpty());
            stored = true;
        }
        QCOMPARE(boxes.texts(), QStringList());
        // notEmpty must be true exactly when at least one chain stored its odds.
        QCOMPARE(page->notEmpty(), stored);
    }

    // Crosses every built-in page with the language codes 1 to 6, so a page P gives rows "P 1" up
    // to "P 6".
    void everyLanguageHasACompleteTable_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("code");
        for (const QString &name : builtInPages()) {
            for (int code = 1; code <= 6; ++code)
                QTest::addRow("%s %d", qPrintable(name), code) << name << code;
        }
    }
    void everyLanguageHasACompleteTable()
    {
        QFETCH(QString, className);
        QFETCH(int, code);
        // Set before the page is built, so warnings raised while creating or translating it are
        // caught.
        failOnTranslationWarnings(qPrintable(className));
        auto page = createPage(className);
        QVERIFY(page);
        // A null translator means the switch failed. Any problems it lists are joined into the
        // failure message.
        Translator *translator = switchLanguage(page.get(), m_db->dm(), code);
        QVERIFY(translator);
        QVERIFY2(translator->problems().isEmpty(), qPrintable(translator->problems().join(u'\n')));
    }
};

QTEST_MAIN(TestGamePages)
#include "tst_gamepages.moc"
