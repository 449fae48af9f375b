// Kills the data-file work at random moments and takes the disk away during write-back;
// after each round a start must find every committed change in a sound database.
#include <QtTest>

#include "core/datafiles/databasecheck.h"
#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/startup.h"
#include "core/store/freshdatabase.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Forty kill rounds, each followed by a checking start. The seed fixes the sequence of draws, but
// the delays also scale with the measured run time.
constexpr int kKillRounds = 40;
constexpr int kDiskRounds = 20;
// Passed to the child as its second argument. A child that printed this many "labels" lines is
// counted as past its work and in write-back.
constexpr int kSteps = 4;
constexpr quint32 kSeed = 20261213;

// What a child said before it ended or was killed.
struct ChildReport
{
    // Stays -1 until the child prints an "odds" line. That is also what a child that never started
    // or was killed early reports.
    int lastOdds = -1;
    int labelLines = 0;
    bool finished = false;
    // Set from the last character of the "finished" line: '1' means the child's write-back
    // succeeded.
    bool wroteBack = false;
    QByteArray errors;
};

// Reads the child's output line by line, matching on prefixes. A later "odds" line overwrites an
// earlier one, other lines are ignored, and a value that is not a number gives 0 from toInt.
ChildReport parse(const QByteArray &out, const QByteArray &err)
{
    ChildReport report;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("odds "))
            report.lastOdds = line.mid(5).toInt();
        else if (line.startsWith("labels "))
            ++report.labelLines;
        else if (line.startsWith("finished ")) {
            report.finished = true;
            report.wroteBack = line.endsWith('1');
        }
    }
    report.errors = err;
    return report;
}

QSqlDatabase openDatabase(const QString &path, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // The result of open is not checked. A database that fails to open makes every query fail, so
    // readStored returns odds 0 and no tags, which fails the one-tag check.
    db.open();
    return db;
}

struct Stored
{
    int odds = 0;
    QSet<QString> labelTags; // first word of every label: one tag, or the fresh labels
};

// Reads the committed state from a plain database: odds from provavel of row 1 in dreams, and a
// tag for each acertos value in the four tables.
Stored readStored(const QString &path)
{
    Stored stored;
    const QString name = QStringLiteral("tst_faults");
    {
        // The connection lives only inside this block, so every handle is gone before
        // removeDatabase drops the reused name.
        QSqlDatabase db = openDatabase(path, name);
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT provavel FROM dreams WHERE ID=1")) && query.next())
            stored.odds = query.value(0).toString().trimmed().toInt();
        for (const char *table : {"bola", "euro", "loto", "dreams"}) {
            query.exec(QStringLiteral("SELECT acertos FROM %1").arg(QLatin1String(table)));
            while (query.next()) {
                const QString hits = query.value(0).toString();
                // A set keeps one tag per kind, so a database holding only "A" gives {A}, while
                // "A" mixed with anything else gives two tags.
                stored.labelTags << (hits == QLatin1String("A") || hits == QLatin1String("B")
                                         ? hits
                                         : QStringLiteral("fresh"));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return stored;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private:
    // One program folder serves both test functions, so the full-disk test starts from the files
    // and the m_committed the kill test left.
    QTemporaryDir m_dir;
    QList<StartupWarning> m_warnings;
    // The highest odds value known to be committed; each start must find at least this and at most
    // one more.
    int m_committed = 0;

    QString folder() const { return m_dir.path(); }

    // Runs the child on the shared folder with kSteps steps and kills it if it has not ended
    // within killAfterMs; a negative delay kills it right after it starts. An empty space leaves
    // DATAFILES_SPACE as it is in the system environment.
    ChildReport runChild(int killAfterMs, const QByteArray &space = {})
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!space.isEmpty())
            environment.insert(QStringLiteral("DATAFILES_SPACE"), QString::fromLatin1(space));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(DATAFILES_CHILD), {folder(), QString::number(kSteps)});
        // A child that failed to start gives the default report: not finished, with lastOdds -1.
        if (!child.waitForStarted())
            return {};
        if (killAfterMs < 0 || !child.waitForFinished(killAfterMs))
            child.kill();
        // After a kill this waits for the process to end, so its output can be read whole.
        child.waitForFinished(30000);
        return parse(child.readAllStandardOutput(), child.readAllStandardError());
    }

    // A start after the round: every committed change, a sound database, one language
    // in all four tables; and the enciphered file is always a whole database.
    void verifyStart(bool writeBack)
    {
        QTemporaryDir scratch;
        const QString copy = scratch.filePath(QStringLiteral("copy.db"));
        // probable.dll is deciphered and checked on its own first, so a torn enciphered file fails
        // here before the session could take a leftover in its place.
        QVERIFY(DataFileCipher(QDir(folder()).filePath("probable.dll"), copy, builtInPassPhrase(), false));
        QString why;
        QVERIFY2(checkDatabase(copy, &why), qPrintable(why));

        m_warnings.clear();
        DataFileSession session(folder(), [this](const StartupWarning &w) { m_warnings << w; });
        // Every round's start must be Ready with no warning at all, not even a damaged-copy one,
        // and must restore the settings.
        QCOMPARE(session.begin(), DataFileSession::Outcome::Ready);
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.value(0).details));
        QVERIFY(session.settingsRestored());
        QVERIFY2(checkDatabase(session.databasePath(), &why), qPrintable(why));
        const Stored stored = readStored(session.databasePath());
        // The stored value may be one above the last "odds" line the child printed; with 12 last
        // reported, 12 or 13 passes, and the value found becomes m_committed.
        QVERIFY2(stored.odds >= m_committed, qPrintable(QStringLiteral("%1 < %2").arg(stored.odds).arg(m_committed)));
        QVERIFY(stored.odds <= m_committed + 1);
        QVERIFY2(stored.labelTags.size() == 1, qPrintable(QStringList(stored.labelTags.values()).join(u',')));
        m_committed = stored.odds;
        // Half the rounds leave the plain copy behind, as a crash of the checking start would.
        if (writeBack) {
            // finish with no hooks writes both files back and removes d, leaving a clean folder
            // for the next round.
            QVERIFY(session.finish({}));
            QVERIFY(!QFileInfo::exists(QDir(folder()).filePath("d")));
        }
    }

private slots:
    // Builds the shared folder once: a fresh database and settings with Lang=3, both enciphered
    // with the built-in phrase. The plain files vanish with scratch.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QTemporaryDir scratch;
        QString error;
        QVERIFY2(writeFreshDatabase(scratch.filePath("probable.db"), &error), qPrintable(error));
        QFile settings(scratch.filePath("sets.dat"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nLang=3\nLeft=100\nTop=100\n");
        settings.close();
        QVERIFY(DataFileCipher(scratch.filePath("probable.db"), QDir(folder()).filePath("probable.dll"),
                               builtInPassPhrase(), true));
        QVERIFY(DataFileCipher(settings.fileName(), QDir(folder()).filePath("sets.dll"), builtInPassPhrase(), true));
    }

    void killedAtRandomMomentsLosesNoCommittedChange()
    {
        // How long an undisturbed run takes, so the kills spread over all of it.
        QElapsedTimer clock;
        clock.start();
        // One undisturbed run, allowed 60 s, gives both the time over which the kills are spread
        // and the first committed value.
        const ChildReport whole = runChild(60000);
        const qint64 runMs = clock.elapsed();
        QVERIFY2(whole.finished && whole.wroteBack, whole.errors.constData());
        m_committed = whole.lastOdds;
        verifyStart(true);

        QRandomGenerator random(kSeed);
        int inStartUp = 0, inWork = 0, inWriteBack = 0, completed = 0;
        for (int round = 0; round < kKillRounds; ++round) {
            // The bound reaches 110% of the measured run: with runMs 2000 it is 2201, giving
            // delays from 0 to 2200 ms, so some children finish on their own.
            const int delay = int(random.bounded(quint32(runMs * 11 / 10 + 1)));
            const ChildReport report = runChild(delay);
            // A report is sorted by how far the child got: finished, no "odds" line yet
            // (start-up), fewer than kSteps "labels" lines (work), otherwise write-back.
            if (report.finished)
                ++completed;
            else if (report.lastOdds < 0)
                ++inStartUp;
            else if (report.labelLines < kSteps)
                ++inWork;
            else
                ++inWriteBack;
            // A child killed before its first "odds" line reports -1, and max keeps the earlier
            // value.
            m_committed = std::max(m_committed, report.lastOdds);
            // Even rounds write back during the check; odd rounds leave the plain copy for the
            // next child to find.
            verifyStart(round % 2 == 0);
            // The first failing round ends the test, with its delay logged so the round can be
            // found.
            if (QTest::currentTestFailed()) {
                qWarning("round %d, killed after %d ms", round, delay);
                return;
            }
        }
        qInfo("%d kill rounds over a run of %lld ms: %d in start-up, %d in work, %d in write-back, "
              "%d ran to the end; committed value %d found every time",
              kKillRounds, runMs, inStartUp, inWork, inWriteBack, completed, m_committed);
    }

    void fullDiskDuringWriteBackLosesNothing()
    {
        const qint64 needed = QFileInfo(QDir(folder()).filePath("probable.dll")).size()
                              + QFileInfo(QDir(folder()).filePath("sets.dll")).size();
        QRandomGenerator random(kSeed + 1);
        int failed = 0;
        for (int round = 0; round < kDiskRounds; ++round) {
            // From no space at all to half as much again as both files need.
            const qint64 space = random.bounded(quint32(needed * 3 / 2));
            // The space goes to the child as a decimal string in DATAFILES_SPACE. With needed
            // 40000, the spaces drawn range from 0 to 59999.
            const ChildReport report = runChild(60000, QByteArray::number(space));
            QVERIFY2(report.finished, report.errors.constData());
            m_committed = std::max(m_committed, report.lastOdds);
            if (!report.wroteBack) {
                ++failed;
                // The user is told; d and the old files stay.
                QVERIFY2(report.errors.contains("warning 5"), report.errors.constData());
                QVERIFY2(report.errors.contains("the disk is full"), report.errors.constData());
                QVERIFY(QFileInfo::exists(QDir(folder()).filePath("d/probable.db")));
            }
            // A successful write-back is accepted only when at least both files' sizes were free.
            QVERIFY(space >= needed || !report.wroteBack);
            // Rounds 0, 3, 6 and so on leave the plain copy behind instead of writing it back.
            verifyStart(round % 3 != 0);
            if (QTest::currentTestFailed()) {
                qWarning("round %d, %lld bytes free", round, space);
                return;
            }
        }
        qInfo("%d full-disk rounds (%lld bytes needed): %d write-backs failed and lost nothing", kDiskRounds, needed,
              failed);
    }
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
