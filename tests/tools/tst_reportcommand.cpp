/*
 * Runs the report command in-process against a small SQLite table named loto. It checks each
 * output format, how the data file is found and read, and which failures return 1 (missing or
 * unreadable data) rather than 2 (bad arguments). initTestCase builds the fixture once. Tests that
 * change the current folder rely on cleanup to restore it before the next test. Without --database
 * the command reads probable.dll from the current folder, plain or enciphered, and --lang picks
 * the language of the headings.
 */
#include "core/datafiles/datafilecipher.h"
#include "core/reports/preparedreport.h"
#include "tools/reportcommand.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestReportCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writesEveryFormat_data();
    void writesEveryFormat();
    void readsProbableDllInTheCurrentFolderByDefault();
    void readsAnEncipheredProbableDll();
    void refusesAFileThatIsNotPlainSqlite();
    void reportsMissingDatabaseOrTable_data();
    void reportsMissingDatabaseOrTable();
    void rejectsBadArguments_data();
    void rejectsBadArguments();

private:
    // Resolves names in m_dir, which lives as long as the test object, so every test sees the same
    // results.db.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QByteArray read(const QString &fileName) const;

    QTemporaryDir m_dir;
    QString m_database;
    // The folder that was current when the suite started; cleanup returns to it after every test.
    QString m_startFolder;
};

void TestReportCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_startFolder = QDir::currentPath();
    m_database = path(QStringLiteral("results.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(m_database);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Every column but ID holds text. The rows carry spaces as thousands separators, decimal
        // commas, a trailing \r\n and blank-only fields for the writers to handle.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE loto (ID INTEGER PRIMARY KEY AUTOINCREMENT, premio CHAR(30),"
                                      " acertos CHAR(40), provavel CHAR(50), percent CHAR(15))")));
        // Inserted out of order: the report lists the rows by ID.
        const char *rows[][5] = {
            {"2", "2º prémio", "5N", "1 165 318\r\n", "0,0000858132 %"},
            {"1", "1º prémio", "5N + 1S", "13 983 816\r\n", "0,0000071511 %"},
            {"3", "3º prémio", "4N + 1S", " ", " "},
        };
        for (const auto &row : rows) {
            // The five values are bound by position, in column order, so each row array must list
            // ID first.
            q.prepare(QStringLiteral("INSERT INTO loto VALUES (?, ?, ?, ?, ?)"));
            for (const char *value : row)
                q.addBindValue(QString::fromUtf8(value));
            QVERIFY(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

void TestReportCommand::cleanup()
{
    // Some tests move into temporary folders that are deleted when those tests end; coming back
    // here keeps later relative paths valid.
    QDir::setCurrent(m_startFolder);
}

// Returns an empty array when the file cannot be opened, so a missing output fails the startsWith
// checks instead of aborting.
QByteArray TestReportCommand::read(const QString &fileName) const
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The txt row pins the text layout. The \r\n after the odds is gone, and fields containing a
// comma, such as 0,0000071511 %, are quoted. The blank-only row 3 gives empty fields, and the file
// continues with a Printed on line whose rest is not compared.
void TestReportCommand::writesEveryFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("start");

    // clang-format off
    QTest::newRow("pdf") << "pdf" << QByteArray("%PDF-");
    QTest::newRow("xls") << "xls" << QByteArray::fromHex("D0CF11E0A1B11AE1");
    QTest::newRow("html") << "html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("txt") << "txt" << QByteArray("Totoloto hit probabilities\r\nAwards,Hits,Odds: 1 in,Percentage\r\n"
                                       // clang-format on
                                       "1º prémio,5N + 1S,13 983 816,\"0,0000071511 %\"\r\n"
                                       "2º prémio,5N,1 165 318,\"0,0000858132 %\"\r\n"
                                       "3º prémio,4N + 1S,,\r\nPrinted on,");
    // clang-format off
    QTest::newRow("qrp") << "qrp" << QByteArray("AQRP\r\n\x1a\n");
    // clang-format on
}

void TestReportCommand::writesEveryFormat()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, start);

    const QString out = path(QStringLiteral("loto.") + format);
    // The format is passed in upper case, so format names must match regardless of case.
    QCOMPARE(runReportCommand({QStringLiteral("loto"), format.toUpper(), out, QStringLiteral("--database"), m_database,
                               QStringLiteral("--lang"), QStringLiteral("3")}),
             0);
    const QByteArray bytes = read(out);
    QVERIFY2(bytes.startsWith(start), bytes.left(200).constData());
    if (format == QLatin1String("qrp")) {
        PreparedReport report;
        QString error;
        QVERIFY2(report.load(out, &error), qPrintable(error));
        // The three rows must fit on a single page.
        QCOMPARE(report.pageCount(), 1);
        QVERIFY(report.pageContainsText(1, QStringLiteral("Totoloto hit probabilities")));
    }
}

void TestReportCommand::readsProbableDllInTheCurrentFolderByDefault()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(m_database, folder.filePath(QStringLiteral("probable.dll"))));
    QVERIFY(QDir::setCurrent(folder.path()));
    // A leading word report is accepted before the game. With neither --database nor --lang, the
    // command reads probable.dll from the current folder and writes Portuguese headings. The
    // relative out.txt also lands in that folder.
    QCOMPARE(runReportCommand(
                 {QStringLiteral("report"), QStringLiteral("loto"), QStringLiteral("txt"), QStringLiteral("out.txt")}),
             0);
    QVERIFY(read(folder.filePath(QStringLiteral("out.txt"))).startsWith("Probabilidades de acerto no Totoloto\r\n"));
}

void TestReportCommand::readsAnEncipheredProbableDll()
{
    QTemporaryDir folder;
    QString error;
    // Writes the fixture into probable.dll with builtInPassPhrase(), and the command must read it
    // back. --lang 2 gives the German title.
    QVERIFY2(
        DataFileCipher(m_database, folder.filePath(QStringLiteral("probable.dll")), builtInPassPhrase(), true, &error),
        qPrintable(error));
    QVERIFY(QDir::setCurrent(folder.path()));
    QCOMPARE(runReportCommand({QStringLiteral("loto"), QStringLiteral("txt"), QStringLiteral("out.txt"),
                               QStringLiteral("--lang"), QStringLiteral("2")}),
             0);
    QVERIFY(read(folder.filePath(QStringLiteral("out.txt"))).startsWith("Totoloto traf Wahrscheinlichkeiten\r\n"));
    // The deciphered copy lives only while the command runs.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

void TestReportCommand::refusesAFileThatIsNotPlainSqlite()
{
    // An enciphered data file looks like noise to SQLite.
    QTemporaryDir folder;
    QFile dll(folder.filePath(QStringLiteral("probable.dll")));
    QVERIFY(dll.open(QIODevice::WriteOnly));
    // Fills the file with 4096 copies of one byte, which SQLite cannot open. The command must
    // return 1 before any PDF is created.
    dll.write(QByteArray(4096, '\x5a'));
    dll.close();
    const QString out = folder.filePath(QStringLiteral("out.pdf"));
    QCOMPARE(runReportCommand(
                 {QStringLiteral("loto"), QStringLiteral("pdf"), out, QStringLiteral("--database"), dll.fileName()}),
             1);
    QVERIFY(!QFile::exists(out));
}

void TestReportCommand::reportsMissingDatabaseOrTable_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("database");

    // clang-format off
    QTest::newRow("no such file") << "loto" << "missing.db";
    QTest::newRow("table not in the database") << "dreams" << "results.db";
    // clang-format on
}

void TestReportCommand::reportsMissingDatabaseOrTable()
{
    QFETCH(QString, game);
    QFETCH(QString, database);

    const QString out = path(QStringLiteral("missing.html"));
    // A missing file and a missing table both count as data failures with status 1, and neither
    // leaves an html file. The database path is made absolute in m_dir.
    QCOMPARE(runReportCommand({game, QStringLiteral("html"), out, QStringLiteral("--database"), path(database)}), 1);
    QVERIFY(!QFile::exists(out));
}

// Every row must be turned away with status 2. The command takes exactly a game, a format and an
// output path; milhao has no report layout; and --lang refuses 0, 7 and non-numbers.
void TestReportCommand::rejectsBadArguments_data()
{
    QTest::addColumn<QStringList>("args");

    QTest::newRow("nothing") << QStringList();
    QTest::newRow("two words") << QStringList{"loto", "pdf"};
    QTest::newRow("four words") << QStringList{"loto", "pdf", "a.pdf", "b.pdf"};
    QTest::newRow("no layout for milhao") << QStringList{"milhao", "pdf", "a.pdf"};
    QTest::newRow("unknown format") << QStringList{"loto", "docx", "a.docx"};
    QTest::newRow("language 0") << QStringList{"loto", "pdf", "a.pdf", "--lang", "0"};
    QTest::newRow("language 7") << QStringList{"loto", "pdf", "a.pdf", "--lang", "7"};
    QTest::newRow("language not a number") << QStringList{"loto", "pdf", "a.pdf", "--lang", "en"};
    QTest::newRow("database without a value") << QStringList{"loto", "pdf", "a.pdf", "--database"};
    QTest::newRow("unknown option") << QStringList{"loto", "pdf", "a.pdf", "--zoom", "2"};
}

void TestReportCommand::rejectsBadArguments()
{
    QFETCH(QStringList, args);
    QCOMPARE(runReportCommand(args), 2);
}

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
