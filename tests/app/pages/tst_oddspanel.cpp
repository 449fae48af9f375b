// The prizes tab's odds chart, drawn from the stored rows, and the draw simulator window behind its
// button: runs off the interface thread, repeatable by its seed, cancellable, safe to close mid-run.
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/oddspanel.h"
#include "app/pages/tdlgeuromillions.h"
#include "app/pages/tdlgsimulator.h"
#include "app/pages/tdlgtotobola.h"

#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Reads every cell of a column. A missing item gives an empty string, so positions still line up
// with rows.
QStringList tableColumn(QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// The spy is attached before start, so a quick finish is not missed. Returns false if no finish
// comes within 60 seconds.
bool runToEnd(TdlgSimulator *simulator)
{
    QSignalSpy finished(simulator, &TdlgSimulator::finished);
    simulator->start();
    return finished.wait(60000);
}

} // namespace

class TestOddsPanel : public QObject
{
    Q_OBJECT

private slots:
    void chartShowsStoredOddsAndLeavesOthersEmpty()
    {
        PageTestDatabase db;
        auto page = showPage<TdlgEuromillions>();
        OddsPanel *panel = page->oddsPanel();
        QVERIFY(panel);
        QList<OddsBar> bars = panel->chart()->bars();
        // Thirteen bars exist before anything is stored, and none has a value yet.
        QCOMPARE(bars.size(), 13);
        for (const OddsBar &bar : bars)
            QVERIFY(!bar.oneIn);

        // Row n feeds bar n - 1, so row 1 lands in bars[0] and row 13 in bars[12]. The stored
        // texts are read with dot grouping and comma decimals, so "21,90" becomes 21.90.
        QVERIFY(db.dm().storeOdds(TdlgDM::Table::Euro, 1, QStringLiteral("139.838.160"), QStringLiteral("x")));
        QVERIFY(db.dm().storeOdds(TdlgDM::Table::Euro, 13, QStringLiteral("21,90"), QStringLiteral("x")));
        // The chart sees stored rows only after the table is refreshed.
        QVERIFY(db.dm().refresh(TdlgDM::Table::Euro));
        bars = panel->chart()->bars();
        QCOMPARE(*bars[0].oneIn, 139838160.0);
        QCOMPARE(*bars[12].oneIn, 21.90);
        QVERIFY(!bars[1].oneIn);
        // Labelled as the tabs are, the value as the page words it.
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcEuromillions"));
        QVERIFY(tabs);
        // Bar 0 is labelled like tab 1, the tab after the first one.
        QCOMPARE(bars[0].label, tabs->tabText(1));
        QCOMPARE(bars[0].valueText, QStringLiteral("1 em 139.838.160"));
        QVERIFY(panel->chart()->accessibleDescription().contains(bars[0].valueText));

        // A screenshot is saved only when the directory variable is set.
        if (qEnvironmentVariableIsSet("ALEATORIUM_SHOT_DIR")) {
            tabs->setCurrentIndex(0);
            page->grab().save(qEnvironmentVariable("ALEATORIUM_SHOT_DIR") + QStringLiteral("/euro-prizes.png"));
        }
    }

    void simulatorCountsEveryTierRepeatably()
    {
        PageTestDatabase db;
        auto page = showPage<TdlgTotobola>();
        QTest::mouseClick(page->oddsPanel()->simulateButton(), Qt::LeftButton);
        // The click creates the simulator as a child of the odds panel.
        auto *simulator = page->oddsPanel()->findChild<TdlgSimulator *>();
        QVERIFY(simulator);
        QVERIFY(simulator->isVisible());
        simulator->ticketsBox()->setValue(200000);
        simulator->seedBox()->setValue(12345);
        QVERIFY(runToEnd(simulator));
        QTableWidget *table = simulator->table();
        QCOMPARE(table->rowCount(), 4);
        // Column 4 shows one odds value per tier, formatted like the page's numbers.
        QCOMPARE(tableColumn(table, 4), (QStringList{"4.782.969", "170.820,32", "13.140,02", "1.642,50"}));
        // 200 000 x 28 / 4 782 969 = 1,17 expected winners of the second tier.
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("1,17"));
        const QStringList observed = tableColumn(table, 1);

        // Running again with the same seed must reproduce every observed count, while another seed
        // must change them.
        QVERIFY(runToEnd(simulator));
        QCOMPARE(tableColumn(table, 1), observed);
        simulator->seedBox()->setValue(54321);
        QVERIFY(runToEnd(simulator));
        QVERIFY(tableColumn(table, 1) != observed);
        // After a finished run, the progress bar reads 1000.
        QCOMPARE(simulator->findChild<QProgressBar *>()->value(), 1000);
        if (qEnvironmentVariableIsSet("ALEATORIUM_SHOT_DIR"))
            simulator->grab().save(qEnvironmentVariable("ALEATORIUM_SHOT_DIR") + QStringLiteral("/simulator.png"));
    }

    void cancelStopsARunAndClosingWaitsForIt()
    {
        PageTestDatabase db;
        auto page = showPage<TdlgEuromillions>();
        TdlgSimulator *simulator = page->oddsPanel()->openSimulator();
        // A billion tickets keeps the run busy long enough for cancel to arrive while it is still
        // going.
        simulator->ticketsBox()->setValue(1000000000);
        QSignalSpy finished(simulator, &TdlgSimulator::finished);
        simulator->start();
        QVERIFY(simulator->isRunning());
        simulator->cancel();
        // A cancelled run still emits finished, and its rate label says "cancelado".
        QVERIFY(finished.wait(10000));
        QVERIFY(!simulator->isRunning());
        QVERIFY(
            simulator->findChild<QLabel *>(QStringLiteral("lblRate"))->text().contains(QStringLiteral("cancelado")));

        // Closing in the middle of a run, and the page going away with it, end the threads first.
        simulator->start();
        QVERIFY(simulator->isRunning());
        // QPointer clears when the simulator is deleted. QTRY_VERIFY spins the event loop until
        // that has happened after close.
        QPointer<TdlgSimulator> watched(simulator);
        simulator->close();
        QTRY_VERIFY(!watched);
        simulator = page->oddsPanel()->openSimulator();
        simulator->ticketsBox()->setValue(1000000000);
        simulator->start();
        // The page is destroyed while a new run is still active, and the test must end cleanly.
        page.reset();
    }
};

QTEST_MAIN(TestOddsPanel)
#include "tst_oddspanel.moc"
