// The prizes tab's picture of the odds: a bar chart of the stored "1 in N" of every tier on a
// logarithmic scale, and the button that opens the draw simulator.
#pragma once

#include "core/reports/oddschart.h"
#include "core/reports/reportengine.h"
#include "core/sim/drawrules.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QCheckBox;
class QPushButton;
class TdlgSimulator;
class Translator;

// Paints the chart from the results model: one bar per row, N read from the odds column.
class OddsChartView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(OddsChartView)
public:
    OddsChartView(QAbstractItemModel *model, int oddsColumn, std::function<QStringList()> tierNames,
                  QWidget *parent = nullptr);

    QList<OddsBar> bars() const;
    void setWords(const QString &scaleTitle, const QString &oneIn);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void changed();

    QPointer<QAbstractItemModel> m_model;
    int m_oddsColumn = 0;
    std::function<QStringList()> m_tierNames;
    QString m_scaleTitle;
    QString m_oneIn;
};

class OddsPanel : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(OddsPanel)
public:
    // rules: the game the simulator draws; none leaves the chart alone.
    OddsPanel(QAbstractItemModel *model, int oddsColumn, std::optional<sim::DrawRules> rules,
              std::function<QStringList()> tierNames, QWidget *parent = nullptr);

    OddsChartView *chart() const { return m_chart; }
    QPushButton *simulateButton() const { return m_simulate; }
    QCheckBox *chartInReportBox() const { return m_chartInReport; }
    // The chart band the printed report ends with, when the user asks for it.
    std::optional<ReportOddsChart> reportChart() const;
    // The simulator window, opened on first use and brought forward after that.
    TdlgSimulator *openSimulator();

private:
    void retranslate();

    OddsChartView *m_chart = nullptr;
    QPushButton *m_simulate = nullptr;
    QCheckBox *m_chartInReport = nullptr;
    QString m_chartTitle;
    std::optional<sim::DrawRules> m_rules;
    std::function<QStringList()> m_tierNames;
    QPointer<TdlgSimulator> m_simulator;
    Translator *m_siLang = nullptr;
};
