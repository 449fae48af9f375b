/*
 * Defines one step chain for m1lhaoChains: step 1 raises 26 to 3 (17576), step 2 raises 10 to 5
 * (100000), and step 3 multiplies the two (1757600000).
 */
#include "core/chains/gamechains.h"

namespace {

using namespace chain;

// Arrangements with repetition: 26 ^ 3 letters times 10 ^ 5 digits.
constexpr CalcStep kChain[] = {
    power(1, "26 ^ 3", "26", 3, always).marked(Marker::A),
    power(2, "10 ^ 5", "10", 5, after(1)).marked(Marker::B),
    product(3, "A * B", edit(1), edit(2), after(1, 2)),
};

constexpr PrizeStepChain kChains[] = {
    {0, "", "", kChain, 0},
};

} // namespace

std::span<const PrizeStepChain> m1lhaoChains()
{
    return kChains;
}
