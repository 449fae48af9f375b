#include <QtTest>

#include "core/chains/chaingenerator.h"
#include "core/chains/gamechains.h"

namespace {

const QLocale kComma(QLocale::German, QLocale::Germany);

// Counted here on machine integers, apart from the generator's own arithmetic.
quint64 choose(int n, int r)
{
    if (r < 0 || r > n)
        return 0;
    quint64 value = 1;
    for (int i = 1; i <= r; ++i)
        value = value * quint64(n - r + i) / quint64(i);
    return value;
}

quint64 poolCount(const Pool &pool, int matches)
{
    if (matches == Tier::kAny)
        return choose(pool.size, pool.drawn);
    return choose(pool.drawn, matches) * choose(pool.size - pool.drawn, pool.drawn - matches);
}

// 100 * ncf / ncp with 11 decimals rounded half up, then " %", as the pages store it.
QString percentText(quint64 ncf, quint64 ncp, QChar decimalPoint)
{
    const unsigned __int128 scaled = static_cast<unsigned __int128>(ncf) * 100u * 100000000000ull * 2u + ncp;
    const unsigned __int128 rounded = scaled / (static_cast<unsigned __int128>(ncp) * 2u);
    const quint64 whole = quint64(rounded / 100000000000ull);
    // Adding ncp and then dividing by 2·ncp rounds ncf·10^13/ncp half up, in 128 bits so the
    // product cannot overflow. With ncf=1 and ncp=13, 10^13/13 = 769230769230.77 rounds to
    // 769230769231, which prints as 7,69230769231 %.
    const quint64 fraction = quint64(rounded % 100000000000ull);
    return QString::number(whole) + decimalPoint + QStringLiteral("%1").arg(fraction, 11, 10, QLatin1Char('0'))
           + QStringLiteral(" %");
}

GameDescription preset(const char *name)
{
    const GamePreset *found = findPreset(QString::fromLatin1(name));
    // An unknown preset name gives a default GameDescription rather than a null.
    return found ? found->description : GameDescription();
}

GeneratedGame generated(const GameDescription &description)
{
    std::optional<GeneratedGame> game = generateGame(description);
    if (!game)
        qFatal("the description does not generate");
    return std::move(*game);
}

} // namespace

Q_DECLARE_METATYPE(GameDescription)

class TestChainGenerator : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheBuiltInTables_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("builtIn");
        QTest::newRow("Totoloto") << QStringLiteral("totoloto") << 0;
        QTest::newRow("EuroMillions") << QStringLiteral("euromillions") << 1;
        QTest::newRow("Eurodreams") << QStringLiteral("eurodreams") << 2;
    }

    // Both sets of chains are pressed step by step; ncf and the odds agree tier by tier.
    void matchesTheBuiltInTables()
    {
        QFETCH(QString, game);
        QFETCH(int, builtIn);
        const std::span<const PrizeStepChain> tables[] = {totolotoChains(), euromillionsChains(), eurodreamsChains()};
        const std::span<const PrizeStepChain> expected = tables[builtIn];
        const GeneratedGame generatedGame = generated(findPreset(game)->description);
        // builtIn indexes this array, so data rows 0, 1 and 2 must keep the order Totoloto,
        // EuroMillions, Eurodreams.
        const std::span<const PrizeStepChain> chains = generatedGame.chains();
        QCOMPARE(chains.size(), expected.size());
        for (size_t t = 0; t < chains.size(); ++t) {
            const ChainOutcome mine = runChain(chains[t], kComma);
            // Each tier runs as many steps as it has chains; a size mismatch stops the comparison
            // before any chain is run.
            const ChainOutcome theirs = runChain(expected[t], kComma);
            const QByteArray where = QByteArray("tier ") + QByteArray::number(qulonglong(t + 1));
            QVERIFY2(mine.stored && theirs.stored, where);
            QVERIFY2(mine.odds == theirs.odds, where + ": " + mine.odds.toUtf8() + " against " + theirs.odds.toUtf8());
            if (!theirs.ncf.isEmpty())
                QVERIFY2(mine.ncf == theirs.ncf, where + ": " + mine.ncf.toUtf8() + " against " + theirs.ncf.toUtf8());
            // Products and floating odds store the true percentage on both sides.
            const OddsForm form = expected[t].steps.back().odds;
            if (form == OddsForm::Product || form == OddsForm::FloatQuotient)
                QCOMPARE(mine.percent, theirs.percent);
        }
    }

    void presetsEqualIndependentCounts_data()
    {
        QTest::addColumn<GameDescription>("description");
        for (const GamePreset &p : gamePresets())
            QTest::newRow(p.shortName) << p.description;
    }

    void presetsEqualIndependentCounts()
    {
        QFETCH(GameDescription, description);
        const GeneratedGame game = generated(description);
        const quint64 ncp = poolCount(description.main, Tier::kAny)
                            * (description.second ? poolCount(*description.second, Tier::kAny) : 1);
        QCOMPARE(possibleCases(description).toString(), QString::number(ncp));
        // ncp is the product of the full counts of both pools, and a game with no second pool
        // multiplies by 1.
        QCOMPARE(game.chains().size(), size_t(description.tiers.size()));
        for (qsizetype i = 0; i < description.tiers.size(); ++i) {
            const Tier tier = description.tiers.at(i);
            const PrizeStepChain &chain = game.chains()[size_t(i)];
            QVERIFY2(stepchain::check(chain).isEmpty(), qPrintable(stepchain::check(chain).join(u'\n')));
            QCOMPARE(chain.resultsRow, int(i) + 1);
            const quint64 ncf = poolCount(description.main, tier.main)
                                * (description.second ? poolCount(*description.second, tier.second) : 1);
            QCOMPARE(favourableCases(description, tier).toString(), QString::number(ncf));
            const ChainOutcome outcome = runChain(chain, kComma);
            QVERIFY(outcome.stored);
            QCOMPARE(outcome.ncf.isEmpty() ? QStringLiteral("1") : outcome.ncf, QString::number(ncf));
            QString odds = outcome.odds;
            if (ncp / ncf >= quint64(kDecimalOddsBelow))
                QCOMPARE(odds.remove(u'.'), QString::number(ncp / ncf));
            else
                QCOMPARE(odds, kComma.toString(double(ncp) / double(ncf), 'f', 2));
            QCOMPARE(outcome.percent, percentText(ncf, ncp, u','));
        }
    }

    // Powerball 3+0: C(5,3) C(64,2) C(25,1), the factorial 2! computed once and read twice.
    void buildsTheStepKindsOfTheBuiltInGames()
    {
        GameDescription d = preset("powerball");
        d.tiers = {{3, 0}};
        const GeneratedGame game = generated(d);
        const std::span<const CalcStep> steps = game.chains().front().steps;
        QStringList captions;
        QString markers;
        for (const CalcStep &s : steps) {
            captions << QString::fromUtf8(s.caption);
            markers += s.marker == Marker::None ? QChar(u'.') : stepchain::markerText(s.marker).at(1);
        }
        QCOMPARE(captions,
                 (QStringList{"5 !", "3 !", "2 !", "3 ! * 2 !", "5 ! / (3 ! * 2 !)", "64 !", "62 !", "2 ! * 62 !",
                              "64 ! / (2 ! * 62 !)", "25 !", "24 !", "25 ! / 24 !", "A * B", "A * B * C", "1 em"}));
        QCOMPARE(markers, QStringLiteral("....A...B..C..."));
        QCOMPARE(steps[7].a.value, 3); // 2! again
        QVERIFY(steps[13].ncf);
        // Markers A, B and C sit on the three binomial quotients at steps 4, 8 and 11, in the same
        // places as their captions above.
        QCOMPARE(steps.back().kind, StepKind::OddsStep);
        QCOMPARE(QString::fromLatin1(steps.back().captionKey), QStringLiteral("OddsCaption"));
        QCOMPARE(QString::fromLatin1(game.chains().front().tabCaption), QStringLiteral("3 + 0"));
        const ChainOutcome outcome = runChain(game.chains().front(), kComma);
        QCOMPARE(outcome.ncf, QString::number(10 * 2016 * 25));
    }

    // EuroMillions 4+1 combines four binomials: (D) is the only marker the built-in tables never use.
    void combinesFourBinomials()
    {
        GameDescription d = preset("euromillions");
        d.tiers = {{4, 1}};
        const GeneratedGame game = generated(d);
        int markers = 0;
        for (const CalcStep &s : game.chains().front().steps)
            markers += s.marker != Marker::None;
        QCOMPARE(markers, 4);
        QCOMPARE(runChain(game.chains().front(), kComma).ncf, QStringLiteral("4500"));
    }

    void edgeCases_data()
    {
        QTest::addColumn<GameDescription>("description");
        QTest::addColumn<QStringList>("odds");
        QTest::addColumn<QStringList>("percent");

        // 7 of 35, no second pool, every tier: C(35,7) = 6 724 520.
        GameDescription ownGame{QStringLiteral("35/7"), {35, 7}, std::nullopt, {}};
        ownGame.tiers = everyTier(ownGame.main, ownGame.second);
        QStringList odds;
        QStringList percent;
        for (const Tier &tier : std::as_const(ownGame.tiers)) {
            const quint64 ncf = poolCount(ownGame.main, tier.main);
            odds << (6724520 / ncf >= 10 ? kComma.toString(qulonglong(6724520 / ncf))
                                         : kComma.toString(6724520.0 / double(ncf), 'f', 2));
            percent << percentText(ncf, 6724520, u',');
        }
        QTest::newRow("no second pool, every tier") << ownGame << odds << percent;
        QTest::newRow("k = N: every ticket wins")
            << GameDescription{QStringLiteral("6/6"), {6, 6}, std::nullopt, {{6, Tier::kAny}}} << QStringList{"1"}
            << QStringList{"100,00000000000 %"};
        // C(6,6)=1 of C(6,6)=1 draws, so the odds are 1 and the percentage is exactly 100 with
        // eleven zero decimals.
        QTest::newRow("single tier, second pool only")
            << GameDescription{QStringLiteral("any+1"), {49, 5}, Pool{13, 1}, {{Tier::kAny, 1}}} << QStringList{"13"}
            << QStringList{"7,69230769231 %"};
        // The main pool is unconstrained, so only the second pool counts: 1 of its 13 numbers,
        // which is odds 13 and 1/13 = 7,69230769231 %.
        QTest::newRow("second pool drawn whole")
            << GameDescription{QStringLiteral("10/2+3/3"), {10, 2}, Pool{3, 3}, {{2, 3}, {1, Tier::kAny}}}
            << QStringList{"45", "2,81"} << QStringList{"2,22222222222 %", "35,55555555556 %"};
    }

    void edgeCases()
    {
        QFETCH(GameDescription, description);
        QFETCH(QStringList, odds);
        QFETCH(QStringList, percent);
        // Moved once more: the chains point into storage the object owns.
        GeneratedGame first = generated(description);
        const GeneratedGame game = std::move(first);
        QStringList gotOdds;
        QStringList gotPercent;
        for (const PrizeStepChain &chain : game.chains()) {
            QVERIFY(stepchain::check(chain).isEmpty());
            const ChainOutcome outcome = runChain(chain, kComma);
            gotOdds << outcome.odds;
            gotPercent << outcome.percent;
        }
        QCOMPARE(gotOdds, odds);
        QCOMPARE(gotPercent, percent);
    }

    void rejectsBadDescriptions_data()
    {
        using Kind = DescriptionFault::Kind;
        QTest::addColumn<GameDescription>("description");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QList<Tier> five{{5, 1}};
        // clang-format off
        QTest::newRow("k > N") << GameDescription{{}, {4, 5}, Pool{13, 1}, five} << int(Kind::DrawnExceeds)
                               << "The main pool draws 5 numbers but holds only 4.";
        QTest::newRow("m > M") << GameDescription{{}, {49, 5}, Pool{1, 2}, five} << int(Kind::DrawnExceeds)
                               << "The second pool draws 2 numbers but holds only 1.";
        QTest::newRow("empty pool") << GameDescription{{}, {0, 5}, Pool{13, 1}, five} << int(Kind::PoolSize)
                                    << "The main pool must hold at least one number, not 0.";
        QTest::newRow("negative drawn") << GameDescription{{}, {49, 5}, Pool{13, -1}, five} << int(Kind::DrawnCount)
                                        << "The second pool must draw at least one number, not -1.";
        QTest::newRow("pool beyond 100 !") << GameDescription{{}, {101, 5}, std::nullopt, {{5, Tier::kAny}}}
                                           << int(Kind::PoolTooLarge)
                                           << "The main pool holds 101 numbers: its first step would compute 101 !,"
               // clang-format on
               " and the calculator goes up to 100 !.";
        // clang-format off
        QTest::newRow("no tiers") << GameDescription{{}, {49, 5}, std::nullopt, {}} << int(Kind::NoTiers)
                                  << "The game has no prize tier.";
        QTest::newRow("more matches than drawn") << GameDescription{{}, {49, 5}, Pool{13, 1}, {{5, 1}, {6, 0}}}
                                                 << int(Kind::TierExceeds)
                                                 << "Tier 2 asks for 6 matches in the main pool, which draws only 5.";
        QTest::newRow("second matches beyond m") << GameDescription{{}, {49, 5}, Pool{13, 1}, {{5, 2}}}
                                                 << int(Kind::TierExceeds)
                                                 << "Tier 1 asks for 2 matches in the second pool, which draws only 1.";
        QTest::newRow("misses cannot be drawn") << GameDescription{{}, {10, 7}, std::nullopt, {{7, -1}, {2, -1}}}
                                                << int(Kind::TierImpossible)
                                                << "Tier 2 cannot happen: with 2 matches in the main pool the other "
               // clang-format on
               "numbers picked outnumber the 3 numbers not drawn.";
        // clang-format off
        QTest::newRow("duplicate tier") << GameDescription{{}, {49, 5}, Pool{13, 1}, {{5, 1}, {4, 0}, {5, 1}}}
                                        << int(Kind::TierDuplicate) << "Tier 3 is the same as tier 1.";
        QTest::newRow("second matches without a second pool")
            << GameDescription{{}, {49, 6}, std::nullopt, {{6, 0}}} << int(Kind::TierNoSecond)
            << "Tier 1 counts second-pool matches, but the game has no second pool.";
        QTest::newRow("any and any") << GameDescription{{}, {49, 5}, Pool{13, 1}, {{Tier::kAny, Tier::kAny}}}
                                     << int(Kind::TierEmpty) << "Tier 1 asks for nothing: every ticket would win it.";
        QTest::newRow("negative matches") << GameDescription{{}, {49, 5}, Pool{13, 1}, {{-3, 1}}}
                                          << int(Kind::TierNegative) << "Tier 1 asks for -3 matches in the main pool.";
        // clang-format on
    }

    void rejectsBadDescriptions()
    {
        QFETCH(GameDescription, description);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QList<DescriptionFault> faults;
        QVERIFY(!generateGame(description, &faults));
        QCOMPARE(faults.size(), 1);
        QCOMPARE(int(faults.first().kind), kind);
        // A rejected description gives no game and fills the faults list, and each row must raise
        // exactly one fault.
        QCOMPARE(faultText(faults.first()), text);
    }

    void parsesPoolsAndTiers_data()
    {
        QTest::addColumn<QString>("pools");
        QTest::addColumn<QString>("tiers");
        QTest::addColumn<QString>("written"); // poolsText and tiersText, or the start of the error
        // clang-format off
        QTest::newRow("two pools") << "69/5+26/1" << "5+1,4+any,any+1" << "69/5+26/1 5+1,4+any,any+1";
        QTest::newRow("one pool, spaces") << " 35 / 7 " << "7, 6" << "35/7 7,6";
        QTest::newRow("not a game") << "69-5" << "5" << "'69-5' is not a game";
        QTest::newRow("half a second pool") << "69/5+26" << "5" << "'69/5+26' is not a game";
        QTest::newRow("second part in a one-pool game") << "49/6" << "6+1" << "'6+1' is not a tier";
        QTest::newRow("word") << "49/5+13/1" << "5+lucky" << "'5+lucky' is not a tier";
        QTest::newRow("three parts") << "49/5+13/1" << "5+1+1" << "'5+1+1' is not a tier";
        // clang-format on
    }

    void parsesPoolsAndTiers()
    {
        QFETCH(QString, pools);
        QFETCH(QString, tiers);
        QFETCH(QString, written);
        QString error;
        std::optional<GameDescription> d = parsePools(pools, &error);
        if (d) {
            const std::optional<QList<Tier>> parsed = parseTiers(tiers, d->second.has_value(), &error);
            if (parsed) {
                d->tiers = *parsed;
                // A one-pool game rejects tiers with a second part, so the tier parser is told
                // whether a second pool exists.
                QCOMPARE(d->poolsText() + u' ' + d->tiersText(), written);
                return;
            }
        }
        QVERIFY2(error.startsWith(written), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestChainGenerator)
#include "tst_chaingenerator.moc"
