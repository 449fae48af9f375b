// The rules of a draw game as the simulator and the odds chart need them: the pools a ticket is
// drawn against, and which results win which prize tier.
#pragma once

#include <QString>

struct GameDescription;

#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

// A tier's part that takes any number of matches (most often: a tier that ignores the second pool).
inline constexpr int kAnyMatches = -1;

struct Tier
{
    QString caption; // "5N + 2E", as the page's tab reads
    int main = 0;    // matches in the main pool (lotto) or right forecasts (pools game)
    int second = 0;  // matches in the second pool, or kAnyMatches
};

struct DrawRules
{
    enum class Kind {
        Lotto, // k of N numbers, optionally m of M in a second pool
        Pools, // `matches` results with `outcomes` each (1 / X / 2), all equally likely
    };
    Kind kind = Kind::Lotto;
    QString name;
    int mainPool = 0;    // N; Pools: the number of matches
    int mainDrawn = 0;   // k; Pools: the outcomes per match
    int secondPool = 0;  // M; 0 = no second pool
    int secondDrawn = 0; // m
    std::vector<Tier> tiers;

    // Empty when the rules can be simulated; otherwise why not (in English, for the command line).
    QString problem() const;

    // The number of distinct results of one draw a ticket can meet: C(N,k) C(M,m), or outcomes ^ matches.
    unsigned __int128 possibleCases() const;
    // The number of those results that win the tier: its ncf.
    unsigned __int128 favourableCases(const Tier &tier) const;

    // Results are classified by (main matches, second matches): the histogram has this many cells.
    int mainCells() const { return kind == Kind::Pools ? mainPool + 1 : mainDrawn + 1; }
    int secondCells() const { return secondPool > 0 ? secondDrawn + 1 : 1; }
    // The exact probability of one cell, for tests and the expected counts.
    double cellProbability(int main, int second) const;
    bool tierContains(const Tier &tier, int main, int second) const;
};

// A game the page "Outro jogo" describes, as the simulator and the chart take it.
DrawRules describedRules(const GameDescription &description);

// The four built-in games by their command-line names ("bola", "euro", "loto", "dreams"), and the
// presets of the described games by their short names ("powerball", "eurojackpot", ...).
std::optional<DrawRules> builtInRules(const QString &game);
QStringList builtInGames();

// C(n, k) in 128 bits; the pools the simulator accepts keep it far from overflow.
unsigned __int128 binomial(int n, int k);
// Decimal digits of a 128-bit count.
QString toDecimal(unsigned __int128 value);

} // namespace sim
