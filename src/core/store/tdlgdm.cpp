/*
 * Keeps one SQLite connection to the results file under a name unique to this object, plus four
 * ResultsTableModel views, one per Table, each wrapped in a pass-through proxy that grids bind to.
 * The views and proxies are built in the constructor even when the file is missing; the connection
 * is added only when the file exists. Reads go through the views, and every write goes through
 * run(), which prepares one UPDATE on the connection and records any failure in m_lastError.
 * relabelAll puts the per-row writes of all four tables in one transaction and then reloads the
 * views that are open.
 */
#include "core/store/tdlgdm.h"

#include "core/i18n/languagedispatcher.h"
#include "core/store/usergames.h"

#include <QDir>
#include <QFileInfo>
#include <QIdentityProxyModel>
#include <QSqlError>
#include <QSqlQuery>

namespace {

TdlgDM *s_instance = nullptr;

// Table values are used directly as indexes 0 to 3, so the order of every per-table array here
// must follow the enum's order.
int indexOf(TdlgDM::Table table)
{
    return static_cast<int>(table);
}

// Joins a prefix and the table's suffix: tableObjectName("FDtbl", Table::Euro) gives "FDtblEuro".
QString tableObjectName(const char *prefix, TdlgDM::Table table)
{
    static const char *const suffixes[] = {"Bola", "Euro", "Loto", "Dreams"};
    return QLatin1String(prefix) + QLatin1String(suffixes[indexOf(table)]);
}

// Picks the first name not yet registered: if "FDConnection" exists, it tries "FDConnection#2",
// then "#3", so a second data module gets its own connection.
QString freeConnectionName()
{
    const QString base = QStringLiteral("FDConnection");
    QString name = base;
    for (int n = 2; QSqlDatabase::contains(name); ++n)
        name = base + u'#' + QString::number(n);
    return name;
}

// Passes its view through unchanged. Column titles go straight to and from the view: the
// stock proxy maps them through row 0, which a closed or empty view does not have.
class DataSource : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override
    {
        // With no source model set, the write is refused instead of dereferencing null.
        return sourceModel() && sourceModel()->setHeaderData(section, orientation, value, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
    }
};

} // namespace

TdlgDM::TdlgDM(QObject *parent) : TdlgDM(databaseFilePath(), parent) {}

TdlgDM::TdlgDM(const QString &databasePath, QObject *parent)
    : QObject(parent)
    , m_connectionName(freeConnectionName())
    , m_dispatcher(new LanguageDispatcher(this))
{
    setObjectName(QStringLiteral("TdlgDM"));
    // Only the first module becomes the instance; later ones still work but instance() does not
    // return them.
    if (!s_instance)
        s_instance = this;

    for (Table t : kTables) {
        // Views take the connection name rather than a handle, so they can exist before the
        // connection is added or after it is removed.
        auto *view = new ResultsTableModel(tableName(t), m_connectionName, this);
        view->setObjectName(tableObjectName("FDtbl", t));
        auto *source = new DataSource(this);
        source->setObjectName(tableObjectName("dsTbl", t));
        source->setSourceModel(view);
        m_tables[indexOf(t)] = view;
        m_sources[indexOf(t)] = source;
    }

    // The SQLite driver would create a missing file; without the file the store stays closed.
    if (QFileInfo(databasePath).isFile()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(databasePath);
        if (!db.open())
            m_lastError = db.lastError().text();
        // Files from before "Outro jogo" gain its tables; a refusal leaves only that page without a store.
        else if (!UserGames::ensureTables(db, &m_lastError))
            qWarning("The tables of the user's games cannot be created: %s", qPrintable(m_lastError));
    } else {
        // A missing file is reported through lastError, but construction still completes with
        // closed views.
        m_lastError = QStringLiteral("no database file %1").arg(databasePath);
    }
}

TdlgDM::~TdlgDM()
{
    // Runs before the instance pointer is released, so the connection is gone before the module
    // stops being the instance.
    closeConnection();
    if (s_instance == this)
        s_instance = nullptr;
}

TdlgDM *TdlgDM::instance()
{
    return s_instance;
}

QString TdlgDM::databaseFilePath()
{
    // Fixed at first use: a later change of the current directory must not move the store.
    static const QString path =
        QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("d/probable.db")));
    return path;
}

QString TdlgDM::tableName(Table table)
{
    static const char *const names[] = {"bola", "euro", "loto", "dreams"};
    return QString::fromLatin1(names[indexOf(table)]);
}

QString TdlgDM::oddsStatement(Table table, int id)
{
    return QStringLiteral("UPDATE ") + tableName(table)
           + QStringLiteral(" SET provavel=:text1,percent=:text2 where ID=") + QString::number(id);
}

QString TdlgDM::clearStatement(Table table)
{
    return QStringLiteral("UPDATE ") + tableName(table) + QStringLiteral(" SET provavel=' ',percent=' '");
}

QString TdlgDM::relabelStatement(Table table, int id)
{
    return QStringLiteral("UPDATE ") + tableName(table) + QStringLiteral(" SET premio=:text1,acertos=:text2 where ID=")
           + QString::number(id);
}

QSqlDatabase TdlgDM::FDConnection() const
{
    // Passing false fetches the registered connection without trying to reopen it.
    return QSqlDatabase::database(m_connectionName, false);
}

bool TdlgDM::isConnected() const
{
    // The contains check comes first, so a store that was never added or was already removed reads
    // as not connected.
    return QSqlDatabase::contains(m_connectionName) && FDConnection().isOpen();
}

void TdlgDM::closeConnection()
{
    // The views are closed before the connection is closed and removed.
    for (ResultsTableModel *view : m_tables)
        view->close();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = FDConnection();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

ResultsTableModel *TdlgDM::table(Table table) const
{
    return m_tables[indexOf(table)];
}

QAbstractItemModel *TdlgDM::dataSource(Table table) const
{
    return m_sources[indexOf(table)];
}

bool TdlgDM::open(Table t)
{
    const bool ok = table(t)->open();
    m_lastError = table(t)->lastError();
    return ok;
}

bool TdlgDM::reload(Table t)
{
    const bool ok = table(t)->reload();
    m_lastError = table(t)->lastError();
    return ok;
}

bool TdlgDM::refresh(Table t)
{
    const bool ok = table(t)->refresh();
    m_lastError = table(t)->lastError();
    return ok;
}

bool TdlgDM::scan(Table t, ScanFields fields)
{
    ResultsTableModel *view = table(t);
    if (!open(t))
        return false;
    // Stops at the first row with odds; with ScanFields::Provavel, a row whose only filled field
    // is percent does not count.
    for (int row = 0; row < view->rowCount(); ++row) {
        if (!view->text(row, ProvavelField).isEmpty())
            return true;
        if (fields == ScanFields::ProvavelOrPercent && !view->text(row, PercentField).isEmpty())
            return true;
    }
    return false;
}

bool TdlgDM::run(Table t, const QString &statement, const QString &text1, const QString &text2, bool withParameters)
{
    // Held until run returns, so it covers the statement on every return path.
    const WritableOddsFields writable(*table(t));
    if (!isConnected()) {
        m_lastError = QStringLiteral("the results database is not open");
        return false;
    }
    QSqlQuery query(FDConnection());
    if (!query.prepare(statement)) {
        m_lastError = query.lastError().text();
        return false;
    }
    // Statements without placeholders, such as the clear statement, skip the binding.
    if (withParameters) {
        query.bindValue(QStringLiteral(":text1"), text1);
        query.bindValue(QStringLiteral(":text2"), text2);
    }
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    // A success clears the error left by any earlier call.
    m_lastError.clear();
    return true;
}

bool TdlgDM::storeOdds(Table table, int id, const QString &odds, const QString &percent)
{
    return run(table, oddsStatement(table, id), odds, percent, true);
}

bool TdlgDM::clearOdds(Table table)
{
    return run(table, clearStatement(table), {}, {}, false);
}

bool TdlgDM::relabel(Table table, int id, const QString &label, const QString &hits)
{
    return run(table, relabelStatement(table, id), label, hits, true);
}

bool TdlgDM::relabelAll(const TierLabels &labels)
{
    // One transaction: a crash or a failing statement half-way must not leave some tables
    // in the new language and the rest in the old one.
    if (!isConnected()) {
        m_lastError = QStringLiteral("the results database is not open");
        return false;
    }
    QSqlDatabase db = FDConnection();
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return false;
    }
    bool ok = true;
    for (Table t : kTables) {
        ResultsTableModel *view = table(t);
        // Remembered so a view closed before relabelling is closed again once it has been counted.
        const bool wasOpen = view->isOpen();
        // The rows are counted through the view, as the relabelling walks it.
        if (!view->refresh()) {
            m_lastError = view->lastError();
            ok = false;
            break;
        }
        // The row count is taken as the last ID: a view of 12 rows has IDs 1 to 12 rewritten.
        const int last = view->rowCount();
        if (!wasOpen)
            view->close();
        const WritableOddsFields writable(*view);
        for (int id = 1; id <= last && ok; ++id) {
            // The caller's function supplies the pair of texts for each table and ID.
            const auto [label, hits] = labels(t, id);
            ok = relabel(t, id, label, hits);
        }
        if (!ok)
            break;
    }
    // Committing is tried only when every statement succeeded; a failed commit is also rolled
    // back.
    if (ok && !db.commit()) {
        m_lastError = db.lastError().text();
        ok = false;
    }
    if (!ok)
        db.rollback();
    // The error of the relabelling is kept while the open views are reloaded, and is restored
    // afterwards.
    const QString error = m_lastError;
    for (ResultsTableModel *view : m_tables) {
        if (view->isOpen())
            view->reload();
    }
    m_lastError = error;
    return ok;
}
