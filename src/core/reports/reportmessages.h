// Why a report could not be saved or loaded, in words. The command-line tool prints them in English; a
// window hands its own translated texts in for the time of its call (ReportMessageTexts), so the user
// reads them in the interface language.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFileDevice;

enum class ReportMessage {
    CannotWrite,     // %1 file, %2 reason
    CannotWriteFile, // %1 file
    CannotOpen,      // %1 file, %2 reason
    TooLarge,        // %1 file
    NotAReport,      // %1 file
    Truncated,       // %1 file
    UnknownVersion,  // %1 file, %2 version
    TrailingData,    // %1 file
    BadChecksum,     // %1 file
    Damaged,         // %1 file, %2 what is wrong (English only)
    NoPages,
    SheetTooSmall, // %1 rows, %2 columns
    SheetTooLarge,
    NoFolder, // reasons
    NoPermission,
    NoFile,
};

// The translation-table key of a message ("ReportTruncated").
QString reportMessageKey(ReportMessage message);
// The message with %1, %2 replaced in one pass; a text may leave an argument out.
QString reportMessage(ReportMessage message, const QStringList &arguments = {});
// Why `file` could not be opened or written: a missing folder, a missing file, no permission, or the
// system's own words.
QString fileProblem(const QFileDevice &file, bool writing);

// While one exists, messages take their texts from it (empty: English).
class ReportMessageTexts
{
public:
    using Source = std::function<QString(ReportMessage)>;
    explicit ReportMessageTexts(Source source);
    ~ReportMessageTexts();
    ReportMessageTexts(const ReportMessageTexts &) = delete;
    ReportMessageTexts &operator=(const ReportMessageTexts &) = delete;

private:
    Source m_previous;
};
