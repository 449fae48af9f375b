// The draw simulator: exact odds of the rules, fair draws (chi-square against the exact cell
// probabilities), repeatable runs on any number of threads, cancelling.
#include "core/sim/drawsimulator.h"

#include <QtTest>

#include <cmath>

using namespace sim;

namespace {

// Looks up built-in rules by name and stops the whole run with qFatal when there are none, instead
// of dereferencing an empty result.
DrawRules rulesOf(const char *game)
{
    const auto rules = builtInRules(QString::fromLatin1(game));
    if (!rules)
        qFatal("no rules for %s", game);
    return *rules;
}

// The upper 10^-6 point of chi-square with df degrees of freedom (Wilson-Hilferty).
double chiSquareLimit(int df)
{
    const double z = 4.753; // the standard normal's upper 10^-6 point
    // Wilson-Hilferty treats the cube root of chi-square over df as normal with mean 1 - a and
    // variance a; for df 10, a = 0.0222 and the limit is 10 * (0.9778 + 4.753 * 0.1491)^3, about
    // 48.
    const double a = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

} // namespace

class TestDrawSimulator : public QObject
{
    Q_OBJECT

private slots:
    // Counts are compared as decimal strings from toDecimal, so values wider than 64 bits compare
    // digit for digit; ncp is the number of possible tickets, and ncf holds one favourable count
    // per tier, in the order of rules.tiers.
    void rulesGiveTheExactOdds_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("ncp");
        QTest::addColumn<QStringList>("ncf");
        // Counted by hand from binomials, tier by tier, as the pages' step chains show them.
        // clang-format off
        QTest::newRow("euro") << "euro" << "139838160"
                              << QStringList{"1", "20", "45", "225", "4500", "9900", "10125", "141900", "198000",
                                             // clang-format on
                                             "445500", "744975", "2838000", "6385500"};
        // clang-format off
        QTest::newRow("loto") << "loto" << "24789492"
                              << QStringList{"1", "12", "2860", "122980", "1721720", "1906884"};
        QTest::newRow("dreams") << "dreams" << "19191900"
                                << QStringList{"1", "4", "1020", "42075", "598400", "3478200"};
        QTest::newRow("bola") << "bola" << "4782969" << QStringList{"1", "28", "364", "2912"};
        // clang-format on
        // A pool wider than one 64-bit word: Powerball's nine published tiers.
        // clang-format off
        QTest::newRow("powerball") << "powerball" << "292201338"
                                   << QStringList{"1", "25", "320", "8000", "20160", "504000", "416640", "3176880",
                                                  // clang-format on
                                                  "7624512"};
    }

    void rulesGiveTheExactOdds()
    {
        QFETCH(QString, game);
        QFETCH(QString, ncp);
        QFETCH(QStringList, ncf);
        const DrawRules rules = *builtInRules(game);
        // problem() is empty for sound rules and otherwise holds the message shown on failure.
        QVERIFY2(rules.problem().isEmpty(), qPrintable(rules.problem()));
        QCOMPARE(toDecimal(rules.possibleCases()), ncp);
        QStringList counted;
        for (const Tier &tier : rules.tiers)
            counted << toDecimal(rules.favourableCases(tier));
        QCOMPARE(counted, ncf);
    }

    // Over the whole main by second grid of every built-in game, the cell probabilities must sum
    // to 1 within 1e-12.
    void cellProbabilitiesAddUpToOne()
    {
        for (const QString &game : builtInGames()) {
            const DrawRules rules = *builtInRules(game);
            double total = 0;
            for (int main = 0; main < rules.mainCells(); ++main) {
                for (int second = 0; second < rules.secondCells(); ++second)
                    total += rules.cellProbability(main, second);
            }
            QVERIFY2(std::abs(total - 1.0) < 1e-12, qPrintable(game));
        }
    }

    void drawsFollowTheExactProbabilities_data()
    {
        QTest::addColumn<QString>("game");
        for (const QString &game : builtInGames())
            QTest::newRow(qPrintable(game)) << game;
    }

    // Every (main, second) cell with at least five expected tickets is a class of its own, the rare
    // ones pool together; a fair draw passes at the 10^-6 level, a draw off by a fraction of a
    // percent in any common cell does not.
    void drawsFollowTheExactProbabilities()
    {
        QFETCH(QString, game);
        const DrawRules rules = *builtInRules(game);
        // Four million tickets give the common cells expected counts far above five; run takes the
        // ticket count, a seed and a thread count.
        const std::uint64_t tickets = 4000000;
        const SimulationResult result = DrawSimulator(rules).run(tickets, 20261213, 2);
        QCOMPARE(result.tickets, tickets);
        QVERIFY(!result.cancelled);

        double chi = 0;
        int classes = 0;
        double pooledExpected = 0;
        double pooledObserved = 0;
        for (int main = 0; main < rules.mainCells(); ++main) {
            for (int second = 0; second < rules.secondCells(); ++second) {
                const double expected = double(tickets) * rules.cellProbability(main, second);
                // Cells are stored row by row: cell (main, second) sits at main * secondCells +
                // second.
                const double observed = double(result.cells[std::size_t(main * rules.secondCells() + second)]);
                // Below five expected tickets the chi-square approximation is poor, so those cells
                // are summed into one pooled class instead.
                if (expected >= 5) {
                    chi += (observed - expected) * (observed - expected) / expected;
                    ++classes;
                } else {
                    pooledExpected += expected;
                    pooledObserved += observed;
                }
            }
        }
        if (pooledExpected > 0) {
            chi += (pooledObserved - pooledExpected) * (pooledObserved - pooledExpected) / pooledExpected;
            ++classes;
        }
        // Degrees of freedom are classes minus one, because all cells together always add up to
        // the ticket count.
        QVERIFY(classes >= 4);
        QVERIFY2(chi < chiSquareLimit(classes - 1),
                 qPrintable(QStringLiteral("chi-square %1 over %2 classes").arg(chi).arg(classes)));
    }

    void tierCountsAreSumsOfTheirCells()
    {
        const DrawRules rules = rulesOf("loto");
        // Cells must sum to the tickets, and the last tier's winners must equal column 1 of the
        // second dimension summed over every main count.
        const SimulationResult result = DrawSimulator(rules).run(300000, 7, 1);
        std::uint64_t all = 0;
        for (std::uint64_t cell : result.cells)
            all += cell;
        QCOMPARE(all, result.tickets);
        // The lucky-number tier takes a 13th of the tickets whatever their main numbers; the
        // two-number tier overlaps it.
        std::uint64_t lucky = 0;
        for (int main = 0; main < rules.mainCells(); ++main)
            lucky += result.cells[std::size_t(main * rules.secondCells() + 1)];
        QCOMPARE(result.winners.back(), lucky);
    }

    void sameSeedSameCountsOnAnyThreads()
    {
        const DrawRules rules = rulesOf("euro");
        // Three whole blocks plus 123 tickets, so a short last block is in play; 2, 3 and 8
        // threads must reproduce the one-thread counts exactly, so the way blocks are shared
        // between threads never changes the result.
        const std::uint64_t tickets = 3 * DrawSimulator::kBlockTickets + 123;
        const SimulationResult one = DrawSimulator(rules).run(tickets, 42, 1);
        for (int threads : {2, 3, 8}) {
            const SimulationResult many = DrawSimulator(rules).run(tickets, 42, threads);
            QCOMPARE(many.tickets, tickets);
            QCOMPARE(many.cells, one.cells);
        }
        // A different seed must change the counts, which shows the seed reaches the draws.
        QVERIFY(DrawSimulator(rules).run(tickets, 43, 2).cells != one.cells);
    }

    void cancellingStopsAtABlock()
    {
        const DrawRules rules = rulesOf("bola");
        std::atomic<bool> cancel{true};
        // With cancel already set before the run, no block is drawn and no ticket is counted.
        const SimulationResult none = DrawSimulator(rules).run(10000000, 1, 2, &cancel);
        QCOMPARE(none.tickets, std::uint64_t(0));
        QVERIFY(none.cancelled);

        cancel = false;
        // One thread and a callback that sets cancel at its first call: the run stops after
        // exactly one block.
        const SimulationResult some = DrawSimulator(rules).run(100 * DrawSimulator::kBlockTickets, 1, 1, &cancel,
                                                               [&](std::uint64_t) { cancel = true; });
        QCOMPARE(some.tickets, DrawSimulator::kBlockTickets);
        QVERIFY(some.cancelled);
    }

    void reportGivesExpectedAndObservedOdds()
    {
        const DrawRules rules = rulesOf("dreams");
        SimulationResult result;
        result.tickets = 19191900;
        result.winners = {2, 0, 1020, 40000, 600000, 3000000};
        // dreams has 19191900 possible tickets, so with that many tickets the first tier's single
        // favourable case expects 1.0 winner, and 2 winners give one in 9595950. No winners leave
        // observedOneIn empty. The last tier is 19191900 / 3478200 = 5.52 exact and 19191900 /
        // 3000000 = 6.40 observed, shown with two decimals.
        const auto rows = DrawSimulator(rules).report(result);
        QCOMPARE(rows.size(), std::size_t(6));
        QCOMPARE(rows[0].exactOneIn, QStringLiteral("19191900"));
        QCOMPARE(rows[0].expected, 1.0);
        QCOMPARE(rows[0].observedOneIn, QStringLiteral("9595950"));
        QCOMPARE(rows[1].observedOneIn, QString());
        QCOMPARE(rows[5].exactOneIn, QStringLiteral("5.52"));
        QCOMPARE(rows[5].observedOneIn, QStringLiteral("6.40"));
    }

    void badRulesAreRefused_data()
    {
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("secondPool");
        QTest::addColumn<int>("secondDrawn");
        QTest::addColumn<int>("tierMain");
        QTest::addColumn<bool>("sound");
        // Each row pairs a tier of tierMain main matches with any second match; sound rows need
        // drawn within pool, a non-empty pool, secondDrawn within secondPool and tierMain within
        // drawn, and a pool of 129 is refused.
        QTest::newRow("euromillions") << 50 << 5 << 12 << 2 << 5 << true;
        QTest::newRow("all numbers drawn") << 7 << 7 << 0 << 0 << 7 << true;
        QTest::newRow("drawn more than pool") << 5 << 6 << 0 << 0 << 5 << false;
        QTest::newRow("empty pool") << 0 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("pool too large") << 129 << 5 << 0 << 0 << 5 << false;
        QTest::newRow("second drawn more") << 50 << 5 << 2 << 3 << 5 << false;
        QTest::newRow("more matches than drawn") << 50 << 5 << 0 << 0 << 6 << false;
    }

    void badRulesAreRefused()
    {
        QFETCH(int, pool);
        QFETCH(int, drawn);
        QFETCH(int, secondPool);
        QFETCH(int, secondDrawn);
        QFETCH(int, tierMain);
        QFETCH(bool, sound);
        DrawRules rules;
        rules.mainPool = pool;
        rules.mainDrawn = drawn;
        rules.secondPool = secondPool;
        rules.secondDrawn = secondDrawn;
        // The single tier asks for tierMain main matches and accepts any count of second matches.
        rules.tiers.push_back({QStringLiteral("t"), tierMain, kAnyMatches});
        QCOMPARE(rules.problem().isEmpty(), sound);
    }

    void drawingEveryNumberAlwaysMatches()
    {
        DrawRules rules;
        rules.mainPool = 7;
        rules.mainDrawn = 7;
        rules.tiers.push_back({QStringLiteral("7"), 7, kAnyMatches});
        // All seven numbers are drawn from a pool of seven, so every one of the 5000 tickets
        // matches seven and wins the first tier.
        const SimulationResult result = DrawSimulator(rules).run(5000, 3, 1);
        QCOMPARE(result.winners.front(), std::uint64_t(5000));
    }
};

QTEST_GUILESS_MAIN(TestDrawSimulator)
#include "tst_drawsimulator.moc"
