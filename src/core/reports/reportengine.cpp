/*
 * Turns a ReportLayout and a model into pages of positioned items in a PreparedReport.
 * prepareReport fetches every row, then fills pages from the top: the header band at each page
 * top, one detail band per row while it fits above the footer, an optional odds chart picture
 * after the rows, and the footer at a fixed place at the page bottom. PagePlacer turns each band's
 * elements into page items in millimetres. It fills field texts from the model row, measures texts
 * with report fonts and caches picture PNGs by path for the whole run.
 */
#include "core/reports/reportengine.h"

#include "core/reports/oddschart.h"

#include "core/reports/preparedreport.h"
#include "core/reports/reportfonts.h"
#include "core/reports/reportlayout.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QImageReader>
#include <QPainter>

namespace {

// Pictures are scaled to fit a square of this side, and the fallback icon is drawn at this size.
constexpr int kPictureSidePx = 256;

QImage fallbackIcon()
{
    QImage image(kPictureSidePx, kPictureSidePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1f, 0x3a, 0x68));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(image.rect().adjusted(8, 8, -8, -8));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kPictureSidePx * 6 / 10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(QChar(0x03A9)));
    return image;
}

// Returns PNG bytes of the picture at path, scaled to fit 256 x 256 with its aspect kept, so 1024
// x 512 becomes 256 x 128. An empty path, a file whose size cannot be read or a failed read gives
// the drawn fallback icon instead.
QByteArray pictureBytes(const QString &path)
{
    QImage image;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        QSize size = reader.size();
        if (size.isValid()) {
            reader.setScaledSize(size.scaled(kPictureSidePx, kPictureSidePx, Qt::KeepAspectRatio));
            image = reader.read();
        }
    }
    if (image.isNull())
        image = fallbackIcon();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Places the elements of one band on a page; one placer serves a whole report run, so its picture
// cache spans all pages and rows.
class PagePlacer
{
public:
    PagePlacer(const ReportLayout &layout, QAbstractItemModel *model, const QDateTime &printedAt, const QLocale &locale)
        : m_layout(layout)
        , m_model(model)
        , m_printedAt(printedAt)
        , m_locale(locale)
    {}

    // Items are built in element order, so index i of items is band element i, which keepApart
    // relies on; header and footer bands pass a row of -1.
    void placeBand(const ReportBand &band, qreal top, int row, ReportPage *page)
    {
        const qreal left = m_layout.margins.left();
        QList<ReportPageItem> items;
        for (const ReportElement &element : band.elements)
            items.append(placeElement(element, left, top, row));
        keepApart(band, items);
        for (const ReportPageItem &item : std::as_const(items))
            page->append(item);
    }

private:
    QString contentOf(const ReportElement &element, int row) const
    {
        switch (element.kind) {
        case ReportElementKind::Label: return element.text;
        case ReportElementKind::FieldText:
            // Header and footer bands pass row -1 and an element with no column keeps -1, so these
            // print an empty text instead of querying the model.
            if (!m_model || row < 0 || element.column < 0)
                return {};
            return printableFieldText(m_model->index(row, element.column).data(Qt::DisplayRole).toString());
        case ReportElementKind::SystemDate: return m_locale.toString(m_printedAt.date(), QLocale::ShortFormat);
        case ReportElementKind::SystemTime: return m_locale.toString(m_printedAt.time(), QLocale::ShortFormat);
        case ReportElementKind::Picture: break;
        }
        return {};
    }

    ReportPageItem placeElement(const ReportElement &element, qreal bandLeft, qreal bandTop, int row)
    {
        ReportPageItem item;
        item.name = element.name;
        if (element.kind == ReportElementKind::Picture) {
            item.kind = ReportPageItem::Kind::Image;
            item.rect = element.rect.translated(bandLeft, bandTop);
            // Cached by path, so a picture repeated in every detail band is read and encoded once
            // per run.
            auto cached = m_pictures.constFind(element.picture);
            if (cached == m_pictures.constEnd())
                cached = m_pictures.insert(element.picture, pictureBytes(element.picture));
            item.imagePng = *cached;
            return item;
        }

        item.text = contentOf(element, row);
        item.fontFamily = element.font.family;
        item.pointSize = element.font.pointSize;
        item.bold = element.font.bold;
        item.italic = element.font.italic;
        item.underline = element.font.underline;
        item.whiteBackground = element.whiteBackground;
        item.color = element.color.rgba();
        // Only the horizontal bits of the designed alignment are kept; the text is set at the top
        // of its box.
        item.alignment = (element.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;

        const QFontMetricsF metrics(reportPageFont(item.fontFamily, item.pointSize, item.bold, item.italic));
        // A zero height takes the font's line height, converted from page units to millimetres.
        const qreal height = element.rect.height() > 0 ? element.rect.height() : metrics.height() / kReportUnitsPerMm;
        qreal width = element.rect.width();
        // With an empty text the designed width stays, so alignment still works from the designed
        // box.
        if (element.autoSize && !item.text.isEmpty())
            width = metrics.horizontalAdvance(item.text) / kReportUnitsPerMm;

        // Right-aligned texts keep the right edge of their box and grow to the left.
        qreal left = element.rect.left();
        // Example: a box from 50 to 80 mm with a measured width of 20 mm starts at 60 when
        // right-aligned and at 55 when centred.
        if (element.alignment & Qt::AlignRight)
            left = element.rect.right() - width;
        else if (element.alignment & Qt::AlignHCenter)
            left = element.rect.center().x() - width / 2;
        item.rect = QRectF(bandLeft + left, bandTop + element.rect.top(), width, height);
        return item;
    }

    // Texts that follow another start right of it; a line that passes the right margin moves left whole.
    void keepApart(const ReportBand &band, QList<ReportPageItem> &items) const
    {
        constexpr qreal kGapMm = 0.75; // the designed space between "Impresso em" and its date
        QList<int> line;
        for (int i = 0; i < band.elements.size(); ++i) {
            const QString &follows = band.elements[i].follows;
            if (follows.isEmpty())
                continue;
            // Only earlier elements of the band are searched and the first of that name wins; a
            // follower only moves right, to leave the gap, so a leader ending at 40 mm puts a
            // follower starting at 38 mm at 40.75.
            for (int j = 0; j < i; ++j) {
                if (band.elements[j].name != follows)
                    continue;
                const qreal least = items[j].rect.right() + kGapMm;
                if (items[i].rect.left() < least)
                    items[i].rect.moveLeft(least);
                if (!line.contains(j))
                    line << j;
                line << i;
                break;
            }
        }
        // The right margin as an x position: on A4 portrait with a 10 mm right margin it is 200
        // mm.
        const qreal rightMargin =
            m_layout.pageLayout().fullRect(QPageLayout::Millimeter).width() - m_layout.margins.right();
        qreal overflow = 0;
        // Only elements in a follows chain take part; if the furthest one ends at 203 mm, each of
        // them moves 3 mm left, keeping their spacing.
        for (int i : std::as_const(line))
            overflow = std::max(overflow, items[i].rect.right() - rightMargin);
        if (overflow <= 0)
            return;
        for (int i : std::as_const(line))
            items[i].rect.translate(-overflow, 0);
    }

    const ReportLayout &m_layout;
    QAbstractItemModel *m_model;
    QDateTime m_printedAt;
    QLocale m_locale;
    QHash<QString, QByteArray> m_pictures;
};

} // namespace

QString printableFieldText(const QString &value)
{
    // Trailing whitespace goes first, so a closing line break vanishes instead of becoming a
    // blank; CR LF pairs are replaced before lone CR and LF so each pair yields one blank, not
    // two.
    QString text = value;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QByteArray renderOddsChart(const ReportOddsChart &chart, QAbstractItemModel *model, qreal widthMm)
{
    // 300 dots an inch is about 11.81 dots a millimetre: a 190 mm by 80 mm chart becomes 2244 x
    // 945 pixels, and the image records 11811 dots a metre so its physical size is kept.
    constexpr qreal dotsPerMm = 300 / 25.4;
    QImage image(QSize(qRound(widthMm * dotsPerMm), qRound(chart.heightMm * dotsPerMm)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    image.fill(Qt::white);
    QList<OddsBar> bars;
    // Without a model the chart is still painted, with no bars; each row gives one bar, in model
    // order.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        OddsBar bar;
        bar.label = printableFieldText(model->index(row, chart.labelColumn).data().toString());
        bar.oneIn = parseStoredOdds(model->index(row, chart.oddsColumn).data().toString());
        bars << bar;
    }
    OddsChartStyle style;
    // Printed on white: black text, a mid blue that stays distinct in grey, light grid lines.
    style.text = Qt::black;
    style.bar = QColor(0x1f, 0x5f, 0xa8);
    style.grid = QColor(0xc0, 0xc0, 0xc0);
    style.font = QFont(QStringLiteral("Liberation Sans"));
    style.font.setPointSizeF(9);
    QPainter painter(&image);
    paintOddsChart(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), bars, style, chart.title);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void prepareReport(const ReportLayout &layout, QAbstractItemModel *model, PreparedReport *target,
                   const QDateTime &printedAt, const QLocale &locale, const std::optional<ReportOddsChart> &chart)
{
    ensureReportFonts();
    const QPageLayout pageLayout = layout.pageLayout();
    const QSizeF paper = pageLayout.fullRect(QPageLayout::Millimeter).size();
    const qreal contentTop = layout.margins.top();
    const qreal contentBottom = paper.height() - layout.margins.bottom();

    const ReportBand *header = layout.band(ReportBandKind::PageHeader);
    const ReportBand *detail = layout.band(ReportBandKind::Detail);
    const ReportBand *footer = layout.band(ReportBandKind::PageFooter);
    const qreal footerHeight = footer ? footer->height : 0;

    // Lazy models are drained first so rowCount covers every row and progress is counted against
    // the true total.
    if (model) {
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
    }
    // Without a detail band no rows are placed, though header, footer and chart still print when
    // printIfEmpty is set.
    const int rowCount = (model && detail) ? model->rowCount() : 0;

    target->begin(pageLayout, layout.title);
    PagePlacer placer(layout, model, printedAt, locale);

    ReportPage page;
    qreal y = contentTop;
    int detailsOnPage = 0;
    // Each page restarts at the top margin, with the header band's height taken before the first
    // detail.
    auto startPage = [&] {
        page.clear();
        y = contentTop;
        detailsOnPage = 0;
        if (header) {
            placer.placeBand(*header, y, -1, &page);
            y += header->height;
        }
    };
    auto finishPage = [&] {
        // The footer's bottom sits on the bottom margin whatever fills the page.
        if (footer)
            placer.placeBand(*footer, contentBottom - footerHeight, -1, &page);
        target->appendPage(page);
    };

    // With no rows and printIfEmpty false no page is started or appended, yet target still gets
    // begin and finish.
    if (rowCount > 0 || layout.printIfEmpty)
        startPage();
    // Without the count check, a band taller than the free space would leave an empty page before
    // it. Example: A4 with 10 mm margins and an 8 mm footer gives a limit of 279 mm, so a 12 mm
    // band at y 270 (ending at 282) starts a new page.
    for (int row = 0; row < rowCount; ++row) {
        // A band taller than the page still goes on a page of its own.
        if (detailsOnPage > 0 && y + detail->height > contentBottom - footerHeight) {
            finishPage();
            startPage();
        }
        placer.placeBand(*detail, y, row, &page);
        y += detail->height;
        ++detailsOnPage;
        // Progress reaches 99 at the last row: with 4 rows, row 1 reports 2 * 100 / 4 - 1 = 49;
        // the 64-bit product keeps row * 100 from overflowing.
        target->setProgress(int((row + 1) * 100LL / rowCount) - 1);
    }
    if (chart && (rowCount > 0 || layout.printIfEmpty)) {
        const qreal gap = 6;
        // The chart keeps a 6 mm gap below the last detail and moves to a fresh page, below its
        // header, when it would reach the footer.
        if (y + gap + chart->heightMm > contentBottom - footerHeight) {
            finishPage();
            startPage();
        }
        // The chart spans the full width between the side margins, and its picture is rendered at
        // that width.
        const qreal width = paper.width() - layout.margins.left() - layout.margins.right();
        ReportPageItem item;
        item.kind = ReportPageItem::Kind::Image;
        item.name = QStringLiteral("QRchOdds");
        item.rect = QRectF(layout.margins.left(), y + gap, width, chart->heightMm);
        item.imagePng = renderOddsChart(*chart, model, width);
        page.append(item);
    }
    // The last page is appended here, including a page that holds only the header, the chart and
    // the footer.
    if (rowCount > 0 || layout.printIfEmpty)
        finishPage();
    target->finish();
}
