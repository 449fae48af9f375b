// Step chains generated from a game description, one per tier, made of the same step kinds as the built-in
// tables: factorials, the binomial quotients marked (A) to (D), the product giving ncf and the odds step "1 em".
#pragma once

#include "core/chains/gamedescription.h"
#include "core/chains/stepchain.h"

#include <QLocale>

#include <memory>
#include <optional>
#include <vector>

class GeneratedGame;
std::optional<GeneratedGame> generateGame(const GameDescription &description,
                                          QList<DescriptionFault> *faults = nullptr);

// Owns its steps and every caption and literal they point to, so the chains stay valid as long as the
// object lives; moving it keeps them valid, copying is not offered.
class GeneratedGame
{
public:
    GeneratedGame() = default;
    GeneratedGame(GeneratedGame &&) noexcept = default;
    GeneratedGame &operator=(GeneratedGame &&) noexcept = default;
    GeneratedGame(const GeneratedGame &) = delete;
    GeneratedGame &operator=(const GeneratedGame &) = delete;

    const GameDescription &description() const { return m_description; }
    // One chain per tier in prize order; chain t stores row t.
    std::span<const PrizeStepChain> chains() const { return m_chains; }

private:
    friend class ChainBuilder;
    friend std::optional<GeneratedGame> generateGame(const GameDescription &, QList<DescriptionFault> *);
    const char *keep(const QByteArray &text);

    GameDescription m_description;
    std::vector<std::unique_ptr<char[]>> m_texts;
    std::vector<std::vector<CalcStep>> m_steps;
    std::vector<PrizeStepChain> m_chains;
};

// Below these odds the integer part alone would mislead ("1 in 5"), so the odds show two decimals, as the
// built-in Eurodreams page does for its last tier.
inline constexpr int kDecimalOddsBelow = 10;

// The chains of a sound description (see validate); nullopt, with the faults in *faults, otherwise.
std::optional<GeneratedGame> generateGame(const GameDescription &description, QList<DescriptionFault> *faults);

// What pressing every step of a chain in order leaves behind.
struct ChainOutcome
{
    QString ncf;     // digits of the step marked ncf; empty when the chain has none (the jackpot computes ncp)
    QString odds;    // the odds step's text as the page shows it, without the line break
    QString percent; // the stored percentage
    bool stored = false;
};

// Runs every step of `chain` through stepchain::run, as a user pressing each button in turn.
ChainOutcome runChain(const PrizeStepChain &chain, const QLocale &locale = QLocale());
