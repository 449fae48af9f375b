// Prize step chains as data: the steps of each prize tier, how one step computes its value, and the names and
// texts of the controls a page builds for it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

// A page declares each tier as a constexpr table of CalcStep made with the builders of namespace chain:
//
//   using namespace chain;
//   constexpr CalcStep kTier3[] = {
//       factorial(1, "6 !", 6, always),
//       product(2, "5 ! * 1 !", fresh(5), literal("1"), after(1)),
//       quotient(3, "6 ! / (5 ! * 1 !)", edit(1), edit(2), after(2)).marked(Marker::A),
//       ...
//       product(10, "A * B * C", edit(3), edit(6), after(3, 6, 9)).times(5).yieldsNcf(),
//       oneIn(11, OddsForm::Quotient, literal("19191900"), edit(10), after(10)),
//   };
//
// The caption is only displayed; the kind, the operands and the fixed factor or divisor say what is computed.

enum class StepKind { FactorialStep, LiteralStep, PowerStep, ProductStep, QuotientStep, OddsStep };

// How an odds step computes its N before it writes the results row.
enum class OddsForm {
    Product,       // A * B (then * k)
    Quotient,      // A div B (then div k)
    Power,         // base ^ exponent, written without a line break
    FloatQuotient, // A / B in double precision, two decimals ("5,52"); the percentage stays exact
    ExactQuotient, // A div B like Quotient, but the percentage is 100 x B / A, not 100 / (A div B)
};

// The small "(A):", "(B):", "(C):" label beside a step whose result a later step combines; (D) only in
// generated chains, whose tiers may combine four binomials.
enum class Marker { None, A, B, C, D };

// Where a computing step takes an operand from.
struct Operand
{
    enum class Source { None, Edit, Literal, Factorial };
    Source source = Source::None;
    int value = 0;                 // Edit: the step whose result edit is read; Factorial: n
    const char *literal = nullptr; // Literal: decimal text, parsed like an edit's text

    constexpr bool isEdit() const { return source == Source::Edit; }
};

// Up to four step numbers of the same tier; unused places hold 0.
struct StepList
{
    std::array<int, 4> steps{};

    constexpr int size() const
    {
        int n = 0;
        while (n < int(steps.size()) && steps[n] != 0)
            ++n;
        return n;
    }
    constexpr bool contains(int step) const
    {
        for (int s : steps) {
            if (s == step)
                return true;
        }
        return false;
    }
};

struct CalcStep
{
    int step = 0; // 1.. within the tier; the controls are named after it
    StepKind kind = StepKind::FactorialStep;
    const char *caption = "";           // the action's caption, the formula (designed text)
    int number = 0;                     // FactorialStep: n; PowerStep and power odds: the exponent
    const char *text = nullptr;         // LiteralStep: the text written; PowerStep and power odds: the base
    Operand a;                          // ProductStep, QuotientStep, OddsStep: operand A
    Operand b;                          //   and operand B
    std::int64_t factor = 0;            // fixed k: the product times k, the quotient div k; 0 = none
    OddsForm odds = OddsForm::Quotient; // OddsStep only
    StepList enabledBy;                 // edits that must all be non-empty; empty = always enabled
    Marker marker = Marker::None;
    bool ncf = false;                    // the step yields the tier's number of favourable cases
    const char *buttonCaption = nullptr; // the button's own caption, when it differs from the action's
    const char *captionKey = nullptr;    // a word of the page's table that stands for the caption per language
    const char *labelKey = nullptr;      // a word of the page's table that replaces the numbered label

    constexpr CalcStep marked(Marker m) const
    {
        CalcStep s = *this;
        s.marker = m;
        return s;
    }
    constexpr CalcStep yieldsNcf() const
    {
        CalcStep s = *this;
        s.ncf = true;
        return s;
    }
    // The product (or odds product) is multiplied by k after A * B.
    constexpr CalcStep times(std::int64_t k) const
    {
        CalcStep s = *this;
        s.factor = k;
        return s;
    }
    // The quotient (or odds quotient) is divided by k after A div B.
    constexpr CalcStep dividedBy(std::int64_t k) const
    {
        CalcStep s = *this;
        s.factor = k;
        return s;
    }
    constexpr CalcStep withButtonCaption(const char *c) const
    {
        CalcStep s = *this;
        s.buttonCaption = c;
        return s;
    }
    constexpr CalcStep labelledBy(const char *key) const
    {
        CalcStep s = *this;
        s.labelKey = key;
        return s;
    }

    // Product, quotient and the odds computed like them read operands and pass their result through
    // the memo, so their edits end with CR LF; the others write their value directly.
    constexpr bool isComputing() const
    {
        return kind == StepKind::ProductStep || kind == StepKind::QuotientStep
               || (kind == StepKind::OddsStep && odds != OddsForm::Power);
    }
};

// One prize tier: its tab, picture and steps, and the results row its odds step writes.
struct PrizeStepChain
{
    int tier = 0;                // 1..; 0 for a page with a single chain and no tiers
    const char *tabCaption = ""; // designed caption of the tab Prize_<tier>
    const char *picture = "";    // banner picture resource ("BMP_DREAMS1P")
    std::span<const CalcStep> steps;
    int resultsRow = 0; // ID written by the odds step; 0 = the chain stores nothing
};

namespace chain {

inline constexpr StepList always{};

template<typename... Steps>
constexpr StepList after(Steps... steps)
{
    static_assert(sizeof...(steps) <= 4, "a step waits for at most four edits");
    return StepList{{int(steps)...}};
}

constexpr Operand edit(int step)
{
    return {Operand::Source::Edit, step, nullptr};
}
constexpr Operand literal(const char *digits)
{
    return {Operand::Source::Literal, 0, digits};
}
// n! computed on the spot and shown nowhere.
constexpr Operand fresh(int n)
{
    return {Operand::Source::Factorial, n, nullptr};
}

constexpr CalcStep factorial(int step, const char *caption, int n, StepList enabledBy)
{
    CalcStep s;
    s.step = step;
    s.kind = StepKind::FactorialStep;
    s.caption = caption;
    s.number = n;
    s.enabledBy = enabledBy;
    return s;
}

constexpr CalcStep literalStep(int step, const char *caption, const char *text, StepList enabledBy)
{
    CalcStep s;
    s.step = step;
    s.kind = StepKind::LiteralStep;
    s.caption = caption;
    s.text = text;
    s.enabledBy = enabledBy;
    return s;
}

constexpr CalcStep power(int step, const char *caption, const char *base, int exponent, StepList enabledBy)
{
    CalcStep s;
    s.step = step;
    s.kind = StepKind::PowerStep;
    s.caption = caption;
    s.text = base;
    s.number = exponent;
    s.enabledBy = enabledBy;
    return s;
}

constexpr CalcStep product(int step, const char *caption, Operand a, Operand b, StepList enabledBy)
{
    CalcStep s;
    s.step = step;
    s.kind = StepKind::ProductStep;
    s.caption = caption;
    s.a = a;
    s.b = b;
    s.enabledBy = enabledBy;
    return s;
}

constexpr CalcStep quotient(int step, const char *caption, Operand a, Operand b, StepList enabledBy)
{
    CalcStep s = product(step, caption, a, b, enabledBy);
    s.kind = StepKind::QuotientStep;
    return s;
}

// An odds step computed as a product, a quotient or a floating quotient of A and B.
constexpr CalcStep odds(int step, const char *caption, OddsForm form, Operand a, Operand b, StepList enabledBy)
{
    CalcStep s = product(step, caption, a, b, enabledBy);
    s.kind = StepKind::OddsStep;
    s.odds = form;
    return s;
}

// An odds step computed as base ^ exponent.
constexpr CalcStep oddsPower(int step, const char *caption, const char *base, int exponent, StepList enabledBy)
{
    CalcStep s = power(step, caption, base, exponent, enabledBy);
    s.kind = StepKind::OddsStep;
    s.odds = OddsForm::Power;
    return s;
}

// The odds step captioned "1 em", whose caption each language words itself (word "OddsCaption").
constexpr CalcStep oneIn(int step, OddsForm form, Operand a, Operand b, StepList enabledBy)
{
    CalcStep s = odds(step, "1 em", form, a, b, enabledBy);
    s.captionKey = "OddsCaption";
    return s;
}

} // namespace chain

// The words of a page's translation table that the step texts are made of, in the active language. Keys:
// "StepLabel" ("Passo %1:"), "MarkedStepLabel" ("Passo %1"), "NcfStepLabel" ("Passo %1 (ncf):"),
// "OddsLabel" ("Probabilidade:"), "OddsCaption" ("1 em"), and whatever labelKey and captionKey name.
// An empty answer falls back to the Portuguese designed word.
using StepWords = std::function<QString(const QString &key)>;

namespace stepchain {

// "edt3_10P", "Act1_4P"; a tier of 0 gives "edt_1P".
QString objectName(const char *prefix, int tier, int step);
// "lblA_3P"; a tier of 0 gives "lblA".
QString markerObjectName(Marker marker, int tier);
// "(A):", the same in every language; empty for Marker::None.
QString markerText(Marker marker);
// The Portuguese designed word for a key of StepWords ("Passo %1:" ...).
QString designedWord(const QString &key);

QString labelText(const CalcStep &step, const StepWords &words);
QString actionCaption(const CalcStep &step, const StepWords &words);
// What the button shows: its own caption, or the action's.
QString buttonCaption(const CalcStep &step, const StepWords &words);
// What a screen reader says for the step's edit: label, marker and button caption ("Passo 4: 6 ! * 34 !").
QString accessibleName(const CalcStep &step, const StepWords &words);

// Faults of a chain's table (numbering, references to later or missing steps, kinds without their
// operands); empty when the table is sound.
QStringList check(const PrizeStepChain &chain);

struct Result
{
    QString text; // the new text of the step's own result edit
    bool storesOdds = false;
    QString percent; // odds steps: 100 / N, 11 decimals and " %"; empty when N is not positive
    // An odds step whose N is not positive (only typed operands get there): it has no percentage, and
    // its row must not be written.
    bool invalidOdds = false;
};

// The current text of the result edit of step `step` of the same tier.
using EditText = std::function<QString(int step)>;

// Computes one step exactly as the page runs it. The caller empties the step's own edit first when the
// step isComputing(), so a step never reads its own old result. Computing steps end their text with CR LF,
// the line break the memo leaves; factorial, literal and power steps do not.
Result run(const CalcStep &step, const EditText &editText, const QLocale &locale = QLocale());

} // namespace stepchain
