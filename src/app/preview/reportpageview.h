// The page view of the report preview: one page of a prepared report at a zoom, with scroll bars.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

#include "core/reports/preparedreport.h"

// Draws the page into target on painter through a cache of page drawings, so
// repaints, scrolling and thumbnails copy pixels instead of drawing the page
// again. Very large drawings (high zoom) are drawn directly.
// With onlyIfCached, draws nothing and returns false when the drawing is not
// in the cache yet.
bool drawCachedPage(QPainter *painter, const PreparedReport &report, int page, const QRect &target,
                    bool onlyIfCached = false);

// Navigation keys are left to the window and wheel turns are handed to it as
// wheelTurned, so both mean what the window's keys mean.
class ReportPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class ZoomMode { FitPage, FitWidth, Percent };

    explicit ReportPageView(QWidget *parent = nullptr);

    void setReport(const PreparedReport *report);
    const PreparedReport *report() const { return m_report; }

    // Pages count from 1; 0 while the report has none.
    int pageNumber() const { return m_page; }
    // A page outside the report is ignored.
    void setPageNumber(int page);

    int zoom() const { return m_zoom; }
    ZoomMode zoomMode() const { return m_mode; }
    void setZoom(int percent);
    void zoomToFit();
    void zoomToWidth();
    // Applies the zoom mode again (after a resize or a new report).
    void applyZoom();

    // The page's rectangle in viewport pixels at the current zoom and scroll position.
    QRect pageRect() const;

    static constexpr int kMargin = 10;

signals:
    void pageChanged(int page);
    void zoomChanged(int percent);
    // The vertical wheel delta: above 0 forward, below 0 backward.
    void wheelTurned(int delta);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF pageSizeAt(int percent) const;
    void setZoomValue(int percent);
    void updateScrollBars();

    QPointer<const PreparedReport> m_report;
    int m_page = 0;
    int m_zoom = 100;
    ZoomMode m_mode = ZoomMode::Percent;
};
