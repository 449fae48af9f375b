/*
 * Drives the page for a user-described game (TdlgOutroJogo) through QtTest: a preset or a typed
 * pool is generated into tier tabs, each tier's steps are pressed in order, and both the odds
 * shown by the last step and the row written to the outroprem table are checked against counts
 * made here with exact::binomial. Further tests cover the odds chart, the simulator, the printed
 * report and its PDF, the confirmed delete, refusal of bad input without side effects, and
 * reloading a kept game after the store reopens and under English. Each test builds its own
 * PageTestDatabase and AnsweredBoxes, whose requests record the message boxes the page asked for.
 */
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/oddspanel.h"
#include "app/pages/tdlgoutrojogo.h"
#include "app/pages/tdlgsimulator.h"
#include "core/reports/preparedreport.h"
#include "core/reports/reportwriters.h"
#include "core/store/usergames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

namespace {

// One Powerball prize tier: how many of the five main numbers must match, and whether the
// Powerball must match (1) or not (0); kPowerball[t - 1] is tier t in the page's order.
struct PowerballTier
{
    int main;
    int powerball;
};

// Powerball's nine tiers; ncf = C(5,j) C(64,5-j) x (1 or 25) out of ncp = C(69,5) x 26, counted here.
constexpr PowerballTier kPowerball[] = {{5, 1}, {5, 0}, {4, 1}, {4, 0}, {3, 1}, {3, 0}, {2, 1}, {1, 1}, {0, 1}};

// Ways to hit a tier: the matching main numbers among the 5 drawn, the rest among the 64 not
// drawn, and the Powerball as the drawn one or any of the other 25. For {4, 0}: 5 x 64 x 25 =
// 8,000.
std::int64_t powerballNcf(const PowerballTier &t)
{
    return exact::binomial(5, t.main) * exact::binomial(64, 5 - t.main) * (t.powerball == 1 ? 1 : 25);
}

// All tickets: 11,238,513 main-number sets times 26 Powerballs = 292,201,338; tier 1 has ncf 1, so
// its odds are this whole number.
const std::int64_t kPowerballNcp = exact::binomial(69, 5) * 26;

// A tier row of a user game as the file holds it.
QString storedRow(ResultsDatabase &db, int game, int tier)
{
    QString row;
    // Reads the file through a connection of its own, separate from the page's, so the check sees
    // what was actually written.
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    c.setDatabaseName(db.path());
    if (c.open()) {
        QSqlQuery q(c);
        // jogo selects the stored game and ID the tier; the result is premio, acertos, provavel
        // and percent joined by '|', or an empty string when the file does not open or the row is
        // missing.
        q.exec(QStringLiteral("SELECT premio, acertos, provavel, percent FROM outroprem WHERE jogo=%1 AND ID=%2")
                   .arg(game)
                   .arg(tier));
        if (q.next())
            row =
                QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}
                    .join(u'|');
        q.finish();
        c.close();
    }
    // The handle is dropped before removeDatabase, which Qt otherwise reports as a connection
    // still in use; removing the name lets the next call add "peek" again.
    c = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return row;
}

// Presses the steps of a tier from the first until the odds step; false when a step is not enabled in turn.
int pressWholeTier(QWidget *page, int tier)
{
    // Returns how many steps were pressed when each one was enabled in turn, or minus the step
    // that was not; a tier without a step-1 button gives 0. The loop ends at the first missing
    // button, so it needs no step count.
    int step = 1;
    while (page->findChild<QPushButton *>(stepName("sb", tier, step))) {
        if (!pressStep(page, tier, step))
            return -step;
        ++step;
    }
    return step - 1;
}

void setOwnGame(TdlgOutroJogo *page, const QString &name, int size, int drawn)
{
    page->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
    // Unticking chkSecond leaves only the main pool, so size and drawn alone describe the game;
    // the tier list is rebuilt from them, which the later ticks rely on.
    page->findChild<QCheckBox *>(QStringLiteral("chkSecond"))->setChecked(false);
    page->findChild<QSpinBox *>(QStringLiteral("spMainSize"))->setValue(size);
    page->findChild<QSpinBox *>(QStringLiteral("spMainDrawn"))->setValue(drawn);
}

// Ticks exactly the listed pairs (their labels as the list shows them).
void tick(TdlgOutroJogo *page, const QStringList &labels)
{
    auto *list = page->findChild<QListWidget *>(QStringLiteral("lstTiers"));
    // Labels the list does not hold are ignored; an empty list unticks every item.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(labels.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

} // namespace

class TestOutroJogo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A missing translation in either page's context fails the run.
        failOnTranslationWarnings("TdlgOutroJogo");
        failOnTranslationWarnings("TdlgOutroJogoTiers");
    }

    // Every step of every Powerball tier, the stored odds against independent counts, then the report.
    void powerballPresetStepByStep()
    {
        PageTestDatabase db;
        AnsweredBoxes boxes;
        const QLocale locale;
        auto page = showPage<TdlgOutroJogo>();
        QVERIFY(page->applyPreset(QStringLiteral("powerball")));
        QVERIFY(page->generate());
        QVERIFY(page->storedGameId() > 0);
        GamePage *tiers = page->tiersPage();
        QVERIFY(tiers);
        auto *tabs = tiers->findChild<QTabWidget *>(QStringLiteral("pcOutroJogo"));
        // Ten tabs: the nine tiers start at index 1, after the tab at index 0.
        QCOMPARE(tabs->count(), 10);
        QCOMPARE(tabs->tabText(1), QStringLiteral("5 + 1"));
        QVERIFY(!tiers->findChild<QLabel *>(QStringLiteral("img3P"))->text().isEmpty());

        for (int t = 1; t <= 9; ++t) {
            QVERIFY2(!stepEnabled(tiers, t, 2), "a later step waits for the first");
            const int steps = pressWholeTier(tiers, t);
            // A negative result is the step that stayed disabled, printed as a positive number.
            QVERIFY2(steps > 1, qPrintable(QStringLiteral("tier %1 stopped at step %2").arg(t).arg(-steps)));
            for (int s = 1; s <= steps; ++s)
                QVERIFY(!stepText(tiers, t, s).isEmpty());
            const std::int64_t ncf = powerballNcf(kPowerball[t - 1]);
            // Integer division drops the fraction: tier 9 is 292,201,338 / 7,624,512 = 38.32,
            // shown as 38.
            const QString odds = exact::computed(kPowerballNcp / ncf, locale);
            QCOMPARE(stepText(tiers, t, steps), odds);
            const QString label = QStringLiteral("%1º prémio|%2 + %3")
                                      .arg(t)
                                      .arg(kPowerball[t - 1].main)
                                      .arg(kPowerball[t - 1].powerball);
            // The stored row is the tier label, its match pattern, the same odds text and the
            // percent of ncf out of ncp.
            QCOMPARE(storedRow(db, page->storedGameId(), t),
                     label + u'|' + odds + u'|' + exact::percent(kPowerballNcp, ncf, locale));
        }
        // No message box was requested through the whole run of steps.
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(pageAction(tiers, "DeleteAction")->isEnabled());

        // The prizes tab charts the described tiers from the stored rows, and the simulator takes the game.
        OddsPanel *odds = tiers->oddsPanel();
        QVERIFY(odds);
        const QList<OddsBar> bars = odds->chart()->bars();
        QCOMPARE(bars.size(), 9);
        QCOMPARE(bars[0].label, tabs->tabText(1));
        // The bars hold the quotient as a double, the same integer the odds step shows; bar 0 is
        // tier 1 at 292,201,338.
        QCOMPARE(*bars[0].oneIn, double(kPowerballNcp / powerballNcf(kPowerball[0])));
        QCOMPARE(*bars[8].oneIn, double(kPowerballNcp / powerballNcf(kPowerball[8]))); // as stored: "1 em 38"
        QVERIFY(odds->simulateButton()->isEnabled());
        TdlgSimulator *simulator = odds->openSimulator();
        QVERIFY(simulator);
        simulator->close();
        // Asks the print to include the chart, which the report check below looks for as the item
        // QRchOdds.
        odds->chartInReportBox()->setChecked(true);
        if (qEnvironmentVariableIsSet("ALEATORIUM_SHOT_DIR")) {
            tabs->setCurrentIndex(0);
            page->grab().save(qEnvironmentVariable("ALEATORIUM_SHOT_DIR") + QStringLiteral("/powerball-prizes.png"));
        }

        PreparedReport printed;
        // The hook takes the place of the preview: it saves the prepared report to a temporary
        // file and loads it back into printed, so the test reads the pages the preview would get.
        TdlgOutroJogo::setPreviewHook([&](PreparedReport *report, const ReportLayout *) {
            QString error;
            QVERIFY(report->save(QDir::temp().filePath(QStringLiteral("outrojogo-test.qrp")), &error));
            QVERIFY(printed.load(QDir::temp().filePath(QStringLiteral("outrojogo-test.qrp")), &error));
        });
        QVERIFY(pageAction(tiers, "PrintAction")->isEnabled());
        pageAction(tiers, "PrintAction")->trigger();
        // Clearing the hook keeps later triggers from writing to printed, which goes out of scope
        // when the test ends.
        TdlgOutroJogo::setPreviewHook({});
        QCOMPARE(printed.pageCount(), 1);
        QVERIFY(printed.pageContainsText(1, QStringLiteral("Powerball (69/5+26/1)")));
        QVERIFY(printed.pageContainsText(1, QStringLiteral("9º prémio")));
        // trimmed removes the line break that computed text ends with.
        QVERIFY(printed.pageContainsText(1, exact::computed(kPowerballNcp, locale).trimmed()));
        bool charted = false;
        for (const ReportPageItem &item : printed.pageItems(1))
            charted = charted || (item.name == QLatin1String("QRchOdds") && !item.imagePng.isEmpty());
        QVERIFY2(charted, "the chart follows the rows when asked for");
        QTemporaryDir out;
        QString error;
        // The PDF is written from the reloaded report; only its %PDF- header is checked.
        QVERIFY2(writeReportPdf(printed, out.filePath(QStringLiteral("powerball.pdf")), &error), qPrintable(error));
        QFile pdf(out.filePath(QStringLiteral("powerball.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        // Delete, confirmed, blanks the rows of this game only.
        AnsweredBoxes yes(MessageDialog::Button::Yes);
        // The Yes answer confirms the delete: odds and percent become a single space, while the
        // label and pattern stay.
        pageAction(tiers, "DeleteAction")->trigger();
        QCOMPARE(storedRow(db, page->storedGameId(), 1), QStringLiteral("1º prémio|5 + 1| | "));
        // A row of another table, euro, keeps its value.
        QCOMPARE(db.value(QStringLiteral("euro"), 1, QStringLiteral("acertos")), QStringLiteral("5N + 2E"));
    }

    void ownGameSevenOfThirtyFive()
    {
        PageTestDatabase db;
        AnsweredBoxes boxes;
        const QLocale locale;
        auto page = showPage<TdlgOutroJogo>();
        // 7 of 10: three misses at most, so no tier below 4 matches is offered.
        setOwnGame(page.get(), QStringLiteral("Sete"), 10, 7);
        auto *list = page->findChild<QListWidget *>(QStringLiteral("lstTiers"));
        QStringList offered;
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        // Four entries, so only tiers of at least 4 matches are listed.
        QCOMPARE(offered, (QStringList{"7", "6", "5", "4"}));

        setOwnGame(page.get(), QStringLiteral("Sete"), 35, 7);
        // From 35, every count from 7 down to 0 matches can occur, hence 8 entries.
        QCOMPARE(list->count(), 8);
        tick(page.get(), {"7", "6", "5", "4"});
        QCOMPARE(page->formDescription().tiersText(), QStringLiteral("7,6,5,4"));
        // Enter in the name field generates.
        QTest::keyClick(page->findChild<QLineEdit *>(QStringLiteral("edtName")), Qt::Key_Return);
        QVERIFY(page->tiersPage());
        QCOMPARE(page->formDescription().name, QStringLiteral("Sete"));
        auto *tabs = page->tiersPage()->findChild<QTabWidget *>(QStringLiteral("pcOutroJogo"));
        // The four ticked tiers plus the tab at index 0.
        QCOMPARE(tabs->count(), 5);
        const std::int64_t ncp = exact::binomial(35, 7);
        for (int t = 1; t <= 4; ++t) {
            // Tier t asks for 8 - t matches; for t = 4, C(7,4) x C(28,3) = 35 x 3,276 = 114,660,
            // and C(35,7) = 6,724,520 divided by that gives 58.
            const int matches = 8 - t;
            const std::int64_t ncf = exact::binomial(7, matches) * exact::binomial(28, 7 - matches);
            const int steps = pressWholeTier(page->tiersPage(), t);
            QVERIFY(steps > 0);
            QCOMPARE(stepText(page->tiersPage(), t, steps), exact::computed(ncp / ncf, locale));
        }
        QVERIFY(boxes.requests.isEmpty());
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("k > N") << 5 << 6 << false << "Números principais: sorteia 6 números mas só tem 5.";
        QTest::newRow("empty pool") << 0 << 5 << false << "Números principais: tem de ter pelo menos um número, não 0.";
        QTest::newRow("nothing drawn") << 49 << 0 << false << "Números principais: tem de sortear pelo menos um número";
        QTest::newRow("beyond 100 !") << 120 << 6 << false << "calcularia 120 !, e a calculadora vai até 100 !.";
        // untick leaves a valid pool but no tier ticked.
        QTest::newRow("no tier ticked") << 49 << 6 << true << "Escolha pelo menos um prémio.";
        // clang-format on
    }

    void badInputChangesNothing()
    {
        QFETCH(int, size);
        QFETCH(int, drawn);
        QFETCH(bool, untick);
        QFETCH(QString, message);
        PageTestDatabase db;
        AnsweredBoxes boxes;
        auto page = showPage<TdlgOutroJogo>();
        // A valid game is generated first, so the checks below can show that a refused generate
        // leaves it in place.
        QVERIFY(page->applyPreset(QStringLiteral("powerball")));
        QVERIFY(page->generate());
        GamePage *before = page->tiersPage();
        const int id = page->storedGameId();

        setOwnGame(page.get(), QStringLiteral("Mau"), size, drawn);
        if (untick)
            tick(page.get(), {});
        QVERIFY(!page->generate());
        // One "Erro" box, the same tiers page, the same stored id and still a single kept game:
        // the refusal comes before anything is built or written.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().caption, QStringLiteral("Erro"));
        QVERIFY2(boxes.requests.first().text.contains(message), qPrintable(boxes.requests.first().text));
        QCOMPARE(page->tiersPage(), before);
        QCOMPARE(page->storedGameId(), id);
        // Counts the kept games through the fixture's own connection.
        UserGames games(db.dm().FDConnection().connectionName());
        QCOMPARE(games.games().size(), 1);
    }

    void resultsSurviveARestartAndALanguageSwitch()
    {
        PageTestDatabase db;
        AnsweredBoxes boxes;
        const QLocale locale;
        int id = 0;
        {
            auto page = showPage<TdlgOutroJogo>();
            QVERIFY(page->applyPreset(QStringLiteral("totoloto")));
            QVERIFY(page->generate());
            id = page->storedGameId();
            // Pressing tier 3 writes its row before the page moves on to the next game.
            QVERIFY(pressWholeTier(page->tiersPage(), 3) > 0);
            // Another game after it is the one a restart brings back.
            QVERIFY(page->applyPreset(QStringLiteral("uklotto")));
            QVERIFY(page->generate());
            QVERIFY(page->storedGameId() != id);
        }
        const QString row = storedRow(db, id, 3);
        // Totoloto's tier 3 (4 + any) has odds 8,667, stored with the computed text's trailing
        // line break.
        QVERIFY(row.startsWith(QStringLiteral("3º prémio|4 + qualquer|8.667\r\n|")));

        // A restart: the store closes and opens the file again; the page comes back with the last game.
        db.reopen();
        TdlgDM &reopened = db.dm();
        QVERIFY(reopened.isConnected());
        auto page = showPage<TdlgOutroJogo>();
        // The page comes back with the game stored last, not with the one whose tier was pressed.
        QCOMPARE(page->formDescription().name, QStringLiteral("UK Lotto"));
        QVERIFY(page->storedGameId() != id);
        // The kept games are in the list of known games; choosing one brings its results.
        auto *games = page->findChild<QComboBox *>(QStringLiteral("cbPreset"));
        const int totoloto = games->findText(QStringLiteral("Totoloto (49/5+13/1)"));
        QVERIFY(totoloto > 0);
        // Emitting activated takes the same path as a user choosing from the list, which a plain
        // index change would not.
        emit games->activated(totoloto);
        QCOMPARE(page->storedGameId(), id);
        // The description's tier text keeps "any" under Portuguese, while the stored pattern reads
        // "qualquer".
        QCOMPARE(page->formDescription().tiersText(), QStringLiteral("5+1,5+0,4+any,3+any,2+any,any+1"));
        auto *grid = page->tiersPage()->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QCOMPARE(grid->model()->rowCount(), 6);
        // Row 2 is tier 3; ProvavelField holds the file's text, line break included.
        QCOMPARE(grid->model()->index(2, ProvavelField).data().toString(), QStringLiteral("8.667\r\n"));
        QVERIFY(pageAction(page->tiersPage(), "DeleteAction")->isEnabled());

        // English: the labels, the tab and the explanation follow; the odds stay.
        reopened.siLangDispatcher()->setLanguageCode(LanguageCode::English);
        // The updater runs at once, so the checks below see the switched texts.
        ActionUpdater::instance().refreshNow();
        // The stored row is rewritten too: label and pattern in English, odds text unchanged.
        QCOMPARE(storedRow(db, id, 3).section(u'|', 0, 2), QStringLiteral("Prize 3|4 + any|8.667\r\n"));
        auto *tabs = page->tiersPage()->findChild<QTabWidget *>(QStringLiteral("pcOutroJogo"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("4 + any"));
        QCOMPARE(page->findChild<QWidget *>(QStringLiteral("sbGenerate"))->property("text").toString(),
                 QStringLiteral("Generate"));
        auto *text = page->tiersPage()->findChild<QTextBrowser *>(QStringLiteral("re3P"));
        QVERIFY2(text->toPlainText().contains(QStringLiteral("4 matches among the 5 numbers drawn")),
                 qPrintable(text->toPlainText()));
        QCOMPARE(grid->model()->index(2, PremioField).data().toString(), QStringLiteral("Prize 3"));
        // Back to Portuguese, the language the other tests' texts are compared in.
        reopened.siLangDispatcher()->setLanguageCode(LanguageCode::Portuguese);
        QVERIFY(boxes.requests.isEmpty());
    }

    void theMainWindowOpensThePage()
    {
        PageTestDatabase db;
        MainWindowFixture main;
        QVERIFY(main.isReady());
        // The side bar has the page's group, and ActionOther opens the page; leave must succeed.
        QVERIFY(main->sideBar()->group(QStringLiteral("XPBOutroJogo")));
        auto *page = main.open<TdlgOutroJogo>("ActionOther");
        QVERIFY(page);
        QVERIFY(main->windowTitle().endsWith(QStringLiteral("Cálculo de prémios de outro jogo")));
        QVERIFY(main.leave());
    }
};

QTEST_MAIN(TestOutroJogo)
#include "tst_outrojogo.moc"
