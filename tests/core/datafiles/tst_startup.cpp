#include <QtTest>

#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/startup.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using Kind = StartupWarning::Kind;
using Outcome = DataFileSession::Outcome;

namespace {

const QByteArray kSettings("[General]\nLang=3\nLeft=120\nTop=80\n");
const QByteArray kSavedSettings("[General]\nLang=5\nLeft=10\nTop=20\n");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// Runs one statement on a SQLite file and returns the first column of the first row.
QVariant sql(const QString &path, const QString &statement, const QVariant &value = {})
{
    const QString name = QStringLiteral("tst_startup");
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            if (value.isValid())
                query.addBindValue(value);
            if (query.exec() && query.next())
                result = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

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
    return DataFileCipher(enciphered, plain, builtInPassPhrase(), false) ? storedValue(plain) : QString();
}

// A program folder in a temporary place, with a recorder for the warnings.
struct Folder
{
    QTemporaryDir dir;
    QList<StartupWarning> warnings;

    QString path(const QString &name) const { return dir.filePath(name); }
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

    bool addSettings(const QByteArray &bytes = kSettings, const QString &phrase = builtInPassPhrase())
    {
        QTemporaryDir scratch;
        return writeFile(scratch.filePath("sets.dat"), bytes)
            && DataFileCipher(scratch.filePath("sets.dat"), path("sets.dll"), phrase, true);
    }
    bool addDatabase(const QString &value = QStringLiteral("first"),
                     const QString &phrase = builtInPassPhrase())
    {
        QTemporaryDir scratch;
        return makeDatabase(scratch.filePath("probable.db"), value)
            && DataFileCipher(scratch.filePath("probable.db"), path("probable.dll"), phrase, true);
    }
    bool addEnciphered(const QString &name, const QByteArray &plain)
    {
        QTemporaryDir scratch;
        return writeFile(scratch.filePath("plain"), plain)
            && DataFileCipher(scratch.filePath("plain"), path(name), builtInPassPhrase(), true);
    }
};

DataFileSession::ShutdownHooks savingHooks(const DataFileSession &session)
{
    return {[&session] { writeFile(session.settingsPath(), kSavedSettings); }, {}};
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
        QCOMPARE(session.workFolder(), folder.path("d"));
        QCOMPARE(readFile(session.settingsPath()), kSettings);
        QCOMPARE(storedValue(session.databasePath()), QStringLiteral("first"));
#ifdef Q_OS_UNIX
        QCOMPARE(QFile::permissions(session.workFolder())
                     & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther | QFile::ExeGroup),
                 QFile::Permissions());
#endif

        sql(session.databasePath(), QStringLiteral("UPDATE dreams SET provavel=? WHERE ID=1"),
            QStringLiteral("19 191 900"));
        QStringList order;
        const DataFileSession::ShutdownHooks hooks{
            [&] {
                order << "save";
                writeFile(session.settingsPath(), kSavedSettings);
            },
            [&] { order << "close"; }};
        QVERIFY(session.finish(hooks));
        QCOMPARE(order, (QStringList{"save", "close"}));
        QVERIFY(folder.warnings.isEmpty());
        QVERIFY(!QFileInfo::exists(folder.path("d")));
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), kSavedSettings);
        QCOMPARE(decipheredValue(folder.path("probable.dll")), QStringLiteral("19 191 900"));

        // The work runs once, and the folder is free for the next run.
        QVERIFY(session.finish(hooks));
        QCOMPARE(order.size(), 2);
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
        QTest::newRow("settings") << Kind::MissingSettings << "Attention"
                                  << "File 'sets.dll' was not founded on computer.\rThe default settings will be used."
                                  << "More Information"
                                  << "The file will be created when you close the program.\rPlease, do not change nor delete the file!";
        QTest::newRow("database") << Kind::MissingDatabase << "Warning"
                                  << "File 'probable.dll' was not founded on computer.\rThis program will close."
                                  << "Additional Information"
                                  << "Contact the author to replace the missing file.";
    }

    void warningTexts()
    {
        QFETCH(Kind, kind);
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
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::MissingSettings});
        QVERIFY(!session.settingsRestored());
        QVERIFY(session.finish(savingHooks(session)));
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), kSavedSettings);
        QVERIFY(!QFileInfo::exists(folder.path("d")));
    }

    void unreadableSettingsGiveDefaultsAndAreRewritten_data()
    {
        QTest::addColumn<QByteArray>("enciphered"); // the bytes of sets.dll
        QByteArray noise(300, Qt::Uninitialized);
        for (qsizetype n = 0; n < noise.size(); ++n)
            noise[n] = char((n * 37 + 11) & 0xff);
        QTest::newRow("noise") << noise;

        QTemporaryDir scratch;
        writeFile(scratch.filePath("sets.dat"), kSettings);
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
        QVERIFY(folder.warnings.isEmpty());
        QVERIFY(!session.settingsRestored());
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
        QCOMPARE(readFile(folder.path("sets.dll")), settings);
        QVERIFY(!QFileInfo::exists(folder.path("probable.dll")));
    }

    void unreadableDatabaseIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another pass phrase") << "phrase";
        QTest::newRow("text file") << "text";
        QTest::newRow("empty file") << "empty";
    }

    void unreadableDatabaseIsLeftAsItWas()
    {
        QFETCH(QString, kind);
        Folder folder;
        QVERIFY(folder.addSettings());
        if (kind == "phrase")
            QVERIFY(folder.addDatabase("first", QStringLiteral("another pass phrase")));
        else
            QVERIFY(folder.addEnciphered("probable.dll", kind == "text" ? kSettings : QByteArray()));
        const QString dll = folder.path("probable.dll");
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        QVERIFY(setModified(dll, past));
        const QByteArray before = readFile(dll);

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::UnreadableDatabase);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::UnreadableDatabase});
        QVERIFY(!folder.warnings.first().text.isEmpty());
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
        small.rlim_cur = 8192;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const bool ok = session.finish({});
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!ok);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::WriteBackFailed});
        QCOMPARE(readFile(folder.path("probable.dll")), before);
        QCOMPARE(storedValue(session.databasePath()), QString(20000, QLatin1Char('7')));

        // The next start keeps the newer plain copy instead of deciphering over it.
        DataFileSession next(folder.dir.path(), folder.recorder());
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
        QCOMPARE(first.begin(), Outcome::Ready);

        const QStringList watched{"sets.dll", "probable.dll", "d/sets.dat", "d/probable.db"};
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        for (const QString &name : watched)
            QVERIFY(setModified(folder.path(name), past));

        DataFileSession second(folder.dir.path(), folder.recorder());
        QCOMPARE(second.begin(), Outcome::AlreadyRunning);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::AlreadyRunning});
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
        QVERIFY(QDir(elsewhere.path()).mkdir("d"));
        QVERIFY(writeFile(elsewhere.filePath("d/keep"), "keep"));
        const QString savedCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        DataFileSession session(folder.dir.path(), folder.recorder());
        const Outcome outcome = session.begin();
        const bool finished = session.finish({});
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
        QVERIFY(QFile::link(elsewhere.path(), folder.path("d")));

        DataFileSession session(folder.dir.path(), folder.recorder());
        QCOMPARE(session.begin(), Outcome::Failed);
        QCOMPARE(folder.kinds(), QList<Kind>{Kind::FolderUnusable});
        QVERIFY(!session.finish({}));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"keep"});
    }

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
        QVERIFY(setModified(folder.path("sets.dll"), past));
        QVERIFY(setModified(folder.path("probable.dll"), past));

        // The program keeps its files beside itself when its folder holds them: a copy in the folder.
        const QString copy = folder.path("aleatorium");
        QVERIFY(QFile::copy(QStringLiteral(ALEATORIUM_BIN_DIR "/aleatorium"), copy));
        QProcess program;
        program.setWorkingDirectory(folder.dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(copy, {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder.path("d/probable.db")), 30000);

        QVERIFY(::kill(pid_t(program.processId()), signal) == 0);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(folder.path("d")));
        QVERIFY(QFileInfo(folder.path("sets.dll")).lastModified() > past);
        QVERIFY(QFileInfo(folder.path("probable.dll")).lastModified() > past);
        QCOMPARE(decipheredBytes(folder.path("sets.dll")), kSettings);
        QCOMPARE(decipheredValue(folder.path("probable.dll")), QStringLiteral("first"));
    }
#endif
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
