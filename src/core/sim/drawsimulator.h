// Simulated draws: every ticket meets a draw made by the game's rules, on every core, and the
// winners of each tier are counted. Runs are repeatable: the same seed gives the same counts
// whatever the number of threads, because the tickets are cut into fixed blocks that each draw
// from their own generator.
#pragma once

#include "core/sim/drawrules.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace sim {

struct SimulationResult
{
    std::uint64_t tickets = 0; // tickets drawn (fewer than asked when cancelled)
    bool cancelled = false;
    double seconds = 0;
    // Tickets per (main matches, second matches) cell: index main * secondCells() + second.
    std::vector<std::uint64_t> cells;
    // Winners per tier, in the order of the rules' tiers.
    std::vector<std::uint64_t> winners;

    double rate() const { return seconds > 0 ? double(tickets) / seconds : 0; }
};

struct TierReport
{
    QString caption;
    std::uint64_t observed = 0;
    double expected = 0;   // tickets x ncf / ncp
    QString exactOneIn;    // ncp / ncf, two decimals when not whole ("139 838 160" is "139838160")
    QString observedOneIn; // tickets / observed, two decimals; empty when nobody won
};

class DrawSimulator
{
public:
    static constexpr std::uint64_t kMinTickets = 1000;
    static constexpr std::uint64_t kMaxTickets = 1000000000;
    // Tickets per block: a block is the unit of work, of progress and of cancelling (a few ms).
    static constexpr std::uint64_t kBlockTickets = 1u << 18;

    explicit DrawSimulator(DrawRules rules);

    const DrawRules &rules() const { return m_rules; }

    // Called from the worker threads, at most once per block, with the tickets done so far.
    using Progress = std::function<void(std::uint64_t done)>;

    // Draws `tickets` tickets on `threads` threads (0: every core). `cancel` may be set from any
    // thread; the run then stops within one block per thread.
    SimulationResult run(std::uint64_t tickets, std::uint64_t seed, int threads = 0,
                         const std::atomic<bool> *cancel = nullptr, const Progress &progress = {}) const;

    std::vector<TierReport> report(const SimulationResult &result) const;

    // A seed from the clock and the process, for runs the user did not seed.
    static std::uint64_t freshSeed();

private:
    void runBlock(std::uint64_t seed, std::uint64_t block, std::uint64_t tickets,
                  std::vector<std::uint64_t> &cells) const;

    DrawRules m_rules;
};

} // namespace sim
