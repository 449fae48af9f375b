/*
 * Shows one page of a prepared report in a scroll area at a zoom percentage. Page drawings go
 * through a process-wide pixmap cache that drawCachedPage shares with its other callers. The view
 * keeps a zoom mode: the fit modes recompute the percent from the viewport room and the paper size
 * each time applyZoom runs, which setReport and every resize do. The zoom sets the scroll bar
 * ranges, and pageRect turns zoom and scroll positions into the page's place for painting. Keys
 * are ignored and wheel turns are re-emitted, so the owning window handles navigation.
 */
#include "app/preview/reportpageview.h"

#include "core/reports/preparedreport.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

namespace {

// Pixels moved by one scroll bar step, also used by the window's own scrolling through singleStep.
constexpr int kScrollIncrement = 20;
// Percent bounds enforced by setZoomValue for every zoom path, fit modes included.
constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 1000;

// Larger drawings are not worth keeping: at such zooms only a part shows.
constexpr qint64 kMaxCachedPixels = 16 * 1024 * 1024;
// In kilobytes, as QPixmapCache counts them, so about 128 MB.
constexpr int kPageCacheKilobytes = 128 * 1024;

} // namespace

bool drawCachedPage(QPainter *painter, const PreparedReport &report, int page, const QRect &target, bool onlyIfCached)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    // The cache works in device pixels. On a 2x screen, a 300x400 target becomes a 600x800 pixmap
    // of 480000 pixels, well under the 16 Mi pixel limit.
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (target.isEmpty() || qint64(pixels.width()) * pixels.height() > kMaxCachedPixels) {
        if (onlyIfCached)
            return false;
        report.drawPage(painter, page, target);
        return true;
    }
    // A function-local static runs this once per process. qMax keeps any larger limit that was set
    // elsewhere.
    static const bool limitSet = [] {
        QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), kPageCacheKilobytes));
        return true;
    }();
    Q_UNUSED(limitSet);
    // The key holds the report's content generation, the page and the pixel size. A drawing of
    // older content or of another size is never reused, and two zooms that give the same pixel
    // size share one drawing.
    const QString key = QStringLiteral("aleatorium-report-page:%1:%2:%3x%4")
                            .arg(report.contentGeneration())
                            .arg(page)
                            .arg(pixels.width())
                            .arg(pixels.height());
    QPixmap drawing;
    if (!QPixmapCache::find(key, &drawing)) {
        if (onlyIfCached)
            return false;
        // The pixmap is drawn on white at the device's ratio, so it maps one-to-one onto device
        // pixels when drawn at the target's top-left corner in logical units.
        drawing = QPixmap(pixels);
        drawing.setDevicePixelRatio(ratio);
        drawing.fill(Qt::white);
        QPainter onDrawing(&drawing);
        report.drawPage(&onDrawing, page, QRectF(QPointF(0, 0), QSizeF(target.size())));
        onDrawing.end();
        QPixmapCache::insert(key, drawing);
    }
    painter->drawPixmap(target.topLeft(), drawing);
    return true;
}

ReportPageView::ReportPageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setTracking(true);
        bar->setSingleStep(kScrollIncrement);
    }
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    pal.setColor(QPalette::Base, QColor(128, 128, 128));
    viewport()->setPalette(pal);
}

void ReportPageView::setReport(const PreparedReport *report)
{
    m_report = report;
    // Page 0 stands for no page. applyZoom follows so that the fit modes use the new report's
    // paper size.
    m_page = (report && report->pageCount() > 0) ? 1 : 0;
    applyZoom();
    emit pageChanged(m_page);
}

void ReportPageView::setPageNumber(int page)
{
    if (!m_report || page < 1 || page > m_report->pageCount())
        return;
    const bool changed = page != m_page;
    m_page = page;
    // A newly selected page is shown from its top.
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (changed)
        emit pageChanged(m_page);
}

QSizeF ReportPageView::pageSizeAt(int percent) const
{
    const QSizeF paper = m_report ? m_report->paperSizeMm() : QSizeF(210, 297);
    // Converts millimetres to pixels. A4's 210 mm at 96 dpi and 100% gives 210 / 25.4 * 96 ≈ 794
    // px. Without a report, 210x297 is used.
    const qreal scale = percent / 100.0 / 25.4;
    return QSizeF(paper.width() * logicalDpiX() * scale, paper.height() * logicalDpiY() * scale);
}

void ReportPageView::setZoomValue(int percent)
{
    percent = qBound(kMinZoom, percent, kMaxZoom);
    // The signal fires only on a real change. Scroll bars and repaint are refreshed every time,
    // since the paper may have changed at the same percent.
    const bool changed = percent != m_zoom;
    m_zoom = percent;
    updateScrollBars();
    viewport()->update();
    if (changed)
        emit zoomChanged(m_zoom);
}

void ReportPageView::setZoom(int percent)
{
    m_mode = ZoomMode::Percent;
    setZoomValue(percent);
}

void ReportPageView::zoomToFit()
{
    m_mode = ZoomMode::FitPage;
    // Room is the largest viewport less a margin on each side. Example: room 700x500 and a page of
    // 794x1123 at 100% give min(0.88, 0.445), which floors to 44%.
    const QSize room = maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    const QSizeF at100 = pageSizeAt(100);
    const qreal fit = std::min(room.width() / at100.width(), room.height() / at100.height());
    setZoomValue(int(std::floor(fit * 100)));
}

void ReportPageView::zoomToWidth()
{
    m_mode = ZoomMode::FitWidth;
    const QSize room = maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    const QSizeF at100 = pageSizeAt(100);
    // Flooring keeps the page's width within the room.
    int percent = int(std::floor(room.width() / at100.width() * 100));
    // A page taller than the view brings the vertical scroll bar, which takes its width.
    if (pageSizeAt(percent).height() > room.height()) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        percent = int(std::floor((room.width() - bar) / at100.width() * 100));
    }
    setZoomValue(percent);
}

void ReportPageView::applyZoom()
{
    switch (m_mode) {
    case ZoomMode::FitPage: zoomToFit(); break;
    case ZoomMode::FitWidth: zoomToWidth(); break;
    case ZoomMode::Percent: setZoomValue(m_zoom); break;
    }
}

void ReportPageView::updateScrollBars()
{
    // Scroll range is the page plus both margins less the viewport, or 0 when the page fits.
    const QSize page = pageSizeAt(m_zoom).toSize() + QSize(2 * kMargin, 2 * kMargin);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
}

QRect ReportPageView::pageRect() const
{
    const QSize page = pageSizeAt(m_zoom).toSize();
    const int room = viewport()->width() - page.width();
    // When the viewport has more than two margins to spare, the page is centred and the horizontal
    // scroll is ignored. Otherwise the page sits at the margin, shifted by the scroll value.
    const int left = room > 2 * kMargin ? room / 2 : kMargin - horizontalScrollBar()->value();
    return QRect(QPoint(left, kMargin - verticalScrollBar()->value()), page);
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    if (!m_report || m_page < 1)
        return;
    QPainter painter(viewport());
    const QRect page = pageRect();
    // A 3 px shadow is drawn first. The page then covers it except along its right and bottom
    // edges.
    painter.fillRect(page.translated(3, 3), QColor(64, 64, 64));
    drawCachedPage(&painter, *m_report, m_page, page);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The -1 keeps the outline inside the page rectangle.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
}

void ReportPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Re-applying the mode refits the fit modes. Percent mode only refreshes the scroll bars.
    applyZoom();
}

void ReportPageView::keyPressEvent(QKeyEvent *event)
{
    // Ignored so that the key reaches the parent window's keyPressEvent.
    event->ignore();
}

void ReportPageView::wheelEvent(QWheelEvent *event)
{
    if (const int delta = event->angleDelta().y())
        emit wheelTurned(delta);
    // Accepted even with no vertical delta, so the scroll area never scrolls by itself.
    event->accept();
}

// pageRect reads the scroll values at paint time, so a repaint replaces pixel scrolling.
void ReportPageView::scrollContentsBy(int, int)
{
    viewport()->update();
}
