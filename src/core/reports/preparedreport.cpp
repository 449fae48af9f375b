/*
 * Holds a report's pages as lists of positioned items in millimetres and serves them to views:
 * page lookup, texts grouped into printed lines, substring search and drawing onto any painter.
 * Preparation calls begin, then appendPage once per page with setProgress along the way, then
 * finish; assign runs that same sequence for a whole page list at once. Each begin gives the
 * content a new generation number and empties the picture cache. Drawing maps millimetre
 * rectangles to 1/720-inch units and then onto the target, and picture items are decoded per page
 * into a small most-recent-first cache that is mutable so const drawing can fill it.
 */
#include "core/reports/preparedreport.h"

#include "core/reports/reportfonts.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <atomic>

namespace {

// Multiplies each coordinate by kReportUnitsPerMm (720 / 25.4, about 28.35), so a 10 mm wide item
// becomes about 283.5 units wide, the units drawPage scales the painter to.
QRectF toUnits(const QRectF &mm)
{
    return QRectF(mm.x() * kReportUnitsPerMm, mm.y() * kReportUnitsPerMm, mm.width() * kReportUnitsPerMm,
                  mm.height() * kReportUnitsPerMm);
}

// Texts on one printed line start within this distance of each other.
constexpr qreal kLineToleranceMm = 1.0;

// Pictures are kept at no more than this resolution of their box: enough for
// print, and a large picture in a small box costs no more than a small one.
constexpr qreal kPictureDpi = 200;
// How many pages' decoded pictures pagePictures keeps; adding a fifth drops the page drawn least
// recently.
constexpr int kCachedPicturePages = 4;

// Reads only the PNG header first and gives a null image for a bad or oversized header before any
// pixels are decoded, then shrinks the picture to its box at kPictureDpi. For an 8.47 mm square
// box, 8.47 / 25.4 * 200 is about 66.7, rounded to 67, so a 512-pixel picture becomes 67 x 67; a
// smaller one keeps its own size. drawPage skips a null image.
QImage decodePicture(const ReportPageItem &item)
{
    QBuffer buffer;
    buffer.setData(item.imagePng);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxReportPictureSide || size.height() > kMaxReportPictureSide)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // expandedTo keeps a zero-size item rectangle from giving an empty target size for scaled.
    const QSize box = (item.rect.size() / 25.4 * kPictureDpi).toSize().expandedTo(QSize(1, 1));
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

PreparedReport::PreparedReport(QObject *parent)
    : QObject(parent)
    , m_pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
{}

QSizeF PreparedReport::paperSizeMm() const
{
    return m_pageLayout.fullRect(QPageLayout::Millimeter).size();
}

// Returns a copy of the page; page 1 is m_pages[0], and 0 or a number past the end gives an empty
// page.
ReportPage PreparedReport::pageItems(int pageNumber) const
{
    if (pageNumber < 1 || pageNumber > m_pages.size())
        return {};
    return m_pages.at(pageNumber - 1);
}

ReportPage PreparedReport::pageTexts(int pageNumber) const
{
    ReportPage texts;
    for (const ReportPageItem &item : pageItems(pageNumber)) {
        if (item.kind == ReportPageItem::Kind::Text)
            texts.append(item);
    }
    return texts;
}

// Sorts texts by top edge, stable so items at one height keep their stored order, then takes each
// run whose tops lie less than kLineToleranceMm below the run's first item as one line, ordered by
// left edge. Tops of 10.0, 10.6 and 11.2 mm give two lines, 10.0 with 10.6 and then 11.2 alone,
// because the distance is measured from the line's first item and not from the previous one.
QList<ReportPage> PreparedReport::pageLineItems(int pageNumber) const
{
    ReportPage texts = pageTexts(pageNumber);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ReportPageItem &a, const ReportPageItem &b) { return a.rect.top() < b.rect.top(); });

    QList<ReportPage> lines;
    qsizetype start = 0;
    while (start < texts.size()) {
        const qreal lineTop = texts.at(start).rect.top();
        qsizetype end = start + 1;
        while (end < texts.size() && texts.at(end).rect.top() - lineTop < kLineToleranceMm)
            ++end;
        ReportPage line = texts.mid(start, end - start);
        std::stable_sort(line.begin(), line.end(), [](const ReportPageItem &a, const ReportPageItem &b) {
            return a.rect.left() < b.rect.left();
        });
        lines << line;
        start = end;
    }
    return lines;
}

QList<QStringList> PreparedReport::pageLines(int pageNumber) const
{
    QList<QStringList> lines;
    for (const ReportPage &line : pageLineItems(pageNumber)) {
        QStringList cells;
        for (const ReportPageItem &item : line)
            cells << item.text;
        lines << cells;
    }
    return lines;
}

bool PreparedReport::pageContainsText(int pageNumber, const QString &text, Qt::CaseSensitivity cs) const
{
    return !findText(pageNumber, text, cs).isEmpty();
}

// An empty search gives no matches rather than matching every item. itemIndex counts all items of
// the page, pictures included, so it indexes pageItems(pageNumber) directly.
QList<ReportTextMatch> PreparedReport::findText(int pageNumber, const QString &text, Qt::CaseSensitivity cs) const
{
    QList<ReportTextMatch> matches;
    if (text.isEmpty())
        return matches;
    const ReportPage items = pageItems(pageNumber);
    for (int i = 0; i < items.size(); ++i) {
        const ReportPageItem &item = items.at(i);
        if (item.kind == ReportPageItem::Kind::Text && item.text.contains(text, cs))
            matches.append({i, item.rect});
    }
    return matches;
}

void PreparedReport::drawPage(QPainter *painter, int pageNumber, const QRectF &target) const
{
    // The page range is checked here because pagePictures indexes m_pages without checking it.
    if (pageNumber < 1 || pageNumber > m_pages.size() || target.isEmpty())
        return;
    // Paper size in page units; x and y are scaled separately, so a target of another aspect ratio
    // stretches the page.
    const QSizeF paper = paperSizeMm() * kReportUnitsPerMm;
    const ReportPage &page = m_pages.at(pageNumber - 1);
    const QList<QImage> pictures = pagePictures(pageNumber);
    // save and restore leave the caller's transform, font and pen as they were after the translate
    // and scale below.
    painter->save();
    painter->fillRect(target, Qt::white);
    painter->translate(target.topLeft());
    // Page units: fonts are given in them, so the page looks the same on any device.
    painter->scale(target.width() / paper.width(), target.height() / paper.height());
    for (int i = 0; i < page.size(); ++i) {
        const ReportPageItem &item = page.at(i);
        const QRectF rect = toUnits(item.rect);
        if (item.kind == ReportPageItem::Kind::Image) {
            // pictures holds one entry per item of the page, null for text items, so item index i
            // addresses it directly.
            const QImage &image = pictures.at(i);
            if (image.isNull())
                continue;
            // The picture keeps its aspect ratio and is centred in the item's rectangle.
            QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            const QRectF box(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(box, image);
            continue;
        }
        // The white fill is drawn even for an empty text, blanking whatever was drawn beneath it.
        if (item.whiteBackground)
            painter->fillRect(rect, Qt::white);
        if (item.text.isEmpty())
            continue;
        painter->setFont(reportPageFont(item.fontFamily, item.pointSize, item.bold, item.italic, item.underline));
        painter->setPen(QColor::fromRgba(item.color));
        painter->drawText(rect, int(item.alignment) | Qt::TextSingleLine | Qt::TextDontClip, item.text);
    }
    painter->restore();
}

// A hit moves the entry to the front; a miss decodes every picture item of the page, puts the list
// first and drops the last entry beyond kCachedPicturePages. The caller must pass a page number
// within the report.
QList<QImage> PreparedReport::pagePictures(int pageNumber) const
{
    for (qsizetype i = 0; i < m_pictureCache.size(); ++i) {
        if (m_pictureCache.at(i).first == pageNumber) {
            m_pictureCache.move(i, 0);
            return m_pictureCache.constFirst().second;
        }
    }
    QList<QImage> pictures;
    for (const ReportPageItem &item : m_pages.at(pageNumber - 1))
        pictures.append(item.kind == ReportPageItem::Kind::Image ? decodePicture(item) : QImage());
    m_pictureCache.prepend({pageNumber, pictures});
    if (m_pictureCache.size() > kCachedPicturePages)
        m_pictureCache.removeLast();
    return pictures;
}

bool PreparedReport::isSameContent(const PreparedReport &other) const
{
    return m_pageLayout.isEquivalentTo(other.m_pageLayout)
           && m_pageLayout.orientation() == other.m_pageLayout.orientation() && m_title == other.m_title
           && m_pages == other.m_pages;
}

// m_progress is set to 0 before the signals, so a later setProgress compares against 0 and not
// against the previous report.
void PreparedReport::begin(const QPageLayout &pageLayout, const QString &title)
{
    m_pageLayout = pageLayout;
    m_title = title;
    m_pages.clear();
    m_pictureCache.clear();
    // Unique across reports, so a cached drawing never stands for another report.
    static std::atomic<quint64> generations{0};
    m_generation = ++generations;
    m_progress = 0;
    m_state = State::Preparing;
    emit stateChanged(m_state);
    emit progressChanged(0);
}

void PreparedReport::appendPage(const ReportPage &page)
{
    m_pages.append(page);
    // The signal carries the new page count, which is the 1-based number of the page just added.
    emit pageAvailable(int(m_pages.size()));
}

// Clamps to 0..100 and emits only on a change, so a repeated value, or 150 after 100, emits
// nothing.
void PreparedReport::setProgress(int percent)
{
    percent = qBound(0, percent, 100);
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit progressChanged(percent);
}

void PreparedReport::finish()
{
    // Runs before the state change, so progressChanged(100) comes before stateChanged(Finished)
    // and finished(); nothing is emitted for it if progress is already 100.
    setProgress(100);
    m_state = State::Finished;
    emit stateChanged(m_state);
    emit finished();
}

// Goes through begin, appendPage and finish, so listeners get the same signals as during
// preparation, one pageAvailable per page included.
void PreparedReport::assign(const QPageLayout &pageLayout, const QString &title, const QList<ReportPage> &pages)
{
    begin(pageLayout, title);
    for (const ReportPage &page : pages)
        appendPage(page);
    finish();
}
