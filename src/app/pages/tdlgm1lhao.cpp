#include "app/pages/tdlgm1lhao.h"

namespace {

// The page's own list: no delete texts.
constexpr PageMessageText kMessages[] = {
    {PageMessage::Confirmation, "Atenção"},
    {PageMessage::Error, "Erro"},
    {PageMessage::DivisorIsZero, "O valor de Y não pode ser 0."},
    {PageMessage::DivOverloaded, "Operador \"Div\" sobrecarregado, o resultado %s está incorreto"},
    {PageMessage::CannotDivideByZero, "Não pode dividir por 0."},
    {PageMessage::FractionSeparator, "O separador nas fracções tem de ser '',''."},
    {PageMessage::MaximumIs100, "O valor máximo para este programa é 100."},
    {PageMessage::NumberNotValid, "O número não é válido."},
};

} // namespace

const GamePageSpec &TdlgM1lhao::pageSpec()
{
    static const GamePageSpec setup{
        .className = "TdlgM1lhao",
        .game = resources::Game::Milhao,
        .layout = GamePageSpec::Layout::SingleChain,
        .table = std::nullopt,
        .generalPicture = "BMP_MILHAO",
        .chains = m1lhaoChains(),
        .messages = kMessages,
        .panel = {.variant = CalculatorPanel::Variant::Power,
                  .spinnerName = "UpDown1",
                  .exponentDigitsOnly = false},
        .descriptionHeight = 257,
    };
    return setup;
}

TdlgM1lhao::TdlgM1lhao(QWidget *parent) : GamePage(pageSpec(), parent)
{
}
