/*
 * Runs and checks the calculator steps of a prize chain and gives the names and captions shown for
 * them. check walks a chain and lists structural faults as sentences. run computes one step's text
 * from constants, factorials or the texts of earlier steps, read through an EditText callback, and
 * for an odds step also a percentage. Labels and captions come from a StepWords callback, with the
 * built-in Portuguese words of designedWord whenever the callback is missing or returns empty
 * text.
 */
#include "core/chains/stepchain.h"

#include "core/math/biginteger.h"
#include "core/math/decimalfactorial.h"
#include "core/math/oddspercent.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace stepchain {

namespace {

// What a step leaves in its edit after passing its result through the memo.
const QString kMemoLineEnd = QStringLiteral("\r\n");

QString word(const StepWords &words, const QString &key)
{
    // A missing callback or an empty translation falls back to designedWord.
    const QString text = words ? words(key) : QString();
    return text.isEmpty() ? designedWord(key) : text;
}

BigInteger operandValue(const Operand &operand, const EditText &editText)
{
    switch (operand.source) {
    // An edit operand reads the text of step operand.value; without a callback an empty string is
    // parsed.
    case Operand::Source::Edit: return BigInteger::parse(editText ? editText(operand.value) : QString());
    case Operand::Source::Literal: return BigInteger::parse(QString::fromLatin1(operand.literal));
    // For a factorial operand, value is n and the digits come from DecimalFactorial.
    case Operand::Source::Factorial: return BigInteger::parse(DecimalFactorial(operand.value));
    case Operand::Source::None: break;
    }
    return BigInteger();
}

// Like FloatToStrF(g, ffNumber, 4, 2): four significant digits, then two decimals with group separators.
QString floatOddsText(double value, const QLocale &locale)
{
    // Rounds to four significant digits through 'g', then prints two decimals with the locale's
    // group separators. E.g. 1234.567 becomes 1235 and then "1,235.00" in an English locale.
    const double rounded = QString::number(value, 'g', 4).toDouble();
    return locale.toString(rounded, 'f', 2);
}

QString describe(const PrizeStepChain &chain, const CalcStep &step)
{
    // Prefix of every message check produces.
    return QStringLiteral("tier %1 step %2").arg(chain.tier).arg(step.step);
}

} // namespace

// E.g. prefix "lbl", tier 2, step 3 gives "lbl2_3P"; tier 0 omits the number: "lbl_3P".
QString objectName(const char *prefix, int tier, int step)
{
    return QString::fromLatin1(prefix) + (tier > 0 ? QString::number(tier) : QString()) + u'_' + QString::number(step)
           + u'P';
}

QString markerObjectName(Marker marker, int tier)
{
    if (marker == Marker::None)
        return QString();
    // The letter inside the marker text: "(A):" gives "lblA", and for tier 3 "lblA_3P".
    const QString base = QStringLiteral("lbl") + markerText(marker).mid(1, 1);
    return tier > 0 ? base + u'_' + QString::number(tier) + u'P' : base;
}

QString markerText(Marker marker)
{
    switch (marker) {
    case Marker::A: return QStringLiteral("(A):");
    case Marker::B: return QStringLiteral("(B):");
    case Marker::C: return QStringLiteral("(C):");
    case Marker::D: return QStringLiteral("(D):");
    case Marker::None: break;
    }
    return QString();
}

// An unknown key gives an empty string.
QString designedWord(const QString &key)
{
    static const QHash<QString, QString> words{
        {QStringLiteral("StepLabel"), QStringLiteral("Passo %1:")},
        {QStringLiteral("MarkedStepLabel"), QStringLiteral("Passo %1")},
        {QStringLiteral("NcfStepLabel"), QStringLiteral("Passo %1 (ncf):")},
        {QStringLiteral("OddsLabel"), QStringLiteral("Probabilidade:")},
        {QStringLiteral("OddsCaption"), QStringLiteral("1 em")},
    };
    return words.value(key);
}

// An explicit labelKey wins, then odds steps; neither of these two gets the step number. Otherwise
// the ncf, marked or plain pattern has %1 replaced by the step number, e.g. "Passo 2:".
QString labelText(const CalcStep &step, const StepWords &words)
{
    if (step.labelKey)
        return word(words, QString::fromLatin1(step.labelKey));
    if (step.kind == StepKind::OddsStep)
        return word(words, QStringLiteral("OddsLabel"));
    QString pattern;
    if (step.ncf)
        pattern = word(words, QStringLiteral("NcfStepLabel"));
    else if (step.marker != Marker::None)
        pattern = word(words, QStringLiteral("MarkedStepLabel"));
    else
        pattern = word(words, QStringLiteral("StepLabel"));
    return pattern.arg(step.step);
}

QString actionCaption(const CalcStep &step, const StepWords &words)
{
    // A translated caption is used only when non-empty; otherwise the UTF-8 caption stands.
    if (step.captionKey) {
        const QString text = words ? words(QString::fromLatin1(step.captionKey)) : QString();
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(step.caption);
}

QString buttonCaption(const CalcStep &step, const StepWords &words)
{
    return step.buttonCaption ? QString::fromUtf8(step.buttonCaption) : actionCaption(step, words);
}

// The marked label has no colon and the marker adds one, e.g. "Passo 1 (A):" followed by the
// button caption.
QString accessibleName(const CalcStep &step, const StepWords &words)
{
    QString name = labelText(step, words);
    if (step.marker != Marker::None)
        name += u' ' + markerText(step.marker);
    return name + u' ' + buttonCaption(step, words);
}

QStringList check(const PrizeStepChain &chain)
{
    QStringList faults;
    // Steps must be numbered 1, 2, 3 in order. Resetting to this step's number + 1 reports a gap
    // once, not again on every step after it.
    int expected = 1;
    for (const CalcStep &step : chain.steps) {
        const QString where = describe(chain, step);
        if (step.step != expected)
            faults << where + QStringLiteral(": expected step %1").arg(expected);
        expected = step.step + 1;
        // Only steps numbered from 1 up to this step's own number minus one may be waited on or
        // read.
        auto earlier = [&](int s) { return s >= 1 && s < step.step; };
        for (int s : step.enabledBy.steps) {
            if (s != 0 && !earlier(s))
                faults << where + QStringLiteral(": waits for step %1, which is not an earlier step").arg(s);
        }
        // Entries at or past enabledBy.size() must all be 0; a nonzero one there is reported.
        for (int i = step.enabledBy.size(); i < int(step.enabledBy.steps.size()); ++i) {
            if (step.enabledBy.steps[i] != 0)
                faults << where + QStringLiteral(": a 0 inside its enabling list");
        }
        if (!step.caption)
            faults << where + QStringLiteral(": no caption");
        switch (step.kind) {
        case StepKind::LiteralStep:
            if (!step.text)
                faults << where + QStringLiteral(": literal step without its text");
            break;
        case StepKind::PowerStep:
            if (!step.text || step.number < 0)
                faults << where + QStringLiteral(": power step without base or exponent");
            break;
        case StepKind::FactorialStep:
            if (step.number < 0)
                faults << where + QStringLiteral(": negative factorial");
            break;
        default: break;
        }
        if (step.kind == StepKind::OddsStep && step.odds == OddsForm::Power && !step.text)
            faults << where + QStringLiteral(": power odds without a base");
        // A computing step needs both operands, and an edit operand must read an earlier step.
        if (step.isComputing()) {
            for (const Operand *operand : {&step.a, &step.b}) {
                if (operand->source == Operand::Source::None)
                    faults << where + QStringLiteral(": an operand is missing");
                if (operand->isEdit() && !earlier(operand->value))
                    faults << where
                                  + QStringLiteral(": reads step %1, which is not an earlier step").arg(operand->value);
                if (operand->source == Operand::Source::Literal && !operand->literal)
                    faults << where + QStringLiteral(": literal operand without text");
            }
            if (step.factor < 0)
                faults << where + QStringLiteral(": negative fixed factor");
        }
        // Compared by address, so an odds step anywhere but last is reported.
        if (step.kind == StepKind::OddsStep && &step != &chain.steps.back())
            faults << where + QStringLiteral(": an odds step that is not the last step");
    }
    const bool hasOdds = std::any_of(chain.steps.begin(), chain.steps.end(),
                                     [](const CalcStep &s) { return s.kind == StepKind::OddsStep; });
    // An odds step and a positive results row must come together.
    if (hasOdds != (chain.resultsRow > 0))
        faults << QStringLiteral("tier %1: an odds step needs a results row and a results row an odds step")
                      .arg(chain.tier);
    return faults;
}

namespace {

Result compute(const CalcStep &step, const EditText &editText, const QLocale &locale)
{
    Result result;
    result.storesOdds = step.kind == StepKind::OddsStep;
    switch (step.kind) {
    // Factorial and literal steps return plain text with no line end and no percentage.
    case StepKind::FactorialStep: result.text = DecimalFactorial(step.number); return result;
    case StepKind::LiteralStep: result.text = QString::fromLatin1(step.text); return result;
    default: break;
    }

    // Negative exponents are clamped to 0. E.g. base "26" with exponent 3 gives 17576; a power
    // odds step also takes its percentage from that value.
    if (step.kind == StepKind::PowerStep || (step.kind == StepKind::OddsStep && step.odds == OddsForm::Power)) {
        BigInteger value = BigInteger::parse(QString::fromLatin1(step.text));
        value.power(std::uint32_t(std::max(step.number, 0)));
        result.text = value.toGroupedString(locale);
        if (result.storesOdds)
            result.percent = oddsPercentText(value, locale);
        return result;
    }

    BigInteger a = operandValue(step.a, editText);
    const BigInteger b = operandValue(step.b, editText);

    if (step.kind == StepKind::OddsStep && step.odds == OddsForm::FloatQuotient) {
        // With a zero divisor the dividend is kept as the result.
        if (b.isZero()) {
            // The integer rule for a zero divisor: the dividend stands.
            result.text = a.toGroupedString(locale) + kMemoLineEnd;
            result.percent = oddsPercentText(a, locale);
            return result;
        }
        // The quotient is taken in double through the decimal texts: 10 / 3 gives 3.333 and shows
        // as "3.33".
        const double g = a.toString().toDouble() / b.toString().toDouble();
        result.text = floatOddsText(g, locale) + kMemoLineEnd;
        // 100 / (A / B) = 100 * B / A, exactly.
        result.percent = oddsPercentText(a, b, locale);
        return result;
    }

    // Kept before a is overwritten, so the exact percentage can use the original dividend.
    const BigInteger dividend = a;
    const bool multiplies =
        step.kind == StepKind::ProductStep || (step.kind == StepKind::OddsStep && step.odds == OddsForm::Product);
    // A factor of 0 means there is no fixed factor.
    if (multiplies) {
        a.multiply(b);
        if (step.factor != 0)
            a.multiply(BigInteger(step.factor));
    } else {
        a.divide(b);
        if (step.factor != 0)
            a.divide(BigInteger(step.factor));
    }
    // Product and quotient texts end with the memo line end; factorial, literal and power texts do
    // not.
    result.text = a.toGroupedString(locale) + kMemoLineEnd;
    // An exact quotient's percentage is computed from dividend and divisor, falling back to the
    // dividend alone when the divisor is zero; other odds forms use the result.
    if (result.storesOdds && step.odds == OddsForm::ExactQuotient)
        result.percent = b.isZero() ? oddsPercentText(dividend, locale) : oddsPercentText(dividend, b, locale);
    else if (result.storesOdds)
        result.percent = oddsPercentText(a, locale);
    return result;
}

} // namespace

// An odds step whose percentage comes back empty is marked invalidOdds, and storesOdds is cleared.
Result run(const CalcStep &step, const EditText &editText, const QLocale &locale)
{
    Result result = compute(step, editText, locale);
    if (result.storesOdds && result.percent.isEmpty()) {
        result.storesOdds = false;
        result.invalidOdds = true;
    }
    return result;
}

} // namespace stepchain
