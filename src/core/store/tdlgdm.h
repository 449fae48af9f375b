// The data module: the results database with its four table views, and the language dispatcher; one for the run.
#pragma once

#include "core/store/resultstablemodel.h"

#include <QObject>
#include <QSqlDatabase>

#include <array>
#include <functional>
#include <utility>

class LanguageDispatcher;
class QAbstractItemModel;

// Created before the main window and destroyed at program end. The connection opens at
// creation when the database file exists and is closed only by the shutdown file work.
//
// Every write is one fixed UPDATE statement whose values go in as the text parameters
// :text1 and :text2; writers lift the read-only marks of the view for their statements
// and set them again however the statement ended. Writers do not reload the view: the
// caller reloads it (or not) as its own algorithm says.
class TdlgDM : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgDM)
public:
    enum class Table { Bola, Euro, Loto, Dreams };
    // The order in which the tier labels are rewritten.
    static constexpr std::array<Table, 4> kTables{Table::Bola, Table::Euro, Table::Loto, Table::Dreams};

    enum class ScanFields {
        Provavel,          // the game pages
        ProvavelOrPercent, // the Euromillions page
    };

    // The label and the hits text of row `id` of `table`.
    using TierLabels = std::function<std::pair<QString, QString>(Table table, int id)>;

    // Opens the current directory's d/probable.db when that file exists.
    explicit TdlgDM(QObject *parent = nullptr);
    // Opens `databasePath` when that file exists (tests, other working folders).
    explicit TdlgDM(const QString &databasePath, QObject *parent = nullptr);
    ~TdlgDM() override;

    // The data module of the run: the first one created that still exists, or nullptr.
    static TdlgDM *instance();

    static QString databaseFilePath();     // <current dir at first use>/d/probable.db, native separators
    static QString tableName(Table table); // "bola", "euro", "loto", "dreams"

    // The statements, exactly as they run.
    static QString oddsStatement(Table table, int id);    // UPDATE euro SET provavel=:text1,percent=:text2 where ID=13
    static QString clearStatement(Table table);           // UPDATE bola SET provavel=' ',percent=' '
    static QString relabelStatement(Table table, int id); // UPDATE bola SET premio=:text1,acertos=:text2 where ID=1

    // Keep copies of the connection short-lived: closing it needs every copy gone.
    QSqlDatabase FDConnection() const;
    bool isConnected() const;
    // The shutdown file work: closes the views and the connection, so the file can be enciphered.
    void closeConnection();

    ResultsTableModel *table(Table table) const;
    ResultsTableModel *FDtblBola() const { return table(Table::Bola); }
    ResultsTableModel *FDtblEuro() const { return table(Table::Euro); }
    ResultsTableModel *FDtblLoto() const { return table(Table::Loto); }
    ResultsTableModel *FDtblDreams() const { return table(Table::Dreams); }

    // What grids and report layouts bind to; each passes its view through unchanged.
    QAbstractItemModel *dataSource(Table table) const;
    QAbstractItemModel *dsTblBola() const { return dataSource(Table::Bola); }
    QAbstractItemModel *dsTblEuro() const { return dataSource(Table::Euro); }
    QAbstractItemModel *dsTblLoto() const { return dataSource(Table::Loto); }
    QAbstractItemModel *dsTblDreams() const { return dataSource(Table::Dreams); }

    LanguageDispatcher *siLangDispatcher() const { return m_dispatcher; }

    // Table-view operations; false (see lastError) when the table cannot be read.
    bool open(Table table);
    bool reload(Table table);
    bool refresh(Table table);
    // Opens the view when closed and reads every row: true when any row holds computed odds.
    bool scan(Table table, ScanFields fields = ScanFields::Provavel);

    // Writers; false when the statement failed (the pages ignore that, relabelling stops).
    bool storeOdds(Table table, int id, const QString &odds, const QString &percent);
    bool clearOdds(Table table);
    bool relabel(Table table, int id, const QString &label, const QString &hits);
    // Rows 1 to the last row of bola, euro, loto, dreams in that order, in one transaction;
    // stops at the first failing statement and then changes nothing. Open views are
    // reloaded afterwards.
    bool relabelAll(const TierLabels &labels);

    QString lastError() const { return m_lastError; }

private:
    bool run(Table table, const QString &statement, const QString &text1, const QString &text2, bool withParameters);

    QString m_connectionName;
    LanguageDispatcher *m_dispatcher = nullptr;
    std::array<ResultsTableModel *, 4> m_tables{};
    std::array<QAbstractItemModel *, 4> m_sources{};
    QString m_lastError;
};
