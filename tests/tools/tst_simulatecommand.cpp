// aleatorium-data simulate: the table in three formats, the same counts for the same seed on any
// number of threads, and a one-line message with exit status 2 for wrong arguments.
#include <QtTest>

#include "common/datatool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

using Run = ToolRun;

// Prepends the subcommand name and runs the data tool. The ToolRun it returns holds output and
// errors as bytes, which is why the tests split and parse QByteArray.
Run simulate(const QStringList &arguments)
{
    return runDataTool(QStringList{QStringLiteral("simulate")} + arguments);
}

} // namespace

class TestSimulateCommand : public QObject
{
    Q_OBJECT

private slots:
    void csvHasEveryTierAndRepeatsOnAnyThreads()
    {
        // 1e6 is read as the same count as the 1000000 used below, so the seed 7 runs are
        // comparable. A header plus 13 tier rows make 14 lines, with the top tier first carrying
        // its exact one-in count.
        const Run one = simulate({"euro", "--tickets", "1e6", "--seed", "7", "--threads", "1", "--format", "csv"});
        QCOMPARE(one.exitCode, 0);
        const QList<QByteArray> lines = one.output.trimmed().split('\n');
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.first(), QByteArray("tier,observed,expected,one_in_exact,one_in_observed"));
        QVERIFY(lines.at(1).startsWith("\"5N + 2E\","));
        QVERIFY(lines.at(1).contains(",139838160,"));
        // Progress and the rate go to standard error, never into the table.
        QVERIFY(one.errors.contains("tickets a second"));

        // Splitting the same tickets over 3 threads must give the same table as 1 thread for seed
        // 7, while seed 8 must differ. The counts therefore depend on the seed and not on the
        // thread split.
        const Run three =
            simulate({"euro", "--tickets", "1000000", "--seed", "7", "--threads", "3", "--format", "csv"});
        QCOMPARE(three.output, one.output);
        const Run other = simulate({"euro", "--tickets", "1000000", "--seed", "8", "--format", "csv"});
        QVERIFY(other.output != one.output);
    }

    void jsonCarriesCountsAsStrings()
    {
        const Run run = simulate({"dreams", "--tickets", "50000", "--seed", "1", "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject root = QJsonDocument::fromJson(run.output).object();
        QCOMPARE(root.value(QStringLiteral("tickets")).toString(), QStringLiteral("50000"));
        QCOMPARE(root.value(QStringLiteral("seed")).toString(), QStringLiteral("1"));
        const QJsonArray tiers = root.value(QStringLiteral("tiers")).toArray();
        QCOMPARE(tiers.size(), 6);
        // Tier 6 of dreams reports the same exact 5.52 as the odds command's last EuroDreams tier,
        // and observed counts are strings like every other value.
        QCOMPARE(tiers.at(5).toObject().value(QStringLiteral("one_in_exact")).toString(), QStringLiteral("5.52"));
        QVERIFY(tiers.at(5).toObject().value(QStringLiteral("observed")).isString());
    }

    void textNamesTheGameAndSeed()
    {
        const Run run = simulate({"bola", "--tickets", "2000", "--seed", "99"});
        QCOMPARE(run.exitCode, 0);
        // Text output opens with the game name, ticket count and seed, and 4782969 must appear
        // somewhere in the table.
        QVERIFY(run.output.startsWith("Totobola: 2000 tickets, seed 99"));
        QVERIFY(run.output.contains("4782969"));
    }

    void wrongArgumentsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no game") << QStringList{"--tickets", "1000"};
        QTest::newRow("unknown game") << QStringList{"keno", "--tickets", "1000"};
        QTest::newRow("no tickets") << QStringList{"euro"};
        // 999 and 1000000001 are both refused, as are a missing count, a non-number, a negative
        // seed and an unknown format or option.
        QTest::newRow("too few tickets") << QStringList{"euro", "--tickets", "999"};
        QTest::newRow("too many tickets") << QStringList{"euro", "--tickets", "1000000001"};
        QTest::newRow("tickets not a number") << QStringList{"euro", "--tickets", "many"};
        QTest::newRow("negative seed") << QStringList{"euro", "--tickets", "1000", "--seed", "-1"};
        QTest::newRow("unknown format") << QStringList{"euro", "--tickets", "1000", "--format", "xml"};
        QTest::newRow("unknown option") << QStringList{"euro", "--tickets", "1000", "--fast"};
    }

    void wrongArgumentsExitWithTwo()
    {
        QFETCH(QStringList, arguments);
        const Run run = simulate(arguments);
        // Each refusal must exit 2, write nothing to standard output and write exactly one line to
        // standard error.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.output.isEmpty());
        QCOMPARE(run.errors.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestSimulateCommand)
#include "tst_simulatecommand.moc"
