// The saved-report reader, then a drawing of the first page as the preview
// makes it: a file that loads must also draw within the time cap per input.
#include "fuzzcommon.h"

#include "core/reports/preparedreport.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QByteArray magic("AQRP\r\n\x1a\n", 8);
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Most inputs are a payload sealed here, so the fuzzer works on what lies
    // behind the checksum; an input that starts with the magic is the file as is.
    if (!bytes.startsWith(magic)) {
        char head[8];
        qToBigEndian(quint32(1), head);
        qToBigEndian(quint32(bytes.size()), head + 4);
        bytes = magic + QByteArray(head, 8) + bytes;
        bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }
    const QString path = fuzz::scratchFile(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()),
                                           QStringLiteral("input.qrp"));
    PreparedReport report;
    QString error;
    PreparedReport::LoadError kind = PreparedReport::LoadError::None;
    const bool loaded = report.load(path, &error, &kind);
    if (loaded != (kind == PreparedReport::LoadError::None) || loaded != error.isEmpty())
        std::abort();
    if (!loaded)
        return 0;
    for (int page = 1; page <= qMin(report.pageCount(), 2); ++page) {
        QImage sheet(210, 297, QImage::Format_RGB32);
        QPainter painter(&sheet);
        report.drawPage(&painter, page, sheet.rect());
        report.findText(page, QStringLiteral("a"));
        report.pageLines(page);
    }
    return 0;
}
