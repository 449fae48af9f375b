/*
 * Supplies this game page's setup as static data, built once on first call: tier layout, data
 * table, tabs widget, starting tab, picture and reference address. The constructor hands that
 * setup to GamePage.
 */
#include "app/pages/tdlgeurodreams.h"

namespace {

constexpr const char *kKnownAddresses[] = {"https://www.eurodreams.com"};

} // namespace

const char *TdlgEurodreams::referenceAddress()
{
    return kKnownAddresses[0];
}

const GamePageSpec &TdlgEurodreams::pageSpec()
{
    static const GamePageSpec setup{
        .className = "TdlgEurodreams",
        .game = resources::Game::Eurodreams,
        .layout = GamePageSpec::Layout::Tiers,
        .table = TdlgDM::Table::Dreams,
        .tabsName = "pcEurodreams",
        .openTab = 1,
        .generalPicture = "BMP_EUROGERAL",
        .knownAddresses = kKnownAddresses,
        .chains = eurodreamsChains(),
    };
    return setup;
}

TdlgEurodreams::TdlgEurodreams(QWidget *parent) : GamePage(pageSpec(), parent) {}
