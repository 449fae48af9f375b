// A draw game the user describes: a main pool, an optional independent second pool, and the prize tiers as
// (main matches, second-pool matches) pairs in prize order. Validated before any chain is generated from it.
#pragma once

#include "core/math/biginteger.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// N numbers, k of them drawn; the player picks k.
struct Pool
{
    int size = 0;
    int drawn = 0;

    bool operator==(const Pool &) const = default;
};

// One prize tier. kAny: the tier ignores that pool (Totoloto's "4 N", its lucky-number tier).
struct Tier
{
    static constexpr int kAny = -1;
    int main = 0;
    int second = kAny;

    bool operator==(const Tier &) const = default;
};

struct GameDescription
{
    QString name; // a preset's public name, or the user's own; only displayed
    Pool main;
    std::optional<Pool> second;
    QList<Tier> tiers; // in prize order

    // "50/5+12/2" or "35/7": how the command line and the results database write the pools.
    QString poolsText() const;
    // "5+2,5+1,4+any": the tiers the same way.
    QString tiersText() const;
};

// The largest n whose n! a step computes: the calculator goes up to 100 !.
inline constexpr int kLargestFactorial = 100;

// What is wrong with a description; the page words each kind in the interface language.
struct DescriptionFault
{
    enum class Kind {
        PoolSize,       // a pool with no numbers (value: the size given; second: which pool)
        DrawnCount,     // nothing drawn (value: the count given)
        DrawnExceeds,   // more drawn than the pool holds (value: drawn, limit: size)
        PoolTooLarge,   // a step would compute value !, beyond limit ! (kLargestFactorial)
        NoTiers,        // no tier at all
        TierExceeds,    // more matches than drawn (tier: 1.., value: matches, limit: drawn)
        TierNegative,   // fewer than no matches (value: matches)
        TierImpossible, // the misses cannot be drawn from the numbers not drawn (value: matches)
        TierNoSecond,   // second-pool matches given for a game without a second pool
        TierEmpty,      // both parts "any": every ticket would win
        TierDuplicate,  // the same pair as an earlier tier (value: that tier's number)
    };
    Kind kind = Kind::NoTiers;
    bool secondPool = false; // the fault is about the second pool
    int tier = 0;            // 1.. for tier faults
    int value = 0;
    int limit = 0;
};

// Every fault of the description, in the order the form shows its fields; empty when it is sound.
QList<DescriptionFault> validate(const GameDescription &description);
// One English sentence per fault, for the command line and the log.
QString faultText(const DescriptionFault &fault);

// "5+1", "4+any", "any+1"; a game without a second pool writes "5".
QString tierText(const Tier &tier, bool hasSecondPool, const QString &anyWord = QStringLiteral("any"));

// C(n, r) = n! / (r! (n - r)!); 0 when r < 0 or r > n.
BigInteger binomial(int n, int r);
// ncp: every possible ticket, C(N, k) x C(M, m).
BigInteger possibleCases(const GameDescription &description);
// ncf of a tier: C(k, j) C(N - k, k - j) for j main matches (C(N, k) for any), times the same for the
// second pool (C(M, m) for any, 1 without a second pool).
BigInteger favourableCases(const GameDescription &description, const Tier &tier);

// Every pair a tier can be, best first: most main matches, then most second-pool matches; pairs that
// cannot happen (misses more than the numbers not drawn) are left out.
QList<Tier> everyTier(const Pool &main, const std::optional<Pool> &second);

struct GamePreset
{
    const char *shortName; // "powerball": the command line's name
    GameDescription description;
};

// The presets in the order the form lists them.
const QList<GamePreset> &gamePresets();
const GamePreset *findPreset(const QString &shortName);

// "69/5+26/1", "35/7"; nullopt with *error set when the text is not that form (sizes are not checked here).
std::optional<GameDescription> parsePools(const QString &text, QString *error);
// "5+1,5+0,4+any", "any+1", "5" (no second pool); nullopt with *error set on a malformed item.
std::optional<QList<Tier>> parseTiers(const QString &text, bool hasSecondPool, QString *error);
