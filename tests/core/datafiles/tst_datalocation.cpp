/*
 * Checks where the program keeps its data files and how a session uses them. chooseDataLocation
 * picks a portable or per-user folder from the program folder and a given environment, while
 * prepareDataFolder and writeFreshDataFiles make the first files. DataFileSession then works on
 * copies in a separate work folder between begin and finish. Tests pass environments built by hand
 * instead of the process's own, and read or write the deciphered database through QtSql. m_root is
 * shared by the location tests, each of which makes its own subfolders.
 */
#include <QtTest>

#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/datalocation.h"
#include "core/datafiles/startup.h"

#include <QProcessEnvironment>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

using Outcome = DataFileSession::Outcome;

namespace {

// Holds only the given variables, so nothing from the test's own environment leaks in.
QProcessEnvironment environment(const QMap<QString, QString> &values)
{
    QProcessEnvironment env;
    for (auto it = values.begin(); it != values.end(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

bool touch(const QString &path)
{
    // Opening for writing creates an empty file; the result says whether that worked.
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Runs one statement on a SQLite file: the first column of the first row.
QString sqlOnFile(const QString &path, const QString &statement, const QString &value = QString())
{
    // The database handle lives in the inner block so it is destroyed before removeDatabase drops
    // the named connection.
    const QString name = QStringLiteral("tst_datalocation");
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            // A null value means no parameter, while an empty but non-null string is still bound.
            if (!value.isNull())
                query.addBindValue(value);
            // The result stays empty when the file cannot be opened, the query fails or no row
            // comes back.
            if (query.exec() && query.next())
                result = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

bool storeOdds(const QString &path, const QString &odds)
{
    // The UPDATE returns no row, so success is judged by reading the value back.
    sqlOnFile(path, QStringLiteral("UPDATE loto SET provavel=? WHERE ID=1"), odds);
    return sqlOnFile(path, QStringLiteral("SELECT provavel FROM loto WHERE ID=1")) == odds;
}

QString storedOdds(const QString &path)
{
    return sqlOnFile(path, QStringLiteral("SELECT provavel FROM loto WHERE ID=1"));
}

bool makePrivateFolder(const QString &path)
{
    // Owner read, write and search only; the "private" runtime rows rely on this mode.
    return QDir().mkpath(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestDataLocation : public QObject
{
    Q_OBJECT
private slots:
    // m_root must exist before any test writes into it.
    void initTestCase() { QVERIFY(m_root.isValid()); }

    void portableWhenTheProgramFolderHoldsTheFiles()
    {
        const QString program = m_root.filePath(QStringLiteral("portable"));
        QVERIFY(QDir().mkpath(program));
        // probable.dll in a writable program folder makes the location portable even though
        // XDG_DATA_HOME is set.
        QVERIFY(touch(program + QStringLiteral("/probable.dll")));
        const DataLocation location = chooseDataLocation(
            program, environment({{QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("xdg"))}}));
        QVERIFY(location.portable);
        QCOMPARE(location.dataFolder, program);
        // A portable install keeps its working copies in "d" under the program folder.
        QCOMPARE(location.workFolder, program + QStringLiteral("/d"));
    }

    void userFolderOtherwise_data()
    {
        QTest::addColumn<bool>("holdsFiles");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("xdgData"); // relative to the root; empty: unset
        QTest::addColumn<QString>("runtime"); // "private", "open", "relative" or empty
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("workFolder");

        // clang-format off
        QTest::newRow("installed, xdg data and runtime")
            << false << true << "xdg" << "private" << "xdg/aleatorium" << "run-private/aleatorium";
        // The row above sends work to the private runtime folder. Here the program folder holds
        // the files but is read-only, so the user folder is chosen.
        QTest::newRow("read-only folder with the files")
            << true << false << "xdg" << "private" << "xdg/aleatorium" << "run-private/aleatorium";
        // With XDG_DATA_HOME unset the data goes under HOME/.local/share, and with no runtime
        // folder the work folder is "d" inside the data folder.
        QTest::newRow("default data home, no runtime")
            << false << true << "" << "" << "home/.local/share/aleatorium" << "home/.local/share/aleatorium/d";
        // A runtime folder readable by others is passed over in favour of the data folder's "d".
        QTest::newRow("runtime open to others is not used")
            << false << true << "xdg" << "open" << "xdg/aleatorium" << "xdg/aleatorium/d";
        // Relative XDG paths count as unset.
        QTest::newRow("relative paths are ignored")
            << false << true << "relative" << "relative" << "home/.local/share/aleatorium"
            << "home/.local/share/aleatorium/d";
        // clang-format on
    }

    void userFolderOtherwise()
    {
        QFETCH(bool, holdsFiles);
        QFETCH(bool, writable);
        QFETCH(QString, xdgData);
        QFETCH(QString, runtime);
        QFETCH(QString, dataFolder);
        QFETCH(QString, workFolder);

        // Permissions do not stop root, so the read-only row would prove nothing.
        if (!writable && ::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        // Each row gets its own program folder, named after its data tag, so rows do not see each
        // other's files.
        const QString program = m_root.filePath(QStringLiteral("bin-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(program));
        if (holdsFiles)
            QVERIFY(touch(program + QStringLiteral("/probable.dll")));
        if (!writable)
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

        QMap<QString, QString> values{{QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home"))}};
        if (xdgData == QLatin1String("relative"))
            values.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("xdg"));
        else if (!xdgData.isEmpty())
            values.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(xdgData));
        if (runtime == QLatin1String("relative")) {
            values.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("run"));
        } else if (!runtime.isEmpty()) {
            // Runtime folders are made under m_root as run-private or run-open.
            const QString folder = m_root.filePath(QStringLiteral("run-") + runtime);
            QVERIFY(makePrivateFolder(folder));
            if (runtime == QLatin1String("open"))
                QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther));
            values.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        }

        const DataLocation location = chooseDataLocation(program, environment(values));
        // Write permission comes back before the assertions, so m_root can still be removed if one
        // fails.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!location.portable);
        QCOMPARE(location.dataFolder, m_root.filePath(dataFolder));
        QCOMPARE(location.workFolder, m_root.filePath(workFolder));
    }

    void firstStartMakesFreshFilesOnce()
    {
        QTemporaryDir root;
        const DataLocation location{root.filePath(QStringLiteral("share/aleatorium")),
                                    root.filePath(QStringLiteral("run/aleatorium")), false};
        QString error;
        // On a first start both files are made, and the data folder is closed to group and others.
        QVERIFY2(prepareDataFolder(location, builtInPassPhrase(), LanguageCode::French, &error), qPrintable(error));
        QDir data(location.dataFolder);
        QVERIFY(data.exists(QStringLiteral("probable.dll")));
        QVERIFY(data.exists(QStringLiteral("sets.dll")));
        QCOMPARE(QFileInfo(location.dataFolder).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

        // The session takes them: the language of the first start, the working copies outside.
        DataFileSession session(location.dataFolder, {});
        session.setWorkFolder(location.workFolder);
        QCOMPARE(session.begin(), Outcome::Ready);
        QVERIFY(session.settingsRestored());
        QVERIFY(QFileInfo(session.databasePath()).isFile());
        QVERIFY(session.databasePath().startsWith(location.workFolder + u'/'));
        QSettings settings(session.settingsPath(), QSettings::IniFormat);
        // The settings carry the language given to the first start.
        QCOMPARE(settings.value(QStringLiteral("Lang")).toInt(), 5);
        // finish removes the work folder, and no "d" folder appears in the data folder.
        QVERIFY(session.finish({}));
        QVERIFY(!QFileInfo::exists(location.workFolder));
        QVERIFY(!data.exists(QStringLiteral("d")));

        // A later start keeps what is there, even a folder with one file missing.
        QVERIFY(data.remove(QStringLiteral("sets.dll")));
        // The database bytes are kept to prove the second call leaves them as they were.
        const QByteArray before = [&] {
            QFile file(data.filePath(QStringLiteral("probable.dll")));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // A later call with another language succeeds without recreating sets.dll or rewriting
        // probable.dll.
        QVERIFY(prepareDataFolder(location, builtInPassPhrase(), LanguageCode::German, &error));
        QVERIFY(!data.exists(QStringLiteral("sets.dll")));
        QFile file(data.filePath(QStringLiteral("probable.dll")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void workOutsideTheDataFolderSurvivesACrash()
    {
        QTemporaryDir root;
        const DataLocation location{root.filePath(QStringLiteral("share/aleatorium")),
                                    root.filePath(QStringLiteral("run/aleatorium")), false};
        QString error;
        QVERIFY2(prepareDataFolder(location, builtInPassPhrase(), LanguageCode::English, &error), qPrintable(error));
        // A value stored in the working database, to follow through the crash.
        const QString kept = QStringLiteral("1 in 24789492");
        {
            // The session lives in a block so it is destroyed without finish().
            DataFileSession crashed(location.dataFolder, {});
            crashed.setWorkFolder(location.workFolder);
            QCOMPARE(crashed.begin(), Outcome::Ready);
            QVERIFY(storeOdds(crashed.databasePath(), kept));
            // Ends without finish(), as a killed program does; its work is newer than probable.dll.
            QFile plain(crashed.databasePath());
            // The file must be open to set its modification time.
            QVERIFY(plain.open(QIODevice::ReadWrite));
            QVERIFY(plain.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        DataFileSession next(location.dataFolder, {});
        next.setWorkFolder(location.workFolder);
        // The next begin must keep the left-over working copy, so the stored odds come back.
        QCOMPARE(next.begin(), Outcome::Ready);
        QCOMPARE(storedOdds(next.databasePath()), kept);
        // finish enciphers the work back into probable.dll; deciphering it apart confirms the
        // value reached the data folder.
        QVERIFY(next.finish({}));
        QVERIFY(!QFileInfo::exists(location.workFolder));
        QVERIFY(DataFileCipher(location.dataFolder + QStringLiteral("/probable.dll"),
                               root.filePath(QStringLiteral("check.db")), builtInPassPhrase(), false));
        QCOMPARE(storedOdds(root.filePath(QStringLiteral("check.db"))), kept);
    }

    void failedFirstStartLeavesNothing()
    {
        // A file where a folder on the way should be: the folder cannot be made, even by root.
        QTemporaryDir root;
        const QString blocked = root.filePath(QStringLiteral("blocked"));
        QVERIFY(touch(blocked));
        const DataLocation location{blocked + QStringLiteral("/aleatorium"), blocked + QStringLiteral("/run"), false};
        QString error;
        QVERIFY(!prepareDataFolder(location, builtInPassPhrase(), LanguageCode::English, &error));
        // The error names the data folder with native separators.
        QVERIFY(error.contains(QDir::toNativeSeparators(location.dataFolder)));
        // Nothing new is left beside the blocking file.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"blocked"});
    }

    void writeFailureRemovesWhatWasWritten()
    {
        QTemporaryDir root;
        const QString folder = root.path();
        // A folder where the settings file should go makes its write fail after the database.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("sets.dll")));
        QString error;
        // The database is written before the failure, yet it must be gone afterwards.
        QVERIFY(!writeFreshDataFiles(folder, builtInPassPhrase(), LanguageCode::Portuguese, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("probable.dll"))));
    }

    void aStartThatFailsLeavesNoWorkingFolder()
    {
        QTemporaryDir root;
        const QString data = root.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        // Only the settings file exists, so begin reports the missing database.
        QVERIFY(touch(data + QStringLiteral("/sets.dll")));
        QStringList warnings;
        // The warning callback records titles so the test can see that a warning was raised.
        DataFileSession session(data, [&](const StartupWarning &w) { warnings << w.title; });
        session.setWorkFolder(root.filePath(QStringLiteral("run/aleatorium")));
        QCOMPARE(session.begin(), Outcome::MissingDatabase);
        // A failed begin creates neither the work folder nor a "d" folder.
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("run/aleatorium"))));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/d")));
        QVERIFY(!warnings.isEmpty());
    }

    void localeLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<LanguageCode>("language");
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << LanguageCode::Portuguese;
        QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << LanguageCode::German;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << LanguageCode::English;
        QTest::newRow("es") << QLocale(QLocale::Spanish) << LanguageCode::Spanish;
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << LanguageCode::French;
        QTest::newRow("it") << QLocale(QLocale::Italian) << LanguageCode::Italian;
        // The C locale expects English, and Dutch expects Portuguese.
        QTest::newRow("C") << QLocale::c() << LanguageCode::English;
        QTest::newRow("nl") << QLocale(QLocale::Dutch) << LanguageCode::Portuguese;
    }

    void localeLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(LanguageCode, language);
        QCOMPARE(languageOfLocale(locale), language);
    }

private:
    // Shared root for the location tests, removed when the test object is destroyed.
    QTemporaryDir m_root;
};

QTEST_GUILESS_MAIN(TestDataLocation)
#include "tst_datalocation.moc"
