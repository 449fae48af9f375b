/*
 * Describes the lotteries and football pools a simulation can play, and counts their odds exactly.
 * builtInRules gives either fixed rules for four named games or a preset's rules built by
 * describedRules. problem() checks the rules before use. A probability is the ratio of two exact
 * counts held in unsigned 128-bit integers. favourableCases sums the number of draws over every
 * main/second match count a tier accepts, and possibleCases is the number of all draws.
 */
#include "core/sim/drawrules.h"

#include "core/chains/gamechains.h"
#include "core/chains/gamedescription.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Pools up to two 64-bit words wide keep a draw a pair of bit masks.
constexpr int kMaxPool = 128;
constexpr int kMaxMatches = 20;
constexpr int kMaxOutcomes = 10;

// Match counts for one tier: main pool, then second pool.
struct TierSpec
{
    int main;
    int second;
};

// Tiers are paired with chains by position, so the i-th TierSpec takes its caption from chains[i].
// chains must have at least as many entries as tiers.
DrawRules lotto(const QString &name, int n, int k, int m2, int k2, std::span<const PrizeStepChain> chains,
                std::initializer_list<TierSpec> tiers)
{
    DrawRules rules;
    rules.kind = DrawRules::Kind::Lotto;
    rules.name = name;
    rules.mainPool = n;
    rules.mainDrawn = k;
    rules.secondPool = m2;
    rules.secondDrawn = k2;
    std::size_t i = 0;
    for (const TierSpec &tier : tiers) {
        rules.tiers.push_back({QString::fromUtf8(chains[i].tabCaption), tier.main, tier.second});
        ++i;
    }
    return rules;
}

} // namespace

// Returns 0 for impossible arguments, so callers can ask for counts like C(5, 6) freely. Example
// C(50,5), traced step by step: 46, 1081, 17296, 211876, 2118760.
unsigned __int128 binomial(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    unsigned __int128 result = 1;
    // Each partial product is itself a binomial, so the division is exact.
    for (int i = 1; i <= k; ++i)
        result = result * unsigned(n - k + i) / unsigned(i);
    return result;
}

// Digits come out least significant first and are prepended, so 1081 is built as "1", "81", "081",
// "1081".
QString toDecimal(unsigned __int128 value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString digits;
    while (value > 0) {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    }
    return digits;
}

// Returns an empty string when the rules are usable, otherwise the first problem found, in
// English. For pools, mainPool is the number of matches and mainDrawn the number of outcomes per
// match. A tier's counts must be kAnyMatches or lie between 0 and one below the cell count.
QString DrawRules::problem() const
{
    if (kind == Kind::Pools) {
        if (mainPool < 1 || mainPool > kMaxMatches)
            return QStringLiteral("a pools game has 1 to %1 matches").arg(kMaxMatches);
        if (mainDrawn < 2 || mainDrawn > kMaxOutcomes)
            return QStringLiteral("a match has 2 to %1 outcomes").arg(kMaxOutcomes);
    } else {
        if (mainPool < 1 || mainPool > kMaxPool)
            return QStringLiteral("the main pool holds 1 to %1 numbers").arg(kMaxPool);
        if (mainDrawn < 1 || mainDrawn > mainPool)
            return QStringLiteral("the draw takes 1 to %1 numbers of the main pool").arg(mainPool);
        if (secondPool < 0 || secondPool > kMaxPool)
            return QStringLiteral("the second pool holds at most %1 numbers").arg(kMaxPool);
        if (secondPool > 0 && (secondDrawn < 1 || secondDrawn > secondPool))
            return QStringLiteral("the draw takes 1 to %1 numbers of the second pool").arg(secondPool);
    }
    if (tiers.empty())
        return QStringLiteral("the game has no prize tier");
    for (const Tier &tier : tiers) {
        if (tier.main != kAnyMatches && (tier.main < 0 || tier.main >= mainCells()))
            return QStringLiteral("tier %1 asks for %2 matches").arg(tier.caption).arg(tier.main);
        if (tier.second != kAnyMatches && (tier.second < 0 || tier.second >= secondCells()))
            return QStringLiteral("tier %1 asks for %2 matches in the second pool").arg(tier.caption).arg(tier.second);
    }
    return {};
}

// Pools: outcomes to the power of matches, e.g. 3^14 = 4782969 for Totobola. Lotto: the product of
// both pools' binomials, e.g. C(50,5) * C(12,2) = 2118760 * 66 = 139838160 for EuroMillions.
unsigned __int128 DrawRules::possibleCases() const
{
    if (kind == Kind::Pools) {
        unsigned __int128 cases = 1;
        for (int i = 0; i < mainPool; ++i)
            cases *= unsigned(mainDrawn);
        return cases;
    }
    return binomial(mainPool, mainDrawn) * (secondPool > 0 ? binomial(secondPool, secondDrawn) : 1);
}

// kAnyMatches acts as a wildcard on either side, independently.
bool DrawRules::tierContains(const Tier &tier, int main, int second) const
{
    return (tier.main == kAnyMatches || tier.main == main) && (tier.second == kAnyMatches || tier.second == second);
}

// Lotto: C(drawn, main) ways to choose which ticket numbers match, times C(pool - drawn, drawn -
// main) ways to fill the rest of the draw, and the same again for the second pool. Example
// EuroMillions 5+2: 1 * 1 * 1 * 1 = 1 case. Pools: choose which forecasts are right, and each
// wrong one has outcomes - 1 results. Example: 13 of 14 right gives C(14,13) * 2 = 28.
unsigned __int128 DrawRules::favourableCases(const Tier &tier) const
{
    unsigned __int128 cases = 0;
    for (int main = 0; main < mainCells(); ++main) {
        for (int second = 0; second < secondCells(); ++second) {
            if (!tierContains(tier, main, second))
                continue;
            unsigned __int128 cell;
            if (kind == Kind::Pools) {
                // `main` right forecasts; each wrong one has outcomes - 1 ways to be wrong.
                cell = binomial(mainPool, main);
                for (int i = main; i < mainPool; ++i)
                    cell *= unsigned(mainDrawn - 1);
            } else {
                cell = binomial(mainDrawn, main) * binomial(mainPool - mainDrawn, mainDrawn - main);
                if (secondPool > 0)
                    cell *= binomial(secondDrawn, second) * binomial(secondPool - secondDrawn, secondDrawn - second);
            }
            cases += cell;
        }
    }
    return cases;
}

double DrawRules::cellProbability(int main, int second) const
{
    // A throwaway tier matching exactly one cell. Without a second pool, the second count is
    // treated as any.
    const Tier cell{QString(), main, secondPool > 0 ? second : kAnyMatches};
    return double(favourableCases(cell)) / double(possibleCases());
}

std::optional<DrawRules> builtInRules(const QString &game)
{
    // Each tier list follows the order of its game's chain table, since lotto pairs them by index.
    if (game == QLatin1String("euro")) {
        return lotto(
            QStringLiteral("EuroMillions"), 50, 5, 12, 2, euromillionsChains(),
            {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {3, 2}, {4, 0}, {2, 2}, {3, 1}, {3, 0}, {1, 2}, {2, 1}, {2, 0}});
    }
    if (game == QLatin1String("loto")) {
        // The lucky-number tier pays whatever the main numbers: it overlaps the others.
        DrawRules rules = lotto(QStringLiteral("Totoloto"), 49, 5, 13, 1, totolotoChains(),
                                {{5, 1}, {5, 0}, {4, kAnyMatches}, {3, kAnyMatches}, {2, kAnyMatches}});
        // Chain entry 5 supplies the caption of this sixth tier, which is appended after the five
        // passed to lotto.
        rules.tiers.push_back({QString::fromUtf8(totolotoChains()[5].tabCaption), kAnyMatches, 1});
        return rules;
    }
    if (game == QLatin1String("dreams")) {
        return lotto(QStringLiteral("Eurodreams"), 40, 6, 5, 1, eurodreamsChains(),
                     {{6, 1}, {6, 0}, {5, kAnyMatches}, {4, kAnyMatches}, {3, kAnyMatches}, {2, kAnyMatches}});
    }
    if (game == QLatin1String("bola")) {
        DrawRules rules;
        rules.kind = DrawRules::Kind::Pools;
        rules.name = QStringLiteral("Totobola");
        rules.mainPool = 14;
        rules.mainDrawn = 3;
        // Tier i pays for right[i] correct forecasts. The second pool is unused, so every tier
        // takes any second count.
        const int right[] = {14, 13, 12, 11};
        for (int i = 0; i < 4; ++i)
            rules.tiers.push_back({QString::fromUtf8(totobolaChains()[i].tabCaption), right[i], kAnyMatches});
        return rules;
    }
    // The described games of the page "Outro jogo", by their presets' short names.
    if (const GamePreset *preset = findPreset(game))
        return describedRules(preset->description);
    return std::nullopt;
}

DrawRules describedRules(const GameDescription &description)
{
    DrawRules rules;
    rules.kind = DrawRules::Kind::Lotto;
    rules.name = description.name;
    rules.mainPool = description.main.size;
    rules.mainDrawn = description.main.drawn;
    // The second pool is set only when the description has one. Otherwise the fields keep their
    // defaults.
    if (description.second) {
        rules.secondPool = description.second->size;
        rules.secondDrawn = description.second->drawn;
    }
    for (const ::Tier &tier : description.tiers)
        rules.tiers.push_back({tierText(tier, description.second.has_value()), tier.main, tier.second});
    return rules;
}

// The four fixed short names come first, then each preset's. A preset reusing one of those names
// would be listed twice, and builtInRules would resolve it to the fixed game, since those names
// are checked first.
QStringList builtInGames()
{
    QStringList games{QStringLiteral("bola"), QStringLiteral("euro"), QStringLiteral("loto"), QStringLiteral("dreams")};
    for (const GamePreset &preset : gamePresets())
        games << QString::fromLatin1(preset.shortName);
    return games;
}

} // namespace sim
