/*
 * Builds a one-sheet BIFF8 workbook stream of text cells and wraps it in a compound file holding
 * that single stream. XlsWorkbook gathers cells through addCell. toBytes checks every cell against
 * the format's limits, then calls workbookStream to lay out the global records (fonts, XFs, style,
 * sheet entry) followed by the sheet itself. It then pads the result and hands it to compoundFile.
 * writeReportXls maps each report line to one row, with the item's index as its column, and saves
 * the bytes through QSaveFile. ByteWriter is the little-endian buffer every record builder fills.
 */
#include "core/reports/xlswriter.h"
#include "core/reports/reportmessages.h"

#include "core/reports/preparedreport.h"
#include "core/reports/reportwriters.h"

#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <map>

namespace {

// Appends little-endian integers to a growing buffer. putU32At overwrites bytes already written,
// which is how an offset known only later gets patched in.
class ByteWriter
{
public:
    void u8(quint8 v) { m_bytes.append(char(v)); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_bytes.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_bytes.append(b, 4);
    }
    void bytes(const QByteArray &b) { m_bytes.append(b); }
    void zeros(qsizetype n) { m_bytes.append(QByteArray(n, '\0')); }
    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &data() const { return m_bytes; }
    // The offset must leave at least four already-written bytes after it.
    void putU32At(qsizetype offset, quint32 v) { qToLittleEndian(v, m_bytes.data() + offset); }

private:
    QByteArray m_bytes;
};

// Code units below 0x100 can each be stored in one byte.
bool fitsLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

// Characters of an XLUnicodeString after its length: the option byte and the
// characters, compressed to one byte each when they allow it.
QByteArray unicodeChars(const QString &text)
{
    ByteWriter w;
    // Example: "Café" is written as flag 0x00 followed by four bytes, while text containing "Ω"
    // gets flag 0x01 and two bytes per code unit.
    if (fitsLatin1(text)) {
        w.u8(0x00);
        w.bytes(text.toLatin1());
    } else {
        w.u8(0x01);
        for (QChar c : text)
            w.u16(c.unicode());
    }
    return w.data();
}

// Each record is its id, a 16-bit body length, then the body. The length is cast to 16 bits, so a
// body must stay under 65536 bytes. The 255-character cap keeps a LABEL body at most 519 bytes.
void record(ByteWriter &out, quint16 id, const QByteArray &body)
{
    out.u16(id);
    out.u16(quint16(body.size()));
    out.bytes(body);
}

QByteArray bof(quint16 type)
{
    ByteWriter w;
    w.u16(0x0600); // BIFF8
    w.u16(type);
    w.u16(0x0DBB); // build and year as Excel 97 writes them
    w.u16(0x07CC);
    w.u32(0);
    w.u32(0x06);
    return w.data();
}

QByteArray u16Body(quint16 v)
{
    ByteWriter w;
    w.u16(v);
    return w.data();
}

// Size is in twips, twentieths of a point, so 200 is 10 pt and 280 is 14 pt. The name's length
// byte counts characters, not bytes.
QByteArray font(quint16 twips, bool underline, const QString &name)
{
    ByteWriter w;
    w.u16(twips);
    w.u16(0);      // attributes
    w.u16(0x7FFF); // automatic colour
    w.u16(400);    // normal weight
    w.u16(0);      // no super/subscript
    w.u8(underline ? 1 : 0);
    w.u8(2); // swiss family
    w.u8(0); // ANSI character set
    w.u8(0);
    w.u8(quint8(name.size()));
    w.bytes(unicodeChars(name));
    return w.data();
}

// The fifteen style XFs all use font 0 and carry no flags. A cell XF sets one flag bit when its
// font is not 0 and another when it is right-aligned.
QByteArray xf(quint16 fontIndex, bool styleXf, bool alignRight)
{
    ByteWriter w;
    w.u16(fontIndex);
    w.u16(0);                                  // General number format
    w.u16(styleXf ? 0xFFF5 : 0x0001);          // style XF with no parent, or locked cell of style 0
    w.u8(quint8(0x20 | (alignRight ? 3 : 0))); // bottom, left or right
    w.u8(0);
    w.u8(0);
    quint8 used = 0;
    if (!styleXf) {
        if (fontIndex != 0)
            used |= 0x08;
        if (alignRight)
            used |= 0x10;
    }
    w.u8(used);
    w.u32(0);
    w.u32(0);
    w.u16(0x20C0); // default pattern colours
    return w.data();
}

// Font records are numbered 0, 1, 2, 3, 5, 6 ...: index 4 does not exist.
constexpr quint16 kFontNormal = 0;
constexpr quint16 kFontLarge = 5;
constexpr quint16 kFontUnderline = 6;
constexpr quint16 kFirstCellXf = 15;

// Cell XFs come in pairs per font (normal, large, underline), left then right, starting at 15. A
// large cell ignores underline. Example: an underlined right-aligned cell gets 15 + 2*2 + 1 = 20.
quint16 cellXf(const XlsCell &cell)
{
    const int font = cell.large ? 1 : (cell.underline ? 2 : 0);
    return quint16(kFirstCellXf + font * 2 + (cell.alignRight ? 1 : 0));
}

// Drops the listed characters and control characters, keeps at most 31 characters, then trims.
// Example: "Q1/Q2 [draft]" becomes "Q1Q2 draft". An empty result becomes "Sheet1".
QString cleanSheetName(const QString &name)
{
    QString clean;
    for (QChar c : name) {
        if (!QStringLiteral("[]:*?/\\").contains(c) && c.unicode() >= 0x20)
            clean += c;
    }
    clean = clean.left(31).trimmed();
    return clean.isEmpty() ? QStringLiteral("Sheet1") : clean;
}

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kNoStream = 0xFFFFFFFF;
// Must match the sector shift of 9 written in the header.
constexpr int kSector = 512;
constexpr int kMiniStreamCutoff = 4096;
// The header holds at most this many FAT sector numbers, and compoundFile writes no DIFAT sectors,
// so this caps the FAT.
constexpr int kHeaderFatEntries = 109;

// The name is written as UTF-16LE in a 64-byte field, and the stored length includes a terminating
// zero, so "Workbook" gives 18. Both sibling links are none. The whole entry is 128 bytes, four to
// a 512-byte sector.
QByteArray directoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    ByteWriter w;
    QByteArray utf16;
    for (QChar c : name) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    w.bytes(utf16);
    w.zeros(64 - utf16.size());
    w.u16(quint16(utf16.size() + 2));
    w.u8(type);
    w.u8(1); // black
    w.u32(kNoStream);
    w.u32(kNoStream);
    w.u32(child);
    w.zeros(16 + 4 + 8 + 8);
    w.u32(start);
    w.u32(size);
    w.u32(0);
    return w.data();
}

// An unused 128-byte slot with all three links set to none. Two of them fill the directory sector
// after the two real entries.
QByteArray emptyDirectoryEntry()
{
    ByteWriter w;
    w.zeros(68);
    w.u32(kNoStream);
    w.u32(kNoStream);
    w.u32(kNoStream);
    w.zeros(128 - 80);
    return w.data();
}

} // namespace

XlsWorkbook::XlsWorkbook(const QString &sheetName) : m_sheetName(cleanSheetName(sheetName)) {}

// The global records come first, then the sheet. Each part opens with a BOF record and closes with
// the empty record 0x000A.
QByteArray XlsWorkbook::workbookStream() const
{
    ByteWriter out;
    record(out, 0x0809, bof(0x0005));
    record(out, 0x00E1, u16Body(0x04B0)); // INTERFACEHDR
    record(out, 0x00C1, u16Body(0));      // MMS
    record(out, 0x00E2, {});              // INTERFACEEND
    record(out, 0x0042, u16Body(0x04B0)); // CODEPAGE: UTF-16
    record(out, 0x0161, u16Body(0));      // DSF
    record(out, 0x013D, u16Body(1));      // TABID
    {
        ByteWriter w; // WINDOW1
        for (quint16 v : {0x01E0, 0x005A, 0x3FCF, 0x2A4E, 0x0038, 0, 0, 1, 0x0258})
            w.u16(v);
        record(out, 0x003D, w.data());
    }
    record(out, 0x0040, u16Body(0)); // BACKUP
    record(out, 0x008D, u16Body(0)); // HIDEOBJ
    record(out, 0x0022, u16Body(0)); // DATEMODE: 1900
    record(out, 0x000E, u16Body(1)); // PRECISION: as displayed
    record(out, 0x00DA, u16Body(0)); // BOOKBOOL

    const QString arial = QStringLiteral("Arial");
    // Four identical normal fonts fill indices 0 to 3. The large and underline fonts therefore
    // land on 5 and 6, after the missing index 4.
    for (int i = 0; i < 4; ++i)
        record(out, 0x0031, font(200, false, arial));
    record(out, 0x0031, font(280, false, arial)); // index 5
    record(out, 0x0031, font(200, true, arial));  // index 6

    // Fifteen style XFs occupy 0 to 14. kFirstCellXf depends on this count, which puts the six
    // cell XFs at 15 to 20.
    for (int i = 0; i < 15; ++i)
        record(out, 0x00E0, xf(kFontNormal, true, false));
    // The order must match cellXf: normal, large, underline, each left then right.
    for (quint16 f : {kFontNormal, kFontLarge, kFontUnderline}) {
        record(out, 0x00E0, xf(f, false, false));
        record(out, 0x00E0, xf(f, false, true));
    }
    {
        ByteWriter w; // STYLE: built-in Normal on XF 0
        w.u16(0x8000);
        w.u8(0);
        w.u8(0xFF);
        record(out, 0x0293, w.data());
    }

    ByteWriter sheetEntry;
    sheetEntry.u32(0); // patched below with the sheet's offset
    sheetEntry.u16(0);
    sheetEntry.u8(quint8(m_sheetName.size()));
    sheetEntry.bytes(unicodeChars(m_sheetName));
    // out.size() is where the BOUNDSHEET record starts, and 4 skips its id and length. The later
    // patch therefore lands on the body's first field, the sheet's position in the stream.
    const qsizetype boundSheetBody = out.size() + 4;
    record(out, 0x0085, sheetEntry.data());
    record(out, 0x000A, {});

    // The sheet begins right after the closing record of the global part. Its position is only
    // known now, hence the patch.
    const qsizetype sheetOffset = out.size();
    out.putU32At(boundSheetBody, quint32(sheetOffset));

    // Both end up one past the largest index used, and both stay 0 when no cell was added.
    int rows = 0;
    int columns = 0;
    std::map<int, int> cellsInRow;
    for (const XlsCell &cell : m_cells) {
        rows = qMax(rows, cell.row + 1);
        columns = qMax(columns, cell.column + 1);
        ++cellsInRow[cell.row];
    }
    // A text alone on its row (the heading) runs on into the empty cells
    // beside it, so it does not widen its column.
    std::map<int, int> columnChars;
    // Width estimate: character count times 1.0, or times 1.4 for large text, using integer
    // division. Example: a large 15-character cell gives 15*14/10 = 21.
    for (const XlsCell &cell : m_cells) {
        if (cellsInRow[cell.row] < 2)
            continue;
        int &width = columnChars[cell.column];
        width = qMax(width, int(cell.text.size()) * (cell.large ? 14 : 10) / 10);
    }

    record(out, 0x0809, bof(0x0010));
    record(out, 0x0055, u16Body(8)); // DEFCOLWIDTH
    for (const auto &[column, chars] : columnChars) {
        ByteWriter w; // COLINFO
        w.u16(quint16(column));
        w.u16(quint16(column));
        // The width is in 1/256 of a character: the estimate plus 2, clamped to 8..255. Example:
        // 21 gives 23*256 = 5888.
        w.u16(quint16(qBound(8, chars + 2, 255) * 256));
        w.u16(kFirstCellXf);
        w.u16(0);
        w.u16(0);
        record(out, 0x007D, w.data());
    }
    {
        ByteWriter w; // DIMENSIONS
        w.u32(0);
        w.u32(quint32(rows));
        w.u16(0);
        w.u16(quint16(columns));
        w.u16(0);
        record(out, 0x0200, w.data());
    }

    // Sorted by row, then column. stable_sort keeps duplicates at one position in the order they
    // were added, and all of them are written.
    QList<XlsCell> cells = m_cells;
    std::stable_sort(cells.begin(), cells.end(), [](const XlsCell &a, const XlsCell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (const XlsCell &cell : std::as_const(cells)) {
        // Empty cells still count toward the dimensions and toward cellsInRow, but get no LABEL.
        if (cell.text.isEmpty())
            continue;
        // Cut to 255 characters. The length field below counts characters, not bytes.
        const QString text = cell.text.left(kMaxCellText);
        ByteWriter w; // LABEL
        w.u16(quint16(cell.row));
        w.u16(quint16(cell.column));
        w.u16(cellXf(cell));
        w.u16(quint16(text.size()));
        w.bytes(unicodeChars(text));
        record(out, 0x0204, w.data());
    }
    {
        ByteWriter w; // WINDOW2
        for (quint16 v : {0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0})
            w.u16(v);
        record(out, 0x023E, w.data());
    }
    record(out, 0x000A, {});
    return out.data();
}

QByteArray XlsWorkbook::toBytes(QString *errorMessage) const
{
    // The range check runs before anything is built, and any cell outside it returns empty with
    // SheetTooSmall. Once it passes, every row and column fits the 16-bit fields that follow.
    for (const XlsCell &cell : m_cells) {
        if (cell.row < 0 || cell.row >= kMaxRows || cell.column < 0 || cell.column >= kMaxColumns) {
            if (errorMessage)
                *errorMessage = reportMessage(ReportMessage::SheetTooSmall,
                                              {QString::number(kMaxRows), QString::number(kMaxColumns)});
            return {};
        }
    }
    QByteArray stream = workbookStream();
    // Streams below the cutoff would belong in the mini stream; zeros after the
    // last EOF record keep the workbook in ordinary sectors instead.
    if (stream.size() < kMiniStreamCutoff)
        stream.append(QByteArray(kMiniStreamCutoff - stream.size(), '\0'));
    return compoundFile(QStringLiteral("Workbook"), stream, errorMessage);
}

// Layout: a 512-byte header, then the FAT sectors from sector 0, then the stream's sectors, then
// one directory sector. The loop finds how many 128-entry FAT sectors are needed to cover
// themselves, the stream and the directory. Example: 8 stream sectors need 1 + 8 + 1 = 10 entries,
// so one FAT sector suffices. 200 stream sectors need 202 entries with one FAT sector, which is
// too many, so two are used (203 entries of 256).
QByteArray compoundFile(const QString &streamName, const QByteArray &stream, QString *errorMessage)
{
    const quint32 streamSectors = quint32((stream.size() + kSector - 1) / kSector);
    quint32 fatSectors = 1;
    while (fatSectors * (kSector / 4) < fatSectors + streamSectors + 1)
        ++fatSectors;
    // 109 FAT sectors of 128 entries leave room for 13842 stream sectors, about 7 MB of workbook.
    if (fatSectors > kHeaderFatEntries) {
        if (errorMessage)
            *errorMessage = reportMessage(ReportMessage::SheetTooLarge);
        return {};
    }
    const quint32 firstStreamSector = fatSectors;
    const quint32 directorySector = fatSectors + streamSectors;

    ByteWriter out;
    out.bytes(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    out.zeros(16);
    out.u16(0x003E);
    out.u16(0x0003);
    out.u16(0xFFFE);
    out.u16(9); // 512-byte sectors
    out.u16(6); // 64-byte mini sectors
    out.zeros(6);
    out.u32(0);
    out.u32(fatSectors);
    out.u32(directorySector);
    out.u32(0);
    out.u32(kMiniStreamCutoff);
    out.u32(kEndOfChain); // no mini FAT
    out.u32(0);
    out.u32(kEndOfChain); // no DIFAT sectors
    out.u32(0);
    // The header's FAT list names sectors 0 to fatSectors-1, which are exactly the FAT sectors
    // written right after it. Unused slots are free.
    for (quint32 i = 0; i < kHeaderFatEntries; ++i)
        out.u32(i < fatSectors ? i : kFreeSector);

    const quint32 fatEntries = fatSectors * (kSector / 4);
    // FAT sectors are marked as such. Each stream sector points to the next and the last ends the
    // chain. The directory is a one-sector chain, and the rest of the last FAT sector is free.
    for (quint32 sector = 0; sector < fatEntries; ++sector) {
        if (sector < fatSectors)
            out.u32(kFatSector);
        else if (sector < directorySector)
            out.u32(sector + 1 < directorySector ? sector + 1 : kEndOfChain);
        else if (sector == directorySector)
            out.u32(kEndOfChain);
        else
            out.u32(kFreeSector);
    }

    out.bytes(stream);
    // Pads the stream to whole sectors so the directory starts at directorySector.
    out.zeros(qsizetype(streamSectors) * kSector - stream.size());

    // The root has no mini stream (end-of-chain start, size 0). Its child is entry 1, the stream
    // written next.
    out.bytes(directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0));
    out.bytes(directoryEntry(streamName, 2, kNoStream, firstStreamSector, quint32(stream.size())));
    out.bytes(emptyDirectoryEntry());
    out.bytes(emptyDirectoryEntry());
    return out.data();
}

// Rows run on across pages with one blank row between them. A cell's column is the item's index
// within its line. Items of 12 pt or more become large cells.
bool writeReportXls(const PreparedReport &report, const QString &fileName, QString *errorMessage)
{
    if (report.pageCount() == 0) {
        if (errorMessage)
            *errorMessage = reportMessage(ReportMessage::NoPages);
        return false;
    }
    XlsWorkbook workbook(QStringLiteral("Report"));
    int row = 0;
    for (int page = 1; page <= report.pageCount(); ++page) {
        if (page > 1)
            ++row; // one empty row between pages
        for (const ReportPage &line : report.pageLineItems(page)) {
            for (int column = 0; column < line.size(); ++column) {
                const ReportPageItem &item = line.at(column);
                workbook.addCell({row, column, item.text, item.pointSize >= 12, item.underline,
                                  bool(item.alignment & Qt::AlignRight)});
            }
            ++row;
        }
    }
    // An empty result means toBytes failed and has already set the message.
    const QByteArray bytes = workbook.toBytes(errorMessage);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (errorMessage)
            *errorMessage = reportMessage(ReportMessage::CannotWrite, {fileName, fileProblem(file, true)});
        return false;
    }
    return true;
}
