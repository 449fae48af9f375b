/*
 * Drives the print action against a fresh database. For each game table it opens a preview and
 * reads back page 1; it also checks that nothing happens without a connection and that an
 * unreadable table yields exactly one warning. The modal preview blocks the call, so PreviewWatch
 * polls on a timer, captures the preview's first page and closes it, which lets runPrintAction
 * return. AnsweredBoxes records message boxes, so each slot can require none or exactly one. init
 * gives each slot its own database and box recorder.
 */
#include "common/freshdatabase.h"
#include "common/messageboxes.h"
#include "app/preview/printaction.h"
#include "app/preview/tviewrel.h"
#include "core/i18n/languagedispatcher.h"
#include "app/widgets/messagedialog.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using Table = TdlgDM::Table;
// Lets the Table enum travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(TdlgDM::Table)

namespace {

// Runs `inspect` on the preview once it is open, then closes it.
struct PreviewWatch
{
    // Set once a preview was found, so a test can tell whether any preview opened.
    bool seen = false;
    // Page 1 of the preview's report, one string list per printed line.
    QList<QStringList> lines;
    QTimer timer;

    // Starts polling at once, so it must be built before the call that opens the preview.
    PreviewWatch()
    {
        timer.setInterval(10);
        // Fires while the modal preview runs its own event loop; until a TViewRel is the active
        // modal widget, each tick does nothing.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *view = qobject_cast<TViewRel *>(QApplication::activeModalWidget());
            if (!view)
                return;
            seen = true;
            lines = view->report()->pageLines(1);
            // Closing the view ends the modal loop, so runPrintAction can return to the test.
            view->close();
        });
        timer.start();
    }
};

// True when any line has a cell exactly equal to text; a partial match inside a cell does not
// count.
bool contains(const QList<QStringList> &lines, const QString &text)
{
    for (const QStringList &line : lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

} // namespace

class TestPrintAction : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FreshDatabase> m_db;
    std::unique_ptr<AnsweredBoxes> m_boxes;

private slots:
    void init()
    {
        m_db = std::make_unique<FreshDatabase>();
        m_boxes = std::make_unique<AnsweredBoxes>();
    }
    void cleanup()
    {
        // The box recorder goes first, the reverse of the order init creates them in.
        m_boxes.reset();
        m_db.reset();
    }

    // One row per game table; the last row switches to English, where the title changes but the
    // expected label stays in Portuguese.
    void previewsTheGameTable_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<LanguageCode>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        // clang-format off
        QTest::newRow("Totoloto") << Table::Loto << LanguageCode::Portuguese
                                  << "Probabilidades de acerto no Totoloto" << "5N + Nº da sorte";
        QTest::newRow("Totobola") << Table::Bola << LanguageCode::Portuguese
                                  << "Probabilidades de acerto no Totobola" << "13 R + S 14";
        QTest::newRow("Euromilhões") << Table::Euro << LanguageCode::Portuguese
                                     << "Probabilidades de acerto no Euromilhões" << "5N + 2E";
        QTest::newRow("Eurodreams in English") << Table::Dreams << LanguageCode::English
                                               << "Eurodreams hit probabilities" << "6N + Nº de sonho";
        // clang-format on
    }
    void previewsTheGameTable()
    {
        QFETCH(Table, table);
        QFETCH(LanguageCode, language);
        QFETCH(QString, title);
        QFETCH(QString, label);
        TdlgDM dm(m_db->path());
        dm.siLangDispatcher()->setLanguageCode(language);
        // With a connection open, the print action is available.
        QVERIFY(printActionEnabled());
        QVERIFY(dm.open(table));
        // Written after the view was read: the print action reads the table again.
        QVERIFY(m_db->exec(QStringLiteral("UPDATE %1 SET provavel='13 983 816', percent='0,0000071511 %' WHERE ID=1")
                               .arg(TdlgDM::tableName(table))));

        PreviewWatch watch;
        // Blocks while the preview is open; PreviewWatch closes it.
        QVERIFY(runPrintAction(nullptr, table));
        QVERIFY(watch.seen);
        QVERIFY2(contains(watch.lines, title), qPrintable(title));
        QVERIFY(contains(watch.lines, label));
        QVERIFY(contains(watch.lines, QStringLiteral("13 983 816")));
        // No message box may appear on success.
        QCOMPARE(m_boxes->texts(), QStringList());
    }

    void doesNothingWithoutAConnection()
    {
        TdlgDM dm(m_db->path());
        // Without a connection the action is disabled and does nothing: no preview and no message.
        dm.closeConnection();
        QVERIFY(!printActionEnabled());
        PreviewWatch watch;
        QVERIFY(!runPrintAction(nullptr, Table::Loto));
        QVERIFY(!watch.seen);
        QCOMPARE(m_boxes->texts(), QStringList());
    }

    void tellsWhenTheTableCannotBeRead()
    {
        TdlgDM dm(m_db->path());
        // Dropping the table makes the read fail while the connection itself is fine.
        QVERIFY(m_db->exec(QStringLiteral("DROP TABLE loto")));
        PreviewWatch watch;
        QVERIFY(!runPrintAction(nullptr, Table::Loto));
        QVERIFY(!watch.seen);
        const QStringList warnings = m_boxes->texts();
        // Exactly one warning; only its fixed Portuguese opening is checked, not what follows the
        // colon.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(QStringLiteral("Não foi possível ler a tabela de resultados:")),
                 qPrintable(warnings.first()));
    }
};

QTEST_MAIN(TestPrintAction)
#include "tst_printaction.moc"
