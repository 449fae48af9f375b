// Start-up and shutdown work on the data files: the wait for a predecessor, the
// working folder d, deciphering at start, enciphering back at the end, and the
// warnings shown on the way.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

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
    };

    Kind kind;
    QString title;
    QString text;
    QString expandCaption;
    QString details;

    static QString caption() { return QStringLiteral("Aleatorium"); }
};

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
    // current directory.
    DataFileSession(const QString &folder, WarningPresenter presenter,
                    const QString &passPhrase = QString());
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

    // Saves the settings, closes the database, enciphers both plain files back
    // and removes d. Runs once after a successful begin(); later calls return the
    // first result. When a file cannot be written back, its old enciphered file
    // and the whole of d stay, a warning is shown, and the result is false.
    bool finish(const ShutdownHooks &hooks);

private:
    void warn(StartupWarning::Kind kind, const QString &reason = QString()) const;
    bool restoreSettings();
    Outcome restoreDatabase();

    QString m_folder;
    QString m_workFolder;
    WarningPresenter m_presenter;
    QString m_passPhrase;
    std::unique_ptr<QLockFile> m_lock;
    bool m_ready = false;
    bool m_finished = false;
    bool m_finishResult = false;
    bool m_settingsRestored = false;
};

// The texts of each warning.
StartupWarning startupWarning(StartupWarning::Kind kind, const QString &reason = QString());
