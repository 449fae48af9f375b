// "Simular sorteios": draws many tickets of a game against random draws off the interface thread,
// and shows per tier the winners counted, the winners expected and both "1 in N".
#pragma once

#include "core/sim/drawsimulator.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Translator;

class TdlgSimulator : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgSimulator)
public:
    // tierNames gives the tiers as the page's tabs name them, in the interface language.
    TdlgSimulator(const sim::DrawRules &rules, std::function<QStringList()> tierNames, QWidget *parent = nullptr);
    // Cancels a run and waits for its threads: they never outlive the window.
    ~TdlgSimulator() override;

    bool isRunning() const { return m_worker.joinable(); }
    QSpinBox *ticketsBox() const { return m_tickets; }
    QSpinBox *seedBox() const { return m_seed; }
    QTableWidget *table() const { return m_table; }

public slots:
    void start();
    void cancel();

signals:
    // After every run, cancelled or not (tests wait for it).
    void finished();

private:
    void showProgress(quint64 done);
    void showResult(const sim::SimulationResult &result);
    void setRunning(bool running);
    void retranslate();
    void join();
    QString word(const QString &key, const char *designed) const;

    sim::DrawSimulator m_simulator;
    std::function<QStringList()> m_tierNames;
    QSpinBox *m_tickets = nullptr;
    QSpinBox *m_seed = nullptr;
    QPushButton *m_newSeed = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_rate = nullptr;
    QTableWidget *m_table = nullptr;
    Translator *m_siLang = nullptr;
    std::thread m_worker;
    std::atomic<bool> m_cancelled{false};
    quint64 m_asked = 0;
    std::unique_ptr<sim::SimulationResult> m_last;
};
