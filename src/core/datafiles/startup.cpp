#include "core/datafiles/startup.h"

#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/pidswitch.h"
#include "core/platform/platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringDecoder>

namespace {

const QString kWorkFolder = QStringLiteral("d");
const QString kSettingsPlain = QStringLiteral("sets.dat");
const QString kSettingsEnciphered = QStringLiteral("sets.dll");
const QString kDatabasePlain = QStringLiteral("probable.db");
const QString kDatabaseEnciphered = QStringLiteral("probable.dll");
const QString kLockFile = QStringLiteral("aleatorium.lock");

constexpr qint64 kMaxSettingsSize = 1 << 20;

bool isSqliteDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray magic("SQLite format 3\0", 16);
    return file.read(magic.size()) == magic;
}

// A settings file is a short INI text; a file deciphered under the wrong key is noise.
bool isReadableSettings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSettingsSize)
        return false;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    return settings.status() == QSettings::NoError;
}

// A plain copy newer than its enciphered file holds work a run could not write back
// (it was killed, or writing failed); deciphering over it would lose that work.
bool isNewerLeftover(const QString &plain, const QString &enciphered)
{
    const QFileInfo plainInfo(plain);
    return plainInfo.isFile()
        && plainInfo.lastModified() > QFileInfo(enciphered).lastModified();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

StartupWarning startupWarning(StartupWarning::Kind kind, const QString &reason)
{
    using Kind = StartupWarning::Kind;
    const QChar cr(0x0d);
    const QString more = QStringLiteral("More Information");
    const QString additional = QStringLiteral("Additional Information");
    const QString withReason = reason.isEmpty() ? QString() : cr + reason;
    switch (kind) {
    case Kind::MissingSettings:
        return {kind, QStringLiteral("Attention"),
                QStringLiteral("File 'sets.dll' was not founded on computer.") + cr
                    + QStringLiteral("The default settings will be used."),
                more,
                QStringLiteral("The file will be created when you close the program.") + cr
                    + QStringLiteral("Please, do not change nor delete the file!")};
    case Kind::MissingDatabase:
        return {kind, QStringLiteral("Warning"),
                QStringLiteral("File 'probable.dll' was not founded on computer.") + cr
                    + QStringLiteral("This program will close."),
                additional, QStringLiteral("Contact the author to replace the missing file.")};
    case Kind::UnreadableDatabase:
        return {kind, QStringLiteral("Warning"),
                QStringLiteral("File 'probable.dll' could not be read.") + cr
                    + QStringLiteral("This program will close."),
                additional,
                QStringLiteral("The file is damaged or was written under another pass phrase; "
                               "it has been left as it was.")
                    + cr + QStringLiteral("Contact the author to replace the file.") + withReason};
    case Kind::AlreadyRunning:
        return {kind, QStringLiteral("Warning"),
                QStringLiteral("Aleatorium is already running in this folder.") + cr
                    + QStringLiteral("This program will close."),
                additional,
                QStringLiteral("Only one instance of the program can work with the data files "
                               "of a folder.")
                    + cr + QStringLiteral("Switch to the window that is already open.")};
    case Kind::FolderUnusable:
        return {kind, QStringLiteral("Warning"),
                QStringLiteral("Aleatorium cannot work in this folder.") + cr
                    + QStringLiteral("This program will close."),
                additional,
                QStringLiteral("The program needs to create the folder 'd' and to write its "
                               "data files beside itself.")
                    + withReason};
    case Kind::WriteBackFailed:
        return {kind, QStringLiteral("Warning"),
                QStringLiteral("The data files could not be saved.") + cr
                    + QStringLiteral("Your data are kept in the folder 'd'."),
                additional,
                QStringLiteral("Do not delete the folder 'd': the program takes its data from "
                               "there at the next start.")
                    + withReason};
    }
    return {kind, {}, {}, {}, {}};
}

void waitForPredecessor(const QStringList &arguments)
{
    if (const auto pid = pidFromArguments(arguments))
        platform::waitForProcessEnd(*pid);
}

DataFileSession::DataFileSession(const QString &folder, WarningPresenter presenter,
                                 const QString &passPhrase)
    : m_folder(QDir(folder).absolutePath())
    , m_presenter(std::move(presenter))
    , m_passPhrase(passPhrase.isNull() ? builtInPassPhrase() : passPhrase)
{
}

DataFileSession::~DataFileSession() = default;

void DataFileSession::setWorkFolder(const QString &workFolder)
{
    m_workFolder = QDir(workFolder).absolutePath();
}

QString DataFileSession::workFolder() const
{
    return m_workFolder.isEmpty() ? QDir(m_folder).filePath(kWorkFolder) : m_workFolder;
}

QString DataFileSession::settingsPath() const
{
    return QDir(workFolder()).filePath(kSettingsPlain);
}

QString DataFileSession::databasePath() const
{
    return QDir(workFolder()).filePath(kDatabasePlain);
}

QString DataFileSession::encipheredSettingsPath() const
{
    return QDir(m_folder).filePath(kSettingsEnciphered);
}

QString DataFileSession::encipheredDatabasePath() const
{
    return QDir(m_folder).filePath(kDatabaseEnciphered);
}

void DataFileSession::warn(StartupWarning::Kind kind, const QString &reason) const
{
    if (m_presenter)
        m_presenter(startupWarning(kind, reason));
}

DataFileSession::Outcome DataFileSession::begin()
{
    // Two instances on the same plain copies would overwrite each other's work.
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(kLockFile));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            warn(StartupWarning::Kind::AlreadyRunning);
            return Outcome::AlreadyRunning;
        }
        warn(StartupWarning::Kind::FolderUnusable,
             QStringLiteral("Cannot create the file '%1'.").arg(native(m_lock->fileName())));
        return Outcome::Failed;
    }

    const QString work = workFolder();
    const QFileInfo workInfo(work);
    if (workInfo.isSymLink() || (workInfo.exists() && !workInfo.isDir())) {
        warn(StartupWarning::Kind::FolderUnusable,
             QStringLiteral("'%1' is not a folder.").arg(native(work)));
        return Outcome::Failed;
    }
    const bool madeWork = !workInfo.exists();
    if (!QDir().mkpath(work)) {
        warn(StartupWarning::Kind::FolderUnusable,
             QStringLiteral("Cannot create the folder '%1'.").arg(native(work)));
        return Outcome::Failed;
    }
    platform::protectFolder(work);

    m_settingsRestored = restoreSettings();
    const Outcome outcome = restoreDatabase();
    m_ready = outcome == Outcome::Ready;
    // A start that ends here keeps nothing it made; an older d may hold work to recover.
    if (!m_ready && madeWork) {
        platform::releaseFolder(work);
        QDir(work).removeRecursively();
    }
    return outcome;
}

bool DataFileSession::restoreSettings()
{
    const QString plain = settingsPath();
    const QString enciphered = encipheredSettingsPath();
    if (!QFileInfo::exists(enciphered)) {
        warn(StartupWarning::Kind::MissingSettings);
        return false;
    }
    if (isNewerLeftover(plain, enciphered) && isReadableSettings(plain))
        return true;
    if (DataFileCipher(enciphered, plain, m_passPhrase, false) && isReadableSettings(plain))
        return true;
    // Noise is no settings file: start from the defaults, which replace sets.dll at the end.
    QFile::remove(plain);
    return false;
}

DataFileSession::Outcome DataFileSession::restoreDatabase()
{
    const QString plain = databasePath();
    const QString enciphered = encipheredDatabasePath();
    if (!QFileInfo::exists(enciphered)) {
        warn(StartupWarning::Kind::MissingDatabase);
        return Outcome::MissingDatabase;
    }
    if (isNewerLeftover(plain, enciphered) && isSqliteDatabase(plain))
        return Outcome::Ready;

    QString reason;
    if (!DataFileCipher(enciphered, plain, m_passPhrase, false, &reason)) {
        if (QFileInfo(enciphered).isReadable() && QFileInfo(enciphered).isFile()) {
            warn(StartupWarning::Kind::FolderUnusable, reason);
            return Outcome::Failed;
        }
        warn(StartupWarning::Kind::UnreadableDatabase, reason);
        return Outcome::UnreadableDatabase;
    }
    if (!isSqliteDatabase(plain)) {
        QFile::remove(plain);
        warn(StartupWarning::Kind::UnreadableDatabase);
        return Outcome::UnreadableDatabase;
    }
    return Outcome::Ready;
}

bool DataFileSession::finish(const ShutdownHooks &hooks)
{
    if (!m_ready || m_finished)
        return m_finishResult;
    m_finished = true;

    if (hooks.saveSettings)
        hooks.saveSettings();
    if (hooks.closeDatabase)
        hooks.closeDatabase();

    QStringList failures;
    QString reason;
    // Without sets.dat (the settings were never saved) the old sets.dll is still the best copy.
    if (QFileInfo::exists(settingsPath())
        && !DataFileCipher(settingsPath(), encipheredSettingsPath(), m_passPhrase, true, &reason))
        failures << reason;
    if (!DataFileCipher(databasePath(), encipheredDatabasePath(), m_passPhrase, true, &reason))
        failures << reason;

    if (failures.isEmpty()) {
        const QString work = workFolder();
        if (!QFileInfo(work).isSymLink()) {
            platform::releaseFolder(work);
            QDir(work).removeRecursively();
        }
    } else {
        warn(StartupWarning::Kind::WriteBackFailed, failures.join(QChar(0x0d)));
    }
    m_lock.reset();
    m_finishResult = failures.isEmpty();
    return m_finishResult;
}
