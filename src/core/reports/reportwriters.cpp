/*
 * Renders a PreparedReport as PDF, as standalone HTML or as comma-separated text. Each file writer
 * first refuses a report with no pages, then writes through QSaveFile, so the target is replaced
 * only when commit succeeds. HTML and text are built whole in memory by reportHtml and reportText
 * and passed to writeWhole. PDF is painted page by page straight into the save file. Failures
 * become texts from reportMessage and are stored only when the caller passed a non-null
 * errorMessage.
 */
#include "core/reports/reportwriters.h"
#include "core/reports/reportmessages.h"

#include "core/base/buildinfo.h"

#include "core/reports/preparedreport.h"
#include "core/reports/reportfonts.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Lets every writer accept a null errorMessage without checking it at each call.
void setError(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
}

// A failed open, a short write and a failed commit all end in the same CannotWrite message, with
// fileProblem supplying the cause. The existing file stays untouched unless commit succeeds.
bool writeWhole(const QString &fileName, const QByteArray &bytes, QString *errorMessage)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(errorMessage, reportMessage(ReportMessage::CannotWrite, {fileName, fileProblem(file, true)}));
        return false;
    }
    return true;
}

bool checkPages(const PreparedReport &report, QString *errorMessage)
{
    if (report.pageCount() > 0)
        return true;
    setError(errorMessage, reportMessage(ReportMessage::NoPages));
    return false;
}

// Two decimals plus the unit, e.g. 210 gives "210.00mm". This is the length form used throughout
// the HTML's CSS.
QString mm(qreal value)
{
    return QString::number(value, 'f', 2) + QLatin1String("mm");
}

// A field is quoted when it contains a comma, a double quote, CR or LF, or when it starts or ends
// with whitespace. Inner quotes are doubled, so say "hi" becomes "say ""hi""" wrapped in quotes.
// An empty field stays empty and unquoted.
QString csvField(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    for (QChar c : text)
        quote = quote || special.contains(c);
    if (!quote)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Prefers the report's own title. Otherwise it takes the first non-blank line of page 1, with its
// cells joined by spaces and trimmed. The literal "Report" is the last resort.
QString documentTitle(const PreparedReport &report)
{
    if (!report.title().isEmpty())
        return report.title();
    // The first line of the first page is the report's heading.
    const QList<QStringList> lines = report.pageLines(1);
    for (const QStringList &line : lines) {
        const QString joined = line.join(QLatin1Char(' ')).trimmed();
        if (!joined.isEmpty())
            return joined;
    }
    return QStringLiteral("Report");
}

} // namespace

bool writeReportPdf(const PreparedReport &report, const QString &fileName, QString *errorMessage)
{
    if (!checkPages(report, errorMessage))
        return false;
    QSaveFile file(fileName);
    // Opening before any painting reports a missing folder or missing permission before any
    // rendering work is done.
    if (!file.open(QIODevice::WriteOnly)) {
        setError(errorMessage, reportMessage(ReportMessage::CannotWrite, {fileName, fileProblem(file, true)}));
        return false;
    }
    {
        QPdfWriter writer(&file);
        // 1200 dots per inch, so the writer's width() and height() used for pageRect are device
        // units at that resolution.
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Aleatorium ") + programVersion());
        writer.setTitle(documentTitle(report));
        const QPageLayout source = report.pageLayout();
        // Keeps the report's page size and orientation but drops its margins, so pageRect covers
        // the whole sheet and drawPage positions everything itself.
        writer.setPageLayout(QPageLayout(source.pageSize(), source.orientation(), QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            setError(errorMessage, reportMessage(ReportMessage::CannotWriteFile, {fileName}));
            // Discards the partial output, so the original file, if any, is left as it was.
            file.cancelWriting();
            return false;
        }
        const QRectF pageRect(0, 0, writer.width(), writer.height());
        for (int page = 1; page <= report.pageCount(); ++page) {
            // newPage is called only between pages, because the first page already exists once
            // painting begins.
            if (page > 1)
                writer.newPage();
            report.drawPage(&painter, page, pageRect);
        }
        painter.end();
    }
    if (!file.commit()) {
        setError(errorMessage, reportMessage(ReportMessage::CannotWrite, {fileName, fileProblem(file, true)}));
        return false;
    }
    return true;
}

// Each page becomes a div of the paper's size in millimetres, and every item in it is absolutely
// positioned from its rect, also in millimetres. Images are embedded as base64 PNG data URIs, so
// the file needs nothing beside it. Text is HTML-escaped and keeps its spaces through white-space:
// pre.
QByteArray reportHtml(const PreparedReport &report)
{
    const QSizeF paper = report.paperSizeMm();
    QString html;
    html += QLatin1String("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n");
    html += QStringLiteral("<meta name=\"generator\" content=\"Aleatorium %1\"/>\n").arg(programVersion());
    html += QLatin1String("<title>") + documentTitle(report).toHtmlEscaped() + QLatin1String("</title>\n");
    html += QLatin1String("<style>\n"
                          "body { background: #808080; margin: 0; padding: 8mm 0; }\n"
                          ".page { position: relative; overflow: hidden; background: #fff; margin: 0 auto 8mm auto;"
                          " box-shadow: 0 0 2mm #404040; }\n"
                          ".t { position: absolute; margin: 0; white-space: pre; line-height: 1.15; }\n"
                          ".i { position: absolute; object-fit: contain; }\n"
                          "@media print { body { background: none; padding: 0; }"
                          " .page { margin: 0; box-shadow: none; page-break-after: always; } }\n");
    // The @page size equals the paper size, and each page div breaks after itself, so printing
    // from a browser gives one sheet per report page.
    html += QStringLiteral("@page { size: %1 %2; margin: 0; }\n").arg(mm(paper.width()), mm(paper.height()));
    html += QLatin1String("</style>\n</head>\n<body>\n");

    for (int page = 1; page <= report.pageCount(); ++page) {
        html += QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"width: %2; height: %3;\">\n")
                    .arg(page)
                    .arg(mm(paper.width()), mm(paper.height()));
        for (const ReportPageItem &item : report.pageItems(page)) {
            const QString box =
                QStringLiteral("left: %1; top: %2; width: %3; height: %4;")
                    .arg(mm(item.rect.left()), mm(item.rect.top()), mm(item.rect.width()), mm(item.rect.height()));
            if (item.kind == ReportPageItem::Kind::Image) {
                html += QStringLiteral("<img class=\"i\" alt=\"\" style=\"%1\" src=\"data:image/png;base64,%2\"/>\n")
                            .arg(box, QString::fromLatin1(item.imagePng.toBase64()));
                continue;
            }
            QString style = box;
            style += QStringLiteral(" font-family: %1; font-size: %2pt;")
                         .arg(cssFontFamilies(item.fontFamily).toHtmlEscaped())
                         .arg(item.pointSize);
            if (item.bold)
                style += QLatin1String(" font-weight: bold;");
            if (item.italic)
                style += QLatin1String(" font-style: italic;");
            if (item.underline)
                style += QLatin1String(" text-decoration: underline;");
            // Right alignment wins when both bits are set. Left alignment adds nothing and relies
            // on the default.
            if (item.alignment & Qt::AlignRight)
                style += QLatin1String(" text-align: right;");
            else if (item.alignment & Qt::AlignHCenter)
                style += QLatin1String(" text-align: center;");
            if (item.whiteBackground)
                style += QLatin1String(" background: #fff;");
            // QColor::name() gives #RRGGBB, so any alpha in item.color is not written.
            style += QStringLiteral(" color: %1;").arg(QColor::fromRgba(item.color).name());
            html += QStringLiteral("<p class=\"t\" style=\"%1\">%2</p>\n").arg(style, item.text.toHtmlEscaped());
        }
        html += QLatin1String("</div>\n");
    }
    html += QLatin1String("</body>\n</html>\n");
    return html.toUtf8();
}

bool writeReportHtml(const PreparedReport &report, const QString &fileName, QString *errorMessage)
{
    // Short-circuit evaluation: for an empty report nothing is built or written.
    return checkPages(report, errorMessage) && writeWhole(fileName, reportHtml(report), errorMessage);
}

// Each line of each page becomes one record ending in CRLF. Pages follow each other with no
// separator line, and the result is encoded as UTF-8.
QByteArray reportText(const PreparedReport &report)
{
    QString text;
    for (int page = 1; page <= report.pageCount(); ++page) {
        for (const QStringList &line : report.pageLines(page)) {
            QStringList fields;
            for (const QString &cell : line)
                fields << csvField(cell);
            text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
    }
    return text.toUtf8();
}

bool writeReportText(const PreparedReport &report, const QString &fileName, QString *errorMessage)
{
    return checkPages(report, errorMessage) && writeWhole(fileName, reportText(report), errorMessage);
}
