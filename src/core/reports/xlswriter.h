// A minimal Excel 97-2003 (BIFF8) workbook writer: one sheet of text cells in an OLE compound file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct XlsCell
{
    int row = 0;
    int column = 0;
    QString text;
    bool large = false;     // the report's heading
    bool underline = false; // column captions
    bool alignRight = false;
};

class XlsWorkbook
{
public:
    explicit XlsWorkbook(const QString &sheetName);

    void addCell(const XlsCell &cell) { m_cells.append(cell); }
    // The compound file bytes; empty with a message when the sheet does not fit the format.
    QByteArray toBytes(QString *errorMessage = nullptr) const;

    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxCellText = 255; // a BIFF8 LABEL holds at most 255 characters

private:
    QByteArray workbookStream() const;

    QString m_sheetName;
    QList<XlsCell> m_cells;
};

// Wraps one stream named streamName into a version-3 compound file.
QByteArray compoundFile(const QString &streamName, const QByteArray &stream, QString *errorMessage = nullptr);
