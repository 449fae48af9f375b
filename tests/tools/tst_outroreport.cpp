/*
 * Builds a temporary SQLite database holding one described game, Powerball 69/5+26/1 with two
 * prize rows. runReportCommand then prints it as an outro report in each output format.
 * initTestCase must run first, because every test reads m_database. Odds are stored for the first
 * prize only, so the text output also shows how an empty tier is written. Failing cases must
 * return their status without creating the output file.
 */
#include "core/reports/preparedreport.h"
#include "core/store/usergames.h"
#include "tools/reportcommand.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

// aleatorium-data report outro: a described game's tier rows through the same report engine and writers.
class TestOutroReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_database;

private slots:
    void initTestCase()
    {
        m_database = m_dir.filePath(QStringLiteral("results.db"));
        {
            // The handle lives inside a block so it is gone before removeDatabase runs; otherwise
            // Qt warns that the connection is still in use. UserGames reaches the same connection
            // by its name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(m_database);
            QVERIFY(db.open());
            QVERIFY(UserGames::ensureTables(db));
            UserGames games(QStringLiteral("fixture"));
            const std::optional<int> id =
                games.save({0, QStringLiteral("Powerball"), QStringLiteral("69/5+26/1"), QStringLiteral("5+1,5+0")},
                           {{QStringLiteral("1st prize"), QStringLiteral("5 + 1")},
                            {QStringLiteral("2nd prize"), QStringLiteral("5 + 0")}});
            QVERIFY(id);
            // Only tier 1 gets odds. The trailing \r\n of the stored text does not reach the txt
            // output, and the commas make the writer quote the field.
            QVERIFY(games.storeOdds(*id, 1, QStringLiteral("292,201,338\r\n"), QStringLiteral("0.00000034223 %")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    void writesEveryFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("start");
        // clang-format off
        QTest::newRow("pdf") << "pdf" << QByteArray("%PDF-");
        QTest::newRow("xls") << "xls" << QByteArray::fromHex("D0CF11E0A1B11AE1");
        QTest::newRow("html") << "html" << QByteArray("<!DOCTYPE html>");
        QTest::newRow("txt") << "txt" << QByteArray("Powerball (69/5+26/1)\r\nAwards,Hits,Odds: 1 in,Percentage\r\n"
                                           // clang-format on
                                           "1st prize,5 + 1,\"292,201,338\",0.00000034223 %\r\n"
                                           "2nd prize,5 + 0,,\r\n");
        // clang-format off
        QTest::newRow("qrp") << "qrp" << QByteArray();
        // clang-format on
    }

    void writesEveryFormat()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, start);
        const QString out = m_dir.filePath(QStringLiteral("powerball.") + format);
        // --lang 3 produces the English headings expected in the txt row.
        QCOMPARE(runReportCommand({QStringLiteral("outro"), format, out, QStringLiteral("--database"), m_database,
                                   QStringLiteral("--game"), QStringLiteral("Powerball"), QStringLiteral("--lang"),
                                   QStringLiteral("3")}),
                 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith(start), bytes.left(300).constData());
        // The qrp row's empty prefix always matches, so that format is checked by loading it back
        // and finding the title on page 1.
        if (format == QLatin1String("qrp")) {
            PreparedReport report;
            QString error;
            QVERIFY2(report.load(out, &error), qPrintable(error));
            QVERIFY(report.pageContainsText(1, QStringLiteral("Powerball (69/5+26/1)")));
        }
    }

    void rejectsWhatItCannotPrint_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Status 2 marks a command line that cannot be used: outro needs --game, and --game is
        // refused with a built-in game. Status 1 marks a game name the database lacks.
        QTest::newRow("outro without --game") << QStringList{"outro", "txt", "x.txt"} << 2;
        QTest::newRow("--game with a built-in game") << QStringList{"loto", "txt", "x.txt", "--game", "Powerball"} << 2;
        QTest::newRow("unknown game") << QStringList{"outro", "txt", "x.txt", "--game", "Lotto 6/99"} << 1;
    }

    void rejectsWhatItCannotPrint()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        // The output name is moved into the temporary folder so the check that no file was left
        // behind looks in the right place.
        args << QStringLiteral("--database") << m_database;
        args[2] = m_dir.filePath(args[2]);
        QCOMPARE(runReportCommand(args), exitCode);
        QVERIFY(!QFile::exists(args[2]));
    }
};

QTEST_MAIN(TestOutroReport)
#include "tst_outroreport.moc"
