#include "core/reports/preparedreport.h"

#include "core/reports/reportfonts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

QRectF toUnits(const QRectF &mm)
{
    return QRectF(mm.x() * kReportUnitsPerMm, mm.y() * kReportUnitsPerMm,
                  mm.width() * kReportUnitsPerMm, mm.height() * kReportUnitsPerMm);
}

// Texts on one printed line start within this distance of each other.
constexpr qreal kLineToleranceMm = 1.0;

} // namespace

PreparedReport::PreparedReport(QObject *parent)
    : QObject(parent)
    , m_pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
{
}

QSizeF PreparedReport::paperSizeMm() const
{
    return m_pageLayout.fullRect(QPageLayout::Millimeter).size();
}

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

QPicture PreparedReport::pagePicture(int pageNumber) const
{
    if (pageNumber < 1 || pageNumber > m_pictures.size())
        return QPicture();
    return m_pictures.at(pageNumber - 1);
}

QList<ReportPage> PreparedReport::pageLineItems(int pageNumber) const
{
    ReportPage texts = pageTexts(pageNumber);
    std::stable_sort(texts.begin(), texts.end(), [](const ReportPageItem &a, const ReportPageItem &b) {
        return a.rect.top() < b.rect.top();
    });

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
    if (pageNumber < 1 || pageNumber > m_pictures.size() || target.isEmpty())
        return;
    const QSizeF paper = paperSizeMm() * kReportUnitsPerMm;
    const QPicture &picture = m_pictures.at(pageNumber - 1);
    qreal sx = target.width() / paper.width();
    qreal sy = target.height() / paper.height();
    // Playing a picture scales it from its own resolution to the device's;
    // the target rectangle already gives the size wanted.
    if (const QPaintDevice *device = painter->device()) {
        sx *= qreal(picture.logicalDpiX()) / device->logicalDpiX();
        sy *= qreal(picture.logicalDpiY()) / device->logicalDpiY();
    }
    painter->save();
    painter->fillRect(target, Qt::white);
    painter->translate(target.topLeft());
    painter->scale(sx, sy);
    painter->drawPicture(0, 0, picture);
    painter->restore();
}

bool PreparedReport::isSameContent(const PreparedReport &other) const
{
    if (!m_pageLayout.isEquivalentTo(other.m_pageLayout)
        || m_pageLayout.orientation() != other.m_pageLayout.orientation()
        || m_title != other.m_title || m_pages != other.m_pages
        || m_pictures.size() != other.m_pictures.size())
        return false;
    for (int i = 0; i < m_pictures.size(); ++i) {
        if (m_pictures.at(i).size() != other.m_pictures.at(i).size()
            || QByteArray(m_pictures.at(i).data(), m_pictures.at(i).size())
                   != QByteArray(other.m_pictures.at(i).data(), other.m_pictures.at(i).size()))
            return false;
    }
    return true;
}

void PreparedReport::begin(const QPageLayout &pageLayout, const QString &title)
{
    m_pageLayout = pageLayout;
    m_title = title;
    m_pages.clear();
    m_pictures.clear();
    m_progress = 0;
    m_state = State::Preparing;
    emit stateChanged(m_state);
    emit progressChanged(0);
}

void PreparedReport::appendPage(const ReportPage &page)
{
    m_pages.append(page);
    m_pictures.append(renderPage(page, paperSizeMm()));
    emit pageAvailable(int(m_pages.size()));
}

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
    setProgress(100);
    m_state = State::Finished;
    emit stateChanged(m_state);
    emit finished();
}

void PreparedReport::assign(const QPageLayout &pageLayout, const QString &title, const QList<ReportPage> &pages)
{
    begin(pageLayout, title);
    for (const ReportPage &page : pages)
        appendPage(page);
    finish();
}

QPicture PreparedReport::renderPage(const ReportPage &page, const QSizeF &paperMm)
{
    QPicture picture;
    const QSizeF paper = paperMm * kReportUnitsPerMm;
    picture.setBoundingRect(QRect(0, 0, qCeil(paper.width()), qCeil(paper.height())));
    QPainter painter(&picture);
    for (const ReportPageItem &item : page) {
        const QRectF rect = toUnits(item.rect);
        if (item.kind == ReportPageItem::Kind::Image) {
            QImage image;
            if (!image.loadFromData(item.imagePng, "PNG") || image.isNull())
                continue;
            QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, image);
            continue;
        }
        if (item.whiteBackground)
            painter.fillRect(rect, Qt::white);
        if (item.text.isEmpty())
            continue;
        painter.setFont(reportPageFont(item.fontFamily, item.pointSize, item.bold, item.italic, item.underline));
        painter.setPen(QColor::fromRgba(item.color));
        painter.drawText(rect, int(item.alignment) | Qt::TextSingleLine | Qt::TextDontClip, item.text);
    }
    painter.end();
    return picture;
}
