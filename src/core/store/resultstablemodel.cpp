/*
 * Loads one results table, optionally filtered to one integer key, into memory through a named SQL
 * connection and serves it read-only as a Qt table model. The in-memory rows change only in
 * refresh (which replaces them) and close (which empties them), each inside a model reset. open
 * and reload are built on these two. A counter raised by WritableOddsFields tells callers when
 * provavel and percent may be written.
 */
#include "core/store/resultstablemodel.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Indexed by ResultField, and matching the SELECT's column order, so field numbers stay fixed
// whatever the table's own layout.
const char *const kFieldNames[kResultFieldCount] = {"ID", "premio", "acertos", "provavel", "percent"};

// The columns are fixed-width texts; what pads them is not part of the value.
QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    // Only spaces are stripped, so "ab  " becomes "ab" and " " becomes "".
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

} // namespace

ResultsTableModel::ResultsTableModel(const QString &tableName, const QString &connectionName, QObject *parent)
    : QAbstractTableModel(parent)
    , m_tableName(tableName)
    , m_connectionName(connectionName)
{}

QString ResultsTableModel::fieldName(int field)
{
    return field >= 0 && field < kResultFieldCount ? QString::fromLatin1(kFieldNames[field]) : QString();
}

void ResultsTableModel::setRowFilter(const QString &column, int value)
{
    // Takes effect at the next read; refresh or reload must follow for the view to show it.
    m_filter = QStringLiteral(" WHERE %1 = %2").arg(column).arg(value);
}

bool ResultsTableModel::readRows(QList<QList<QVariant>> *rows)
{
    // false: an existing connection is looked up and not opened here.
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        m_lastError = QStringLiteral("the results database is not open");
        return false;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The table and filter column are fixed names, never user input; the filter value is an integer.
    const QString sql = QStringLiteral("SELECT ID, premio, acertos, provavel, percent FROM %1%2 ORDER BY ID")
                            .arg(m_tableName, m_filter);
    if (!query.exec(sql)) {
        m_lastError = query.lastError().text();
        return false;
    }
    while (query.next()) {
        QList<QVariant> row;
        row.reserve(kResultFieldCount);
        // Query values are read by position, which the SELECT fixes to the ResultField order.
        row << query.value(IdField).toInt();
        for (int field = PremioField; field < kResultFieldCount; ++field)
            row << withoutTrailingBlanks(query.value(field).toString());
        rows->append(row);
    }
    m_lastError.clear();
    return true;
}

bool ResultsTableModel::open()
{
    // Already open means no re-read; use refresh for fresh rows.
    return m_open || refresh();
}

void ResultsTableModel::close()
{
    if (!m_open)
        return;
    beginResetModel();
    m_rows.clear();
    m_open = false;
    endResetModel();
}

bool ResultsTableModel::reload()
{
    close();
    return open();
}

bool ResultsTableModel::refresh()
{
    QList<QList<QVariant>> rows;
    // A failed read leaves the current rows and the open state untouched.
    if (!readRows(&rows))
        return false;
    beginResetModel();
    m_rows = rows;
    m_open = true;
    endResetModel();
    return true;
}

QVariant ResultsTableModel::value(int row, int field) const
{
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= kResultFieldCount)
        return {};
    return m_rows[row][field];
}

int ResultsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kResultFieldCount;
}

QVariant ResultsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return value(index.row(), index.column());
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // A title set through setHeaderData wins; otherwise the SQL field name is shown.
    return m_titles.value(section, fieldName(section));
}

bool ResultsTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kResultFieldCount
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_titles[section] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ResultsTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

WritableOddsFields::WritableOddsFields(ResultsTableModel &table) : m_table(table)
{
    // A counter rather than a flag, so nested writers keep the fields writable until the outermost
    // ends.
    ++m_table.m_writers;
}

WritableOddsFields::~WritableOddsFields()
{
    --m_table.m_writers;
}
