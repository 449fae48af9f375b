/*
 * Drives the odds subcommand in-process through runOddsCommand, catching its output and errors in
 * strings. It also runs it once through the installed aleatorium-data binary, so both paths must
 * print the same bytes. Games come as presets such as powerball, eurodreams and totoloto, or as
 * pool descriptions such as 10/2+3/1. --tiers chooses or replaces the rows, and --format selects
 * csv, json or the default text table. Success means exit 0 and an exact table; every rejected
 * input must give exit 2, empty output and one prefixed line on standard error.
 */
#include <QtTest>

#include "tools/oddscommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Everything one in-process call leaves behind: the status it returned and the full text of both
// streams.
struct Run
{
    int exitCode = -1;
    QString output;
    QString errors;
};

// Points two QTextStreams at the Run's strings so the command writes into memory. The flushes
// matter because QTextStream buffers, so unflushed text could still be missing when the test reads
// the strings.
Run odds(const QStringList &args)
{
    Run run;
    QTextStream out(&run.output);
    QTextStream err(&run.errors);
    run.exitCode = runOddsCommand(args, out, err);
    out.flush();
    err.flush();
    return run;
}

// Powerball's published table: ncf of each tier out of C(69,5) x 26 = 292 201 338 tickets.
const char kPowerballCsv[] = "matches,ncf,ncp,odds,percent\n"
                             "5+1,1,292201338,292201338,0.00000034223\n"
                             "5+0,25,292201338,11688053,0.00000855574\n"
                             "4+1,320,292201338,913129,0.00010951353\n"
                             "4+0,8000,292201338,36525,0.00273783825\n"
                             "3+1,20160,292201338,14494,0.00689935239\n"
                             "3+0,504000,292201338,579,0.17248380978\n"
                             "2+1,416640,292201338,701,0.14258661608\n"
                             "1+1,3176880,292201338,91,1.08722294762\n"
                             "0+1,7624512,292201338,38,2.60933507430\n";

} // namespace

class TestOddsCommand : public QObject
{
    Q_OBJECT

private slots:
    // In the expected table the odds column is ncp / ncf cut to a whole number: 292201338 / 25 =
    // 11688053.52 prints 11688053, and 292201338 / 504000 = 579.77 prints 579. Percent is ncf /
    // ncp x 100 with eleven decimals.
    void printsThePowerballTiersAsCsv()
    {
        const Run run = odds({QStringLiteral("powerball"), QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QString::fromLatin1(kPowerballCsv));
        QVERIFY(run.errors.isEmpty());
    }

    // The installed tool answers the same, through its own main.
    void theToolPrintsTheSameTable()
    {
        // ALEATORIUM_BIN_DIR is pasted onto the literal at compile time. Comparing raw bytes with
        // the in-process CSV also checks that the tool's main writes plain newlines and nothing
        // extra to standard output. The 60 second wait bounds a process that hangs.
        QProcess tool;
        tool.start(
            QStringLiteral(ALEATORIUM_BIN_DIR "/aleatorium-data"),
            {QStringLiteral("odds"), QStringLiteral("powerball"), QStringLiteral("--format"), QStringLiteral("csv")});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(tool.readAllStandardOutput(), QByteArray(kPowerballCsv));
    }

    void jsonCarriesEveryValueAsAString()
    {
        const Run run = odds({QStringLiteral("eurodreams"), QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject game = QJsonDocument::fromJson(run.output.toUtf8()).object();
        QCOMPARE(game.value(u"game").toString(), QStringLiteral("EuroDreams"));
        QCOMPARE(game.value(u"pools").toString(), QStringLiteral("40/6+5/1"));
        const QJsonArray tiers = game.value(u"tiers").toArray();
        QCOMPARE(tiers.size(), 6);
        // EuroDreams is 40/6+5/1, so ncp is C(40,6) x 5 = 3838380 x 5 = 19191900. The last tier,
        // 2+any, is C(6,2) x C(34,4) = 15 x 46376 = 695640 main draws times all 5 second numbers,
        // giving 3478200. Then 19191900 / 3478200 = 5.518 shows as 5.52, and 3478200 / 19191900 x
        // 100 shows as 18.12327075485.
        const QJsonObject last = tiers.last().toObject();
        QCOMPARE(last.value(u"matches").toString(), QStringLiteral("2+any"));
        QCOMPARE(last.value(u"ncf").toString(), QStringLiteral("3478200"));
        QCOMPARE(last.value(u"ncp").toString(), QStringLiteral("19191900"));
        QCOMPARE(last.value(u"odds").toString(), QStringLiteral("5.52"));
        QCOMPARE(last.value(u"percent").toString(), QStringLiteral("18.12327075485"));
        // Every field of every tier, labels and numbers alike, must be a JSON string, so counts
        // and fixed decimals reach the reader exactly as formatted.
        for (const QJsonValue &tier : tiers) {
            for (const QJsonValue &value : tier.toObject())
                QVERIFY(value.isString());
        }
    }

    void describedGames_data()
    {
        QTest::addColumn<QStringList>("args");
        // In 10/2+3/1 there are C(10,2) x 3 = 135 draws. Without --tiers every main/second pair is
        // listed from most to fewest matches; for example, 1+1 is C(2,1) x C(8,1) = 16 times 1. In
        // these rows ratios under 10 keep two decimals (135 / 16 = 8.4375 gives 8.44), while
        // larger ones are cut (135 / 2 = 67.5 gives 67). 35/7 with --tiers 7,3 lists only those
        // rows, in the order asked; tier 3 is C(7,3) x C(28,4) = 716625 of C(35,7) = 6724520.
        QTest::addColumn<QString>("output");
        // clang-format off
        QTest::newRow("every pair, best first")
            << QStringList{"10/2+3/1", "--format", "csv"}
            << "matches,ncf,ncp,odds,percent\n"
                                                   // clang-format on
                                                   "2+1,1,135,135,0.74074074074\n"
                                                   "2+0,2,135,67,1.48148148148\n"
                                                   "1+1,16,135,8.44,11.85185185185\n"
                                                   "1+0,32,135,4.22,23.70370370370\n"
                                                   "0+1,28,135,4.82,20.74074074074\n"
                                                   "0+0,56,135,2.41,41.48148148148\n";
        // clang-format off
        QTest::newRow("one pool, chosen tiers")
            << QStringList{"35/7", "--tiers", "7,3", "--format", "csv"}
            << "matches,ncf,ncp,odds,percent\n"
                                                   // clang-format on
                                                   "7,1,6724520,6724520,0.00001487095\n"
                                                   "3,716625,6724520,9.38,10.65689446979\n";
        // clang-format off
        QTest::newRow("preset with its own tiers replaced")
            << QStringList{"totoloto", "--tiers", "any+1,5+any"}
            << "Totoloto (49/5+13/1)\n"
                                                               // clang-format on
                                                               "Matches      ncf       ncp     1 in       Percentage\n"
                                                               "any+1    1906884  24789492       13  7.69230769231 %\n"
                                                               "5+any         13  24789492  1906884  0.00005244157 %\n";
        // clang-format off
        QTest::newRow("k = N") << QStringList{"6/6", "--format", "csv"}
                               << "matches,ncf,ncp,odds,percent\n6,1,1,1,100.00000000000\n";
        // clang-format on
    }

    // Output must equal the row character for character. In the totoloto text row, --tiers
    // replaces the preset's own rows. There any+1 is every one of the C(49,5) = 1906884 main draws
    // paired with the single second number, out of 1906884 x 13 = 24789492 draws.
    void describedGames()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        const Run run = odds(args);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, output);
    }

    // Each row pairs bad arguments with a fragment of the expected message. The fragment is
    // matched with contains, so the wording around it may vary.
    void rejectsBadInputOnOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("no game") << QStringList{} << "odds needs a game";
        QTest::newRow("unknown preset") << QStringList{"lotto"} << "unknown game 'lotto'";
        QTest::newRow("half a pool") << QStringList{"69/5+26"} << "'69/5+26' is not a game";
        // k > N and m > M test each pool on its own. 0/0 is caught by the zero check, not the k >
        // N check, and 150/5+10/1 is well formed but above the calculator's limit.
        QTest::newRow("k > N") << QStringList{"5/6"} << "The main pool draws 6 numbers but holds only 5.";
        QTest::newRow("m > M") << QStringList{"49/5+1/2"} << "The second pool draws 2 numbers but holds only 1.";
        QTest::newRow("zero pool") << QStringList{"0/0"} << "The main pool must hold at least one number, not 0.";
        QTest::newRow("beyond the calculator") << QStringList{"150/5+10/1"} << "calculator goes up to 100 !";
        // Tiers in messages are counted from 1, so the second entry of 5+1,6+0 is Tier 2. A
        // repeated 5+1 is reported against its first occurrence.
        QTest::newRow("tier beyond drawn") << QStringList{"powerball", "--tiers", "5+1,6+0"}
                                           << "Tier 2 asks for 6 matches in the main pool";
        QTest::newRow("duplicate tier") << QStringList{"powerball", "--tiers", "5+1,5+1"}
                                        << "Tier 2 is the same as tier 1.";
        QTest::newRow("malformed tier") << QStringList{"powerball", "--tiers", "5+x"} << "'5+x' is not a tier";
        QTest::newRow("unknown format") << QStringList{"powerball", "--format", "xml"} << "unknown format 'xml'";
        QTest::newRow("missing value") << QStringList{"powerball", "--tiers"} << "--tiers needs a value.";
        QTest::newRow("unknown option") << QStringList{"powerball", "--lang", "3"} << "unknown option --lang";
        QTest::newRow("two games") << QStringList{"powerball", "uklotto"} << "one game only";
        // clang-format on
    }

    // Besides containing the fragment, the error must carry the command prefix and be a single
    // line ending in a newline. Standard output must stay empty.
    void rejectsBadInputOnOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run run = odds(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.output.isEmpty());
        QVERIFY2(run.errors.startsWith(QStringLiteral("aleatorium-data odds: ")), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QCOMPARE(run.errors.count(u'\n'), 1);
        QVERIFY(run.errors.endsWith(u'\n'));
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, since nothing here draws a window.
QTEST_GUILESS_MAIN(TestOddsCommand)
#include "tst_oddscommand.moc"
