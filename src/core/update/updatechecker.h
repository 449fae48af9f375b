// Asks the update address whether a newer version exists. Every failure is
// "no news", and the answer never takes longer than the time limit.
#pragma once

#include "core/update/updateinfo.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

// Where the check and the downloads look, and what they compare against.
struct UpdateOptions
{
    QUrl address;       // the control file
    QString programDir; // the folder that is updated
    QString currentVersion;
    std::chrono::milliseconds checkTimeLimit{4000};
    // A download that receives nothing for this long has failed.
    std::chrono::milliseconds transferTimeout{30000};

    // The built-in address (or $ALEATORIUM_UPDATE_URL), the program's own
    // folder and version.
    static UpdateOptions defaults();
};

// The built-in address unless the environment variable ALEATORIUM_UPDATE_URL
// names another one.
QUrl updateAddress();

enum class UpdateStatus {
    Newer,            // a newer version with files to fetch
    NotNewer,         // the server's version is this one or older
    NoFiles,          // newer, but the control file lists nothing to fetch
    CannotConnect,    // no network, no server, refused connection
    TimedOut,         // no complete answer within the time limit
    NoUpdateOnServer, // no control file there (HTTP error)
    Malformed,        // too large, binary, truncated or invalid control file
    Refused,          // the address is not HTTPS and not this machine
};

struct UpdateCheck
{
    UpdateStatus status = UpdateStatus::CannotConnect;
    UpdateInfo info; // filled when the control file was valid

    bool isNewer() const { return status == UpdateStatus::Newer; }
};

class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    explicit UpdateChecker(const UpdateOptions &options, QObject *parent = nullptr);
    ~UpdateChecker() override;

    // Starts one check; finished() follows exactly once, never from inside start().
    void start();
    void abort();
    bool isRunning() const { return m_reply != nullptr; }

    // Runs one check in a local event loop that ignores user input; returns
    // within the time limit.
    static UpdateCheck checkNow(const UpdateOptions &options);

signals:
    void finished(const UpdateCheck &result);

private:
    void onReadyRead();
    void onFinished();
    void finish(UpdateStatus status, const UpdateInfo &info = {});

    UpdateOptions m_options;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeLimit;
    QByteArray m_data;
    std::optional<UpdateStatus> m_failure;
};
