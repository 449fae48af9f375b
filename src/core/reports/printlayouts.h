// The four report layouts of the results tables: TPrintLoto, TPrintBola, TPrintEuro, TPrintDreams.
#pragma once

#include "core/reports/printtexts.h"
#include "core/reports/reportengine.h"
#include "core/reports/reportlayout.h"

#include <QDateTime>
#include <QLocale>

#include <memory>
#include <optional>

class QAbstractItemModel;
class PreparedReport;

// The rows come from any model with the results columns ID, premio, acertos,
// provavel and percent, in that order.
class PrintLayout
{
public:
    virtual ~PrintLayout() = default;

    ReportGame game() const { return m_game; }
    QString tableName() const;
    const ReportLayout &report() const { return m_report; }
    // Sets every caption from the layout's translation table.
    void translate(int language);
    // Replaces the title at the top of the page (a user's game prints with a layout of the same columns).
    void setTitle(const QString &title);
    // With a chart, the rows are followed by a chart of their odds.
    void prepare(QAbstractItemModel *model, PreparedReport *target,
                 const QDateTime &printedAt = QDateTime::currentDateTime(), const QLocale &locale = QLocale(),
                 const std::optional<ReportOddsChart> &chart = std::nullopt) const;

protected:
    PrintLayout(ReportGame game, int language);

private:
    ReportGame m_game;
    ReportLayout m_report;
};

class TPrintLoto : public PrintLayout
{
public:
    explicit TPrintLoto(int language = 1) : PrintLayout(ReportGame::Loto, language) {}
};

class TPrintBola : public PrintLayout
{
public:
    explicit TPrintBola(int language = 1) : PrintLayout(ReportGame::Bola, language) {}
};

class TPrintEuro : public PrintLayout
{
public:
    explicit TPrintEuro(int language = 1) : PrintLayout(ReportGame::Euro, language) {}
};

class TPrintDreams : public PrintLayout
{
public:
    explicit TPrintDreams(int language = 1) : PrintLayout(ReportGame::Dreams, language) {}
};

std::unique_ptr<PrintLayout> createPrintLayout(ReportGame game, int language);
// "bola", "euro", "loto", "dreams" (the table names).
std::optional<ReportGame> reportGameFromName(const QString &name);
QString reportTableName(ReportGame game);
// The program's icon as the layouts print it.
QString reportIconPath();
