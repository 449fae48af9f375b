#include "app/pages/tdlgeuromillions.h"

namespace {

// In the order the links are compared: English, Portuguese, French, German, Spanish, Italian.
constexpr const char *kArticles[] = {
    "https://en.wikipedia.org/wiki/EuroMillions", "https://pt.wikipedia.org/wiki/Euromilh%C3%B5es",
    "https://fr.wikipedia.org/wiki/EuroMillions", "https://de.wikipedia.org/wiki/EuroMillionen",
    "https://es.wikipedia.org/wiki/Euromillones", "https://it.wikipedia.org/wiki/EuroMillions",
};

// The delete confirmation speaks of entered values on this page.
constexpr auto kMessages = withCalculatorMessages({
    {PageMessage::Confirmation, "Confirmação"},
    {PageMessage::Error, "Erro"},
    {PageMessage::DeleteCalculated, "Vai eliminar os valores introduzidos."},
    {PageMessage::AreYouSure, "Tem a certeza?"},
});

} // namespace

std::span<const char *const> TdlgEuromillions::articleAddresses()
{
    return kArticles;
}

const GamePageSpec &TdlgEuromillions::pageSpec()
{
    static const GamePageSpec setup{
        .className = "TdlgEuromillions",
        .game = resources::Game::Euromillions,
        .layout = GamePageSpec::Layout::Tiers,
        .table = TdlgDM::Table::Euro,
        // A row with only a percentage counts as computed too.
        .scanFields = TdlgDM::ScanFields::ProvavelOrPercent,
        .tabsName = "pcEuromillions",
        .openTab = 0,
        .generalPicture = "BMP_EUROGERAL",
        .knownAddresses = kArticles,
        .chains = euromillionsChains(),
        .messages = kMessages,
        // "Calcular !" leaves the last operator of A and B shown.
        .panel = {.spinnerName = "UpDown1", .factorialClearsOperation = false},
        .descriptionHeight = 205,
        .tierTextHeight = 120,
    };
    return setup;
}

TdlgEuromillions::TdlgEuromillions(QWidget *parent) : GamePage(pageSpec(), parent) {}
