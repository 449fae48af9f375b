/*
 * Hands the Totobola page's fixed settings to GamePage; the spec is built once, on the first call,
 * and shared by every page instance.
 */
#include "app/pages/tdlgtotobola.h"

const GamePageSpec &TdlgTotobola::pageSpec()
{
    // Designated initializers must follow GamePageSpec's member order; any field left out keeps
    // its default.
    static const GamePageSpec setup{
        .className = "TdlgTotobola",
        .game = resources::Game::Totobola,
        .layout = GamePageSpec::Layout::Tiers,
        .table = TdlgDM::Table::Bola,
        .tabsName = "pcTotoloto",
        .openTab = 0,
        .generalPicture = "BMP_TOTOBOLA",
        .chains = totobolaChains(),
        .panel = {.variant = CalculatorPanel::Variant::Power, .spinnerName = "UpDown1"},
        .descriptionHeight = 248,
        .editableStepEdits = true,
    };
    return setup;
}

TdlgTotobola::TdlgTotobola(QWidget *parent) : GamePage(pageSpec(), parent) {}
