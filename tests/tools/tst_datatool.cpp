#include <QtTest>

#include "common/datatool.h"

#include "common/files.h"

#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using Run = ToolRun;

Run runTool(const QStringList &arguments, const QByteArray &input = {})
{
    return runDataTool(arguments, input);
}

} // namespace

class TestDataTool : public QObject
{
    Q_OBJECT

private slots:
    void initWritesTheFreshDataFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("program");
        QCOMPARE(runTool({"init", folder}).exitCode, 0);
        const QString db = dir.filePath("probable.db");
        const QString settings = dir.filePath("sets.dat");
        QCOMPARE(runTool({"decipher", folder + "/probable.dll", db}).exitCode, 0);
        QCOMPARE(runTool({"decipher", folder + "/sets.dll", settings}).exitCode, 0);

        {
            QSettings ini(settings, QSettings::IniFormat);
            QCOMPARE(ini.status(), QSettings::NoError);
            QCOMPARE(ini.value("Lang").toInt(), 1);
            QCOMPARE(ini.value("Left").toInt(), 100);
            QCOMPARE(ini.value("Top").toInt(), 100);
        }
        QVERIFY(readFile(settings).startsWith("[General]\n"));

        {
            QSqlDatabase sqlite = QSqlDatabase::addDatabase("QSQLITE", "datatool");
            sqlite.setDatabaseName(db);
            QVERIFY(sqlite.open());
            // sqlite_sequence is SQLite's own, kept for the automatic keys.
            QStringList tables = sqlite.tables().filter(QRegularExpression("^(?!sqlite_)"));
            tables.sort();
            QCOMPARE(tables, (QStringList{"bola", "dreams", "euro", "loto"}));

            const QList<std::pair<QString, int>> rows{{"bola", 4}, {"euro", 13}, {"loto", 6}, {"dreams", 6}};
            int total = 0;
            for (const auto &[table, count] : rows) {
                const QSqlRecord columns = sqlite.record(table);
                QCOMPARE(columns.count(), 5);
                QCOMPARE(columns.fieldName(0), QStringLiteral("ID"));
                QCOMPARE(columns.fieldName(4), QStringLiteral("percent"));
                QSqlQuery query(
                    QStringLiteral("SELECT ID, premio, acertos, provavel, percent FROM %1 ORDER BY ID").arg(table),
                    sqlite);
                int id = 0;
                while (query.next()) {
                    ++id;
                    QCOMPARE(query.value(0).toInt(), id);
                    QCOMPARE(query.value(1).toString(), QString::fromUtf8("%1º prémio").arg(id));
                    QVERIFY(!query.value(2).toString().trimmed().isEmpty());
                    QCOMPARE(query.value(3).toString().trimmed(), QString());
                    QCOMPARE(query.value(4).toString().trimmed(), QString());
                }
                QCOMPARE(id, count);
                total += id;
            }
            QCOMPARE(total, 29);

            QSqlQuery labels(sqlite);
            QVERIFY(labels.exec("SELECT acertos FROM euro WHERE ID=13") && labels.next());
            QCOMPARE(labels.value(0).toString(), QStringLiteral("2N + 0E"));
            QVERIFY(labels.exec("SELECT acertos FROM loto WHERE ID=1") && labels.next());
            QCOMPARE(labels.value(0).toString(), QString::fromUtf8("5N + Nº da sorte"));
            QVERIFY(labels.exec("SELECT sql FROM sqlite_master WHERE name='euro'") && labels.next());
            QVERIFY(labels.value(0).toString().contains("percent CHAR(16)"));
        }
        QSqlDatabase::removeDatabase("datatool");
    }

    void passPhraseOptionRoundTrips()
    {
        QTemporaryDir dir;
        const QByteArray plain("some plain bytes\n");
        QVERIFY(writeFile(dir.filePath("plain"), plain));
        QCOMPARE(runTool({"--passphrase", "other", "encipher", dir.filePath("plain"), dir.filePath("enc")}).exitCode,
                 0);
        QCOMPARE(runTool({"decipher", dir.filePath("enc"), dir.filePath("back"), "--passphrase=other"}).exitCode, 0);
        QCOMPARE(readFile(dir.filePath("back")), plain);
        QCOMPARE(runTool({"decipher", dir.filePath("enc"), dir.filePath("wrong")}).exitCode, 0);
        QVERIFY(readFile(dir.filePath("wrong")) != plain);
    }

    // "-" and /dev/stdout write into the pipe instead of replacing anything.
    void standardStreams_data()
    {
        QTest::addColumn<QStringList>("encipher");
        QTest::addColumn<QStringList>("decipher");
        QTest::newRow("files") << QStringList{"encipher", "@/plain", "@/enc"}
                               << QStringList{"decipher", "@/enc", "@/back"};
        QTest::newRow("dash for output") << QStringList{"encipher", "@/plain", "-"}
                                         << QStringList{"decipher", "@/enc", "-"};
        QTest::newRow("dash for input") << QStringList{"encipher", "-", "@/enc"}
                                        << QStringList{"decipher", "-", "@/back"};
        QTest::newRow("dash for both") << QStringList{"encipher", "-", "-"} << QStringList{"decipher", "-", "-"};
        QTest::newRow("/dev/stdout") << QStringList{"encipher", "@/plain", "/dev/stdout"}
                                     << QStringList{"decipher", "@/enc", "/dev/stdout"};
    }

    void standardStreams()
    {
        QFETCH(QStringList, encipher);
        QFETCH(QStringList, decipher);
        QTemporaryDir dir;
        QByteArray plain;
        for (int n = 0; n < 3000; ++n)
            plain.append(char(n * 7 + 3));
        QVERIFY(writeFile(dir.filePath("plain"), plain));
        encipher.replaceInStrings(QStringLiteral("@"), dir.path());
        decipher.replaceInStrings(QStringLiteral("@"), dir.path());

        const Run forth = runTool(encipher, plain);
        QCOMPARE(forth.exitCode, 0);
        if (encipher.last() != dir.filePath("enc"))
            QVERIFY(writeFile(dir.filePath("enc"), forth.output));
        const QByteArray enciphered = readFile(dir.filePath("enc"));
        QCOMPARE(enciphered.size(), plain.size());
        QVERIFY(enciphered != plain);

        const Run back = runTool(decipher, enciphered);
        QCOMPARE(back.exitCode, 0);
        QCOMPARE(decipher.last() == dir.filePath("back") ? readFile(dir.filePath("back")) : back.output, plain);
        QVERIFY(QFileInfo(QStringLiteral("/dev/stdout")).exists());
    }

    void helpListsTheCommands()
    {
        const Run run = runTool({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char *word : {"init DIR", "decipher SRC DST", "encipher SRC DST", "--passphrase"})
            QVERIFY2(run.output.contains(word), word);
    }

    void errorsExitNonZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no command") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2;
        QTest::newRow("decipher without destination") << QStringList{"decipher", "@/plain"} << 2;
        QTest::newRow("encipher with three files") << QStringList{"encipher", "@/plain", "@/a", "@/b"} << 2;
        QTest::newRow("init without folder") << QStringList{"init"} << 2;
        QTest::newRow("passphrase without text") << QStringList{"decipher", "@/plain", "@/out", "--passphrase"} << 2;
        QTest::newRow("missing source") << QStringList{"decipher", "@/missing", "@/out"} << 1;
        QTest::newRow("destination in a missing folder") << QStringList{"encipher", "@/plain", "@/no/out"} << 1;
        QTest::newRow("destination is a folder") << QStringList{"encipher", "@/plain", "@/folder"} << 1;
        QTest::newRow("init into a file") << QStringList{"init", "@/plain"} << 1;
    }

    void errorsExitNonZero()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("plain"), "plain"));
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        arguments.replaceInStrings(QStringLiteral("@"), dir.path());
        const Run run = runTool(arguments);
        QTEST(run.exitCode, "exitCode");
        QVERIFY(run.errors.startsWith("aleatorium-data: "));
        QVERIFY(!QFileInfo::exists(dir.filePath("out")));
        QCOMPARE(readFile(dir.filePath("plain")), QByteArray("plain"));
    }
};

QTEST_GUILESS_MAIN(TestDataTool)
#include "common/files.h"
#include "tst_datatool.moc"
