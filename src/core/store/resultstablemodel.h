// A table view over one results table: the whole table in ascending ID, fixed-width texts without trailing blanks.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVariant>

// Fields 0 to 4 of every results table, in this order whatever the table's own column order.
enum ResultField : int { IdField = 0, PremioField, AcertosField, ProvavelField, PercentField };
inline constexpr int kResultFieldCount = 5;

// Closed (no rows) until opened. Grids and reports only read it; the writers of the data
// module change the table with statements and then reload the view.
class ResultsTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(ResultsTableModel)
public:
    ResultsTableModel(const QString &tableName, const QString &connectionName, QObject *parent = nullptr);

    QString tableName() const { return m_tableName; }
    // Only the rows whose integer `column` holds `value` (a user game's tiers in a table shared by every
    // user game); the view keeps the results fields, in the same order.
    void setRowFilter(const QString &column, int value);
    static QString fieldName(int field); // "ID", "premio", "acertos", "provavel", "percent"

    bool isOpen() const { return m_open; }
    // Reads the table when closed; rows are then read from the first.
    bool open();
    void close();
    // Close and open again, so bound grids show what was just written.
    bool reload();
    // Re-read the table (opening it when closed), e.g. before a report is prepared.
    bool refresh();
    QString lastError() const { return m_lastError; }

    // ID as int, the texts as QString without trailing blanks (a single blank reads as "").
    QVariant value(int row, int field) const;
    QString text(int row, int field) const { return value(row, field).toString(); }

    // The marks on provavel and percent; writers lift them through WritableOddsFields.
    bool isFieldReadOnly(int field) const
    {
        return m_writers == 0 && (field == ProvavelField || field == PercentField);
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Column titles only (grids translate them); the rows cannot be edited.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    friend class WritableOddsFields;
    bool readRows(QList<QList<QVariant>> *rows);

    QString m_tableName;
    QString m_connectionName;
    QString m_filter; // " WHERE column = value", or empty
    bool m_open = false;
    QList<QList<QVariant>> m_rows;
    QHash<int, QVariant> m_titles;
    int m_writers = 0; // nested writers (the relabelling of a table and its row statements)
    QString m_lastError;
};

// Lifts the read-only marks of provavel and percent for the statements of one writer and
// sets them again when it goes out of scope, however the statements ended.
class WritableOddsFields
{
    Q_DISABLE_COPY(WritableOddsFields)
public:
    explicit WritableOddsFields(ResultsTableModel &table);
    ~WritableOddsFields();

private:
    ResultsTableModel &m_table;
};
