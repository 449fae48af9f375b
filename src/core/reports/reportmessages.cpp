/*
 * Maps each ReportMessage to a translation-table key and an English pattern, fills the pattern's
 * numbered arguments, and turns a failed file open or write into a short reason. A process-wide
 * source, installed and later restored by ReportMessageTexts objects, can supply other patterns.
 * Whenever that source is unset or returns an empty text, the English pattern is used instead.
 */
#include "core/reports/reportmessages.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace {

// One row of the lookup table: the message, the key reportMessageKey returns, and the English
// pattern used when no source text is given.
struct MessageText
{
    ReportMessage message;
    const char *key;
    const char *english;
};

constexpr MessageText kTexts[] = {
    {ReportMessage::CannotWrite, "ReportCannotWrite", "Cannot write %1: %2"},
    {ReportMessage::CannotWriteFile, "ReportCannotWriteFile", "Cannot write %1."},
    {ReportMessage::CannotOpen, "ReportCannotOpen", "Cannot open %1: %2"},
    {ReportMessage::TooLarge, "ReportTooLarge", "%1 is too large for a saved report."},
    {ReportMessage::NotAReport, "ReportNotAReport", "%1 is not a saved report."},
    {ReportMessage::Truncated, "ReportTruncated", "The saved report %1 is truncated."},
    {ReportMessage::UnknownVersion, "ReportUnknownVersion",
     "The saved report %1 has version %2, which this program cannot read."},
    {ReportMessage::TrailingData, "ReportTrailingData", "The saved report %1 is damaged: unexpected data at its end."},
    {ReportMessage::BadChecksum, "ReportBadChecksum", "The saved report %1 is damaged: its checksum does not match."},
    {ReportMessage::Damaged, "ReportDamaged", "The saved report %1 is damaged: %2."},
    {ReportMessage::NoPages, "ReportNoPages", "The report has no pages."},
    {ReportMessage::SheetTooSmall, "ReportSheetTooSmall",
     "The report does not fit one spreadsheet of %1 rows and %2 columns."},
    {ReportMessage::SheetTooLarge, "ReportSheetTooLarge", "The spreadsheet is too large."},
    {ReportMessage::NoFolder, "ReportNoFolder", "the folder does not exist"},
    {ReportMessage::NoPermission, "ReportNoPermission", "permission denied"},
    {ReportMessage::NoFile, "ReportNoFile", "the file does not exist"},
};

// Linear search of kTexts. A message missing from the table gets the first row, so the caller
// always receives a valid reference.
const MessageText &textOf(ReportMessage message)
{
    for (const MessageText &text : kTexts) {
        if (text.message == message)
            return text;
    }
    return kTexts[0];
}

// Function-local static, created on first use. It starts empty, which reportMessage treats as "use
// English".
ReportMessageTexts::Source &currentSource()
{
    static ReportMessageTexts::Source source;
    return source;
}

} // namespace

QString reportMessageKey(ReportMessage message)
{
    return QLatin1String(textOf(message).key);
}

QString reportMessage(ReportMessage message, const QStringList &arguments)
{
    // A set source that returns an empty string for one message also falls back to English, so a
    // source that covers only some messages still gives text for all of them.
    QString pattern = currentSource() ? currentSource()(message) : QString();
    if (pattern.isEmpty())
        pattern = QString::fromUtf8(textOf(message).english);
    // One pass, so a file name holding "%2" stays as it is.
    QString out;
    // Example: pattern "Cannot open %1: %2" with arguments {"a%2.rpt", "gone"} gives "Cannot open
    // a%2.rpt: gone", because inserted text is never scanned again. Only one digit is read, so
    // "%12" becomes the first argument followed by "2". "%0", or a number beyond the argument
    // count, is copied literally.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= arguments.size()) {
                out += arguments.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Checks go from the broadest cause to the narrowest: a missing folder, then a missing file when
// reading, then permissions. When writing a file that does not exist yet, the folder's write
// permission is what counts. Only when none of these applies does the device's own errorString
// come through.
QString fileProblem(const QFileDevice &file, bool writing)
{
    const QFileInfo info(file.fileName());
    if (!info.absoluteDir().exists())
        return reportMessage(ReportMessage::NoFolder);
    if (!writing && !info.exists())
        return reportMessage(ReportMessage::NoFile);
    const QFileInfo folder(info.absolutePath());
    if ((writing && info.exists() && !info.isWritable()) || (writing && !info.exists() && !folder.isWritable())
        || (!writing && info.exists() && !info.isReadable()))
        return reportMessage(ReportMessage::NoPermission);
    return file.errorString();
}

// The active source is moved into m_previous before the new one is installed. Nested instances
// therefore restore in reverse order of construction.
ReportMessageTexts::ReportMessageTexts(Source source) : m_previous(std::move(currentSource()))
{
    currentSource() = std::move(source);
}

// Puts back the source saved at construction, so an enclosing ReportMessageTexts, or the English
// default, takes over again.
ReportMessageTexts::~ReportMessageTexts()
{
    currentSource() = std::move(m_previous);
}
