/*
 * Tests DataFileSession, which turns the enciphered sets.dll and probable.dll in a program folder
 * into plain copies in the work folder d. begin reports an Outcome and passes warnings to the
 * presenter. finish runs the shutdown hooks, enciphers the copies back and removes d, and it only
 * does so after a Ready begin. The cases cover missing and unreadable files, newer or damaged
 * leftovers in d, a second instance and the system lock, a full disk at start and at write-back,
 * folder permissions and links, and a real program run ended by a signal. Each test builds its own
 * temporary folder through Folder, with files enciphered under builtInPassPhrase.
 */
#include <QtTest>

#include "common/files.h"
#include "core/datafiles/databasecheck.h"
#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/settings.h"
#include "core/datafiles/startup.h"
#include "core/i18n/languagedispatcher.h"
#include "core/store/tdlgdm.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Kind = StartupWarning::Kind;
using Outcome = DataFileSession::Outcome;

namespace {

// Lang=3 is English by the full-disk table below. The two byte arrays differ, so a test can tell
// whether the written-back file came from the start or from the save hook.
const QByteArray kSettings("[General]\nLang=3\nLeft=120\nTop=80\n");
const QByteArray kSavedSettings("[General]\nLang=5\nLeft=10\nTop=20\n");

// setFileTime needs an open file, so this fails for a missing or read-only file. Tests set times
// an hour back so that any rewrite by the session shows as a newer time.
bool setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// Runs one statement on a SQLite file and returns the first column of the first row.
QVariant sql(const QString &path, const QString &statement, const QVariant &value = {})
{
    // One fixed connection name serves every call. The inner block ends every QSqlDatabase handle
    // before removeDatabase drops the name, so no connection holds the file open between calls.
    const QString name = QStringLiteral("tst_startup");
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            // A value is bound only when one is given; statements without a placeholder run as
            // they are.
            if (value.isValid())
                query.addBindValue(value);
            // Statements that return no rows, such as CREATE or UPDATE, leave result as an invalid
            // QVariant.
            if (query.exec() && query.next())
                result = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Meant for a path with no database yet: it creates dreams with row 1 and reports success only
// when reading provavel back gives the value written.
bool makeDatabase(const QString &path, const QString &value)
{
    sql(path, QStringLiteral("CREATE TABLE dreams (ID INTEGER, provavel CHAR(50))"));
    sql(path, QStringLiteral("INSERT INTO dreams VALUES (1, ?)"), value);
    return sql(path, QStringLiteral("SELECT provavel FROM dreams")).toString() == value;
}

QString storedValue(const QString &databasePath)
{
    return sql(databasePath, QStringLiteral("SELECT provavel FROM dreams WHERE ID=1")).toString();
}

// Returns an empty array when deciphering fails. The bytes are read before scratch, and the plain
// file in it, is removed on return.
QByteArray decipheredBytes(const QString &enciphered)
{
    QTemporaryDir scratch;
    const QString plain = scratch.filePath("plain");
    return DataFileCipher(enciphered, plain, builtInPassPhrase(), false) ? readFile(plain) : QByteArray();
}

QString decipheredValue(const QString &enciphered)
{
    QTemporaryDir scratch;
    const QString plain = scratch.filePath("plain.db");
    // An empty string means either a failed decipher or a database without row 1.
    return DataFileCipher(enciphered, plain, builtInPassPhrase(), false) ? storedValue(plain) : QString();
}

// A program folder in a temporary place, with a recorder for the warnings.
struct Folder
{
    // Removed with the Folder, so each test starts from an empty folder and leaves nothing behind.
    QTemporaryDir dir;
    QList<StartupWarning> warnings;

    QString path(const QString &name) const { return dir.filePath(name); }
    // The presenter captures this, so the Folder must outlive every session given this recorder.
    WarningPresenter recorder()
    {
        return [this](const StartupWarning &warning) { warnings << warning; };
    }
    QList<Kind> kinds() const
    {
        QList<Kind> result;
        for (const StartupWarning &warning : warnings)
            result << warning.kind;
        return result;
    }

    // Writes the plain bytes in a scratch folder and enciphers them into sets.dll. Passing another
    // phrase gives a file the session cannot read with its own.
    bool addSettings(const QByteArray &bytes = kSettings, const QString &phrase = builtInPassPhrase())
    {
        QTemporaryDir scratch;
        return writeFile(scratch.filePath("sets.dat"), bytes)
               && DataFileCipher(scratch.filePath("sets.dat"), path("sets.dll"), phrase, true);
    }
    bool addDatabase(const QString &value = QStringLiteral("first"), const QString &phrase = builtInPassPhrase())
    {
        QTemporaryDir scratch;
        return makeDatabase(scratch.filePath("probable.db"), value)
               && DataFileCipher(scratch.filePath("probable.db"), path("probable.dll"), phrase, true);
    }
    // Enciphers arbitrary bytes under any name, such as settings text or nothing at all, for cases
    // where the deciphered content is not a database.
    bool addEnciphered(const QString &name, const QByteArray &plain)
    {
        QTemporaryDir scratch;
        return writeFile(scratch.filePath("plain"), plain)
               && DataFileCipher(scratch.filePath("plain"), path(name), builtInPassPhrase(), true);
    }
};

// The first hook writes kSavedSettings over the plain settings, so a later sets.dll holding those
// bytes proves the hook ran before the write-back. The lambda holds session by reference and must
// not outlive it. A QVERIFY in it records a failure but returns only from the hook.
DataFileSession::ShutdownHooks savingHooks(const DataFileSession &session)
{
    return {[&session] { QVERIFY(writeFile(session.settingsPath(), kSavedSettings)); }, {}};
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void normalRunRestoresAndWritesBackBothFiles()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        QVERIFY(folder.warnings.isEmpty());
        QVERIFY(session.settingsRestored());
        // The work folder is the subfolder d of the program folder.
        QCOMPARE(session.workFolder(), folder.path("d"));
        QCOMPARE(readFile(session.settingsPath()), kSettings);
        QCOMPARE(storedValue(session.databasePath()), QStringLiteral("first"));
#ifdef Q_OS_UNIX
        // On Unix, nobody but the owner may list or enter d.
        QCOMPARE(QFile::permissions(session.workFolder())
                     & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther | QFile::ExeGroup),
                 QFile::Permissions());
#endif

        sql(session.databasePath(), QStringLiteral("UPDATE dreams SET provavel=? WHERE ID=1"),
            QStringLiteral("19 191 900"));
        QStringList order;
        // The first callable is the save step and the second the close step. The order list
        // records which ran and in what order.
        const DataFileSession::ShutdownHooks hooks{[&] {
                                                       order << "save";
                                                       QVERIFY(writeFile(session.settingsPath(), kSavedSettings));
                                                   },
                                                   [&] { order << "close"; }};
        // The save hook's bytes reaching sets.dll shows that finish runs the hooks before it
        // enciphers.
        QVERIFY(session.finish(hooks));
        QCOMPARE(order, (QStringList{"save", "close"}));
        QVERIFY(folder.warnings.isEmpty());
        QVERIFY(!QFileInfo::exists(folder.path("d")));
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), kSavedSettings);
        QCOMPARE(decipheredValue(folder.path("probable.dll")), QStringLiteral("19 191 900"));

        // The work runs once, and the folder is free for the next run.
        QVERIFY(session.finish(hooks));
        QCOMPARE(order.size(), 2);
        // A new session on the same folder reaching Ready shows the first one released the folder.
        DataFileSession next(folder.dir.path(), folder.recorder());
        QCOMPARE(next.begin(), Outcome::Ready);
        QVERIFY(next.finish({}));
    }

    void warningTexts_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expandCaption");
        QTest::addColumn<QString>("details");
        // clang-format off
        QTest::newRow("settings") << Kind::MissingSettings << "Attention"
                                  << "File 'sets.dll' was not founded on computer.\rThe default settings will be used."
                                  << "More Information"
                                  << "The file will be created when you close the program.\rPlease, do not change nor delete the file!";
        QTest::newRow("database") << Kind::MissingDatabase << "Warning"
                                  << "File 'probable.dll' was not founded on computer.\rThis program will close."
                                  << "Additional Information"
                                  << "Contact the author to replace the missing file.";
        // clang-format on
    }

    void warningTexts()
    {
        QFETCH(Kind, kind);
        // Without a language argument, startupWarning gives the English texts compared here.
        const StartupWarning warning = startupWarning(kind);
        QCOMPARE(StartupWarning::caption(), QStringLiteral("Aleatorium"));
        QTEST(warning.title, "title");
        QTEST(warning.text, "text");
        QTEST(warning.expandCaption, "expandCaption");
        QTEST(warning.details, "details");
    }

    void missingSettingsWarnAndAreWrittenAtTheEnd()
    {
        Folder folder;
        QVERIFY(folder.addDatabase());
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        // A missing sets.dll gives exactly one warning, and the start still succeeds with default
        // settings.
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::MissingSettings});
        QVERIFY(!session.settingsRestored());
        // With no sets.dll to begin with, the save hook's output becomes the new sets.dll.
        QVERIFY(session.finish(savingHooks(session)));
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), kSavedSettings);
        QVERIFY(!QFileInfo::exists(folder.path("d")));
    }

    void unreadableSettingsGiveDefaultsAndAreRewritten_data()
    {
        QTest::addColumn<QByteArray>("enciphered"); // the bytes of sets.dll
        // A fixed byte pattern, not produced by the cipher, so it cannot decipher.
        QByteArray noise(300, Qt::Uninitialized);
        for (qsizetype n = 0; n < noise.size(); ++n)
            noise[n] = char((n * 37 + 11) & 0xff);
        QTest::newRow("noise") << noise;

        QTemporaryDir scratch;
        QVERIFY(writeFile(scratch.filePath("sets.dat"), kSettings));
        // The result is not checked; a failure here shows up as an empty row and a failing test.
        DataFileCipher(scratch.filePath("sets.dat"), scratch.filePath("sets.dll"),
                       QStringLiteral("another pass phrase"), true);
        QTest::newRow("another pass phrase") << readFile(scratch.filePath("sets.dll"));
    }

    void unreadableSettingsGiveDefaultsAndAreRewritten()
    {
        QFETCH(QByteArray, enciphered);
        Folder folder;
        QVERIFY(writeFile(folder.path("sets.dll"), enciphered));
        QVERIFY(folder.addDatabase());
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        // Unlike a missing file, an unreadable sets.dll raises no warning; it is treated as having
        // no settings.
        QVERIFY(folder.warnings.isEmpty());
        QVERIFY(!session.settingsRestored());
        // No plain settings file is made from an unreadable sets.dll, so the hook writes a fresh
        // one.
        QVERIFY(!QFileInfo::exists(session.settingsPath()));
        QVERIFY(session.finish(savingHooks(session)));
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), kSavedSettings);
    }

    void missingDatabaseWarnsAndEnds()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        const QByteArray settings = readFile(folder.path("sets.dll"));
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::MissingDatabase);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::MissingDatabase});
        // No window ran, so no shutdown work; the d this start made is gone again.
        QVERIFY(!session.finish(savingHooks(session)));
        QVERIFY(!QFileInfo::exists(folder.path("d")));
        // The settings file is left byte for byte as it was, so the hook never wrote anything that
        // was enciphered back.
        QCOMPARE(readFile(folder.path("sets.dll")), settings);
        QVERIFY(!QFileInfo::exists(folder.path("probable.dll")));
    }

    void unreadableDatabaseIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        // clang-format off
        QTest::newRow("another pass phrase") << "phrase";
        QTest::newRow("text file") << "text";
        QTest::newRow("empty file") << "empty";
        // clang-format on
    }

    void unreadableDatabaseIsLeftAsItWas()
    {
        QFETCH(QString, kind);
        Folder folder;
        QVERIFY(folder.addSettings());
        // Three ways probable.dll can fail: another pass phrase, enciphered settings text that is
        // not a database, and an enciphered empty file.
        if (kind == "phrase")
            QVERIFY(folder.addDatabase("first", QStringLiteral("another pass phrase")));
        else
            QVERIFY(folder.addEnciphered("probable.dll", kind == "text" ? kSettings : QByteArray()));
        const QString dll = folder.path("probable.dll");
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        // Set an hour back so that an unchanged time after finish proves the file was not
        // rewritten, not even with the same bytes.
        QVERIFY(setModified(dll, past));
        const QByteArray before = readFile(dll);

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::UnreadableDatabase);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::UnreadableDatabase});
        QVERIFY(!folder.warnings.first().text.isEmpty());
        // Nothing deciphered is left in d for a file that could not be read.
        QVERIFY(!QFileInfo::exists(session.databasePath()));
        QVERIFY(!session.finish(savingHooks(session)));
        QCOMPARE(readFile(dll), before);
        QCOMPARE(QFileInfo(dll).lastModified(), past);
    }

#ifdef Q_OS_UNIX
    void failedWriteBackKeepsOldFileAndPlainCopy()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        const QByteArray before = readFile(folder.path("probable.dll"));
        QVERIFY(setModified(folder.path("probable.dll"), QDateTime::currentDateTime().addSecs(-3600)));

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        sql(session.databasePath(), QStringLiteral("UPDATE dreams SET provavel=? WHERE ID=1"),
            QString(20000, QLatin1Char('7')));

        // A file-size limit fails the write the way a full disk does.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        rlimit small = saved;
        // 8192 bytes is well below the database once it holds the 20000-character value, so
        // enciphering it must fail.
        small.rlim_cur = 8192;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const bool ok = session.finish({});
        // The limit and the signal handler are restored before any check, because a failing
        // QVERIFY returns at once and would leave them in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!ok);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::WriteBackFailed});
        // The old probable.dll is kept whole, and the new work survives only in the plain copy.
        QCOMPARE(readFile(folder.path("probable.dll")), before);
        QCOMPARE(storedValue(session.databasePath()), QString(20000, QLatin1Char('7')));

        // The next start keeps the newer plain copy instead of deciphering over it.
        DataFileSession next(folder.dir.path(), folder.recorder());
        // probable.dll was set an hour back, so the plain copy is the newer file and is used as it
        // is.
        QCOMPARE(next.begin(), Outcome::Ready);
        QCOMPARE(storedValue(next.databasePath()), QString(20000, QLatin1Char('7')));
        QVERIFY(next.finish({}));
        QCOMPARE(decipheredValue(folder.path("probable.dll")), QString(20000, QLatin1Char('7')));
    }
#endif

    void olderPlainCopyIsReplaced()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        // A leftover d whose files are an hour older than the enciphered files just written; by
        // age the enciphered ones win.
        QVERIFY(QDir().mkpath(folder.path("d")));
        QVERIFY(makeDatabase(folder.path("d/probable.db"), "stale"));
        QVERIFY(writeFile(folder.path("d/sets.dat"), kSavedSettings));
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        QVERIFY(setModified(folder.path("d/probable.db"), past));
        QVERIFY(setModified(folder.path("d/sets.dat"), past));

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        QCOMPARE(storedValue(session.databasePath()), QStringLiteral("first"));
        QCOMPARE(readFile(session.settingsPath()), kSettings);
        QVERIFY(session.finish({}));
    }

    void secondInstanceTouchesNothing()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        DataFileSession first(folder.dir.path(), folder.recorder());
        // The first session holds the folder for the rest of the test.
        QCOMPARE(first.begin(), Outcome::Ready);

        const QStringList watched{"sets.dll", "probable.dll", "d/sets.dat", "d/probable.db"};
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        for (const QString &name : watched)
            QVERIFY(setModified(folder.path(name), past));

        DataFileSession second(folder.dir.path(), folder.recorder());
        QCOMPARE(second.begin(), Outcome::AlreadyRunning);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::AlreadyRunning});
        // A session that did not reach Ready runs no hooks and writes nothing back.
        QVERIFY(!second.finish(savingHooks(second)));
        for (const QString &name : watched)
            QVERIFY2(QFileInfo(folder.path(name)).lastModified() == past, qPrintable(name));

        QVERIFY(first.finish({}));
        QVERIFY(!QFileInfo::exists(folder.path("d")));
    }

    void removesOnlyTheFolderItCreated()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        QTemporaryDir elsewhere;
        // A d with a file in it under the current directory, to show the session works only in the
        // folder it was given.
        QVERIFY(QDir(elsewhere.path()).mkdir("d"));
        QVERIFY(writeFile(elsewhere.filePath("d/keep"), "keep"));
        const QString savedCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        DataFileSession session(folder.dir.path(), folder.recorder());
        const Outcome outcome = session.begin();
        const bool finished = session.finish({});
        // The current directory is restored before any check, since a failing check returns at
        // once.
        QDir::setCurrent(savedCurrent);

        QCOMPARE(outcome, Outcome::Ready);
        QVERIFY(finished);
        QVERIFY(!QFileInfo::exists(folder.path("d")));
        QCOMPARE(readFile(elsewhere.filePath("d/keep")), QByteArray("keep"));
    }

    void linkedWorkFolderIsRefused()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        QTemporaryDir elsewhere;
        QVERIFY(writeFile(elsewhere.filePath("keep"), "keep"));
        // d is a link to another folder. Following it would let the session write into that
        // folder.
        QVERIFY(QFile::link(elsewhere.path(), folder.path("d")));

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Failed);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::FolderUnusable});
        QVERIFY(!session.finish({}));
        // Only the file put there by the test remains in the link's target.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"keep"});
    }

    // An empty or cut-off enciphered file (a full disk under an older version) is no
    // newer data: the plain copy a crash left is kept, and nothing is lost.
    void shortEncipheredFileDoesNotReplaceLeftover_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("keep"); // bytes of the enciphered file left
        // clang-format off
        QTest::newRow("empty sets.dll") << "sets.dll" << 0;
        QTest::newRow("empty probable.dll") << "probable.dll" << 0;
        QTest::newRow("cut-off probable.dll") << "probable.dll" << 4096;
        // clang-format on
    }

    void shortEncipheredFileDoesNotReplaceLeftover()
    {
        QFETCH(QString, file);
        QFETCH(int, keep);
        Folder folder;
        QVERIFY(folder.addSettings());
        // probable.dll holds "old", while the leftover d holds "kept" and the saved settings, both
        // an hour old.
        QVERIFY(folder.addDatabase("old"));
        QVERIFY(QDir().mkpath(folder.path("d")));
        QVERIFY(writeFile(folder.path("d/sets.dat"), kSavedSettings));
        QVERIFY(makeDatabase(folder.path("d/probable.db"), "kept"));
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        QVERIFY(setModified(folder.path("d/sets.dat"), past));
        QVERIFY(setModified(folder.path("d/probable.db"), past));
        // Rewriting the chosen file with its first keep bytes (0 or 4096) also gives it a fresh
        // time, so by age alone it would beat the leftover. The leftover must still be kept.
        QVERIFY(writeFile(folder.path(file), readFile(folder.path(file)).left(keep)));

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        QVERIFY(folder.warnings.isEmpty());
        if (file == "sets.dll") {
            QVERIFY(session.settingsRestored());
            QCOMPARE(readFile(session.settingsPath()), kSavedSettings);
        } else {
            QCOMPARE(storedValue(session.databasePath()), QStringLiteral("kept"));
        }
        QVERIFY(session.finish({}));
        // Only the cut file takes the leftover. When sets.dll is cut, the whole probable.dll is
        // newer than the leftover "kept", so "old" goes back; when probable.dll is cut, the whole
        // sets.dll is newer than d/sets.dat, so kSettings goes back.
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), file == "sets.dll" ? kSavedSettings : kSettings);
        QCOMPARE(decipheredValue(folder.path("probable.dll")), file == "sets.dll" ? "old" : "kept");
    }

    // A crash inside a transaction leaves the database with its journal; SQLite must roll
    // it back before the copy is used or enciphered, or the result is malformed.
    void hotJournalIsRolledBackBeforeUse()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase("old"));
        QTemporaryDir scratch;
        const QString live = scratch.filePath("probable.db");
        QVERIFY(makeDatabase(live, "committed"));
        sql(live, "CREATE TABLE filler (t TEXT)");
        // 3000 rows of 100 characters, so the database spans many pages and the update below
        // cannot fit in one page of cache.
        sql(live, "INSERT INTO filler WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                  "SELECT printf('%0100d', i) FROM n");
        QVERIFY(QDir().mkpath(folder.path("d")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "crash");
            db.setDatabaseName(live);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // A tiny cache spills changed pages into the file before the commit.
            QVERIFY(query.exec("PRAGMA cache_size=1"));
            QVERIFY(db.transaction());
            // Growing each row to 200 characters changes most pages, which the tiny cache writes
            // into the file while the journal holds their old content.
            QVERIFY(query.exec("UPDATE filler SET t = printf('%0200d', rowid)"));
            QVERIFY(query.exec("UPDATE dreams SET provavel='uncommitted'"));
            // The crash: what lies on disk now is what the next start finds.
            QVERIFY(QFile::copy(live, folder.path("d/probable.db")));
            QVERIFY(QFile::copy(live + "-journal", folder.path("d/probable.db-journal")));
            query.finish();
            db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase("crash");
        // probable.dll is made older than the leftover, so the leftover is the copy chosen and its
        // journal has to be dealt with.
        QVERIFY(setModified(folder.path("probable.dll"), QDateTime::currentDateTime().addSecs(-3600)));

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        QVERIFY(folder.warnings.isEmpty());
        // The journal is gone, and the copy both checks sound and holds the committed value, not
        // "uncommitted".
        QVERIFY(!QFileInfo::exists(folder.path("d/probable.db-journal")));
        QVERIFY(checkDatabase(session.databasePath()));
        QCOMPARE(storedValue(session.databasePath()), QStringLiteral("committed"));
        QVERIFY(session.finish({}));
        QTemporaryDir check;
        // The enciphered result is also deciphered and checked, so the rolled-back state is what
        // went back into probable.dll.
        QVERIFY(DataFileCipher(folder.path("probable.dll"), check.filePath("p.db"), builtInPassPhrase(), false));
        QVERIFY(checkDatabase(check.filePath("p.db")));
        QCOMPARE(storedValue(check.filePath("p.db")), QStringLiteral("committed"));
    }

    // A leftover copy that fails the database check is not used; the user is told and
    // the last saved database is used instead.
    void damagedLeftoverIsReportedAndSavedFileUsed()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase("saved"));
        QVERIFY(QDir().mkpath(folder.path("d")));
        QTemporaryDir scratch;
        QVERIFY(makeDatabase(scratch.filePath("big.db"), "damaged"));
        sql(scratch.filePath("big.db"), "CREATE TABLE filler (t TEXT)");
        // 500 rows make the file larger than 16384 bytes, so cutting it in half removes whole
        // pages of data, not just free space.
        sql(scratch.filePath("big.db"), "INSERT INTO filler WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                        "SELECT i+1 FROM n WHERE i<500) SELECT printf('%0100d', i) FROM n");
        QByteArray bytes = readFile(scratch.filePath("big.db"));
        QVERIFY(bytes.size() > 16384);
        bytes.truncate(bytes.size() / 2);
        QVERIFY(writeFile(folder.path("d/probable.db"), bytes));
        // With probable.dll an hour old, the leftover is the newer file and would be chosen by age
        // alone; only the failed check sends the start back to "saved".
        QVERIFY(setModified(folder.path("probable.dll"), QDateTime::currentDateTime().addSecs(-3600)));

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::DamagedWorkingCopy});
        QVERIFY(folder.warnings.first().details.contains("The database check failed: "));
        QCOMPARE(storedValue(session.databasePath()), QStringLiteral("saved"));
        QVERIFY(session.finish({}));
    }

    // A database damaged while the program ran is not enciphered over the last good one.
    void damagedDatabaseIsNotWrittenBack()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase("saved"));
        const QByteArray before = readFile(folder.path("probable.dll"));
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        // Cutting the live copy to 1024 bytes while the session runs damages it. finish must then
        // fail, keep probable.dll and leave the plain copy in d.
        QVERIFY(writeFile(session.databasePath(), readFile(session.databasePath()).left(1024)));
        QVERIFY(!session.finish({}));
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::WriteBackFailed});
        QCOMPARE(readFile(folder.path("probable.dll")), before);
        QVERIFY(QFileInfo::exists(session.databasePath()));
    }

    // A full disk at any point of the write-back: nothing renamed that was not wholly
    // written, d kept, the user told why, and the next start finds the work.
    // The box speaks the language the user chose, and says what happened.
    void fullDiskDuringWriteBack_data()
    {
        QTest::addColumn<qint64>("space");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("saying");
        // clang-format off
        QTest::newRow("no space, English") << qint64(0) << 3 << "Cannot write '%1': the disk is full.";
        // 100 bytes lets sets.dll be written but not probable.dll; 5000 bytes lets part of the
        // database be written. The language codes come from the settings the hook writes, so the
        // warning follows the user's choice.
        QTest::newRow("settings only, Portuguese") << qint64(100) << 1
                                                   << "Não foi possível escrever '%1': o disco está cheio.";
        QTest::newRow("part of the database, German") << qint64(5000) << 2
                                                      << "'%1' konnte nicht geschrieben werden: der Datenträger ist voll.";
        QTest::newRow("no space, French") << qint64(0) << 5 << "Impossible d'écrire '%1' : le disque est plein.";
        // clang-format on
    }

    void fullDiskDuringWriteBack()
    {
        QFETCH(qint64, space);
        QFETCH(int, language);
        QFETCH(QString, saying);
        // The hook writes settings with this row's Lang, and these same bytes must come back on
        // the next start and in the final sets.dll.
        const QByteArray settings = "[General]\nLang=" + QByteArray::number(language) + "\nLeft=1\nTop=2\n";
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        const QByteArray database = readFile(folder.path("probable.dll"));
        QVERIFY(setModified(folder.path("probable.dll"), QDateTime::currentDateTime().addSecs(-3600)));
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        sql(session.databasePath(), "UPDATE dreams SET provavel=? WHERE ID=1", QStringLiteral("new work"));

        // The space limit covers only finish and is lifted again before any check, so a failure
        // cannot leave it in place for later tests.
        setDataFileSpaceForTesting(space);
        const bool ok = session.finish({[&] { QVERIFY(writeFile(session.settingsPath(), settings)); }, {}});
        setDataFileSpaceForTesting(std::nullopt);
        QVERIFY(!ok);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::WriteBackFailed});
        // The file named in the warning is sets.dll when space is under 100 bytes and probable.dll
        // otherwise, so sets.dll is written back first. For example, with 5000 bytes the settings
        // fit and the database does not.
        const QString failed = QDir::toNativeSeparators(folder.path(space < 100 ? "sets.dll" : "probable.dll"));
        QVERIFY2(folder.warnings.first().details.contains(saying.arg(failed)),
                 qPrintable(folder.warnings.first().details));
        // The title must match the WriteBackFailed title in the chosen language, not only the
        // details.
        QCOMPARE(folder.warnings.first().title,
                 startupWarning(Kind::WriteBackFailed, {}, LanguageCode(language)).title);
        QCOMPARE(readFile(folder.path("probable.dll")), database);
        // No partly written file with a ".new-" name may stay in the program folder.
        QCOMPARE(QDir(folder.dir.path()).entryList({"*.new-*"}, QDir::Files).size(), 0);

        // The work left in d after the failed write-back, both settings and database, is what the
        // next start uses, and it then reaches the enciphered files.
        DataFileSession next(folder.dir.path(), folder.recorder());
        QCOMPARE(next.begin(), Outcome::Ready);
        QCOMPARE(readFile(next.settingsPath()), settings);
        QCOMPARE(storedValue(next.databasePath()), QStringLiteral("new work"));
        QVERIFY(next.finish({}));
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), settings);
        QCOMPARE(decipheredValue(folder.path("probable.dll")), QStringLiteral("new work"));
    }

    // A full disk at start is said as such, not as an unknown error, and touches nothing.
    void fullDiskAtStartSaysSo()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        const QByteArray database = readFile(folder.path("probable.dll"));
        // With no space at all, begin cannot write the plain database into d.
        setDataFileSpaceForTesting(0);
        DataFileSession session(folder.dir.path(), folder.recorder());
        const Outcome outcome = session.begin();
        setDataFileSpaceForTesting(std::nullopt);
        QCOMPARE(outcome, Outcome::Failed);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::FolderUnusable});
        // The details end with the disk-full text naming d/probable.db in native separators, not
        // with a generic error.
        QVERIFY2(
            folder.warnings.first().details.endsWith(QStringLiteral("Cannot write '%1': the disk is full.")
                                                         .arg(QDir::toNativeSeparators(folder.path("d/probable.db")))),
            qPrintable(folder.warnings.first().details));
        QCOMPARE(readFile(folder.path("probable.dll")), database);
        QVERIFY(!session.finish({}));
    }

    // Whatever a dead process left in the lock file, the next start runs.
    void leftoverLockFileDoesNotBlock_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        // Ten bytes including a zero byte, so the content is neither text nor a number.
        QTest::newRow("noise") << QByteArray("\xff\xfe\x00garbage", 10);
        QTest::newRow("another machine") << QByteArray("4321\nelsewhere\naleatorium\n");
        // Even this test's own process id, which is alive, does not block: the file's content
        // plays no part in the lock.
        QTest::newRow("a live process") << QByteArray::number(qint64(QCoreApplication::applicationPid())) + "\n";
    }

    void leftoverLockFileDoesNotBlock()
    {
        QFETCH(QByteArray, content);
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        QVERIFY(writeFile(folder.path("aleatorium.lock"), content));
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        QVERIFY(folder.warnings.isEmpty());
        QVERIFY(session.finish({}));
    }

#ifdef Q_OS_UNIX
    // The lock is the system's: held while its process lives, gone the moment it is killed.
    void lockEndsWithItsProcess()
    {
        if (QStandardPaths::findExecutable("flock").isEmpty())
            QSKIP("needs flock(1)");
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        QProcess holder;
        // -o: only flock itself holds the lock, not the shell it starts.
        holder.start("flock", {"-n", "-o", folder.path("aleatorium.lock"), "-c", "echo held; exec sleep 20"});
        QVERIFY(holder.waitForReadyRead(10000));
        {
            // This session ends with its block before the holder is killed.
            DataFileSession session(folder.dir.path(), folder.recorder());
            QCOMPARE(session.begin(), Outcome::AlreadyRunning);
        }
        holder.kill();
        QVERIFY(holder.waitForFinished());
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        // The single AlreadyRunning entry comes from the first session, since warnings collect in
        // the same Folder; the second session adds none.
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::AlreadyRunning});
        QVERIFY(session.finish({}));
    }
#endif

    // The settings writer's own lock, left empty by a crash, must not make saving wait 30 s.
    void leftoverSettingsLockIsRemoved()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        QVERIFY(QDir().mkpath(folder.path("d")));
        // An empty lock file left in d beside sets.dat must be cleared by begin.
        QVERIFY(writeFile(folder.path("d/sets.dat.lock"), QByteArray()));
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        QVERIFY(!QFileInfo::exists(folder.path("d/sets.dat.lock")));

        // And the writer clears one that appears while the program runs.
        QVERIFY(writeFile(session.settingsPath() + ".lock", QByteArray()));
        LanguageDispatcher dispatcher;
        dispatcher.setLanguageCode(LanguageCode::French);
        // The first member reports the window at (7, 8) and the setter ignores what it gets; the
        // last two members are left empty.
        const WindowPosition window{[] { return QPoint(7, 8); }, [](const QPoint &) {}, {}, {}};
        QElapsedTimer clock;
        clock.start();
        QVERIFY(SaveSettings(dispatcher, window, session.settingsPath()));
        QVERIFY2(clock.elapsed() < 10000, "the settings writer waited for a dead lock");
        // French is stored as Lang=5, the same code the full-disk table uses.
        QCOMPARE(QSettings(session.settingsPath(), QSettings::IniFormat).value("Lang").toInt(), 5);
        QVERIFY(session.finish({}));
    }

    // Paths are fixed, absolute, when the program starts; the update wizard changes the
    // current directory later.
    void pathsDoNotFollowTheCurrentDirectory()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        const QString savedCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.dir.path()));
        DataFileSession session(QStringLiteral("."), folder.recorder());
        // Read after the session is made but before begin, while the current directory is the
        // program folder; the same call later must give the same absolute path.
        const QString database = TdlgDM::databaseFilePath();
        QCOMPARE(session.begin(), Outcome::Ready);
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // Read while the current directory is elsewhere, yet it must still point to d/sets.dat in
        // the program folder.
        const QString settings = settingsFilePath();
        const QString databaseLater = TdlgDM::databaseFilePath();
        const QString workFolder = session.workFolder();
        QDir::setCurrent(savedCurrent);

        // The folder given as "." is kept as the absolute path it meant when the session was made.
        QCOMPARE(session.folder(), QFileInfo(folder.dir.path()).absoluteFilePath());
        QCOMPARE(workFolder, folder.path("d"));
        QCOMPARE(settings, QDir::toNativeSeparators(folder.path("d/sets.dat")));
        QCOMPARE(databaseLater, database);
        QVERIFY(QFileInfo(database).isAbsolute());
        QVERIFY(session.finish({}));
    }

#ifdef Q_OS_UNIX
    // A d others may read is made private, or refused when that cannot be done.
    void openWorkFolderIsMadePrivate()
    {
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        QVERIFY(QDir().mkpath(folder.path("d")));
        // d is made readable and writable by anyone before the start.
        QVERIFY(::chmod(QFile::encodeName(folder.path("d")).constData(), 0777) == 0);
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Ready);
        struct stat info
        {};
        QVERIFY(::stat(QFile::encodeName(folder.path("d")).constData(), &info) == 0);
        // begin takes away every group and other bit, leaving exactly 0700.
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        QVERIFY(session.finish({}));
    }

    void foreignWorkFolderIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        QVERIFY(QDir().mkpath(folder.path("d")));
        QVERIFY(writeFile(folder.path("d/planted"), "x"));
        QVERIFY(::chmod(QFile::encodeName(folder.path("d")).constData(), 0777) == 0);
        // Only root can give d to another user, hence the skip above.
        QVERIFY(::chown(QFile::encodeName(folder.path("d")).constData(), 65534, 65534) == 0);
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Failed);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::FolderUnusable});
        QVERIFY(folder.warnings.first().details.contains("belongs to another user"));
        // Neither plain file is written into a d that belongs to another user.
        QVERIFY(!QFileInfo::exists(folder.path("d/sets.dat")));
        QVERIFY(!QFileInfo::exists(folder.path("d/probable.db")));
    }

    // A probable.dll that cannot be read is not called damaged: the box says what happened.
    void unreadableDatabaseSaysWhy()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        // The owner may write but not read the file, so opening it for reading fails even though
        // its content is sound.
        QVERIFY(QFile::setPermissions(folder.path("probable.dll"), QFile::WriteOwner));
        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::UnreadableDatabase);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::UnreadableDatabase});
        // The details carry the system's reason for the failure, and the file is not called
        // damaged.
        QVERIFY(folder.warnings.first().details.contains("permission denied"));
        QVERIFY(!folder.warnings.first().details.contains("damaged"));
    }
#endif

#ifdef Q_OS_UNIX
    void programWritesBackWhenTheSessionEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void programWritesBackWhenTheSessionEnds()
    {
        QFETCH(int, signal);
        Folder folder;
        QVERIFY(folder.addSettings());
        QVERIFY(folder.addDatabase());
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        // Both files are set an hour back, so a rewrite shows as a newer time even though the
        // content comes back the same.
        QVERIFY(setModified(folder.path("sets.dll"), past));
        QVERIFY(setModified(folder.path("probable.dll"), past));

        // The program keeps its files beside itself when its folder holds them: a copy in the folder.
        const QString copy = folder.path("aleatorium");
        QVERIFY(QFile::copy(QStringLiteral(ALEATORIUM_BIN_DIR "/aleatorium"), copy));
        QProcess program;
        program.setWorkingDirectory(folder.dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A screen the window fits, so the stored position comes back unchanged.
        const QString screens = folder.path("screens.json");
        // The offscreen platform is given one 1920 by 1080 screen through this file.
        QVERIFY(writeFile(screens, R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1920, "height": 1080}]})"));
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
        program.setProcessEnvironment(environment);
        program.start(copy, {});
        QVERIFY(program.waitForStarted());
        // d/probable.db appearing shows that the program's begin has finished, so the signal
        // arrives during the session and not before it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder.path("d/probable.db")), 30000);

        QVERIFY(::kill(pid_t(program.processId()), signal) == 0);
        QVERIFY(program.waitForFinished(30000));
        // Each of the three signals must end the program with a normal exit and code 0, after it
        // has written both files back and removed d.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(folder.path("d")));
        QVERIFY(QFileInfo(folder.path("sets.dll")).lastModified() > past);
        QVERIFY(QFileInfo(folder.path("probable.dll")).lastModified() > past);
        // No hook changed anything, so both files hold exactly what the test put in them.
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), kSettings);
        QCOMPARE(decipheredValue(folder.path("probable.dll")), QStringLiteral("first"));
    }
#endif
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
