// The update control file (".INF", INI form) and the checks every name and
// address in it must pass before the program acts on it.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

// A text given per language code ("PT", "GE", "EN", ...), in file order.
struct LocalizedText
{
    QList<std::pair<QString, QString>> entries;

    // The language's own text, else English, else the first one given.
    QString text(const QString &languageCode) const;
    bool isEmpty() const { return entries.isEmpty(); }
};

struct UpdateFile
{
    QString name; // relative to the program's folder, '/' separated
    qint64 size = 0;
    QByteArray sha256; // raw digest, 32 bytes
};

struct UpdateInfo
{
    QString version; // four numbers
    QDate date;      // null when the file gives none
    LocalizedText whatsNew;
    LocalizedText license;
    QList<UpdateFile> files;

    qint64 totalSize() const;
};

namespace UpdateFormat {

// Larger answers are not a control file; reading stops there.
inline constexpr qint64 MaxControlFileSize = 64 * 1024;
// No single download may announce more than this.
inline constexpr qint64 MaxFileSize = qint64(1) << 31;

inline constexpr char Signature[] = "WebUpdate";
inline constexpr char DateFormat[] = "dd/MM/yyyy";

} // namespace UpdateFormat

// Null when the data is not a complete, well-formed control file: too large,
// binary, not UTF-8, missing the closing "[End]" (cut off in transit), a bad
// version, size or digest, a file name that would leave the program's folder or
// that names a data file.
std::optional<UpdateInfo> parseUpdateInfo(const QByteArray &data);

// Four dot-separated numbers, as in "1.0.0.2".
bool isValidVersion(const QString &version);
// Negative, zero or positive as a is older than, equal to or newer than b;
// both must be valid versions.
int compareVersions(const QString &a, const QString &b);

// A plain relative path that stays inside the folder it is resolved against:
// no "..", ".", empty parts, leading '/', drive letters or other ':',
// backslashes, control characters, or Windows-trimmed trailing dots and blanks.
bool isSafeRelativePath(const QString &name);

// A name an update must never write: the program's data files and working folder
// (d and everything in it, probable.dll, sets.dll, aleatorium.lock) and the update's
// own folders, in any letter case, since Windows does not tell case apart.
bool isDataFileName(const QString &name);

// HTTPS anywhere; plain HTTP only to this machine (127.0.0.0/8, ::1, localhost).
bool isAllowedUpdateUrl(const QUrl &url);
