#include "core/reports/oddschart.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

std::optional<double> parseStoredOdds(const QString &text)
{
    // Groups of digits between separators of any locale: a last group of three digits continues the
    // number ("139.838.160", "139 838 160"); a shorter one is the decimals ("5,52", "5.52").
    QStringList groups;
    QString current;
    for (const QChar c : text.trimmed()) {
        if (c.isDigit()) {
            current += c;
        } else if (!current.isEmpty()) {
            groups << current;
            current.clear();
        }
    }
    if (!current.isEmpty())
        groups << current;
    if (groups.isEmpty())
        return std::nullopt;
    QString plain;
    if (groups.size() > 1 && groups.last().size() != 3) {
        const QString decimals = groups.takeLast();
        plain = groups.join(QString()) + u'.' + decimals;
    } else {
        plain = groups.join(QString());
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !(value > 0))
        return std::nullopt;
    return value;
}

int chartDecades(const QList<OddsBar> &bars)
{
    double largest = 10;
    for (const OddsBar &bar : bars) {
        if (bar.oneIn)
            largest = std::max(largest, *bar.oneIn);
    }
    return std::max(1, int(std::ceil(std::log10(largest) - 1e-9)));
}

namespace {

// "10", "10²", ... "10⁹": superscript digits read better than "1e9" for a learner.
QString powerOfTen(int exponent)
{
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    if (exponent == 1)
        return QStringLiteral("10");
    QString digits = QString::number(exponent);
    for (QChar &c : digits)
        c = QChar(superscripts[c.digitValue()]);
    return QStringLiteral("10") + digits;
}

} // namespace

void paintOddsChart(QPainter &painter, const QRectF &area, const QList<OddsBar> &bars, const OddsChartStyle &style,
                    const QString &scaleTitle)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (style.background.isValid())
        painter.fillRect(area, style.background);
    painter.setFont(style.font);
    const QFontMetricsF metrics(style.font, painter.device());
    const qreal line = metrics.height();
    const qreal gap = line * 0.3;

    // The title wraps above the plot.
    const QRectF titleBox = metrics.boundingRect(QRectF(area.left(), area.top(), area.width(), 3 * line),
                                                 Qt::TextWordWrap | Qt::AlignLeft, scaleTitle);
    painter.setPen(style.text);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), titleBox.height()),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, scaleTitle);

    const int decades = chartDecades(bars);
    qreal scaleWidth = 0;
    for (int d = 1; d <= decades; ++d)
        scaleWidth = std::max(scaleWidth, metrics.horizontalAdvance(powerOfTen(d)));
    const QRectF plot(area.left() + scaleWidth + gap, area.top() + titleBox.height() + line / 2,
                      std::max<qreal>(area.width() - scaleWidth - 2 * gap, line),
                      std::max<qreal>(area.height() - titleBox.height() - line / 2 - line - gap, line));
    const qreal perDecade = plot.height() / decades;
    // Every power of ten is marked; its label only where labels do not run into each other.
    const int labelEvery = std::max(1, int(std::ceil(line / perDecade)));
    for (int d = 0; d <= decades; ++d) {
        const qreal y = plot.bottom() - d * perDecade;
        painter.setPen(QPen(style.grid, 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (d > 0 && d % labelEvery == 0) {
            painter.setPen(style.text);
            painter.drawText(QRectF(area.left(), y - line / 2, scaleWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                             powerOfTen(d));
        }
    }
    if (bars.isEmpty()) {
        painter.restore();
        return;
    }

    // One column per tier, labelled by the tier's name when every name fits its column, else by its
    // number (the grid beside the chart lists the tiers in the same order).
    const qreal slot = plot.width() / bars.size();
    bool namesFit = true;
    for (const OddsBar &bar : bars)
        namesFit = namesFit && metrics.horizontalAdvance(bar.label) <= slot - 2;
    // Numbers that do not fit every column either label every second or third one, as the scale does.
    const qreal numberWidth = metrics.horizontalAdvance(QString::number(bars.size())) + metrics.averageCharWidth();
    const int numberEvery = namesFit ? 1 : std::max(1, int(std::ceil(numberWidth / slot)));
    const qreal barWidth = std::max<qreal>(1, slot * 0.7);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const OddsBar &bar = bars.at(i);
        const qreal left = plot.left() + i * slot;
        painter.setPen(style.text);
        if (i % numberEvery == 0)
            painter.drawText(QRectF(left + slot / 2 - std::max(slot, numberWidth) / 2, plot.bottom() + gap / 2,
                                    std::max(slot, numberWidth), line),
                             Qt::AlignHCenter | Qt::AlignTop, namesFit ? bar.label : QString::number(i + 1));
        // A tier not yet computed keeps its place and label, and has no column: not computed is not zero.
        if (!bar.oneIn)
            continue;
        // 1 in 1 is a column of no height; anything rarer grows one step per power of ten.
        const qreal height = std::clamp(std::log10(*bar.oneIn), 0.0, double(decades)) * perDecade;
        painter.fillRect(QRectF(left + (slot - barWidth) / 2, plot.bottom() - std::max<qreal>(height, 1.5), barWidth,
                                std::max<qreal>(height, 1.5)),
                         style.bar);
    }
    painter.restore();
}
