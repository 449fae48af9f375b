#include "core/sim/drawsimulator.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <cmath>
#include <chrono>
#include <thread>

#include <unistd.h>

namespace sim {

namespace {

std::uint64_t splitmix64(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// xoshiro256++: fast, 256 bits of state, good enough for any statistics a draw needs.
class Generator
{
public:
    Generator(std::uint64_t seed, std::uint64_t stream)
    {
        std::uint64_t state = seed ^ (stream * 0xd1342543de82ef95ULL);
        for (auto &word : m_s)
            word = splitmix64(state);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = std::rotl(m_s[0] + m_s[3], 23) + m_s[0];
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = std::rotl(m_s[3], 45);
        return result;
    }

    std::uint32_t next32()
    {
        if (m_spare) {
            m_spare = false;
            return std::uint32_t(m_buffer >> 32);
        }
        m_buffer = next();
        m_spare = true;
        return std::uint32_t(m_buffer);
    }

    // Uniform in [0, bound) without bias (Lemire's multiply and reject).
    std::uint32_t below(std::uint32_t bound)
    {
        std::uint64_t product = std::uint64_t(next32()) * bound;
        std::uint32_t low = std::uint32_t(product);
        if (low < bound) {
            const std::uint32_t threshold = std::uint32_t(-bound) % bound;
            while (low < threshold) {
                product = std::uint64_t(next32()) * bound;
                low = std::uint32_t(product);
            }
        }
        return std::uint32_t(product >> 32);
    }

private:
    std::uint64_t m_s[4];
    std::uint64_t m_buffer = 0;
    bool m_spare = false;
};

// A set of numbers 0..127 as two words.
struct Mask
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool set(std::uint32_t n)
    {
        std::uint64_t &word = n < 64 ? low : high;
        const std::uint64_t bit = std::uint64_t(1) << (n & 63);
        const bool fresh = !(word & bit);
        word |= bit;
        return fresh;
    }
    int common(const Mask &other) const { return std::popcount(low & other.low) + std::popcount(high & other.high); }
};

Mask fullMask(int n)
{
    Mask mask;
    for (int i = 0; i < n; ++i)
        mask.set(std::uint32_t(i));
    return mask;
}

// Indexes below small bounds, several from one random word: the high half of word * bound is the
// index, the low half feeds the next one. Each index spends about bit_width(bound) of the word's
// bits; a fresh word comes while fewer than 32 would be left, so no index is off uniform by more than
// bound / 2^32, far below what any count of tickets could show. Two to three times fewer words than
// one per index, and no index is ever drawn again.
class IndexSource
{
public:
    // A copy of the block's generator, so its state can live in registers; the block draws nothing
    // else after its tickets.
    explicit IndexSource(const Generator &random) : m_random(random) {}

    std::uint32_t below(std::uint32_t bound, int width)
    {
        if (m_bits - width < 32) {
            m_word = m_random.next();
            m_bits = 64;
        }
        const unsigned __int128 product = static_cast<unsigned __int128>(m_word) * bound;
        m_word = std::uint64_t(product);
        m_bits -= width;
        return std::uint32_t(product >> 64);
    }

private:
    Generator m_random;
    std::uint64_t m_word = 0;
    int m_bits = 0;
};

// k distinct numbers of 0..n-1 (n <= 128), each set equally likely: a partial Fisher-Yates shuffle of
// a permutation kept from one draw to the next (shuffling any permutation gives a uniform set, so it
// never needs resetting). Beyond half the pool the numbers left out are drawn instead.
class PoolDraw
{
public:
    PoolDraw(int n, int k) : m_n(n), m_complement(2 * k > n), m_wanted(m_complement ? n - k : k), m_all(fullMask(n))
    {
        for (int i = 0; i < n; ++i) {
            m_pool[i] = std::uint8_t(i);
            m_width[i] = std::bit_width(std::uint32_t(n - i));
        }
    }

    Mask draw(IndexSource &indexes)
    {
        Mask mask;
        if (m_n <= 64) {
            // Every pool of the built-in games: one word, no choice of word per number.
            std::uint64_t low = 0;
            for (int j = 0; j < m_wanted; ++j) {
                const std::uint32_t pick = std::uint32_t(j) + indexes.below(std::uint32_t(m_n - j), m_width[j]);
                std::swap(m_pool[j], m_pool[pick]);
                low |= std::uint64_t(1) << m_pool[j];
            }
            mask.low = low;
        } else {
            for (int j = 0; j < m_wanted; ++j) {
                const std::uint32_t pick = std::uint32_t(j) + indexes.below(std::uint32_t(m_n - j), m_width[j]);
                std::swap(m_pool[j], m_pool[pick]);
                mask.set(m_pool[j]);
            }
        }
        if (m_complement) {
            mask.low = ~mask.low & m_all.low;
            mask.high = ~mask.high & m_all.high;
        }
        return mask;
    }

private:
    int m_n;
    bool m_complement;
    int m_wanted;
    Mask m_all;
    std::uint8_t m_pool[128];
    int m_width[128];
};

// Tickets of a lotto game keep their numbers this many draws: a player with a favourite ticket.
constexpr int kTicketRun = 256;

void runLottoLoop(const DrawRules &rules, Generator &random, std::uint64_t tickets, std::vector<std::uint64_t> &cells)
{
    const int secondCells = rules.secondCells();
    const bool second = rules.secondPool > 0;
    IndexSource indexes(random);
    PoolDraw mainPool(rules.mainPool, rules.mainDrawn);
    PoolDraw secondPool(second ? rules.secondPool : 1, second ? rules.secondDrawn : 0);
    Mask ticketMain;
    Mask ticketSecond;
    for (std::uint64_t i = 0; i < tickets; ++i) {
        if (i % kTicketRun == 0) {
            ticketMain = mainPool.draw(indexes);
            if (second)
                ticketSecond = secondPool.draw(indexes);
        }
        int cell = mainPool.draw(indexes).common(ticketMain) * secondCells;
        if (second)
            cell += secondPool.draw(indexes).common(ticketSecond);
        ++cells[std::size_t(cell)];
    }
}

#if defined(__x86_64__)
// The same loop with the processor's population count: Debian's baseline lacks the instruction, and
// the library's bit counting took a quarter of the time.
__attribute__((target("popcnt"), flatten)) void runLottoPopcnt(const DrawRules &rules, Generator &random,
                                                               std::uint64_t tickets, std::vector<std::uint64_t> &cells)
{
    runLottoLoop(rules, random, tickets, cells);
}
#endif

void runLotto(const DrawRules &rules, Generator &random, std::uint64_t tickets, std::vector<std::uint64_t> &cells)
{
#if defined(__x86_64__)
    static const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt) {
        runLottoPopcnt(rules, random, tickets, cells);
        return;
    }
#endif
    runLottoLoop(rules, random, tickets, cells);
}

// A pools game draws its results in groups of matches small enough for a table that counts, for
// every result of the group, the forecasts it gets right.
void runPools(const DrawRules &rules, Generator &random, std::uint64_t tickets, std::vector<std::uint64_t> &cells)
{
    const int outcomes = rules.mainDrawn;
    const int matches = rules.mainPool;
    int groupSize = 1;
    while (groupSize < matches && std::pow(outcomes, groupSize + 1) <= 4096)
        ++groupSize;

    struct Group
    {
        std::uint32_t results = 1; // outcomes ^ size
        std::vector<std::uint8_t> right;
    };
    std::vector<Group> groups;
    for (int first = 0; first < matches; first += groupSize) {
        const int size = std::min(groupSize, matches - first);
        Group group;
        for (int i = 0; i < size; ++i)
            group.results *= std::uint32_t(outcomes);
        // The ticket's forecast for these matches, then the right ones per result.
        std::vector<int> forecast(static_cast<std::size_t>(size));
        for (int &f : forecast)
            f = int(random.below(std::uint32_t(outcomes)));
        group.right.resize(group.results);
        for (std::uint32_t result = 0; result < group.results; ++result) {
            std::uint32_t rest = result;
            int right = 0;
            for (int i = 0; i < size; ++i) {
                right += int(rest % std::uint32_t(outcomes)) == forecast[std::size_t(i)];
                rest /= std::uint32_t(outcomes);
            }
            group.right[result] = std::uint8_t(right);
        }
        groups.push_back(std::move(group));
    }

    for (std::uint64_t i = 0; i < tickets; ++i) {
        int right = 0;
        for (const Group &group : groups)
            right += group.right[random.below(group.results)];
        ++cells[std::size_t(right)];
    }
}

QString oneIn(long double value)
{
    const QLocale c = QLocale::c();
    const long double whole = std::floor(value);
    if (value == whole && whole < 1e18L)
        return QString::number(qulonglong(whole));
    return c.toString(double(value), 'f', 2);
}

} // namespace

DrawSimulator::DrawSimulator(DrawRules rules) : m_rules(std::move(rules)) {}

std::uint64_t DrawSimulator::freshSeed()
{
    std::uint64_t state =
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^ (std::uint64_t(::getpid()) << 32);
    // Short enough to read aloud and type back.
    return splitmix64(state) % 1000000000ULL;
}

void DrawSimulator::runBlock(std::uint64_t seed, std::uint64_t block, std::uint64_t tickets,
                             std::vector<std::uint64_t> &cells) const
{
    Generator random(seed, block + 1);
    if (m_rules.kind == DrawRules::Kind::Pools)
        runPools(m_rules, random, tickets, cells);
    else
        runLotto(m_rules, random, tickets, cells);
}

SimulationResult DrawSimulator::run(std::uint64_t tickets, std::uint64_t seed, int threads,
                                    const std::atomic<bool> *cancel, const Progress &progress) const
{
    const auto start = std::chrono::steady_clock::now();
    const std::size_t cellCount = std::size_t(m_rules.mainCells() * m_rules.secondCells());
    const std::uint64_t blocks = (tickets + kBlockTickets - 1) / kBlockTickets;
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = int(std::min<std::uint64_t>(std::uint64_t(threads), std::max<std::uint64_t>(blocks, 1)));

    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> done{0};
    std::vector<std::vector<std::uint64_t>> partial(static_cast<std::size_t>(threads),
                                                    std::vector<std::uint64_t>(cellCount));
    std::vector<std::uint64_t> drawn(static_cast<std::size_t>(threads));

    auto work = [&](int index) {
        auto &cells = partial[std::size_t(index)];
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return;
            const std::uint64_t block = nextBlock.fetch_add(1);
            if (block >= blocks)
                return;
            const std::uint64_t count = std::min(kBlockTickets, tickets - block * kBlockTickets);
            runBlock(seed, block, count, cells);
            drawn[std::size_t(index)] += count;
            const std::uint64_t total = done.fetch_add(count) + count;
            if (progress)
                progress(total);
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(work, i);
    work(0);
    for (auto &thread : pool)
        thread.join();

    SimulationResult result;
    result.cells.assign(cellCount, 0);
    for (int i = 0; i < threads; ++i) {
        result.tickets += drawn[std::size_t(i)];
        for (std::size_t c = 0; c < cellCount; ++c)
            result.cells[c] += partial[std::size_t(i)][c];
    }
    result.cancelled = result.tickets < tickets;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const Tier &tier : m_rules.tiers) {
        std::uint64_t winners = 0;
        for (int main = 0; main < m_rules.mainCells(); ++main) {
            for (int second = 0; second < m_rules.secondCells(); ++second) {
                if (m_rules.tierContains(tier, main, m_rules.secondPool > 0 ? second : 0))
                    winners += result.cells[std::size_t(main * m_rules.secondCells() + second)];
            }
        }
        result.winners.push_back(winners);
    }
    return result;
}

std::vector<TierReport> DrawSimulator::report(const SimulationResult &result) const
{
    std::vector<TierReport> rows;
    const unsigned __int128 ncp = m_rules.possibleCases();
    for (std::size_t i = 0; i < m_rules.tiers.size(); ++i) {
        const Tier &tier = m_rules.tiers[i];
        const unsigned __int128 ncf = m_rules.favourableCases(tier);
        TierReport row;
        row.caption = tier.caption;
        row.observed = i < result.winners.size() ? result.winners[i] : 0;
        row.expected = double((long double)result.tickets * (long double)ncf / (long double)ncp);
        row.exactOneIn = ncf ? oneIn((long double)ncp / (long double)ncf) : QString();
        if (ncf && ncp % ncf == 0)
            row.exactOneIn = toDecimal(ncp / ncf);
        row.observedOneIn = row.observed ? oneIn((long double)result.tickets / (long double)row.observed) : QString();
        rows.push_back(row);
    }
    return rows;
}

} // namespace sim
