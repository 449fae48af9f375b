#include "core/chains/gamechains.h"

namespace {

using namespace chain;

// ncp = C(50,5) x C(12,2) = 2 118 760 x 66 = 139 838 160; tiers 2 to 13 divide it by their ncf.
constexpr const char *kNcp = "139838160";

constexpr CalcStep kTier1[] = {
    factorial(1, "50 !", 50, always),
    factorial(2, "5 !", 5, after(1)),
    factorial(3, "45 !", 45, after(2)),
    product(4, "5 ! * 45 !", edit(2), edit(3), after(2, 3)),
    factorial(5, "12 !", 12, after(4)),
    factorial(6, "2 !", 2, after(5)),
    factorial(7, "10 !", 10, after(6)),
    product(8, "2 ! * 10 !", edit(6), edit(7), after(7)),
    quotient(9, "50 ! / (5 ! * 45 !)", edit(1), edit(4), after(1, 4)).marked(Marker::A),
    quotient(10, "12 ! / (2 ! * 10 !)", edit(5), edit(8), after(5, 8)).marked(Marker::B),
    odds(11, "A * B", OddsForm::Product, edit(9), edit(10), after(9, 10)),
};

// ncf = C(5,5) x C(2,1) x C(10,1) = 20, as (5! 2! 10!) / (5! 9!).
constexpr CalcStep kTier2[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "2 !", 2, after(1)),
    factorial(3, "10 !", 10, after(2)),
    product(4, "5 ! * 2 !", edit(1), edit(2), after(1, 2)),
    product(5, "5 ! * 2 ! * 10 !", edit(3), edit(4), after(3, 4)).marked(Marker::A),
    factorial(6, "9 !", 9, after(5)),
    product(7, "5 ! * 9 !", edit(1), edit(6), after(1, 6)).marked(Marker::B),
    quotient(8, "A / B", edit(5), edit(7), after(5, 7)).yieldsNcf(),
    oneIn(9, OddsForm::Quotient, literal(kNcp), edit(8), after(8)),
};

// ncf = C(5,5) x C(10,2) = 45.
constexpr CalcStep kTier3[] = {
    factorial(1, "10 !", 10, always),
    factorial(2, "2 !", 2, after(1)),
    factorial(3, "8 !", 8, after(2)),
    product(4, "2 ! * 8 !", edit(2), edit(3), after(2, 3)),
    quotient(5, "10 ! / (2 ! * 8 !)", edit(1), edit(4), after(1, 4)).yieldsNcf(),
    oneIn(6, OddsForm::Quotient, literal(kNcp), edit(5), after(5)),
};

// ncf = C(5,4) x C(45,1) x C(2,2) = 225, as (5! 45!) / (4! 44!).
constexpr CalcStep kTier4[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "45 !", 45, after(1)),
    product(3, "5 ! * 45 !", edit(1), edit(2), after(1, 2)).marked(Marker::A),
    factorial(4, "4 !", 4, after(3)),
    factorial(5, "44 !", 44, after(4)),
    product(6, "4 ! * 44 !", edit(4), edit(5), after(4, 5)).marked(Marker::B),
    quotient(7, "A / B", edit(3), edit(6), after(3, 6)).yieldsNcf(),
    oneIn(8, OddsForm::Quotient, literal(kNcp), edit(7), after(7)),
};

// ncf = C(5,4) x C(45,1) x C(2,1) x C(10,1) = 5 x 45 x 20 = 4 500.
constexpr CalcStep kTier5[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "4 !", 4, after(1)),
    quotient(3, "5 ! / 4 !", edit(1), edit(2), after(1, 2)).marked(Marker::A),
    factorial(4, "45 !", 45, after(3)),
    factorial(5, "44 !", 44, after(4)),
    quotient(6, "45 ! / 44 !", edit(4), edit(5), after(4, 5)).marked(Marker::B),
    // 2 x 10: one of the two stars drawn, one of the ten not drawn.
    product(7, "A * B * 2 * 10", edit(3), edit(6), after(3, 6)).times(20).yieldsNcf(),
    oneIn(8, OddsForm::Quotient, literal(kNcp), edit(7), after(7)),
};

// ncf = C(5,3) x C(45,2) x C(2,2) = 10 x 990 = 9 900; "2" stands for 2!.
constexpr CalcStep kTier6[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "3 !", 3, after(1)),
    product(3, "3 ! * 2 !", edit(2), literal("2"), after(2)),
    // Step 3 only gates the button: 5! / 3! / 2!.
    quotient(4, "5 ! / (3 ! * 2 !)", edit(1), edit(2), after(1, 2, 3)).dividedBy(2).marked(Marker::A),
    factorial(5, "45 !", 45, after(4)),
    factorial(6, "43 !", 43, after(5)),
    product(7, "2 ! * 43 !", literal("2"), edit(6), after(6)),
    quotient(8, "45 ! / (2 ! * 43 !)", edit(5), edit(7), after(5, 6, 7)).marked(Marker::B),
    product(9, "A * B", edit(4), edit(8), after(4, 8)).yieldsNcf(),
    oneIn(10, OddsForm::Quotient, literal(kNcp), edit(9), after(9)),
};

// ncf = C(5,4) x C(45,1) x C(10,2) = 10 125; 8! is computed on the spot and shown nowhere.
constexpr CalcStep kTier7[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "4 !", 4, after(1)),
    quotient(3, "5! / 4 !", edit(1), edit(2), after(1, 2)).marked(Marker::A),
    factorial(4, "45 !", 45, after(3)),
    factorial(5, "44 !", 44, after(4)),
    quotient(6, "45 ! / 44 !", edit(4), edit(5), after(4, 5)).marked(Marker::B),
    factorial(7, "10 !", 10, after(6)),
    product(8, "2! * 8 !", fresh(8), literal("2"), after(7)),
    quotient(9, "10 ! / (2 ! * 8 !)", edit(7), edit(8), after(7, 8)).marked(Marker::C),
    // B x C x 5, the 5 being A's value.
    product(10, "A * B * C", edit(6), edit(9), after(6, 9)).times(5).yieldsNcf(),
    oneIn(11, OddsForm::Quotient, literal(kNcp), edit(10), after(10)),
};

// ncf = C(5,2) x C(45,3) x C(2,2) = 10 x 14 190 = 141 900.
constexpr CalcStep kTier8[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "3 !", 3, after(1)),
    product(3, "2 ! * 3 !", literal("2"), edit(2), after(1, 2)),
    quotient(4, "5 ! / (2 ! * 3 !)", edit(1), edit(3), after(1, 3)).marked(Marker::A),
    factorial(5, "45 !", 45, after(4)),
    factorial(6, "42 !", 42, after(5)),
    product(7, "3 ! * 42 !", edit(2), edit(6), after(6)),
    quotient(8, "45 ! / (3 ! * 42 !)", edit(5), edit(7), after(5, 7)).marked(Marker::B),
    product(9, "A * B", edit(4), edit(8), after(8)).yieldsNcf(),
    oneIn(10, OddsForm::Quotient, literal(kNcp), edit(9), after(9)),
};

// ncf = C(5,3) x C(45,2) x C(2,1) x C(10,1) = 10 x 990 x 20 = 198 000.
constexpr CalcStep kTier9[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "3 !", 3, after(1)),
    product(3, "3 ! * 2 !", edit(2), literal("2"), after(2)),
    quotient(4, "5 ! / (3 ! * 2 !)", edit(1), edit(3), after(1, 3)).marked(Marker::A),
    factorial(5, "45 !", 45, after(4)),
    factorial(6, "43 !", 43, after(5)),
    product(7, "2 ! * 43 !", edit(6), literal("2"), after(6)),
    quotient(8, "45 ! / (2 ! * 43 !)", edit(5), edit(7), after(5, 7)).marked(Marker::B),
    product(9, "A * B * 2 * 10", edit(4), edit(8), after(4, 8)).times(20).yieldsNcf(),
    oneIn(10, OddsForm::Quotient, literal(kNcp), edit(9), after(9)),
};

// ncf = C(5,3) x C(45,2) x C(10,2) = 10 x 990 x 45 = 445 500; the divisors 2 are 2!.
constexpr CalcStep kTier10[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "3 !", 3, after(1)),
    quotient(3, "5 ! / (3 ! * 2 !)", edit(1), edit(2), after(1, 2)).dividedBy(2).marked(Marker::A),
    factorial(4, "45 !", 45, after(3)),
    factorial(5, "43 !", 43, after(4)),
    quotient(6, "45 ! / (2 ! * 43 !)", edit(4), edit(5), after(4, 5)).dividedBy(2).marked(Marker::B),
    factorial(7, "10 !", 10, after(6)),
    factorial(8, "8 !", 8, after(7)),
    quotient(9, "10 ! / (2 ! * 8 !)", edit(7), edit(8), after(7, 8)).dividedBy(2).marked(Marker::C),
    // B x C x 10, the 10 being A's value.
    product(10, "A * B * C", edit(6), edit(9), after(3, 6, 9)).times(10).yieldsNcf(),
    oneIn(11, OddsForm::Quotient, literal(kNcp), edit(10), after(10)),
};

// ncf = C(5,1) x C(45,4) x C(2,2) = 5 x 148 995 = 744 975.
constexpr CalcStep kTier11[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "4 !", 4, after(1)),
    quotient(3, "5 ! / 4 !", edit(1), edit(2), after(1, 2)).marked(Marker::A),
    factorial(4, "45 !", 45, after(3)),
    factorial(5, "41 !", 41, after(4)),
    quotient(6, "45 ! / (4 ! * 41 !)", edit(4), edit(5), after(4, 5)).dividedBy(24).marked(Marker::B),
    product(7, "A * B", edit(3), edit(6), after(3, 6)).yieldsNcf(),
    oneIn(8, OddsForm::Quotient, literal(kNcp), edit(7), after(7)),
};

// ncf = C(5,2) x C(45,3) x C(2,1) x C(10,1) = 10 x 14 190 x 20 = 2 838 000. Step 3 shows the 10 its
// caption names, so step 10 multiplies by 2 x C = 20 as its caption reads.
constexpr CalcStep kTier12[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "3 !", 3, after(1)),
    quotient(3, "5 ! / (2 ! * 3 !)", edit(1), edit(2), after(1, 2)).dividedBy(2).marked(Marker::A),
    factorial(4, "45 !", 45, after(3)),
    factorial(5, "42 !", 42, after(4)),
    quotient(6, "45 ! / (3 ! * 42 !)", edit(4), edit(5), after(4, 5)).dividedBy(6).marked(Marker::B),
    factorial(7, "10 !", 10, after(6)),
    factorial(8, "9 !", 9, after(7)),
    quotient(9, "10 ! / 9 !", edit(7), edit(8), after(7, 8)).marked(Marker::C),
    product(10, "A * B * 2 * C", edit(3), edit(6), after(3, 6, 9)).times(20).yieldsNcf(),
    oneIn(11, OddsForm::Quotient, literal(kNcp), edit(10), after(10)),
};

// ncf = C(5,2) x C(45,3) x C(10,2) = 10 x 14 190 x 45 = 6 385 500.
constexpr CalcStep kTier13[] = {
    factorial(1, "5 !", 5, always),
    factorial(2, "3 !", 3, after(1)),
    quotient(3, "5 ! / (2 ! * 3 !)", edit(1), edit(2), after(1, 2)).dividedBy(2).marked(Marker::A),
    factorial(4, "45 !", 45, after(3)),
    factorial(5, "42 !", 42, after(4)),
    quotient(6, "45 ! / (3 ! * 42 !)", edit(4), edit(5), after(4, 5)).dividedBy(6).marked(Marker::B),
    factorial(7, "10 !", 10, after(6)),
    factorial(8, "8 !", 8, after(7)),
    quotient(9, "10 ! / (2 ! * 8 !)", edit(7), edit(8), after(7, 8)).dividedBy(2).marked(Marker::C),
    // A x B x 45, the 45 being C's value.
    product(10, "A * B * C", edit(3), edit(6), after(9)).times(45).yieldsNcf(),
    oneIn(11, OddsForm::Quotient, literal(kNcp), edit(10), after(10)),
};

constexpr PrizeStepChain kChains[] = {
    {1, "5N + 2E", "BMP_EURO1P", kTier1, 1},     {2, "5N + 1E", "BMP_EURO2P", kTier2, 2},
    {3, "5N + 0E", "BMP_EURO3P", kTier3, 3},     {4, "4N + 2E", "BMP_EURO4P", kTier4, 4},
    {5, "4N + 1E", "BMP_EURO5P", kTier5, 5},     {6, "3N + 2E", "BMP_EURO6P", kTier6, 6},
    {7, "4N + 0E", "BMP_EURO7P", kTier7, 7},     {8, "2N + 2E", "BMP_EURO8P", kTier8, 8},
    {9, "3N + 1E", "BMP_EURO9P", kTier9, 9},     {10, "3N + 0E", "BMP_EURO10P", kTier10, 10},
    {11, "1N + 2E", "BMP_EURO11P", kTier11, 11}, {12, "2N + 1E", "BMP_EURO12P", kTier12, 12},
    {13, "2N + 0E", "BMP_EURO13P", kTier13, 13},
};

} // namespace

std::span<const PrizeStepChain> euromillionsChains()
{
    return kChains;
}
