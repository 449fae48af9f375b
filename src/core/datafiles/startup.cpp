#include "core/datafiles/startup.h"

#include "core/datafiles/databasecheck.h"
#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/pidswitch.h"
#include "core/datafiles/settings.h"
#include "core/i18n/resources.h"
#include "core/i18n/translationtable.h"
#include "core/platform/platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <cerrno>

namespace {

const QString kWorkFolder = QStringLiteral("d");
const QString kSettingsPlain = QStringLiteral("sets.dat");
const QString kSettingsEnciphered = QStringLiteral("sets.dll");
const QString kDatabasePlain = QStringLiteral("probable.db");
const QString kDatabaseEnciphered = QStringLiteral("probable.dll");
const QString kLockFile = QStringLiteral("aleatorium.lock");

const QString kCandidateSuffix = QStringLiteral(".from-dll");

constexpr qint64 kMaxSettingsSize = 1 << 20;

// A settings file is a short INI text holding at least one key; a file deciphered under
// the wrong key is noise, and an empty one (cut off by a full disk) holds nothing.
bool isReadableSettings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSettingsSize || file.size() == 0)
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
    return settings.status() == QSettings::NoError && !settings.allKeys().isEmpty();
}

// A plain copy newer than its enciphered file holds work a run could not write back
// (it was killed, or writing failed); deciphering over it would lose that work.
bool isNewerLeftover(const QString &plain, const QString &enciphered)
{
    const QFileInfo plainInfo(plain);
    return plainInfo.isFile() && plainInfo.lastModified() > QFileInfo(enciphered).lastModified();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// New files a write-back killed before its rename left beside the data files.
void removeUnfinishedWrites(const QString &folder)
{
    QDir dir(folder);
    const QStringList leftovers =
        dir.entryList({kSettingsEnciphered + QStringLiteral(".new-*"), kDatabaseEnciphered + QStringLiteral(".new-*")},
                      QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        dir.remove(name);
}

} // namespace

QString startupText(const char *key, const char *english, LanguageCode language)
{
    // Read once: the table is part of the program and does not change while it runs.
    static const TranslationTable table =
        TranslationTable::fromFile(resources::translationTablePath(QStringLiteral("StartupWarning")));
    if (language != LanguageCode::English) {
        if (const TranslationEntry *entry = table.find(TranslationSection::Strings, QString::fromLatin1(key));
            entry && !entry->text(language).isEmpty())
            return entry->text(language);
    }
    return QString::fromUtf8(english);
}

QString fileProblemText(platform::FileProblem problem, LanguageCode language)
{
    switch (problem) {
    case platform::FileProblem::DiskFull: return startupText("DiskFull", "the disk is full.", language);
    case platform::FileProblem::PermissionDenied:
        return startupText("PermissionDenied", "permission denied.", language);
    case platform::FileProblem::Missing: return startupText("Missing", "no such file or folder.", language);
    case platform::FileProblem::None:
    case platform::FileProblem::Other: break;
    }
    return fileProblemText(problem);
}

StartupWarning startupWarning(StartupWarning::Kind kind, const QString &reason, LanguageCode language)
{
    using Kind = StartupWarning::Kind;
    const auto t = [language](const char *key, const char *english) { return startupText(key, english, language); };
    const QChar cr(0x0d);
    const QString attention = t("Attention", "Attention");
    const QString warning = t("Warning", "Warning");
    const QString more = t("MoreInformation", "More Information");
    const QString additional = t("AdditionalInformation", "Additional Information");
    const QString willClose = cr + t("WillClose", "This program will close.");
    const QString withReason = reason.isEmpty() ? QString() : cr + reason;
    switch (kind) {
    case Kind::MissingSettings:
        return {kind, attention,
                t("MissingSettingsText",
                  "File 'sets.dll' was not founded on computer.\rThe default settings will be used."),
                more,
                t("MissingSettingsDetails", "The file will be created when you close the program.\r"
                                            "Please, do not change nor delete the file!")};
    case Kind::MissingDatabase:
        return {kind, warning, t("MissingDatabaseText", "File 'probable.dll' was not founded on computer.") + willClose,
                additional, t("MissingDatabaseDetails", "Contact the author to replace the missing file.")};
    case Kind::UnreadableDatabase:
        return {kind, warning, t("UnreadableDatabaseText", "File 'probable.dll' could not be read.") + willClose,
                additional,
                // A reason is a failure to read the file at all, which says nothing of its content.
                (reason.isEmpty() ? t("UnreadableDatabaseDamaged", "The file is damaged or was written under "
                                                                   "another pass phrase; it has been left as it was.")
                                  : reason + cr + t("LeftAsItWas", "The file has been left as it was."))
                    + cr + t("ContactAuthor", "Contact the author to replace the file.")};
    case Kind::AlreadyRunning:
        return {kind, warning, t("AlreadyRunningText", "Aleatorium is already running in this folder.") + willClose,
                additional,
                t("AlreadyRunningDetails", "Only one instance of the program can work with the data files of a "
                                           "folder.\rSwitch to the window that is already open.")};
    case Kind::FolderUnusable:
        return {kind, warning, t("FolderUnusableText", "Aleatorium cannot work in this folder.") + willClose,
                additional,
                t("FolderUnusableDetails", "The program needs to create the folder 'd' and to write its data "
                                           "files beside itself.")
                    + withReason};
    case Kind::DamagedWorkingCopy:
        return {kind, warning,
                t("DamagedWorkingCopyText", "The data kept from the last run were damaged.\r"
                                            "The data saved before it are used."),
                additional,
                t("DamagedWorkingCopyDetails", "The program ended without saving its data, and the copy it left "
                                               "in the folder 'd' failed the database check. The file "
                                               "'probable.dll' has been left as it was.")
                    + withReason};
    case Kind::WriteBackFailed:
        return {kind, warning,
                t("WriteBackFailedText", "The data files could not be saved.\rYour data are kept in the folder 'd'."),
                additional,
                t("WriteBackFailedDetails", "Do not delete the folder 'd': the program takes its data from there "
                                            "at the next start.")
                    + withReason};
    }
    return {kind, {}, {}, {}, {}};
}

void waitForPredecessor(const QStringList &arguments)
{
    if (const auto pid = pidFromArguments(arguments))
        platform::waitForProcessEnd(*pid);
}

DataFileSession::DataFileSession(const QString &folder, WarningPresenter presenter, const QString &passPhrase)
    : m_folder(QDir(folder).absolutePath())
    , m_presenter(std::move(presenter))
    , m_passPhrase(passPhrase.isNull() ? builtInPassPhrase() : passPhrase)
{}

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
        m_presenter(startupWarning(kind, reason, language()));
}

LanguageCode DataFileSession::language() const
{
    const QString path = settingsPath();
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxSettingsSize)
        return LanguageCode::English;
    const QSettings settings(path, QSettings::IniFormat);
    bool ok = false;
    const int number = settings.value(QStringLiteral("Lang")).toString().trimmed().toInt(&ok);
    return ok ? languageFromNumber(number).value_or(LanguageCode::English) : LanguageCode::English;
}

DataFileSession::Outcome DataFileSession::begin()
{
    // Two instances on the same plain copies would overwrite each other's work. The
    // system drops this lock when its process dies, so a crash never blocks a start.
    m_lock = std::make_unique<platform::InstanceLock>(QDir(m_folder).filePath(kLockFile));
    switch (m_lock->tryLock()) {
    case platform::InstanceLock::Result::Locked: break;
    case platform::InstanceLock::Result::HeldByOther:
        warn(StartupWarning::Kind::AlreadyRunning);
        return Outcome::AlreadyRunning;
    case platform::InstanceLock::Result::Failed:
        warn(StartupWarning::Kind::FolderUnusable,
             text("CannotCreate", "Cannot create '%1': %2").arg(native(m_lock->fileName()), m_lock->errorString()));
        return Outcome::Failed;
    }

    const QString work = workFolder();
    const QFileInfo workInfo(work);
    if (workInfo.isSymLink() || (workInfo.exists() && !workInfo.isDir())) {
        warn(StartupWarning::Kind::FolderUnusable, text("NotAFolder", "'%1' is not a folder.").arg(native(work)));
        return Outcome::Failed;
    }
    const bool madeWork = !workInfo.exists();
    errno = 0;
    if (!QDir().mkpath(work)) {
        warn(
            StartupWarning::Kind::FolderUnusable,
            text("CannotCreate", "Cannot create '%1': %2").arg(native(work), problemText(platform::lastFileProblem())));
        return Outcome::Failed;
    }
    // The plain copies must stay private: a d made by someone else may be read by them.
    if (!platform::isOwnFolder(work)) {
        warn(StartupWarning::Kind::FolderUnusable,
             text("ForeignFolder", "The folder '%1' belongs to another user, who could read your data. "
                                   "Remove it or ask its owner to remove it.")
                 .arg(native(work)));
        return Outcome::Failed;
    }
    if (!platform::protectFolder(work)) {
        warn(StartupWarning::Kind::FolderUnusable,
             text("NotPrivate", "The folder '%1' cannot be made private to you, so others could read "
                                "your data.")
                 .arg(native(work)));
        if (madeWork)
            QDir(work).removeRecursively();
        return Outcome::Failed;
    }
    setSettingsFilePath(settingsPath());
    // Only a dead process of ours can have left these: the lock above is ours.
    QFile::remove(settingsPath() + QStringLiteral(".lock"));
    removeUnfinishedWrites(m_folder);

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
    const bool leftover = isReadableSettings(plain);
    if (leftover && isNewerLeftover(plain, enciphered))
        return true;
    // Deciphered beside the leftover first: an empty or damaged sets.dll must not replace it.
    const QString candidate = plain + kCandidateSuffix;
    if (DataFileCipher(enciphered, candidate, m_passPhrase, false) && isReadableSettings(candidate)
        && platform::replaceFile(candidate, plain))
        return true;
    QFile::remove(candidate);
    if (leftover)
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

    // A copy left by a run that did not end is judged through SQLite, which rolls back the
    // journal of a transaction the crash cut off; its age is taken before that touches it.
    const bool newer = isNewerLeftover(plain, enciphered);
    bool leftover = false;
    // An empty file or a journal alone hold no work of anyone.
    if (QFileInfo(plain).size() == 0) {
        QFile::remove(plain);
        removeDatabaseJournals(plain);
    } else {
        QString why;
        leftover = checkDatabase(plain, &why);
        if (!leftover) {
            QFile::remove(plain);
            removeDatabaseJournals(plain);
            warn(StartupWarning::Kind::DamagedWorkingCopy,
                 text("DatabaseCheckFailed", "The database check failed: %1").arg(why));
        }
    }
    if (leftover && newer)
        return Outcome::Ready;

    const QString candidate = plain + kCandidateSuffix;
    QString reason;
    platform::FileProblem problem = platform::FileProblem::Other;
    if (!DataFileCipher(enciphered, candidate, m_passPhrase, false, &reason, &problem)) {
        if (leftover)
            return Outcome::Ready;
        // The system's own words only where we have none of our own.
        const QString cause = problem == platform::FileProblem::Other ? reason : problemText(problem);
        // Reading worked and writing did not: the folder, not the file, is the trouble.
        if (QFileInfo(enciphered).isFile() && QFile(enciphered).open(QIODevice::ReadOnly)) {
            warn(StartupWarning::Kind::FolderUnusable,
                 text("CannotWrite", "Cannot write '%1': %2").arg(native(plain), cause));
            return Outcome::Failed;
        }
        warn(StartupWarning::Kind::UnreadableDatabase,
             text("CannotRead", "Cannot read '%1': %2").arg(native(enciphered), cause));
        return Outcome::UnreadableDatabase;
    }
    QString why;
    if (!checkDatabase(candidate, &why)) {
        QFile::remove(candidate);
        removeDatabaseJournals(candidate);
        if (leftover)
            return Outcome::Ready;
        warn(StartupWarning::Kind::UnreadableDatabase);
        return Outcome::UnreadableDatabase;
    }
    removeDatabaseJournals(candidate);
    removeDatabaseJournals(plain);
    if (!platform::replaceFile(candidate, plain)) {
        const QString cause = problemText(platform::lastFileProblem());
        QFile::remove(candidate);
        warn(StartupWarning::Kind::FolderUnusable,
             text("CannotWrite", "Cannot write '%1': %2").arg(native(plain), cause));
        return Outcome::Failed;
    }
    return Outcome::Ready;
}

bool DataFileSession::writeBack(const QString &plain, const QString &enciphered, QStringList &failures) const
{
    QString reason;
    platform::FileProblem problem = platform::FileProblem::Other;
    if (!DataFileCipher(plain, enciphered, m_passPhrase, true, &reason, &problem)) {
        failures << (problem == platform::FileProblem::Other
                         ? reason
                         : text("CannotWrite", "Cannot write '%1': %2").arg(native(enciphered), problemText(problem)));
        return false;
    }
    if (!DataFileMatches(enciphered, plain, m_passPhrase, &reason)) {
        failures << reason;
        return false;
    }
    return true;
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
    // Without sets.dat (the settings were never saved) the old sets.dll is still the best copy;
    // an empty or unreadable one is no settings file and must not replace it either.
    const QString settings = settingsPath();
    if (QFileInfo::exists(settings)) {
        if (!isReadableSettings(settings))
            failures << text("NoSettings", "'%1' holds no settings.").arg(native(settings));
        else
            writeBack(settings, encipheredSettingsPath(), failures);
    }
    // A database that fails its check would replace the last good one with a damaged copy.
    QString why;
    if (!checkDatabase(databasePath(), &why))
        failures << text("DatabaseCheckFailed", "The database check failed: %1").arg(why);
    else
        writeBack(databasePath(), encipheredDatabasePath(), failures);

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
