/*
 * Reads a layout caption from the game's own translation table, falling back to Portuguese when
 * the language number is unknown or its translation is empty.
 */
#include "core/reports/printtexts.h"

#include "core/i18n/languagecode.h"
#include "core/i18n/resources.h"
#include "core/i18n/translationtable.h"

namespace {

// Each layout reads its captions from its own table, lang/<class>.lng, like a window.
QString tableClass(ReportGame game)
{
    switch (game) {
    case ReportGame::Loto: return QStringLiteral("TPrintLoto");
    case ReportGame::Bola: return QStringLiteral("TPrintBola");
    case ReportGame::Euro: return QStringLiteral("TPrintEuro");
    case ReportGame::Dreams: return QStringLiteral("TPrintDreams");
    }
    return {};
}

} // namespace

QString printLayoutText(ReportGame game, const QString &element, int language)
{
    const TranslationTable table = TranslationTable::fromFile(resources::translationTablePath(tableClass(game)));
    const TranslationEntry *entry = table.find(TranslationSection::Captions, element);
    if (!entry)
        return {};
    // languageFromNumber yields nothing for an unknown number, which then reads the Portuguese
    // column.
    const LanguageCode code = languageFromNumber(language).value_or(LanguageCode::Portuguese);
    const QString &text = entry->text(code);
    // The Portuguese text may itself be empty, and then an empty caption is returned.
    return text.isEmpty() ? entry->text(LanguageCode::Portuguese) : text;
}
