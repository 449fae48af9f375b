// A bar chart of a game's prize tiers on a logarithmic scale of "1 in N", drawn with a QPainter so
// that the page and the printed report share one drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

struct OddsBar
{
    QString label;               // the tier, as its tab reads
    std::optional<double> oneIn; // N; none while the tier is not computed
    QString valueText;           // "1 em 139 838 160", shown beside the bar
};

struct OddsChartStyle
{
    QColor text;
    QColor bar;
    QColor grid;
    QColor background; // invalid: leave the background as it is
    QFont font;
};

// "139 838 160", "139.838.160", "139838160\r\n" or "5,52" as stored, in whatever locale wrote it; none when
// the text holds no positive number.
std::optional<double> parseStoredOdds(const QString &text);

// The powers of ten the scale runs to: 10 at least, and one past the largest N.
int chartDecades(const QList<OddsBar> &bars);

// One column per tier, as tall as log10(N) on a scale marked at powers of ten, under a wrapped title.
// A tier without odds keeps its place and label, with no column: not computed is not zero. The value
// texts are not drawn (the grid beside the chart shows them); views give them as tooltips.
void paintOddsChart(QPainter &painter, const QRectF &area, const QList<OddsBar> &bars, const OddsChartStyle &style,
                    const QString &scaleTitle);
