#include "core/chains/gamechains.h"

namespace {

using namespace chain;

// ncp = 3 ^ 14 = 4 782 969 columns; tiers 2 to 4 divide it by their ncf, C(14, 14 - k) x 2 ^ k for k
// wrong results.
constexpr const char *kNcp = "4782969";

// The single step is at once the count and the odds; its row holds the number without a line break.
constexpr CalcStep kTier1[] = {
    oddsPower(1, "3 ^ 14", "3", 14, always).labelledBy("CalculateLabel"),
};

// ncf = C(14,13) x 2 ^ 1 = 28.
constexpr CalcStep kTier2[] = {
    factorial(1, "14 !", 14, always),
    factorial(2, "13 !", 13, after(1)),
    product(3, "(14 ! / 13 !) * 2", literal("14"), literal("2"), after(1, 2)).yieldsNcf(),
    oneIn(4, OddsForm::Quotient, literal(kNcp), edit(3), after(3)),
};

// ncf = C(14,12) x 2 ^ 2 = 91 x 4 = 364; 182 = 14 x 13.
constexpr CalcStep kTier3[] = {
    factorial(1, "14 !", 14, always),
    factorial(2, "12 !", 12, after(1)),
    quotient(3, "14 ! / (12 ! * 2 !)", literal("182"), literal("2"), after(1, 2)).marked(Marker::A),
    power(4, "2 ^ 2", "2", 2, after(3)).marked(Marker::B),
    product(5, "A * B", edit(3), edit(4), after(3, 4)).yieldsNcf(),
    oneIn(6, OddsForm::Quotient, literal(kNcp), edit(5), after(5)),
};

// ncf = C(14,11) x 2 ^ 3 = 364 x 8 = 2 912; 2184 = 14 x 13 x 12.
constexpr CalcStep kTier4[] = {
    factorial(1, "14 !", 14, always),
    factorial(2, "11 !", 11, after(1)),
    quotient(3, "14 ! / (11 ! * 3 !)", literal("2184"), literal("6"), after(1, 2)).marked(Marker::A),
    power(4, "2 ^ 3", "2", 3, after(3)).marked(Marker::B),
    product(5, "A * B", edit(3), edit(4), after(3, 4)).yieldsNcf(),
    oneIn(6, OddsForm::Quotient, literal(kNcp), edit(5), after(5)),
};

constexpr PrizeStepChain kChains[] = {
    {1, "13 R + S 14", "BMP_BOLA1P", kTier1, 1},
    {2, "13 R", "BMP_BOLA2P", kTier2, 2},
    {3, "12 R", "BMP_BOLA3P", kTier3, 3},
    {4, "11 R", "BMP_BOLA4P", kTier4, 4},
};

} // namespace

std::span<const PrizeStepChain> totobolaChains()
{
    return kChains;
}
