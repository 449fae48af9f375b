// Start-up and shutdown work on the data files: the wait for a predecessor, the
// working folder d, deciphering at start, enciphering back at the end, and the
// warnings shown on the way.
#pragma once

#include "core/i18n/languagecode.h"
#include "core/platform/platform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A start-up warning: a modal box captioned "Aleatorium" with a warning icon, one
// Close button and an expandable detail text. Lines inside text and details are
// separated by CR (U+000D).
struct StartupWarning
{
    enum class Kind {
        MissingSettings,
        MissingDatabase,
        UnreadableDatabase,
        AlreadyRunning,
        FolderUnusable,
        WriteBackFailed,
        DamagedWorkingCopy, // a crash left a copy in d that fails the database check
    };

    Kind kind;
    QString title;
    QString text;
    QString expandCaption;
    QString details;

    static QString caption() { return QStringLiteral("Aleatorium"); }
};

// One text of the table lang/StartupWarning ("DiskFull"), english when it has none
// for language.
QString startupText(const char *key, const char *english, LanguageCode language);
// What went wrong with a file, in language: "the disk is full.", "permission denied." ...
QString fileProblemText(platform::FileProblem problem, LanguageCode language);

// The program shows warnings in message boxes; tests record them.
using WarningPresenter = std::function<void(const StartupWarning &)>;

// Waits for the process named by the pid switch in arguments, if there is one
// and it still runs.
void waitForPredecessor(const QStringList &arguments);

// The data files of one folder for one run of the program: begin() deciphers them
// into the working folder d, finish() enciphers them back and removes d.
class DataFileSession
{
public:
    enum class Outcome {
        Ready,              // both plain files are in d; run the program
        AlreadyRunning,     // another instance works in this folder; nothing touched
        MissingDatabase,    // probable.dll is missing; end
        UnreadableDatabase, // probable.dll is no database under our pass phrase; end
        Failed,             // d could not be made or a file not read; end
    };

    struct ShutdownHooks
    {
        std::function<void()> saveSettings;  // writes sets.dat in d
        std::function<void()> closeDatabase; // releases probable.db in d
    };

    // folder is where the data files lie and d is made; the program passes the
    // current directory at start. Every path is made absolute here, once.
    DataFileSession(const QString &folder, WarningPresenter presenter, const QString &passPhrase = QString());
    ~DataFileSession();
    DataFileSession(const DataFileSession &) = delete;
    DataFileSession &operator=(const DataFileSession &) = delete;

    // Puts the plain working copies into workFolder instead of the folder d beside
    // the data files; set before begin().
    void setWorkFolder(const QString &workFolder);

    // Leaves no working folder behind when it fails.
    Outcome begin();

    // False when no readable settings came from sets.dll: the main window then
    // starts from the default settings, and sets.dll is written at the end.
    bool settingsRestored() const { return m_settingsRestored; }

    QString folder() const { return m_folder; }
    QString workFolder() const;
    QString settingsPath() const;
    QString databasePath() const;
    QString encipheredSettingsPath() const;
    QString encipheredDatabasePath() const;

    // Saves the settings, closes the database, checks it, enciphers both plain files
    // back, reads them back and removes d. Runs once after a successful begin(); later
    // calls return the first result. When a file cannot be written back (a full disk)
    // or the database fails its check, its old enciphered file and the whole of d stay,
    // a warning is shown, and the result is false.
    bool finish(const ShutdownHooks &hooks);

private:
    void warn(StartupWarning::Kind kind, const QString &reason = QString()) const;
    // The language the user chose, once the settings tell it; English (the designed
    // texts) before that.
    LanguageCode language() const;
    QString text(const char *key, const char *english) const { return startupText(key, english, language()); }
    QString problemText(platform::FileProblem problem) const { return fileProblemText(problem, language()); }
    bool restoreSettings();
    Outcome restoreDatabase();
    bool writeBack(const QString &plain, const QString &enciphered, QStringList &failures) const;

    QString m_folder;
    QString m_workFolder;
    WarningPresenter m_presenter;
    QString m_passPhrase;
    std::unique_ptr<platform::InstanceLock> m_lock;
    bool m_ready = false;
    bool m_finished = false;
    bool m_finishResult = false;
    bool m_settingsRestored = false;
};

// The texts of each warning in language; English is the designed text, the others come
// from the table lang/StartupWarning.
StartupWarning startupWarning(StartupWarning::Kind kind, const QString &reason = QString(),
                              LanguageCode language = LanguageCode::English);
