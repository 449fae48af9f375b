/*
 * Describes a draw game as one or two pools plus prize tiers, reads it from text, checks it and
 * counts its tickets exactly. parsePools and parseTiers turn command-line text into a
 * GameDescription, and poolsText and tiersText write it back in the same form. validate checks the
 * pools first and measures the tiers against them only when the pools are sound; faultText words
 * each fault in English. possibleCases and favourableCases multiply per-pool BigInteger binomials.
 * gamePresets builds its fixed games once through the same tier parser, and findPreset looks them
 * up by short name.
 */
#include "core/chains/gamedescription.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString poolText(const Pool &pool)
{
    // Writes size then drawn, e.g. a pool of 50 with 5 drawn gives "50/5", the form parsePools
    // reads.
    return QStringLiteral("%1/%2").arg(pool.size).arg(pool.drawn);
}

void checkPool(const Pool &pool, bool secondPool, QList<DescriptionFault> *faults)
{
    using Kind = DescriptionFault::Kind;
    if (pool.size <= 0)
        faults->append({Kind::PoolSize, secondPool, 0, pool.size, 0});
    if (pool.drawn <= 0)
        faults->append({Kind::DrawnCount, secondPool, 0, pool.drawn, 0});
    // Checked only for a positive size, so a pool of size 0 drawing 5 gets a PoolSize fault but
    // not DrawnExceeds as well.
    if (pool.size > 0 && pool.drawn > pool.size)
        faults->append({Kind::DrawnExceeds, secondPool, 0, pool.drawn, pool.size});
    // The chain's first step is size !, so the size itself is the largest factorial of the pool.
    if (pool.size > kLargestFactorial)
        faults->append({Kind::PoolTooLarge, secondPool, 0, pool.size, kLargestFactorial});
}

// Faults of one part of a tier; matches is a count or Tier::kAny.
void checkMatches(int tier, int matches, const Pool &pool, bool secondPool, QList<DescriptionFault> *faults)
{
    using Kind = DescriptionFault::Kind;
    // A part that ignores its pool puts no limit on the matches.
    if (matches == Tier::kAny)
        return;
    // The else-if chain gives at most one fault per part. The last test checks that the drawn -
    // matches misses fit among the size - drawn numbers not drawn: a 5/3 pool with 0 matches needs
    // 3 misses but only 2 numbers are not drawn.
    if (matches < 0)
        faults->append({Kind::TierNegative, secondPool, tier, matches, 0});
    else if (matches > pool.drawn)
        faults->append({Kind::TierExceeds, secondPool, tier, matches, pool.drawn});
    else if (pool.drawn - matches > pool.size - pool.drawn)
        faults->append({Kind::TierImpossible, secondPool, tier, matches, pool.size - pool.drawn});
}

// C(k, j) C(N - k, k - j): j of the k drawn and the rest among the N - k not drawn; C(N, k) for any.
BigInteger poolCases(const Pool &pool, int matches)
{
    // Any result in this pool: every k-number pick counts.
    if (matches == Tier::kAny)
        return binomial(pool.size, pool.drawn);
    // E.g. a 50/5 pool with 3 matches: C(5, 3) = 10 times C(45, 2) = 990 gives 9900.
    BigInteger cases = binomial(pool.drawn, matches);
    cases.multiply(binomial(pool.size - pool.drawn, pool.drawn - matches));
    return cases;
}

// Builds a preset from literal text. A tier string that fails to parse leaves the tier list empty,
// and the error text is dropped.
GameDescription game(const char *name, Pool main, std::optional<Pool> second, const char *tiers)
{
    GameDescription description{QString::fromUtf8(name), main, second, {}};
    QString error;
    // Whether a second pool exists decides whether tier items may carry a "+second" part.
    description.tiers = parseTiers(QString::fromLatin1(tiers), second.has_value(), &error).value_or(QList<Tier>());
    return description;
}

// Trims the text and reads a whole int; empty text, other characters or a value out of int range
// give nullopt.
std::optional<int> parseCount(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString GameDescription::poolsText() const
{
    // E.g. "50/5+12/2" with a second pool, "59/6" without.
    return second ? poolText(main) + u'+' + poolText(*second) : poolText(main);
}

QString GameDescription::tiersText() const
{
    // Items are joined by bare commas, the form parseTiers splits on.
    QStringList items;
    for (const Tier &tier : tiers)
        items << tierText(tier, second.has_value());
    return items.join(u',');
}

// Pool faults come first; if there are any, the tier checks are skipped, since they compare
// against pool sizes.
QList<DescriptionFault> validate(const GameDescription &description)
{
    using Kind = DescriptionFault::Kind;
    QList<DescriptionFault> faults;
    checkPool(description.main, false, &faults);
    if (description.second)
        checkPool(*description.second, true, &faults);
    if (!faults.isEmpty())
        return faults; // the tiers are measured against the pools
    // NoTiers is recorded, and the loop below then does nothing.
    if (description.tiers.isEmpty())
        faults.append({Kind::NoTiers, false, 0, 0, 0});
    for (int i = 0; i < description.tiers.size(); ++i) {
        const Tier &tier = description.tiers.at(i);
        // Tier numbers in faults are 1-based, as faultText shows them.
        const int number = i + 1;
        checkMatches(number, tier.main, description.main, false, &faults);
        if (description.second)
            checkMatches(number, tier.second, *description.second, true, &faults);
        else if (tier.second != Tier::kAny)
            faults.append({Kind::TierNoSecond, true, number, tier.second, 0});
        if (tier.main == Tier::kAny && tier.second == Tier::kAny)
            faults.append({Kind::TierEmpty, false, number, 0, 0});
        // indexOf finds the first equal pair, so only a repeat sees an earlier index, and each
        // repeat names that first tier: tiers 5, 4, 5 report tier 3 as the same as tier 1.
        const int earlier = int(description.tiers.indexOf(tier));
        if (earlier < i)
            faults.append({Kind::TierDuplicate, false, number, earlier + 1, 0});
    }
    return faults;
}

// The pool named in the sentence comes from the fault's secondPool flag.
QString faultText(const DescriptionFault &fault)
{
    using Kind = DescriptionFault::Kind;
    const QString pool = fault.secondPool ? QStringLiteral("second pool") : QStringLiteral("main pool");
    switch (fault.kind) {
    case Kind::PoolSize:
        return QStringLiteral("The %1 must hold at least one number, not %2.").arg(pool).arg(fault.value);
    case Kind::DrawnCount:
        return QStringLiteral("The %1 must draw at least one number, not %2.").arg(pool).arg(fault.value);
    case Kind::DrawnExceeds:
        return QStringLiteral("The %1 draws %2 numbers but holds only %3.").arg(pool).arg(fault.value).arg(fault.limit);
    case Kind::PoolTooLarge:
        // %2 appears twice, so the pool size is printed both as the count and as the factorial.
        return QStringLiteral("The %1 holds %2 numbers: its first step would compute %2 !, and the calculator "
                              "goes up to %3 !.")
            .arg(pool)
            .arg(fault.value)
            .arg(fault.limit);
    case Kind::NoTiers: return QStringLiteral("The game has no prize tier.");
    case Kind::TierExceeds:
        return QStringLiteral("Tier %1 asks for %2 matches in the %3, which draws only %4.")
            .arg(fault.tier)
            .arg(fault.value)
            .arg(pool)
            .arg(fault.limit);
    case Kind::TierNegative:
        return QStringLiteral("Tier %1 asks for %2 matches in the %3.").arg(fault.tier).arg(fault.value).arg(pool);
    case Kind::TierImpossible:
        return QStringLiteral("Tier %1 cannot happen: with %2 matches in the %3 the other numbers picked "
                              "outnumber the %4 numbers not drawn.")
            .arg(fault.tier)
            .arg(fault.value)
            .arg(pool)
            .arg(fault.limit);
    case Kind::TierNoSecond:
        return QStringLiteral("Tier %1 counts second-pool matches, but the game has no second pool.").arg(fault.tier);
    case Kind::TierEmpty: return QStringLiteral("Tier %1 asks for nothing: every ticket would win it.").arg(fault.tier);
    case Kind::TierDuplicate: return QStringLiteral("Tier %1 is the same as tier %2.").arg(fault.tier).arg(fault.value);
    }
    // Reached only for a kind value outside the enumerators.
    return QString();
}

// E.g. {4, kAny} gives "4+any" for a two-pool game and "4" for a one-pool game, where the second
// part is not written at all. anyWord replaces "any" for another language.
QString tierText(const Tier &tier, bool hasSecondPool, const QString &anyWord)
{
    auto part = [&](int matches) { return matches == Tier::kAny ? anyWord : QString::number(matches); };
    if (!hasSecondPool)
        return part(tier.main);
    return part(tier.main) + u'+' + part(tier.second);
}

// Gives 0 for a negative argument or r > n.
BigInteger binomial(int n, int r)
{
    if (r < 0 || n < 0 || r > n)
        return BigInteger(0);
    // C(n, r) = C(n, n - r), so the loop runs over the smaller of the two. E.g. C(50, 5) runs 46,
    // 1081, 17296, 211876 and ends at 2118760.
    r = std::min(r, n - r);
    // Each partial product C(n - r + i, i) is an integer, so every division is exact.
    BigInteger value(1);
    for (int i = 1; i <= r; ++i) {
        value.multiply(BigInteger(n - r + i));
        value.divide(BigInteger(i));
    }
    return value;
}

// E.g. 50/5+12/2: 2118760 times C(12, 2) = 66 gives 139838160.
BigInteger possibleCases(const GameDescription &description)
{
    BigInteger cases = binomial(description.main.size, description.main.drawn);
    if (description.second)
        cases.multiply(binomial(description.second->size, description.second->drawn));
    return cases;
}

// Without a second pool, tier.second is ignored and the main count stands alone.
BigInteger favourableCases(const GameDescription &description, const Tier &tier)
{
    BigInteger cases = poolCases(description.main, tier.main);
    if (description.second)
        cases.multiply(poolCases(*description.second, tier.second));
    return cases;
}

QList<Tier> everyTier(const Pool &main, const std::optional<Pool> &second)
{
    QList<Tier> tiers;
    // The same test validate uses for TierImpossible, so none of these pairs is reported as
    // impossible.
    const auto possible = [](const Pool &pool, int matches) { return pool.drawn - matches <= pool.size - pool.drawn; };
    // Counting down puts the most matches first. E.g. a lone 5/3 pool gives 3, 2 and 1; 0 is left
    // out because its 3 misses exceed the 2 numbers not drawn.
    for (int j = main.drawn; j >= 0; --j) {
        if (!possible(main, j))
            continue;
        if (!second) {
            tiers.append({j, Tier::kAny});
            continue;
        }
        for (int s = second->drawn; s >= 0; --s) {
            if (possible(*second, s))
                tiers.append({j, s});
        }
    }
    return tiers;
}

// The list is a function-local static, built on the first call; each tier string goes through
// parseTiers.
const QList<GamePreset> &gamePresets()
{
    // Only tiers the two-pool model holds: UK Lotto's and La Primitiva's bonus balls come from the main pool
    // and La Primitiva's refund number is not a prize tier of its own here.
    static const QList<GamePreset> presets{
        {"eurojackpot", game("EuroJackpot", {50, 5}, Pool{12, 2}, "5+2,5+1,5+0,4+2,4+1,3+2,4+0,2+2,3+1,3+0,1+2,2+1")},
        {"powerball", game("Powerball", {69, 5}, Pool{26, 1}, "5+1,5+0,4+1,4+0,3+1,3+0,2+1,1+1,0+1")},
        {"megamillions", game("Mega Millions", {70, 5}, Pool{24, 1}, "5+1,5+0,4+1,4+0,3+1,3+0,2+1,1+1,0+1")},
        {"uklotto", game("UK Lotto", {59, 6}, std::nullopt, "6,5,4,3,2")},
        {"primitiva", game("La Primitiva", {49, 6}, std::nullopt, "6,5,4,3")},
        {"totoloto", game("Totoloto", {49, 5}, Pool{13, 1}, "5+1,5+0,4+any,3+any,2+any,any+1")},
        {"euromillions",
         game("EuroMillions", {50, 5}, Pool{12, 2}, "5+2,5+1,5+0,4+2,4+1,3+2,4+0,2+2,3+1,3+0,1+2,2+1,2+0")},
        {"eurodreams", game("EuroDreams", {40, 6}, Pool{5, 1}, "6+1,6+0,5+any,4+any,3+any,2+any")},
    };
    return presets;
}

// Case-insensitive linear search. The pointer refers into the static preset list; nullptr when no
// short name matches.
const GamePreset *findPreset(const QString &shortName)
{
    for (const GamePreset &preset : gamePresets()) {
        if (shortName.compare(QLatin1String(preset.shortName), Qt::CaseInsensitive) == 0)
            return &preset;
    }
    return nullptr;
}

std::optional<GameDescription> parsePools(const QString &text, QString *error)
{
    // Signs are allowed so that negative sizes get through here and are reported by validate.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(-?\\d+)\\s*/\\s*(-?\\d+)\\s*(?:\\+\\s*(-?\\d+)\\s*/\\s*(-?\\d+)\\s*)?$"));
    const QRegularExpressionMatch match = form.match(text);
    const auto count = [&](int group) { return parseCount(match.captured(group)); };
    // A number too large for int fails parseCount and is reported as a malformed game.
    if (!match.hasMatch() || !count(1) || !count(2)) {
        *error = QStringLiteral("'%1' is not a game: write N/k or N/k+M/m, e.g. 69/5+26/1.").arg(text);
        return std::nullopt;
    }
    GameDescription description;
    // The name is the text itself, trimmed.
    description.name = text.trimmed();
    description.main = {*count(1), *count(2)};
    // Group 3 is captured only when the "+M/m" half is present.
    if (match.hasCaptured(3)) {
        if (!count(3) || !count(4)) {
            *error = QStringLiteral("'%1' is not a game: write N/k or N/k+M/m, e.g. 69/5+26/1.").arg(text);
            return std::nullopt;
        }
        description.second = Pool{*count(3), *count(4)};
    }
    return description;
}

// Empty text is one empty item, which fails, so the result is never an empty list without an
// error.
std::optional<QList<Tier>> parseTiers(const QString &text, bool hasSecondPool, QString *error)
{
    QList<Tier> tiers;
    const auto part = [](const QString &word) -> std::optional<int> {
        if (word.trimmed().compare(QLatin1String("any"), Qt::CaseInsensitive) == 0)
            return Tier::kAny;
        const std::optional<int> value = parseCount(word);
        // kAny is only ever written as "any".
        return value && *value != Tier::kAny ? value : std::nullopt;
    };
    for (const QString &item : text.split(u',')) {
        const QStringList parts = item.split(u'+');
        std::optional<int> main = part(parts.value(0));
        // An item without '+' ignores the second pool.
        std::optional<int> second = parts.size() == 2 ? part(parts.at(1)) : std::optional<int>(Tier::kAny);
        // Rejects more than one '+', an unreadable part, and, in a one-pool game, a second part
        // other than "any"; "5+any" is still accepted there.
        if (parts.size() > 2 || !main || !second || (parts.size() == 2 && !hasSecondPool && *second != Tier::kAny)) {
            *error =
                hasSecondPool
                    ? QStringLiteral("'%1' is not a tier: write main+second matches, e.g. 5+1, 4+any or any+1.")
                          .arg(item)
                    : QStringLiteral("'%1' is not a tier: the game has one pool, write its matches, e.g. 5.").arg(item);
            return std::nullopt;
        }
        tiers.append({*main, *second});
    }
    return tiers;
}
