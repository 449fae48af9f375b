/*
 * Builds the report layout shared by the four results games: a page header with icon, title and
 * four column captions, a detail band of four field columns, and a page footer with the printing
 * date and time. Only column positions, widths, the title element and the detail font differ per
 * game, and geometryOf supplies them. PrintLayout builds the layout once in its constructor,
 * translate fills the label captions from the game's translation table, setTitle overrides the
 * title text, and prepare hands the finished layout to prepareReport. Games are also mapped to and
 * from their table names.
 */
#include "core/reports/printlayouts.h"

#include "core/reports/reportengine.h"

namespace {

// Column positions differ between the games: Totoloto and Eurodreams put the
// odds and percentages further right than Totobola and Euromillions.
struct GameGeometry
{
    // Element name of the title label; setTitle finds the title by this name.
    const char *titleName;
    // Millimetres, like every rectangle here; the caption lefts place header labels, the other
    // lefts and widths place detail fields.
    qreal probableCaptionLeft;
    qreal percentCaptionLeft;
    qreal premioWidth;
    qreal acertosWidth;
    qreal provavelLeft;
    qreal percentLeft;
    qreal percentWidth;
    // Font family of the detail rows only; captions and footer use fixed families.
    const char *detailFont;
};

// Loto and Dreams get identical geometry, title element name included. The return after the switch
// is reached only for a value outside the enum and gives zero positions and null names.
GameGeometry geometryOf(ReportGame game)
{
    switch (game) {
    case ReportGame::Loto: return {"QRlblLoto", 94.72, 138.11, 10.05, 10.85, 112.45, 146.05, 11.64, "Tahoma"};
    case ReportGame::Dreams: return {"QRlblLoto", 94.72, 138.11, 10.05, 10.85, 112.45, 146.05, 11.64, "Tahoma"};
    case ReportGame::Bola: return {"QRlblBola", 90.75, 134.14, 10.58, 11.11, 108.48, 142.61, 11.11, "Arial"};
    case ReportGame::Euro: return {"QRlblEuro", 90.75, 134.14, 10.05, 10.85, 108.48, 142.08, 11.64, "Tahoma"};
    }
    return {};
}

// Builds a text element; every ReportElement field not set here keeps its default.
ReportElement text(const char *name, ReportElementKind kind, QRectF rect, ReportFont font,
                   Qt::Alignment alignment = Qt::AlignLeft)
{
    ReportElement e;
    e.name = QLatin1String(name);
    e.kind = kind;
    e.rect = rect;
    e.font = font;
    e.alignment = alignment;
    return e;
}

// Each picture element prints the program icon from reportIconPath at the fixed size given, with
// no automatic sizing and no white background.
ReportElement picture(const char *name, QRectF rect)
{
    ReportElement e;
    e.name = QLatin1String(name);
    e.kind = ReportElementKind::Picture;
    e.rect = rect;
    e.picture = reportIconPath();
    e.autoSize = false;
    e.whiteBackground = false;
    return e;
}

// Label texts are left empty here; the constructor's translate call fills them in the chosen
// language.
ReportLayout buildLayout(ReportGame game)
{
    const GameGeometry g = geometryOf(game);
    const ReportFont caption{QStringLiteral("Tahoma"), 9, false, false, true};
    const ReportFont detail{QLatin1String(g.detailFont), 9};
    const ReportFont footer{QStringLiteral("Arial"), 10};

    ReportLayout layout;
    layout.name = QStringLiteral("QuickRep1");
    layout.font = ReportFont{QStringLiteral("Arial"), 10};

    ReportBand header{ReportBandKind::PageHeader, 26.46, {}};
    header.elements = {
        picture("QRImage1", QRectF(46.83, 3.44, 8.47, 8.47)),
        text(g.titleName, ReportElementKind::Label, QRectF(59.53, 4.50, 0, 6.09),
             ReportFont{QStringLiteral("Arial"), 14}),
        text("QRlblPrizes", ReportElementKind::Label, QRectF(40.48, 21.17, 11.38, 4.50), caption),
        text("QRlblHits", ReportElementKind::Label, QRectF(65.88, 21.17, 11.38, 4.50), caption),
        text("QRlblProbable", ReportElementKind::Label, QRectF(g.probableCaptionLeft, 21.17, 29.90, 4.50), caption),
        text("QRlblPercent", ReportElementKind::Label, QRectF(g.percentCaptionLeft, 21.17, 19.58, 4.50), caption),
    };

    ReportBand rows{ReportBandKind::Detail, 7.41, {}};
    rows.elements = {
        text("QRDBText1", ReportElementKind::FieldText, QRectF(40.48, 1.59, g.premioWidth, 0), detail),
        text("QRDBText2", ReportElementKind::FieldText, QRectF(65.88, 1.59, g.acertosWidth, 0), detail),
        text("QRDBText3", ReportElementKind::FieldText, QRectF(g.provavelLeft, 1.59, 12.17, 0), detail, Qt::AlignRight),
        text("QRDBText4", ReportElementKind::FieldText, QRectF(g.percentLeft, 1.59, g.percentWidth, 0), detail,
             Qt::AlignRight),
    };
    // Numbers the detail fields 1 to 4, the model columns premio, acertos, provavel and percent
    // that follow ID at column 0.
    for (int i = 0; i < rows.elements.size(); ++i)
        rows.elements[i].column = i + 1;

    ReportBand bottom{ReportBandKind::PageFooter, 8.47, {}};
    bottom.elements = {
        picture("QRImage2", QRectF(0.26, 0, 8.47, 8.47)),
        text("QRlblPrinted", ReportElementKind::Label, QRectF(131.76, 1.85, 20.11, 0), footer, Qt::AlignRight),
        text("QRSysData1", ReportElementKind::SystemDate, QRectF(152.66, 1.85, 9.53, 0), footer),
        text("QRlblAt", ReportElementKind::Label, QRectF(173.57, 1.85, 3.97, 0), footer, Qt::AlignRight),
        text("QRSysData2", ReportElementKind::SystemTime, QRectF(178.59, 1.85, 9.79, 0), footer),
    };

    // "Printed on <date> at <time>": the date and time follow their labels in every language and locale.
    bottom.elements[2].follows = QStringLiteral("QRlblPrinted");
    bottom.elements[3].follows = QStringLiteral("QRSysData1");
    bottom.elements[4].follows = QStringLiteral("QRlblAt");

    // Bands are kept in page order: header, rows, footer.
    layout.bands = {header, rows, bottom};
    return layout;
}

} // namespace

// translate runs here, so captions are set before any caller can read report().
PrintLayout::PrintLayout(ReportGame game, int language) : m_game(game), m_report(buildLayout(game))
{
    translate(language);
}

QString PrintLayout::tableName() const
{
    return reportTableName(m_game);
}

// Only Label elements change, and one with no caption in the table keeps its current text, so
// switching language never blanks a label.
void PrintLayout::translate(int language)
{
    for (ReportBand &band : m_report.bands) {
        for (ReportElement &element : band.elements) {
            if (element.kind != ReportElementKind::Label)
                continue;
            const QString caption = printLayoutText(m_game, element.name, language);
            if (!caption.isEmpty())
                element.text = caption;
        }
    }
}

// Matches by element name across every band, so any element sharing the title's name gets the text
// too.
void PrintLayout::setTitle(const QString &title)
{
    const QString name = QLatin1String(geometryOf(m_game).titleName);
    for (ReportBand &band : m_report.bands) {
        for (ReportElement &element : band.elements) {
            if (element.name == name)
                element.text = title;
        }
    }
}

void PrintLayout::prepare(QAbstractItemModel *model, PreparedReport *target, const QDateTime &printedAt,
                          const QLocale &locale, const std::optional<ReportOddsChart> &chart) const
{
    prepareReport(m_report, model, target, printedAt, locale, chart);
}

// A value outside the enum gives a null pointer.
std::unique_ptr<PrintLayout> createPrintLayout(ReportGame game, int language)
{
    switch (game) {
    case ReportGame::Loto: return std::make_unique<TPrintLoto>(language);
    case ReportGame::Bola: return std::make_unique<TPrintBola>(language);
    case ReportGame::Euro: return std::make_unique<TPrintEuro>(language);
    case ReportGame::Dreams: return std::make_unique<TPrintDreams>(language);
    }
    return {};
}

// Case-insensitive, so "LOTO" gives ReportGame::Loto; any other name gives nullopt.
std::optional<ReportGame> reportGameFromName(const QString &name)
{
    for (ReportGame game : {ReportGame::Bola, ReportGame::Euro, ReportGame::Loto, ReportGame::Dreams}) {
        if (name.compare(reportTableName(game), Qt::CaseInsensitive) == 0)
            return game;
    }
    return std::nullopt;
}

QString reportTableName(ReportGame game)
{
    switch (game) {
    case ReportGame::Loto: return QStringLiteral("loto");
    case ReportGame::Bola: return QStringLiteral("bola");
    case ReportGame::Euro: return QStringLiteral("euro");
    case ReportGame::Dreams: return QStringLiteral("dreams");
    }
    return {};
}

QString reportIconPath()
{
    return QStringLiteral(":/pictures/BMP_OMEGA.svg");
}
