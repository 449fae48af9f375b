/*
 * Holds the six fixed step chains of the Eurodreams page, one per prize tier, and hands them out
 * as a span over a constant table. The game draws 6 of 40 numbers and 1 of 5 dream numbers. Every
 * tier after the first divides the shared ncp literal by an ncf that its steps build, mostly from
 * binomials marked A to C. Several binomials read ready-made literals for factorial products,
 * worked out beside them: 6! / 48 = 720 / 48 = 15. Only tier 6 uses FloatQuotient, as its odds
 * fall below kDecimalOddsBelow.
 */
#include "core/chains/gamechains.h"

namespace {

using namespace chain;

// ncp = C(40,6) x C(5,1) = 3 838 380 x 5 = 19 191 900; tiers 2 to 6 divide it by their ncf.
constexpr const char *kNcp = "19191900";

// The jackpot has ncf 1, so the chain builds ncp itself. A = 40! / (6! * 34!) = 3 838 380 and B =
// 5! / (1! * 4!) = 5, and the odds step multiplies them into 19 191 900, the value of kNcp. Steps
// 9 to 11 wait for both edits they read; steps 2 to 8 wait only for the step before.
constexpr CalcStep kTier1[] = {
    factorial(1, "40 !", 40, always),
    factorial(2, "6 !", 6, after(1)),
    factorial(3, "34 !", 34, after(2)),
    product(4, "6 ! * 34 !", edit(2), edit(3), after(3)),
    factorial(5, "5 !", 5, after(4)),
    factorial(6, "1 !", 1, after(5)),
    factorial(7, "4 !", 4, after(6)),
    product(8, "1 ! * 4 !", edit(6), edit(7), after(7)),
    quotient(9, "40 ! / (6 ! * 34 !)", edit(1), edit(4), after(1, 4)).marked(Marker::A),
    quotient(10, "5 ! / (1 ! * 4 !)", edit(5), edit(8), after(5, 8)).marked(Marker::B),
    odds(11, "A * B", OddsForm::Product, edit(9), edit(10), after(9, 10)),
};

// ncf = C(6,6) x C(4,1) = 4: all six numbers, one of the four dream numbers that miss.
constexpr CalcStep kTier2[] = {
    factorial(1, "4 !", 4, always),
    factorial(2, "3 !", 3, after(1)),
    literalStep(3, "4 ! / 3 !", "4", after(2)).yieldsNcf(),
    oneIn(4, OddsForm::Quotient, literal(kNcp), edit(3), after(2, 3)),
};

// ncf = C(6,5) x C(34,1) x C(5,1) = 6 x 34 x 5 = 1 020.
constexpr CalcStep kTier3[] = {
    factorial(1, "6 !", 6, always),
    product(2, "5 ! * 1 !", fresh(5), literal("1"), after(1)),
    quotient(3, "6 ! / (5 ! * 1 !)", edit(1), edit(2), after(2)).marked(Marker::A),
    factorial(4, "34 !", 34, after(2, 3)),
    product(5, "1 ! * 33 !", literal("1"), fresh(33), after(4)),
    quotient(6, "34 ! / (1 ! * 33 !)", edit(4), edit(5), after(4, 5)).marked(Marker::B),
    factorial(7, "5 !", 5, after(6)),
    factorial(8, "1 ! * 4 !", 4, after(7)),
    quotient(9, "5 ! / ( 1 ! * 4 !)", edit(7), edit(8), after(7, 8)).marked(Marker::C),
    // C (step 9, = 5) only gates the button; the factor 5 is fixed.
    product(10, "A * B * C", edit(3), edit(6), after(3, 6, 9)).times(5).yieldsNcf(),
    oneIn(11, OddsForm::Quotient, literal(kNcp), edit(10), after(10)),
};

// ncf = C(6,4) x C(34,2) x C(5,1) = 15 x 561 x 5 = 42 075.
constexpr CalcStep kTier4[] = {
    factorial(1, "6 !", 6, always),
    factorial(2, "4 !", 4, after(1)),
    quotient(3, "6 ! / (4 ! * 2 !)", edit(1), literal("48"), after(2)).marked(Marker::A),
    factorial(4, "34 !", 34, after(2, 3)),
    factorial(5, "32 !", 32, after(4)),
    // 34 x 33 / 2 = 17 x 33
    product(6, "34 ! / (2 ! * 32 !)", literal("17"), literal("33"), after(4, 5)).marked(Marker::B),
    factorial(7, "5 !", 5, after(6)),
    factorial(8, "1 ! * 4 !", 4, after(7)),
    quotient(9, "5 ! / ( 1 ! * 4 !)", edit(7), edit(8), after(7, 8)).marked(Marker::C),
    product(10, "A * B * C", edit(3), edit(6), after(3, 6, 9)).times(5).yieldsNcf(),
    oneIn(11, OddsForm::Quotient, literal(kNcp), edit(10), after(10)),
};

// ncf = C(6,3) x C(34,3) x C(5,1) = 20 x 5 984 x 5 = 598 400.
constexpr CalcStep kTier5[] = {
    factorial(1, "6 !", 6, always),
    factorial(2, "3 !", 3, after(1)),
    quotient(3, "6 ! / (3 ! * 3 !)", edit(1), literal("36"), after(2)).marked(Marker::A),
    factorial(4, "34 !", 34, after(2, 3)),
    factorial(5, "31 !", 31, after(4)),
    // 34 x 33 x 32 / 3!
    quotient(6, "34 ! / (3 ! * 31 !)", literal("35904"), literal("6"), after(4, 5)).marked(Marker::B),
    factorial(7, "5 !", 5, after(6)),
    factorial(8, "1 ! * 4 !", 4, after(7)),
    quotient(9, "5 ! / ( 1 ! * 4 !)", edit(7), edit(8), after(7, 8)).marked(Marker::C),
    product(10, "A * B * C", edit(3), edit(6), after(3, 6, 9)).times(5).yieldsNcf(),
    oneIn(11, OddsForm::Quotient, literal(kNcp), edit(10), after(10)),
};

// ncf = C(6,2) x C(34,4) x C(5,1) = 15 x 46 376 x 5 = 3 478 200; the odds, 5.52, are shown with decimals.
constexpr CalcStep kTier6[] = {
    factorial(1, "6 !", 6, always),
    factorial(2, "2 !", 2, after(1)),
    quotient(3, "6 ! / (2 ! * 4 !)", edit(1), literal("48"), after(1, 2)).marked(Marker::A),
    factorial(4, "34 !", 34, after(2, 3)),
    factorial(5, "30 !", 30, after(4)),
    // 34 x 33 x 32 x 31 / 4!
    quotient(6, "34 ! / (4 ! * 30 !)", literal("1113024"), literal("24"), after(4, 5)).marked(Marker::B),
    factorial(7, "5 !", 5, after(6)),
    factorial(8, "1 ! * 4 !", 4, after(7)),
    quotient(9, "5 ! / ( 1 ! * 4 !)", edit(7), edit(8), after(7, 8)).marked(Marker::C),
    product(10, "A * B * C", edit(3), edit(6), after(3, 6, 9)).times(5).yieldsNcf(),
    oneIn(11, OddsForm::FloatQuotient, literal(kNcp), edit(10), after(10)),
};

// Tiers in prize order. Each entry gives the tier number, its caption, a name string, the steps
// and the number once more; generateGame builds entries of the same shape with an empty name
// string.
constexpr PrizeStepChain kChains[] = {
    {1, "6 N + 1 NS", "BMP_DREAMS1P", kTier1, 1}, {2, "6 N + 0 NS", "BMP_DREAMS2P", kTier2, 2},
    {3, "5 N", "BMP_DREAMS3P", kTier3, 3},        {4, "4 N", "BMP_DREAMS4P", kTier4, 4},
    {5, "3 N", "BMP_DREAMS5P", kTier5, 5},        {6, "2 N", "BMP_DREAMS6P", kTier6, 6},
};

} // namespace

// Returns a view of the static table, so the span stays valid as long as the program runs.
std::span<const PrizeStepChain> eurodreamsChains()
{
    return kChains;
}
