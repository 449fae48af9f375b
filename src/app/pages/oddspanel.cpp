/*
 * Draws an odds bar chart from a results model and wraps it in a panel with a simulator button and
 * a report check box. OddsChartView keeps no copy of the data: it reads one bar per model row on
 * every paint, tooltip and model signal. Its changed() refreshes the accessible text and schedules
 * a repaint. OddsPanel builds the chart and passes it translated captions through setWords each
 * time its Translator signals. When draw rules were given, it opens a single simulator window on
 * first use.
 */
#include "app/pages/oddspanel.h"

#include "app/pages/tdlgsimulator.h"
#include "app/widgets/translator.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLocale>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

OddsChartView::OddsChartView(QAbstractItemModel *model, int oddsColumn, std::function<QStringList()> tierNames,
                             QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_oddsColumn(oddsColumn)
    , m_tierNames(std::move(tierNames))
{
    setObjectName(QStringLiteral("chOdds"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A null model, or one destroyed later, since m_model is a QPointer, leaves the chart empty
    // because bars() returns no rows.
    if (model) {
        // Any change in the model's rows or values rebuilds the spoken description and repaints;
        // the bars themselves are re-read when needed.
        connect(model, &QAbstractItemModel::modelReset, this, &OddsChartView::changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, &OddsChartView::changed);
        connect(model, &QAbstractItemModel::dataChanged, this, &OddsChartView::changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, &OddsChartView::changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &OddsChartView::changed);
    }
    changed();
}

void OddsChartView::setWords(const QString &scaleTitle, const QString &oneIn)
{
    m_scaleTitle = scaleTitle;
    m_oneIn = oneIn;
    changed();
}

QList<OddsBar> OddsChartView::bars() const
{
    QList<OddsBar> bars;
    if (!m_model)
        return bars;
    // Tier names come from the callback when one was given. Rows past the end of that list are
    // labelled by their 1-based row number; with five names, row index 5 is labelled "6".
    const QStringList names = m_tierNames ? m_tierNames() : QStringList();
    const QLocale here = locale();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        OddsBar bar;
        bar.label = row < names.size() ? names[row] : QString::number(row + 1);
        const QString stored = m_model->data(m_model->index(row, m_oddsColumn)).toString();
        // When the stored text yields no N, valueText stays empty and the bar is spoken and
        // tooltipped as "-".
        bar.oneIn = parseStoredOdds(stored);
        if (bar.oneIn) {
            const double n = *bar.oneIn;
            // Whole numbers below 1e15 print as integers with the locale's grouping, so 1000000
            // becomes "1,000,000" in English; any other value gets two decimals.
            const QString number =
                n == std::floor(n) && n < 1e15 ? here.toString(qulonglong(n)) : here.toString(n, 'f', 2);
            bar.valueText = m_oneIn + u' ' + number;
        }
        bars << bar;
    }
    return bars;
}

void OddsChartView::changed()
{
    QStringList spoken;
    for (const OddsBar &bar : bars())
        spoken << bar.label + QStringLiteral(": ") + (bar.oneIn ? bar.valueText : QStringLiteral("-"));
    // A screen reader gets the chart as the list it draws.
    setAccessibleName(m_scaleTitle);
    setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    update();
}

QSize OddsChartView::sizeHint() const
{
    // The preferred size follows the font: 40 average characters wide by 14 lines high.
    return {fontMetrics().averageCharWidth() * 40, fontMetrics().height() * 14};
}

QSize OddsChartView::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().height() * 8};
}

bool OddsChartView::event(QEvent *event)
{
    // The column under the pointer tells its tier and odds, which the picture only suggests.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QList<OddsBar> all = bars();
        // Columns are taken to share the width equally, so x divided by the column width picks the
        // bar. With 5 bars in 500 pixels, x = 230 gives index 2.
        const qreal slot = all.isEmpty() ? 0 : qreal(width()) / all.size();
        const int index = slot > 0 ? int(help->pos().x() / slot) : -1;
        if (index >= 0 && index < all.size()) {
            const OddsBar &bar = all.at(index);
            QToolTip::showText(help->globalPos(),
                               bar.label + QStringLiteral(": ") + (bar.oneIn ? bar.valueText : QStringLiteral("-")),
                               this);
        } else {
            QToolTip::hideText();
        }
        // The tooltip event is consumed even when no bar is under the pointer, so the base class
        // shows no tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

void OddsChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    OddsChartStyle style;
    // Palette colours throughout, so the chart reads in a dark scheme as in a light one.
    style.text = colours.color(QPalette::WindowText);
    style.bar = colours.color(QPalette::Highlight);
    style.grid = colours.color(QPalette::Mid);
    style.font = font();
    // The chart is painted inset by 2 pixels on every side.
    paintOddsChart(painter, QRectF(rect()).adjusted(2, 2, -2, -2), bars(), style, m_scaleTitle);
}

OddsPanel::OddsPanel(QAbstractItemModel *model, int oddsColumn, std::optional<sim::DrawRules> rules,
                     std::function<QStringList()> tierNames, QWidget *parent)
    : QWidget(parent)
    , m_rules(std::move(rules))
    , m_tierNames(tierNames)
{
    setObjectName(QStringLiteral("pnOdds"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The member initialiser has already copied the callback into m_tierNames for the simulator,
    // so moving it into the chart here leaves that copy intact.
    m_chart = new OddsChartView(model, oddsColumn, std::move(tierNames), this);
    layout->addWidget(m_chart, 1);
    m_simulate = new QPushButton(QStringLiteral("Simular sorteios..."), this);
    m_simulate->setObjectName(QStringLiteral("sbSimulate"));
    // Without draw rules the button stays disabled, and openSimulator returns null.
    m_simulate->setEnabled(m_rules.has_value());
    connect(m_simulate, &QPushButton::clicked, this, &OddsPanel::openSimulator);
    m_chartInReport = new QCheckBox(QStringLiteral("Gráfico no relatório"), this);
    m_chartInReport->setObjectName(QStringLiteral("cbChartInReport"));
    // One above the other: side by side, longer captions (German, French) were cut in a narrow panel.
    layout->addWidget(m_chartInReport);
    layout->addWidget(m_simulate, 0, Qt::AlignRight);
    m_siLang = new Translator(this, QStringLiteral("TOddsPanel"));
    connect(m_siLang, &Translator::translated, this, &OddsPanel::retranslate);
    // Called once here so the chart has its captions before any language signal arrives.
    retranslate();
}

void OddsPanel::retranslate()
{
    const auto word = [this](const char *key, const char *designed) {
        const QString text = m_siLang->string(QString::fromLatin1(key));
        // A key with no text in the translation table falls back to the designed Portuguese text.
        return text.isEmpty() ? QString::fromUtf8(designed) : text;
    };
    m_chartTitle = word("ChartTitle", "Probabilidade de cada prémio: 1 em N (escala logarítmica)");
    m_chart->setWords(m_chartTitle, word("OneIn", "1 em"));
}

std::optional<ReportOddsChart> OddsPanel::reportChart() const
{
    // An unticked box leaves the report without a chart band. Only the title is filled in here.
    if (!m_chartInReport->isChecked())
        return std::nullopt;
    ReportOddsChart chart;
    chart.title = m_chartTitle;
    return chart;
}

TdlgSimulator *OddsPanel::openSimulator()
{
    if (!m_rules)
        return nullptr;
    // The window is created once and reused. Because m_simulator is a QPointer, it turns null if
    // the window is destroyed, and the next call builds a new one.
    if (!m_simulator)
        m_simulator = new TdlgSimulator(*m_rules, m_tierNames, this);
    m_simulator->show();
    m_simulator->raise();
    m_simulator->activateWindow();
    return m_simulator;
}
