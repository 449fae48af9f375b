/*
 * Opens the print preview for one results table. runPrintAction checks the results database is
 * connected, builds the layout for the table's game in the active language, refreshes the table
 * and prepares the report for the modal preview. printActionEnabled makes the same connection test
 * so the action can be enabled or disabled. A failed refresh is reported to the user with texts
 * from the preview window's translation table, with Portuguese fallbacks, while an exception is
 * only logged.
 */
#include "app/preview/printaction.h"

#include "core/reports/preparedreport.h"
#include "core/reports/printlayouts.h"
#include "app/preview/tviewrel.h"
#include "core/i18n/languagedispatcher.h"
#include "core/i18n/resources.h"
#include "core/i18n/translationtable.h"
#include "app/widgets/messagedialog.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <exception>
#include <memory>

Q_LOGGING_CATEGORY(lcPrint, "aleatorium.print")

namespace {

// The return after the switch is reached only for a value outside the four listed cases.
ReportGame gameOf(TdlgDM::Table table)
{
    switch (table) {
    case TdlgDM::Table::Bola: return ReportGame::Bola;
    case TdlgDM::Table::Euro: return ReportGame::Euro;
    case TdlgDM::Table::Loto: return ReportGame::Loto;
    case TdlgDM::Table::Dreams: return ReportGame::Dreams;
    }
    return ReportGame::Loto;
}

LanguageCode activeLanguage()
{
    // Portuguese when no language dispatcher exists.
    return LanguageDispatcher::instance() ? LanguageDispatcher::instance()->languageCode() : LanguageCode::Portuguese;
}

// The preview window's table speaks for the action too: its caption and its message.
void tellTableUnreadable(QWidget *parent, const QString &error)
{
    const TranslationTable table =
        TranslationTable::fromFile(resources::translationTablePath(QStringLiteral("TViewRel")));
    const LanguageCode code = activeLanguage();
    QString caption = QStringLiteral("Atenção");
    if (const TranslationEntry *list = table.find(TranslationSection::MultiLines, u"JvStrHolder.Items")) {
        // The caption is item 7 of the comma list; value gives an empty string when the list is
        // shorter, which keeps "Atenção".
        const QString item = parseCommaText(list->text(code)).value(7);
        if (!item.isEmpty())
            caption = item;
    }
    QString text = QStringLiteral("Não foi possível ler a tabela de resultados:\n%1");
    if (const TranslationEntry *entry = table.find(TranslationSection::Strings, u"TableUnreadable");
        entry && !entry->text(code).isEmpty())
        text = entry->text(code);
    MessageDialog box(parent);
    if (const TranslationEntry *titles = table.find(TranslationSection::MultiLines, u"mgDlg.ButtonTitles"))
        box.setButtonTitles(parseCommaText(titles->text(code)));
    box.warning(caption, text.arg(error));
}

} // namespace

bool printActionEnabled()
{
    return TdlgDM::instance() && TdlgDM::instance()->isConnected();
}

bool runPrintAction(QWidget *parent, TdlgDM::Table table, const std::optional<ReportOddsChart> &chart)
{
    TdlgDM *dm = TdlgDM::instance();
    if (!dm || !dm->isConnected())
        return false;
    try {
        // The layout is created before the refresh, so a failure to create it ends in the catch
        // below without touching the table.
        const std::unique_ptr<PrintLayout> layout = createPrintLayout(gameOf(table), languageNumber(activeLanguage()));
        if (!dm->refresh(table)) {
            tellTableUnreadable(parent, dm->lastError());
            return false;
        }
        PreparedReport report;
        // The report lives on this stack frame and is used only by the modal preview, which
        // returns before the frame ends.
        layout->prepare(dm->dataSource(table), &report, QDateTime::currentDateTime(), QLocale(), chart);
        TQRSimplePreview::ShowModal(&report, &layout->report(), parent);
        return true;
    } catch (const std::exception &failure) {
        // Nothing is left behind: the layout and the report go with this scope.
        qCWarning(lcPrint, "The report could not be shown: %s", failure.what());
        return false;
    }
}
