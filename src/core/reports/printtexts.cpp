#include "core/reports/printtexts.h"

#include <array>
#include <span>

namespace {

struct TranslationRow
{
    const char *element;
    std::array<const char *, 6> texts; // Portuguese, German, English, Spanish, French, Italian
};

#define COMMON_CAPTIONS                                                                                   \
    {"QRlblPrizes", {"Prémios", "Auszeichnungen", "Awards", "Premios", "Prix", "Premi"}},                  \
    {"QRlblHits", {"Acertos", "Treffer", "Hits", "Éxitos", "Les coups", "Successi"}},                      \
    {"QRlblProbable", {"Probabilidades: 1 em", "Gewinnchancen: 1 in", "Odds: 1 in",                        \
                       "Probabilidades: 1 en", "Cotes: 1 à", "Probabilità: da 1 a"}},                      \
    {"QRlblPercent", {"Percentagem", "Prozentsatz", "Percentage", "Porcentaje", "Pourcentage",             \
                      "Percentuale"}},                                                                    \
    {"QRlblPrinted", {"Impresso em", "Gedruckt am", "Printed on", "Impreso el", "Imprimé le",              \
                      "Stampato il"}},                                                                    \
    {"QRlblAt", {"às", "um", "at", "a las", "à", "alle"}}

const TranslationRow kPrintLotoTexts[] = {
    {"QRlblLoto", {"Probabilidades de acerto no Totoloto", "Totoloto traf Wahrscheinlichkeiten",
                   "Totoloto hit probabilities", "Probabilidades de golpe de Totoloto",
                   "Totoloto a atteint les probabilités", "Probabilità di colpo di Totoloto"}},
    COMMON_CAPTIONS,
};

const TranslationRow kPrintBolaTexts[] = {
    {"QRlblBola", {"Probabilidades de acerto no Totobola", "Totobola traf Wahrscheinlichkeiten",
                   "Totobola hit probabilities", "Probabilidades de golpe de Totobola",
                   "Totobola a atteint les probabilités", "Probabilità di colpo di Totobola"}},
    COMMON_CAPTIONS,
};

const TranslationRow kPrintEuroTexts[] = {
    {"QRlblEuro", {"Probabilidades de acerto no Euromilhões", "EuroMillionen treffen Wahrscheinlichkeiten",
                   "EuroMillions hit probabilities", "Probabilidades de golpe de Euromillones",
                   "EuroMillions atteint les probabilités", "Probabilità di successo dell'EuroMillions"}},
    COMMON_CAPTIONS,
};

const TranslationRow kPrintDreamsTexts[] = {
    {"QRlblLoto", {"Probabilidades de acerto no Eurodreams", "Eurodreams traf Wahrscheinlichkeiten",
                   "Eurodreams hit probabilities", "Probabilidades de golpe de Eurodreams",
                   "Eurodreams a atteint les probabilités", "Probabilità di colpo di Eurodreams"}},
    COMMON_CAPTIONS,
};

#undef COMMON_CAPTIONS

std::span<const TranslationRow> tableOf(ReportGame game)
{
    switch (game) {
    case ReportGame::Loto:
        return kPrintLotoTexts;
    case ReportGame::Bola:
        return kPrintBolaTexts;
    case ReportGame::Euro:
        return kPrintEuroTexts;
    case ReportGame::Dreams:
        return kPrintDreamsTexts;
    }
    return {};
}

} // namespace

QString printLayoutText(ReportGame game, const QString &element, int language)
{
    if (language < 1 || language > 6)
        language = 1;
    for (const TranslationRow &row : tableOf(game)) {
        if (element == QLatin1String(row.element))
            return QString::fromUtf8(row.texts.at(language - 1));
    }
    return {};
}
