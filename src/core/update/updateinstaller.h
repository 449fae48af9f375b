// Downloads the files of a newer version into a temporary folder inside the
// program's folder, checks each against its size and SHA-256, and only then
// puts them in place, one atomic rename per file. Any failure or a cancel
// leaves the installed program as it was; WUPDATE.LOG tells what happened.
#pragma once

#include "core/update/updatechecker.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;

class QTemporaryDir;

enum class InstallError {
    None,
    Cancelled,
    UnsafeName,    // a file name that would leave the program's folder
    Network,       // the download failed or stalled
    Corrupt,       // size or SHA-256 differs from the control file
    CannotWrite,   // no temporary folder or file in the program's folder
    CannotReplace, // a rename failed; the files already replaced were restored
};

struct InstallResult
{
    InstallError error = InstallError::None;
    QString fileName; // the file the error concerns

    bool ok() const { return error == InstallError::None; }
};

// What the start of the program did with the folders an update killed on its way left.
struct UpdateRecovery
{
    int finished = 0;   // updates whose renames had begun, now completed
    int discarded = 0;  // downloads that never reached their renames, removed
    QStringList failed; // names that could not be put in place
};

// An update that was killed while it put its files in place leaves a mix of new and
// old files; the journal it wrote before the first rename lets the next start finish
// it, since every file in it was already verified. Folders without a journal hold
// only downloads and go. Call it while holding the program's instance lock.
UpdateRecovery finishInterruptedUpdates(const QString &programDir);

class UpdateInstaller : public QObject
{
    Q_OBJECT
public:
    static constexpr char LogFileName[] = "WUPDATE.LOG";
    static constexpr char JournalFileName[] = "journal";

    UpdateInstaller(const UpdateOptions &options, const UpdateInfo &info, QObject *parent = nullptr);
    ~UpdateInstaller() override;

    // finished() follows exactly once, never from inside start().
    void start();
    // Stops the download and removes what was fetched; finished(Cancelled) follows.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void fileStarted(int index, const QString &name);
    void fileProgress(qint64 received, qint64 size);
    void totalProgress(qint64 received, qint64 total);
    void finished(const InstallResult &result);

private:
    void fetchNext();
    void onReadyRead();
    void onFinished();
    bool verifyCurrent(InstallResult &failure);
    InstallResult replaceFiles();
    void fail(InstallError error, const QString &fileName);
    void done(const InstallResult &result);
    void log(const QString &line) const;
    QString downloadPath(int index) const;

    UpdateOptions m_options;
    UpdateInfo m_info;
    QNetworkAccessManager *m_network = nullptr;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    int m_index = -1;
    qint64 m_received = 0;
    qint64 m_receivedBefore = 0;
    bool m_running = false;
    bool m_tooLong = false;
};
