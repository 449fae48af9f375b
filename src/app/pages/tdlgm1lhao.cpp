/*
 * Supplies the setup for a single-chain game with no data table and a power-variant calculator
 * panel. Its message list has no delete confirmation texts.
 */
#include "app/pages/tdlgm1lhao.h"

namespace {

// The page's own list: no delete texts.
constexpr auto kMessages = withCalculatorMessages({
    {PageMessage::Confirmation, "Atenção"},
    {PageMessage::Error, "Erro"},
});

} // namespace

const GamePageSpec &TdlgM1lhao::pageSpec()
{
    // Built once on first call. The table is empty because this layout stores no results.
    static const GamePageSpec setup{
        .className = "TdlgM1lhao",
        .game = resources::Game::Milhao,
        .layout = GamePageSpec::Layout::SingleChain,
        .table = std::nullopt,
        .generalPicture = "BMP_MILHAO",
        .chains = m1lhaoChains(),
        .messages = kMessages,
        .panel = {.variant = CalculatorPanel::Variant::Power, .spinnerName = "UpDown1", .exponentDigitsOnly = false},
        .descriptionHeight = 257,
    };
    return setup;
}

TdlgM1lhao::TdlgM1lhao(QWidget *parent) : GamePage(pageSpec(), parent) {}
