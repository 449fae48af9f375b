#include "core/chains/gamechains.h"

namespace {

using namespace chain;

// ncp = C(49,5) x C(13,1) = 1 906 884 x 13 = 24 789 492; tiers 2 to 5 divide it by their ncf.
constexpr const char *kNcp = "24789492";

constexpr CalcStep kTier1[] = {
    factorial(1, "49 !", 49, always),
    factorial(2, "5 !", 5, after(1)),
    factorial(3, "44 !", 44, after(2)),
    product(4, "5 ! * 44 !", edit(2), edit(3), after(2, 3)),
    factorial(5, "13 !", 13, after(4)),
    factorial(6, "1 !", 1, after(5)),
    factorial(7, "12 !", 12, after(6)),
    product(8, "1 ! * 12 !", edit(6), edit(7), after(7)),
    quotient(9, "49 ! / (5 ! * 44 !)", edit(1), edit(4), after(1, 4)).marked(Marker::A),
    quotient(10, "13 ! / (1 ! * 12 !)", edit(5), edit(8), after(5, 8)).marked(Marker::B),
    odds(11, "A * B", OddsForm::Product, edit(9), edit(10), after(9, 10)),
};

// ncf = C(5,5) x C(12,1) = 12: all five numbers, one of the twelve lucky numbers that miss.
constexpr CalcStep kTier2[] = {
    factorial(1, "5 !", 12, always).withButtonCaption("12 !"),
    factorial(2, "11 !", 11, after(1)),
    literalStep(3, "12 ! / 11 !", "12", after(2)).yieldsNcf(),
    oneIn(4, OddsForm::Quotient, literal(kNcp), edit(3), after(2, 3)),
};

// ncf = C(5,4) x C(44,1) x C(13,1) = 5 x 44 x 13 = 2 860; any lucky number goes.
constexpr CalcStep kTier3[] = {
    factorial(1, "44 !", 44, always),
    factorial(2, "43 !", 43, after(1)),
    literalStep(3, "45 !", "44", after(2)).withButtonCaption("44 ! / 43 !").marked(Marker::A),
    product(4, "5 * A * 13", edit(3), literal("13"), after(2, 3)).times(5).yieldsNcf(),
    oneIn(5, OddsForm::Quotient, literal(kNcp), edit(4), after(1, 4)),
};

// ncf = C(5,3) x C(44,2) x C(13,1) = 10 x 946 x 13 = 122 980, from hand-computed numbers.
constexpr CalcStep kTier4[] = {
    quotient(1, "5 ! / (3 ! * 2 !)", literal("20"), literal("2"), always).marked(Marker::A),
    quotient(2, "44 ! / (2 ! * 42 !)", literal("1892"), literal("2"), after(1)).marked(Marker::B),
    // A (step 1, = 10) is not read; the factor 10 is fixed.
    product(3, "A * B * 13", edit(2), literal("13"), after(2)).times(10).yieldsNcf(),
    oneIn(4, OddsForm::Quotient, literal(kNcp), edit(3), after(2, 3)),
};

// ncf = C(5,2) x C(44,3) x C(13,1) = 10 x 13 244 x 13 = 1 721 720.
constexpr CalcStep kTier5[] = {
    literalStep(1, "5 ! / (2 ! * 3 !)", "10", always).marked(Marker::A),
    literalStep(2, "44 ! / ( 3 ! * 41 !)", "13244", after(1)).marked(Marker::B),
    product(3, "A * B * 13", edit(1), edit(2), after(2)).times(13).yieldsNcf(),
    oneIn(4, OddsForm::Quotient, literal(kNcp), edit(3), after(2, 3)),
};

// The lucky number alone: C(13,1) = 13! / 12! = 13.
constexpr CalcStep kTier6[] = {
    factorial(1, "13 !", 13, always),
    factorial(2, "12 !", 12, after(1)),
    odds(3, "13 ! / 12 !", OddsForm::Quotient, edit(1), edit(2), after(1, 2)),
};

constexpr PrizeStepChain kChains[] = {
    {1, "5 N + NS", "BMP_LOTO1P", kTier1, 1}, {2, "5 N", "BMP_LOTO2P", kTier2, 2},
    {3, "4 N", "BMP_LOTO3P", kTier3, 3},      {4, "3 N", "BMP_LOTO4P", kTier4, 4},
    {5, "2 N", "BMP_LOTO5P", kTier5, 5},      {6, "Nº da sorte", "BMP_LOTO6P", kTier6, 6},
};

} // namespace

std::span<const PrizeStepChain> totolotoChains()
{
    return kChains;
}
