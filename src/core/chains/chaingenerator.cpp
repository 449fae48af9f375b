/*
 * Turns a sound GameDescription into one step chain per tier, and replays a chain to see what it
 * yields. generateGame validates first, then runs a fresh ChainBuilder per tier, which appends
 * factorial, binomial quotient, product and odds steps numbered from 1, each waiting on the edits
 * it reads and on the step before. Every caption and literal is copied into the game's own storage
 * through keep. The chain spans are taken only after every step vector exists. runChain feeds each
 * step the texts of earlier steps, as a user pressing the buttons in order would.
 */
#include "core/chains/chaingenerator.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

// One binomial C(n, r) still to be shown as steps; appendPoolFactors only makes it when 0 < r < n.
struct Binomial
{
    int n = 0;
    int r = 0;
};

// Indexed by factor position: the first binomial is marked A, the second B, and so on, matching
// the letters of the product captions.
constexpr Marker kMarkers[] = {Marker::A, Marker::B, Marker::C, Marker::D};
constexpr const char *kMarkerLetters[] = {"A", "B", "C", "D"};

QByteArray number(int n)
{
    return QByteArray::number(n);
}

// The binomials of one pool's part of a tier that are not 1: C(k, j) C(N - k, k - j), or C(N, k) for any.
void appendPoolFactors(const Pool &pool, int matches, QList<Binomial> *factors)
{
    const auto append = [&](int n, int r) {
        if (r > 0 && r < n)
            factors->append({n, r});
    };
    // Tier::kAny means the pool is not matched, so only the count of its draws, C(size, drawn), is
    // added.
    if (matches == Tier::kAny) {
        append(pool.size, pool.drawn);
        return;
    }
    // Example: 40 numbers, 6 drawn and 5 matched give C(6, 5) and C(34, 1). Matching all 6 adds
    // nothing, since C(6, 6) and C(34, 0) are both 1.
    append(pool.drawn, matches);
    append(pool.size - pool.drawn, pool.drawn - matches);
}

} // namespace

// Each copy has its own heap block, so the returned pointer stays put when m_texts grows or the
// game is moved.
const char *GeneratedGame::keep(const QByteArray &text)
{
    auto copy = std::make_unique<char[]>(size_t(text.size()) + 1);
    std::memcpy(copy.get(), text.constData(), size_t(text.size()) + 1);
    m_texts.push_back(std::move(copy));
    return m_texts.back().get();
}

// Builds one tier's steps; each step waits for the edits it reads and for the step before it, as the
// built-in chains walk the user through their tables one button at a time.
class ChainBuilder
{
public:
    explicit ChainBuilder(GeneratedGame &game) : m_game(game) {}

    std::vector<CalcStep> build(const Tier &tier)
    {
        const GameDescription &d = m_game.description();
        QList<Binomial> factors;
        appendPoolFactors(d.main, tier.main, &factors);
        if (d.second)
            appendPoolFactors(*d.second, tier.second, &factors);

        const BigInteger ncf = favourableCases(d, tier);
        // The odds step multiplies at most the first two binomials, reading the literal 1 for any
        // that is missing.
        if (factors.isEmpty()) {
            // ncf = 1: the chain shows how ncp comes about and the odds are ncp itself, as the built-in jackpots.
            QList<Binomial> ncpFactors;
            appendPoolFactors(d.main, Tier::kAny, &ncpFactors);
            if (d.second)
                appendPoolFactors(*d.second, Tier::kAny, &ncpFactors);
            QList<int> marked;
            for (int i = 0; i < ncpFactors.size(); ++i)
                marked << binomialStep(ncpFactors.at(i), kMarkers[i]);
            const Operand a = marked.isEmpty() ? chain::literal("1") : chain::edit(marked.at(0));
            const Operand b = marked.size() < 2 ? chain::literal("1") : chain::edit(marked.at(1));
            const char *caption = marked.isEmpty() ? "1" : marked.size() == 1 ? "A" : "A * B";
            add(chain::odds(0, caption, OddsForm::Product, a, b, waits(marked)));
            return std::move(m_steps);
        }

        QList<int> marked;
        const bool single = factors.size() == 1;
        for (int i = 0; i < factors.size(); ++i)
            marked << binomialStep(factors.at(i), single ? Marker::None : kMarkers[i]);
        int ncfStep = marked.at(0);
        QByteArray caption = kMarkerLetters[0];
        // Folds the marked quotients left to right. With three factors the steps read A * B, then
        // A * B * C, and the last one is ncf.
        for (int i = 1; i < marked.size(); ++i) {
            caption += QByteArray(" * ") + kMarkerLetters[i];
            ncfStep = add(chain::product(0, m_game.keep(caption), chain::edit(ncfStep), chain::edit(marked.at(i)),
                                         waits({ncfStep, marked.at(i)})));
        }
        // Step numbers start at 1, hence the - 1 to reach the vector slot.
        m_steps[size_t(ncfStep - 1)].ncf = true;

        BigInteger ratio = possibleCases(d);
        ratio.divide(ncf);
        // Example: 19 191 900 / 3 478 200 is below 10, so that tier gets FloatQuotient and two
        // decimals.
        const OddsForm form = ratio < BigInteger(kDecimalOddsBelow) ? OddsForm::FloatQuotient : OddsForm::ExactQuotient;
        const QByteArray ncp = possibleCases(d).toString().toLatin1();
        add(chain::oneIn(0, form, chain::literal(m_game.keep(ncp)), chain::edit(ncfStep), waits({ncfStep})));
        return std::move(m_steps);
    }

private:
    int add(CalcStep step)
    {
        // Numbers follow push order, so the last step's number always equals m_steps.size().
        step.step = int(m_steps.size()) + 1;
        m_steps.push_back(step);
        return step.step;
    }

    // The given edits and the step before this one, without repeats; four at most.
    StepList waits(const QList<int> &steps) const
    {
        QList<int> all = steps;
        if (!m_steps.empty())
            all << int(m_steps.size());
        StepList list;
        int n = 0;
        for (int s : all) {
            // Zero and repeated numbers are dropped, and once every slot is filled any further
            // number is dropped too.
            if (s > 0 && !list.contains(s) && n < int(list.steps.size()))
                list.steps[size_t(n++)] = s;
        }
        return list;
    }

    int factorialStep(int n)
    {
        // Each n! is shown at most once per tier; a later binomial needing the same factorial
        // reads the step already made.
        if (const auto it = m_factorials.constFind(n); it != m_factorials.cend())
            return *it;
        const int step = add(chain::factorial(0, m_game.keep(number(n) + " !"), n, waits({})));
        m_factorials.insert(n, step);
        return step;
    }

    // C(n, r) as n! / (r! (n - r)!), or n! / (n - 1)! when r or n - r is 1.
    int binomialStep(const Binomial &c, Marker marker)
    {
        // Example C(6, 2): low 2, high 4, giving the steps 6!, 2!, 4!, the product 2! * 4! and the
        // quotient. C(5, 4): low 1, high 4, so only 5! / 4!.
        const int low = std::min(c.r, c.n - c.r);
        const int high = c.n - low;
        const int top = factorialStep(c.n);
        CalcStep quotient;
        if (low == 1) {
            const int below = factorialStep(high);
            quotient = chain::quotient(0, m_game.keep(number(c.n) + " ! / " + number(high) + " !"), chain::edit(top),
                                       chain::edit(below), waits({top, below}));
        } else {
            const int r = factorialStep(c.r);
            const int rest = factorialStep(c.n - c.r);
            const QByteArray denominator = number(c.r) + " ! * " + number(c.n - c.r) + " !";
            const int product =
                add(chain::product(0, m_game.keep(denominator), chain::edit(r), chain::edit(rest), waits({r, rest})));
            quotient = chain::quotient(0, m_game.keep(number(c.n) + " ! / (" + denominator + ")"), chain::edit(top),
                                       chain::edit(product), waits({top, product}));
        }
        // The marker goes on the quotient, the value that the later product or odds step reads.
        return add(quotient.marked(marker));
    }

    GeneratedGame &m_game;
    std::vector<CalcStep> m_steps;
    QHash<int, int> m_factorials; // n -> the step showing n!
};

std::optional<GeneratedGame> generateGame(const GameDescription &description, QList<DescriptionFault> *faults)
{
    const QList<DescriptionFault> found = validate(description);
    if (faults)
        *faults = found;
    if (!found.isEmpty())
        return std::nullopt;

    GeneratedGame game;
    game.m_description = description;
    // A new ChainBuilder per tier, so the step numbers and the factorial cache start again for
    // every tier.
    for (const Tier &tier : description.tiers)
        game.m_steps.push_back(ChainBuilder(game).build(tier));
    // The spans are taken once every step vector has its final place.
    for (qsizetype i = 0; i < description.tiers.size(); ++i) {
        const int number = int(i) + 1;
        QByteArray caption = tierText(description.tiers.at(i), description.second.has_value()).toLatin1();
        caption.replace("+", " + ");
        // The tier's number serves both as chain number and as stored row; the third text is left
        // empty.
        game.m_chains.push_back({number, game.keep(caption), "", game.m_steps[size_t(i)], number});
    }
    return game;
}

ChainOutcome runChain(const PrizeStepChain &chain, const QLocale &locale)
{
    QHash<int, QString> edits;
    ChainOutcome outcome;
    for (const CalcStep &step : chain.steps) {
        // While a step runs, the reader gives an empty text for the step's own number.
        edits.remove(step.step);
        const stepchain::Result result = stepchain::run(
            step, [&](int s) { return edits.value(s); }, locale);
        edits.insert(step.step, result.text);
        // Only the step flagged ncf fills outcome.ncf; a jackpot chain has none, so it stays
        // empty.
        if (step.ncf)
            outcome.ncf = BigInteger::parse(result.text).toString();
        if (step.kind == StepKind::OddsStep) {
            outcome.odds = result.text.trimmed();
            outcome.percent = result.percent;
            outcome.stored = result.storesOdds;
        }
    }
    return outcome;
}
