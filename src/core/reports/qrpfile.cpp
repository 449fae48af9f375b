// The saved-report file (.qrp): every page's items, from which the page pictures are drawn again.
//
// Layout, big-endian: magic (8 bytes), version (u32), payload length (u32),
// payload, SHA-256 of everything before it (32 bytes). The payload holds the
// paper, orientation, margins, title and the pages with their items. Pictures
// are stored as their drawing items rather than QPicture's own stream, whose
// reader is not meant for untrusted input.
#include "core/reports/preparedreport.h"
#include "core/reports/reportmessages.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace {

// Exactly the eight magic bytes counted in kHeaderSize; load checks them with startsWith before
// reading the version.
const QByteArray kMagic("AQRP\r\n\x1a\n", 8);
// load refuses any other version as UnknownVersion rather than trying to read it.
constexpr quint32 kVersion = 1;
// Magic, version and payload length; the payload begins at this offset.
constexpr int kHeaderSize = 8 + 4 + 4;
constexpr int kChecksumSize = 32;

// Limits that keep a hostile file from making the reader allocate without
// bound; the caps on the work it causes are in preparedreport.h.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
constexpr quint32 kMaxPages = kMaxReportPages;
constexpr quint32 kMaxItemsPerPage = kMaxReportItemsPerPage;
constexpr quint32 kMaxItems = kMaxReportItems;
constexpr quint32 kMaxImageBytes = kMaxReportPictureBytes;
// Every stored position, size and margin must lie within this many millimetres.
constexpr qreal kMaxMm = 10000;

// Thrown by the readers and caught in load; tooMuch selects LoadError::TooMuch instead of Damaged.
struct FormatError
{
    QString message;
    bool tooMuch = false; // well formed, but beyond a cap
};

FormatError tooMuch(const QString &what)
{
    return FormatError{what, true};
}

// Running totals of the work a file asks for.
struct Work
{
    // pageChars and pagePixels are reset by newPage, while chars and pixels run over the whole
    // file.
    qint64 pageChars = 0;
    qint64 chars = 0;
    qint64 pagePixels = 0;
    qint64 pixels = 0;

    // Adds before checking, so the item that crosses a cap is the one that fails: 65 000
    // characters on a page plus a 600-character text give 65 600, above 65 536.
    void addChars(qsizetype n, quint32 page)
    {
        pageChars += n;
        chars += n;
        if (pageChars > kMaxReportPageChars)
            throw tooMuch(QStringLiteral("more than %1 characters on page %2").arg(kMaxReportPageChars).arg(page));
        if (chars > kMaxReportChars)
            throw tooMuch(QStringLiteral("more than %1 characters").arg(kMaxReportChars));
    }
    void addPixels(qint64 n, quint32 page)
    {
        pagePixels += n;
        pixels += n;
        if (pagePixels > kMaxReportPagePixels)
            throw tooMuch(QStringLiteral("more than %1 picture pixels on page %2").arg(kMaxReportPagePixels).arg(page));
        if (pixels > kMaxReportPixels)
            throw tooMuch(QStringLiteral("more than %1 picture pixels").arg(kMaxReportPixels));
    }
    void newPage() { pageChars = pagePixels = 0; }

    // Keys are case-folded, so "Arial" and "ARIAL" count as one family.
    QSet<QString> families;
    QSet<QString> fonts;
    void addFont(const ReportPageItem &item)
    {
        families.insert(item.fontFamily.toCaseFolded());
        if (families.size() > kMaxReportFontFamilies)
            throw tooMuch(QStringLiteral("more than %1 font families").arg(kMaxReportFontFamilies));
        // The key joins family, size and the three style flags, so 9 pt and 9.5 pt of one family
        // count as two fonts.
        fonts.insert(QStringLiteral("%1/%2/%3%4%5")
                         .arg(item.fontFamily.toCaseFolded())
                         .arg(item.pointSize)
                         .arg(int(item.bold))
                         .arg(int(item.italic))
                         .arg(int(item.underline)));
        if (fonts.size() > kMaxReportFonts)
            throw tooMuch(QStringLiteral("more than %1 fonts").arg(kMaxReportFonts));
    }
};

// Reads big-endian values from a view of the payload; every read goes through take, which throws
// instead of running past the end, so a short payload becomes a Damaged error.
class BoundedReader
{
public:
    explicit BoundedReader(QByteArrayView data) : m_data(data) {}

    bool atEnd() const { return m_pos == m_data.size(); }

    quint8 u8() { return quint8(take(1)[0]); }
    quint32 u32() { return qFromBigEndian<quint32>(take(4).data()); }
    qint32 i32() { return qFromBigEndian<qint32>(take(4).data()); }
    // Reinterprets the eight bytes as a double; isfinite rejects infinities and NaN, which would
    // pass both comparisons.
    double f64(qreal min, qreal max, const char *what)
    {
        const double v = std::bit_cast<double>(qFromBigEndian<quint64>(take(8).data()));
        if (!std::isfinite(v) || v < min || v > max)
            throw FormatError{QStringLiteral("a value out of range (%1)").arg(QLatin1String(what))};
        return v;
    }
    QByteArray bytes(quint32 limit, const char *what)
    {
        // The stored length is checked against limit before take, so a huge length fails without
        // copying anything.
        const quint32 n = u32();
        if (n > limit)
            throw FormatError{QStringLiteral("a size out of range (%1)").arg(QLatin1String(what))};
        return take(n).toByteArray();
    }
    // A string of at most maxChars UTF-16 units.
    QString string(const char *what, int maxChars = kMaxReportItemChars)
    {
        const quint32 n = u32();
        // UTF-8 needs at most three bytes per UTF-16 unit, so more than 3 × maxChars bytes (12 288
        // for 4096) cannot decode to maxChars units and is refused before decoding. The decoded
        // length is checked again, since 12 288 ASCII bytes give 12 288 units.
        if (n > quint32(3 * maxChars))
            throw tooMuch(QStringLiteral("a text too long (%1)").arg(QLatin1String(what)));
        QString text = QString::fromUtf8(take(n));
        if (text.size() > maxChars)
            throw tooMuch(QStringLiteral("a text too long (%1)").arg(QLatin1String(what)));
        return text;
    }
    // Names are capped in bytes, not characters, and are not checked after decoding.
    QString name(const char *what)
    {
        const quint32 n = u32();
        if (n > quint32(kMaxReportNameBytes))
            throw tooMuch(QStringLiteral("a name too long (%1)").arg(QLatin1String(what)));
        return QString::fromUtf8(take(n));
    }

private:
    // Compares n with the remaining length rather than adding n to m_pos, so no sum can overflow.
    QByteArrayView take(qsizetype n)
    {
        if (n > m_data.size() - m_pos)
            throw FormatError{QStringLiteral("data ends early")};
        const QByteArrayView part = m_data.sliced(m_pos, n);
        m_pos += n;
        return part;
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

class Writer
{
public:
    // Big-endian with eight-byte doubles, matching what BoundedReader expects.
    Writer() : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        m_stream.setByteOrder(QDataStream::BigEndian);
        m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    }
    void u8(quint8 v) { m_stream << v; }
    void u32(quint32 v) { m_stream << v; }
    void i32(qint32 v) { m_stream << v; }
    void f64(double v) { m_stream << v; }
    // The u32 length prefix comes first, the form BoundedReader::bytes and string read back.
    void bytes(const QByteArray &b)
    {
        u32(quint32(b.size()));
        m_stream.writeRawData(b.constData(), int(b.size()));
    }
    void string(const QString &s) { bytes(s.toUtf8()); }
    const QByteArray &data() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// Bits of the one style byte a text item stores.
constexpr quint8 kBold = 1, kItalic = 2, kUnderline = 4, kWhite = 8;
// Only alignment bits are stored; any other bits are masked off on save and again on load.
constexpr quint32 kAlignmentMask = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;

// Positions may be negative, sizes may not; each must be finite and within kMaxMm.
QRectF readRect(BoundedReader &in)
{
    const qreal x = in.f64(-kMaxMm, kMaxMm, "position");
    const qreal y = in.f64(-kMaxMm, kMaxMm, "position");
    const qreal w = in.f64(0, kMaxMm, "size");
    const qreal h = in.f64(0, kMaxMm, "size");
    return QRectF(x, y, w, h);
}

// Only the header is read here; the pixels are decoded when the page is drawn.
qint64 pictureSize(const QByteArray &png)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        throw FormatError{QStringLiteral("an unreadable picture")};
    if (size.width() > kMaxReportPictureSide || size.height() > kMaxReportPictureSide)
        throw tooMuch(QStringLiteral("a picture larger than %1 pixels a side").arg(kMaxReportPictureSide));
    return qint64(size.width()) * size.height();
}

// Fields must be read in the order save writes them: kind, name, rectangle, then either the PNG
// bytes or text, font, size, flags, alignment and colour. Picture items return early and carry no
// font data.
ReportPageItem readItem(BoundedReader &in, Work &work, quint32 page)
{
    ReportPageItem item;
    const quint8 kind = in.u8();
    if (kind != quint8(ReportPageItem::Kind::Text) && kind != quint8(ReportPageItem::Kind::Image))
        throw FormatError{QStringLiteral("an unknown item kind")};
    item.kind = ReportPageItem::Kind(kind);
    item.name = in.name("name");
    item.rect = readRect(in);
    if (item.kind == ReportPageItem::Kind::Image) {
        item.imagePng = in.bytes(kMaxImageBytes, "picture");
        work.addPixels(pictureSize(item.imagePng), page);
        return item;
    }
    item.text = in.string("text");
    work.addChars(item.text.size(), page);
    item.fontFamily = in.name("font");
    item.pointSize = in.f64(0.5, 500, "font size");
    const quint8 flags = in.u8();
    item.bold = flags & kBold;
    item.italic = flags & kItalic;
    item.underline = flags & kUnderline;
    item.whiteBackground = flags & kWhite;
    item.alignment = Qt::Alignment(int(in.u32() & kAlignmentMask));
    item.color = in.u32();
    // Only non-empty texts count towards the font caps, matching drawPage, which sets no font for
    // an empty text.
    if (!item.text.isEmpty())
        work.addFont(item);
    return item;
}

} // namespace

// Builds the payload in memory, then the header, then a SHA-256 over header and payload, and
// writes through QSaveFile so a failed write leaves any existing file unchanged.
bool PreparedReport::save(const QString &fileName, QString *errorMessage) const
{
    Writer payload;
    const QPageSize pageSize = m_pageLayout.pageSize();
    const QSizeF paper = pageSize.size(QPageSize::Millimeter);
    // Both the size id and the size in millimetres are stored; load uses the millimetres only for
    // a custom or unrecognised id.
    payload.i32(qint32(pageSize.id()));
    payload.f64(paper.width());
    payload.f64(paper.height());
    payload.u8(m_pageLayout.orientation() == QPageLayout::Landscape ? 1 : 0);
    const QMarginsF margins = m_pageLayout.margins(QPageLayout::Millimeter);
    for (qreal m : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        payload.f64(m);
    payload.string(m_title);
    // Counts are stored as u32 ahead of their items, so load can check them before reading any
    // item.
    payload.u32(quint32(m_pages.size()));
    for (const ReportPage &page : m_pages) {
        payload.u32(quint32(page.size()));
        for (const ReportPageItem &item : page) {
            payload.u8(quint8(item.kind));
            payload.string(item.name);
            for (qreal v : {item.rect.x(), item.rect.y(), item.rect.width(), item.rect.height()})
                payload.f64(v);
            if (item.kind == ReportPageItem::Kind::Image) {
                payload.bytes(item.imagePng);
                continue;
            }
            payload.string(item.text);
            payload.string(item.fontFamily);
            payload.f64(item.pointSize);
            payload.u8(quint8((item.bold ? kBold : 0) | (item.italic ? kItalic : 0) | (item.underline ? kUnderline : 0)
                              | (item.whiteBackground ? kWhite : 0)));
            payload.u32(quint32(int(item.alignment)) & kAlignmentMask);
            payload.u32(item.color);
        }
    }

    QByteArray bytes = kMagic;
    {
        char head[8];
        qToBigEndian(kVersion, head);
        qToBigEndian(quint32(payload.data().size()), head + 4);
        bytes.append(head, 8);
    }
    bytes += payload.data();
    // The hash covers magic, version, length and payload, the same range load hashes.
    bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);

    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (errorMessage)
            *errorMessage = reportMessage(ReportMessage::CannotWrite, {fileName, fileProblem(out, true)});
        return false;
    }
    return true;
}

// Checks run in order: open, file size, magic, header, version, exact length, checksum, then the
// payload parse. kind is set ahead of each group so fail reports the matching LoadError. Nothing
// changes until the whole payload has parsed, when assign replaces the content in one step.
bool PreparedReport::load(const QString &fileName, QString *errorMessage, LoadError *errorKind)
{
    LoadError kind = LoadError::Damaged;
    auto fail = [&](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        if (errorKind)
            *errorKind = kind;
        return false;
    };
    if (errorKind)
        *errorKind = LoadError::None;

    QFile file(fileName);
    kind = LoadError::Unreadable;
    if (!file.open(QIODevice::ReadOnly))
        return fail(reportMessage(ReportMessage::CannotOpen, {fileName, fileProblem(file, false)}));
    kind = LoadError::TooMuch;
    if (file.size() > kMaxFileSize)
        return fail(reportMessage(ReportMessage::TooLarge, {fileName}));
    // The size is checked again on the bytes actually read, since file.size() need not match what
    // read returns; reading one byte over the cap is enough to detect an over-large file.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize)
        return fail(reportMessage(ReportMessage::TooLarge, {fileName}));

    kind = LoadError::NotAReport;
    if (bytes.size() < kMagic.size() || !bytes.startsWith(kMagic))
        return fail(reportMessage(ReportMessage::NotAReport, {fileName}));
    kind = LoadError::Damaged;
    if (bytes.size() < kHeaderSize)
        return fail(reportMessage(ReportMessage::Truncated, {fileName}));
    const quint32 version = qFromBigEndian<quint32>(bytes.constData() + 8);
    if (version != kVersion)
        return fail(reportMessage(ReportMessage::UnknownVersion, {fileName, QString::number(version)}));
    // Widened to 64 bits so header, payload and checksum lengths cannot overflow when added, even
    // for a stored length near 2^32.
    const quint64 payloadSize = qFromBigEndian<quint32>(bytes.constData() + 12);
    const quint64 expected = kHeaderSize + payloadSize + kChecksumSize;
    // The file must be exactly header, payload and checksum long: shorter is Truncated, longer is
    // TrailingData.
    if (quint64(bytes.size()) < expected)
        return fail(reportMessage(ReportMessage::Truncated, {fileName}));
    if (quint64(bytes.size()) > expected)
        return fail(reportMessage(ReportMessage::TrailingData, {fileName}));
    const QByteArrayView content(bytes.constData(), qsizetype(kHeaderSize + payloadSize));
    if (QCryptographicHash::hash(content, QCryptographicHash::Sha256) != bytes.right(kChecksumSize))
        return fail(reportMessage(ReportMessage::BadChecksum, {fileName}));

    try {
        BoundedReader in(content.sliced(kHeaderSize));
        const qint32 sizeId = in.i32();
        const qreal width = in.f64(1, kMaxMm, "paper");
        const qreal height = in.f64(1, kMaxMm, "paper");
        // The id is range-checked before the cast to PageSizeId; Custom, or an id giving an
        // invalid QPageSize, falls back to the stored width and height.
        if (sizeId < 0 || sizeId > QPageSize::LastPageSize)
            throw FormatError{QStringLiteral("an unknown paper")};
        QPageSize pageSize{QPageSize::PageSizeId(sizeId)};
        if (sizeId == QPageSize::Custom || !pageSize.isValid())
            pageSize = QPageSize(QSizeF(width, height), QPageSize::Millimeter);
        const quint8 orientation = in.u8();
        if (orientation > 1)
            throw FormatError{QStringLiteral("an unknown orientation")};
        qreal m[4];
        for (qreal &v : m)
            v = in.f64(0, kMaxMm, "margin");
        const QString title = in.string("title");
        const quint32 pageCount = in.u32();
        if (pageCount > kMaxPages)
            throw tooMuch(QStringLiteral("too many pages (%1)").arg(pageCount));
        QList<ReportPage> pages;
        quint32 totalItems = 0;
        Work work;
        for (quint32 p = 0; p < pageCount; ++p) {
            const quint32 itemCount = in.u32();
            // qMin bounds each addition, so the running total stays below 2 × kMaxItems and cannot
            // wrap before the check fails.
            totalItems += qMin(itemCount, kMaxItems);
            if (itemCount > kMaxItemsPerPage || totalItems > kMaxItems)
                throw tooMuch(QStringLiteral("too many items on page %1").arg(p + 1));
            // Per-page counters are reset before this page's items are counted.
            work.newPage();
            ReportPage page;
            for (quint32 i = 0; i < itemCount; ++i)
                page.append(readItem(in, work, p + 1));
            pages.append(page);
        }
        if (!in.atEnd())
            throw FormatError{QStringLiteral("unexpected data after the last page")};

        // Margins are rebuilt in the order save wrote them: left, top, right, bottom.
        const QPageLayout layout(pageSize, orientation ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Millimeter, QMarginsF());
        assign(layout, title, pages);
        return true;
    } catch (const FormatError &error) {
        // A cap error gets its own message and LoadError::TooMuch; any other format error is
        // reported as Damaged with the reader's message.
        if (error.tooMuch) {
            kind = LoadError::TooMuch;
            return fail(QStringLiteral("The saved report %1 holds too much: %2.").arg(fileName, error.message));
        }
        return fail(reportMessage(ReportMessage::Damaged, {fileName, error.message}));
    }
}
