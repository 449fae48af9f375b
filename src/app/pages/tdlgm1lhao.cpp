#include "app/pages/tdlgm1lhao.h"

namespace {

// The page's own list: no delete texts, so every warning stands two places earlier than on the others.
constexpr const char *kMessages[] = {
    "Atenção",
    "Erro",
    "O valor de Y não pode ser 0.",
    "Operador \"Div\" sobrecarregado, o resultado %s está incorreto",
    "Não pode dividir por 0.",
    "O separador nas fracções tem de ser '',''.",
    "O valor máximo para este programa é 100.",
    "O número não é válido.",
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
                  .exponentDigitsOnly = false,
                  .messages = {1, 2, 4, 5, 6, 7}},
        .descriptionHeight = 257,
    };
    return setup;
}

TdlgM1lhao::TdlgM1lhao(QWidget *parent) : GamePage(pageSpec(), parent)
{
}
