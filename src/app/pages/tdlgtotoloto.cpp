/*
 * Gives GamePage the Totoloto page's fixed settings, built once on first use, plus the reference
 * address.
 */
#include "app/pages/tdlgtotoloto.h"

namespace {

// The same array feeds knownAddresses in the spec, and referenceAddress returns its first entry.
constexpr const char *kKnownAddresses[] = {"https://www.jogossantacasa.pt/lotarias/totoloto"};

} // namespace

const char *TdlgTotoloto::referenceAddress()
{
    return kKnownAddresses[0];
}

const GamePageSpec &TdlgTotoloto::pageSpec()
{
    static const GamePageSpec setup{
        .className = "TdlgTotoloto",
        .game = resources::Game::Totoloto,
        .layout = GamePageSpec::Layout::Tiers,
        .table = TdlgDM::Table::Loto,
        .tabsName = "pcTotoloto",
        // The page opens on the tab "Nº da sorte".
        .openTab = 6,
        .generalPicture = "BMP_EUROGERAL",
        .knownAddresses = kKnownAddresses,
        .chains = totolotoChains(),
    };
    return setup;
}

TdlgTotoloto::TdlgTotoloto(QWidget *parent) : GamePage(pageSpec(), parent) {}
