/*
 * Builds the simulator window and runs one simulation at a time on a worker std::thread. start
 * reads the ticket count and seed, locks the form and hands the run to the thread. The thread
 * posts throttled progress and then the final result back to the interface thread through queued
 * calls. The result handler joins the thread, fills the table from the simulator's tier report and
 * unlocks the form. cancel only raises the shared atomic flag handed to the run, and retranslate
 * redraws the last result kept in m_last, so a language change reaches the table too.
 */
#include "app/pages/tdlgsimulator.h"

#include "app/widgets/translator.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Tier, observed, expected, observed odds and exact odds; the header labels and the cell array in
// showResult both rely on this count.
constexpr int kColumns = 5;

} // namespace

// tierNames is kept and called each time a result is shown, so the tier names are the ones current
// at that moment.
TdlgSimulator::TdlgSimulator(const sim::DrawRules &rules, std::function<QStringList()> tierNames, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_simulator(rules)
    , m_tierNames(std::move(tierNames))
{
    setObjectName(QStringLiteral("TdlgSimulator"));
    setWindowTitle(QStringLiteral("Simular sorteios"));
    // Closing deletes the window, and the destructor then cancels and joins any run still going.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_tickets = new QSpinBox(this);
    m_tickets->setObjectName(QStringLiteral("edtTickets"));
    // The range comes from the simulator's own limits, so start can never read a ticket count
    // outside them.
    m_tickets->setRange(int(sim::DrawSimulator::kMinTickets), int(sim::DrawSimulator::kMaxTickets));
    m_tickets->setValue(10000000);
    m_tickets->setSingleStep(1000000);
    m_tickets->setGroupSeparatorShown(true);
    m_tickets->setAccelerated(true);
    auto *ticketsLabel = new QLabel(QStringLiteral("&Bilhetes:"), this);
    ticketsLabel->setObjectName(QStringLiteral("lblTickets"));
    ticketsLabel->setBuddy(m_tickets);
    form->addRow(ticketsLabel, m_tickets);

    auto *seedRow = new QHBoxLayout;
    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("edtSeed"));
    // The seed is held as an int here; start widens it back to quint64 before handing it to the
    // run.
    m_seed->setRange(0, 999999999);
    m_seed->setValue(int(sim::DrawSimulator::freshSeed()));
    m_newSeed = new QPushButton(QStringLiteral("&Nova semente"), this);
    m_newSeed->setObjectName(QStringLiteral("btnNewSeed"));
    connect(m_newSeed, &QPushButton::clicked, this, [this] { m_seed->setValue(int(sim::DrawSimulator::freshSeed())); });
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(m_newSeed);
    auto *seedLabel = new QLabel(QStringLiteral("&Semente:"), this);
    seedLabel->setObjectName(QStringLiteral("lblSeed"));
    seedLabel->setBuddy(m_seed);
    form->addRow(seedLabel, seedRow);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    m_start = new QPushButton(QStringLiteral("Si&mular"), this);
    m_start->setObjectName(QStringLiteral("btnSimulate"));
    m_start->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setEnabled(false);
    connect(m_start, &QPushButton::clicked, this, &TdlgSimulator::start);
    connect(m_cancel, &QPushButton::clicked, this, &TdlgSimulator::cancel);
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbSimulation"));
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    m_rate = new QLabel(this);
    m_rate->setObjectName(QStringLiteral("lblRate"));
    layout->addWidget(m_rate);

    m_table = new QTableWidget(0, kColumns, this);
    m_table->setObjectName(QStringLiteral("tblSimulation"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    // Created after every widget because retranslate touches m_table; the call right after sets
    // the first labels and title.
    m_siLang = new Translator(this, QStringLiteral("TdlgSimulator"));
    connect(m_siLang, &Translator::translated, this, &TdlgSimulator::retranslate);
    retranslate();
    m_tickets->setFocus();
    resize(640, 420);
}

TdlgSimulator::~TdlgSimulator()
{
    // The flag is raised before joining, so a running simulation can stop early instead of going
    // through its whole ticket count before the window goes.
    m_cancelled = true;
    join();
}

// Uses the translated text for key, or the built-in Portuguese text when there is no translator
// yet or no text for the key; a missing "Title", for example, gives "Simular sorteios".
QString TdlgSimulator::word(const QString &key, const char *designed) const
{
    const QString text = m_siLang ? m_siLang->string(key) : QString();
    return text.isEmpty() ? QString::fromUtf8(designed) : text;
}

void TdlgSimulator::retranslate()
{
    // The title ends with the game's name from the rules, after " - ".
    setWindowTitle(word(QStringLiteral("Title"), "Simular sorteios") + QStringLiteral(" - ")
                   + m_simulator.rules().name);
    m_table->setHorizontalHeaderLabels({
        word(QStringLiteral("ColumnTier"), "Prémio"),
        word(QStringLiteral("ColumnObserved"), "Observados"),
        word(QStringLiteral("ColumnExpected"), "Esperados"),
        word(QStringLiteral("ColumnObservedOdds"), "1 em N observado"),
        word(QStringLiteral("ColumnExactOdds"), "1 em N exacto"),
    });
    // Redraws the last result so its status line and numbers follow the new language too.
    if (m_last)
        showResult(*m_last);
}

void TdlgSimulator::join()
{
    // join is called both by the result handler and by the destructor; after the first join the
    // thread is no longer joinable, so the second call does nothing.
    if (m_worker.joinable())
        m_worker.join();
}

void TdlgSimulator::setRunning(bool running)
{
    // While running, the ticket count and seed stay locked, because the worker reads m_asked;
    // focus goes to the one button still usable.
    m_start->setEnabled(!running);
    m_tickets->setEnabled(!running);
    m_seed->setEnabled(!running);
    m_newSeed->setEnabled(!running);
    m_cancel->setEnabled(running);
    if (running)
        m_cancel->setFocus();
    else
        m_start->setFocus();
}

void TdlgSimulator::start()
{
    // isRunning stays true until the result handler joins the thread, so a second click before
    // then is ignored.
    if (isRunning())
        return;
    // Written only here, before the thread starts; the worker and showProgress read it afterwards.
    m_asked = quint64(m_tickets->value());
    const quint64 seed = quint64(m_seed->value());
    // Cleared so a cancel from an earlier run does not stop this one at once.
    m_cancelled = false;
    m_progress->setValue(0);
    m_rate->clear();
    setRunning(true);

    // The worker reports through queued calls; QPointer keeps a late report off a closed window.
    QPointer<TdlgSimulator> self(this);
    // Shared pointers let every copy of the progress callback own the clock and the last time
    // shown, independent of this function's frame.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // Starts at -1000 so the first report, at 0 ms, passes the 100 ms check: 0 - (-1000) = 1000.
    auto lastShown = std::make_shared<std::atomic<qint64>>(-1000);
    // Captures this for m_simulator, m_asked and m_cancelled; the destructor joins the thread
    // before those members are destroyed.
    m_worker = std::thread([this, self, seed, clock, lastShown] {
        const sim::SimulationResult result =
            m_simulator.run(m_asked, seed, 0, &m_cancelled, [self, clock, lastShown](std::uint64_t done) {
                const qint64 now = clock->elapsed();
                qint64 last = lastShown->load();
                // Ten updates a second are plenty, and keep the event queue short.
                if (now - last < 100 || !lastShown->compare_exchange_strong(last, now))
                    return;
                QMetaObject::invokeMethod(
                    self,
                    [self, done] {
                        // The window may have been closed between the post and its turn in the
                        // event queue.
                        if (self)
                            self->showProgress(done);
                    },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            self,
            [self, result] {
                if (!self)
                    return;
                // The worker posts this as its last act, so the join only waits for the thread to
                // return; afterwards isRunning is false and start accepts a new run. finished
                // comes last, so listeners see the table filled and the buttons enabled.
                self->join();
                self->showResult(result);
                self->setRunning(false);
                emit self->finished();
            },
            Qt::QueuedConnection);
    });
}

void TdlgSimulator::cancel()
{
    // Only raises the flag; the result of a stopped run still comes back through the same queued
    // call, so finished is emitted for it too.
    m_cancelled = true;
}

void TdlgSimulator::showProgress(quint64 done)
{
    // Scales to the bar's 0 to 1000 range; 2,500,000 done of 10,000,000 gives 250. The max with 1
    // keeps a zero count from dividing by zero.
    m_progress->setValue(int(1000.0 * double(done) / double(std::max<quint64>(m_asked, 1))));
    m_rate->setText(word(QStringLiteral("Progress"), "%1 de %2 bilhetes")
                        .arg(locale().toString(qulonglong(done)), locale().toString(qulonglong(m_asked))));
}

void TdlgSimulator::showResult(const sim::SimulationResult &result)
{
    // Kept so that retranslate can redraw it.
    m_last = std::make_unique<sim::SimulationResult>(result);
    const QLocale here = locale();
    // A cancelled run leaves the bar where the last progress report put it; a finished one fills
    // it.
    m_progress->setValue(result.cancelled ? m_progress->value() : 1000);
    QString status = word(QStringLiteral("Rate"), "%1 bilhetes em %2 s: %3 bilhetes por segundo")
                         .arg(here.toString(qulonglong(result.tickets)), here.toString(result.seconds, 'f', 2),
                              here.toString(result.rate(), 'f', 0));
    if (result.cancelled)
        status += QStringLiteral(" (") + word(QStringLiteral("Cancelled"), "cancelado") + u')';
    m_rate->setText(status);

    const std::vector<sim::TierReport> rows = m_simulator.report(result);
    // Row i takes names[i] when that name exists and is not empty, and otherwise the report's own
    // caption.
    const QStringList names = m_tierNames ? m_tierNames() : QStringList();
    m_table->setRowCount(int(rows.size()));
    // Whole numbers grouped; the odds with the decimals the stored rows use.
    const auto odds = [&](const QString &plain) {
        // Empty odds show as "-". A whole-number string is grouped by the locale, so in an English
        // locale "13983816" becomes "13,983,816". Anything else is read as a double and shown with
        // two decimals.
        if (plain.isEmpty())
            return QStringLiteral("-");
        bool whole = false;
        const qulonglong n = plain.toULongLong(&whole);
        return whole ? here.toString(n) : here.toString(plain.toDouble(), 'f', 2);
    };
    for (int i = 0; i < int(rows.size()); ++i) {
        const sim::TierReport &row = rows[std::size_t(i)];
        const QString cells[kColumns] = {
            i < names.size() && !names[i].isEmpty() ? names[i] : row.caption,
            here.toString(qulonglong(row.observed)),
            here.toString(row.expected, 'f', 2),
            odds(row.observedOneIn),
            odds(row.exactOneIn),
        };
        for (int c = 0; c < kColumns; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Every column but the tier name holds numbers and is aligned right.
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of each item.
            m_table->setItem(i, c, item);
        }
    }
}
