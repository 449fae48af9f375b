/*
 * Decides where the program keeps its data files and creates them on first use. chooseDataLocation
 * picks a portable setup beside the program when that folder is writable and already holds the
 * database. Otherwise it picks a per-user folder under the XDG data home, with a work folder in
 * the runtime directory or inside the data folder. prepareDataFolder then makes sure the data
 * folder holds the files: it builds a fresh database and settings file in a temporary folder and
 * enciphers both into place.
 */
#include "core/datafiles/datalocation.h"

#include "core/datafiles/datafilecipher.h"
#include "core/store/freshdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString kDatabase = QStringLiteral("probable.dll");
const QString kSettings = QStringLiteral("sets.dll");
const QString kFolderName = QStringLiteral("aleatorium");

// Base directory variables must hold absolute paths; others are ignored.
QString absoluteVariable(const QProcessEnvironment &environment, const QString &name)
{
    const QString value = environment.value(name);
    // Empty or relative values give an empty string, which callers treat as unset; for example
    // HOME=home/me is ignored.
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// The order is XDG_DATA_HOME first, then HOME/.local/share, then Qt's generic data location.
QString userDataHome(const QProcessEnvironment &environment)
{
    const QString xdg = absoluteVariable(environment, QStringLiteral("XDG_DATA_HOME"));
    if (!xdg.isEmpty())
        return xdg;
    const QString home = absoluteVariable(environment, QStringLiteral("HOME"));
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral(".local/share"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The runtime folder is only trusted when nobody else can look into it.
bool isPrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    // A symbolic link is rejected even when it points at a directory.
    if (!info.isDir() || info.isSymLink())
        return false;
#ifdef Q_OS_UNIX
    // On Unix the folder must also belong to the user running the program.
    if (info.ownerId() != ::getuid())
        return false;
#endif
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Any group or other permission bit rules the folder out: mode 0700 passes, while 0750 does
    // not.
    return !(info.permissions() & others) && info.isWritable();
}

bool holdsDataFiles(const QDir &folder)
{
    // Either file is enough, so a folder holding only one of them is left as it is and not filled
    // again.
    return QFileInfo::exists(folder.filePath(kDatabase)) || QFileInfo::exists(folder.filePath(kSettings));
}

} // namespace

LanguageCode languageOfLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::German: return LanguageCode::German;
    // The C locale counts as English, and any language without its own case becomes Portuguese.
    case QLocale::C:
    case QLocale::English: return LanguageCode::English;
    case QLocale::Spanish: return LanguageCode::Spanish;
    case QLocale::French: return LanguageCode::French;
    case QLocale::Italian: return LanguageCode::Italian;
    default: return LanguageCode::Portuguese;
    }
}

DataLocation chooseDataLocation(const QString &programFolder, const QProcessEnvironment &environment)
{
    const QFileInfo program(programFolder);
    // Portable mode needs a folder name that is given, a writable folder and a database file
    // already there.
    if (!programFolder.isEmpty() && program.isDir() && program.isWritable()
        && QFileInfo(QDir(programFolder).filePath(kDatabase)).isFile()) {
        const QString folder = program.absoluteFilePath();
        // Portable data stays in the program folder itself, with the work folder d inside it.
        return {folder, QDir(folder).filePath(QStringLiteral("d")), true};
    }

    DataLocation location;
    location.dataFolder = QDir(userDataHome(environment)).filePath(kFolderName);
    const QString runtime = absoluteVariable(environment, QStringLiteral("XDG_RUNTIME_DIR"));
    // The runtime directory is used only when it passes isPrivateFolder; otherwise the work folder
    // is d inside the data folder.
    location.workFolder = !runtime.isEmpty() && isPrivateFolder(runtime)
                              ? QDir(runtime).filePath(kFolderName)
                              : QDir(location.dataFolder).filePath(QStringLiteral("d"));
    return location;
}

bool writeFreshDataFiles(const QString &folder, const QString &passPhrase, LanguageCode language, QString *error)
{
    QString reason;
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };

    // The plain files are built in a temporary folder that QTemporaryDir deletes on return, so
    // only the enciphered copies reach folder.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(QStringLiteral("Cannot create a temporary folder: %1").arg(scratch.errorString()));
    const QString database = scratch.filePath(QStringLiteral("probable.db"));
    if (!writeFreshDatabase(database, &reason))
        return fail(QStringLiteral("Cannot build the database: %1").arg(reason));
    const QString settings = scratch.filePath(QStringLiteral("sets.dat"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Cannot write the settings: %1").arg(file.errorString()));
    file.write(QStringLiteral("[General]\nLang=%1\nLeft=100\nTop=100\n").arg(languageNumber(language)).toLatin1());
    file.close();

    const QDir dir(folder);
    if (!DataFileCipher(database, dir.filePath(kDatabase), passPhrase, true, &reason))
        return fail(reason);
    // When the settings cannot be written, the database just written is removed, because
    // holdsDataFiles would accept a folder holding only that one file.
    if (!DataFileCipher(settings, dir.filePath(kSettings), passPhrase, true, &reason)) {
        QFile::remove(dir.filePath(kDatabase));
        return fail(reason);
    }
    return true;
}

bool prepareDataFolder(const DataLocation &location, const QString &passPhrase, LanguageCode language, QString *error)
{
    // A portable location already holds the database, as chooseDataLocation requires, so nothing
    // is written.
    if (location.portable)
        return true;
    const QDir folder(location.dataFolder);
    if (holdsDataFiles(folder))
        return true;

    // made records whether this call created the folder, so only a folder created here is
    // restricted to its owner and removed again on failure.
    const bool made = !folder.exists();
    if (made && !QDir().mkpath(location.dataFolder)) {
        if (error)
            *error =
                QStringLiteral("Cannot create the folder '%1'.").arg(QDir::toNativeSeparators(location.dataFolder));
        return false;
    }
    if (made)
        QFile::setPermissions(location.dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writeFreshDataFiles(location.dataFolder, passPhrase, language, error))
        return true;
    if (made)
        QDir(location.dataFolder).removeRecursively();
    return false;
}
