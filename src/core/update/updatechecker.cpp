/*
 * Fetches the update control file over the network, with HTTPS-or-local checks on the address and
 * on each redirect, a size cap, and a single-shot time limit. Any guard that fails records a
 * status in m_failure and aborts the reply; onFinished then reports that status ahead of the
 * network error the abort produces. Otherwise it parses the collected bytes and compares versions
 * to choose the status sent by finished(). checkNow wraps one check in a local event loop with its
 * own slightly longer guard timer.
 */
#include "core/update/updatechecker.h"

#include "core/base/buildinfo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

QUrl updateAddress()
{
    // An empty or whitespace-only variable falls back to the built-in address.
    const QString fromEnvironment = qEnvironmentVariable("ALEATORIUM_UPDATE_URL").trimmed();
    return QUrl(fromEnvironment.isEmpty() ? builtInUpdateAddress() : fromEnvironment);
}

UpdateOptions UpdateOptions::defaults()
{
    UpdateOptions options;
    options.address = updateAddress();
    options.programDir = QCoreApplication::applicationDirPath();
    options.currentVersion = programVersion();
    return options;
}

UpdateChecker::UpdateChecker(const UpdateOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_network(new QNetworkAccessManager(this))
{
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, [this] {
        // TimedOut is recorded before the abort, so onFinished reports it instead of a cancelled
        // transfer.
        m_failure = UpdateStatus::TimedOut;
        if (m_reply)
            m_reply->abort();
    });
}

UpdateChecker::~UpdateChecker()
{
    abort();
}

void UpdateChecker::start()
{
    // Drops any check still running, so only one reply is ever tracked.
    abort();
    m_data.clear();
    m_failure.reset();
    if (!isAllowedUpdateUrl(m_options.address)) {
        // The refusal is queued rather than emitted here, so finished() never fires from inside
        // start().
        QTimer::singleShot(0, this, [this] { finish(UpdateStatus::Refused); });
        return;
    }

    QNetworkRequest request(m_options.address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TWebUpdate"));
    // With this policy, each redirect waits for redirectAllowed(), which the redirected handler
    // below emits only for an allowed address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    // A redirect must obey the same rule as the address itself.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &url) {
        if (isAllowedUpdateUrl(url)) {
            emit reply->redirectAllowed();
        } else {
            m_failure = UpdateStatus::Refused;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // A declared length over the cap stops the transfer early; a reply without a length header
        // reads as 0 and is only capped in onReadyRead.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > UpdateFormat::MaxControlFileSize) {
            m_failure = UpdateStatus::Malformed;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, &UpdateChecker::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &UpdateChecker::onFinished);
    m_timeLimit.start(m_options.checkTimeLimit);
}

void UpdateChecker::abort()
{
    m_timeLimit.stop();
    // The reply is cleared and disconnected before it is aborted, so the finished signal of that
    // abort does not reach onFinished and no result is emitted.
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void UpdateChecker::onReadyRead()
{
    if (!m_reply)
        return;
    m_data += m_reply->readAll();
    // The cap counts every byte received so far, so a reply without a declared length is also
    // stopped.
    if (m_data.size() > UpdateFormat::MaxControlFileSize) {
        m_failure = UpdateStatus::Malformed;
        m_reply->abort();
    }
}

void UpdateChecker::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Cleared before anything else, so a later abort() does not touch a reply already scheduled
    // for deletion.
    m_reply = nullptr;
    m_timeLimit.stop();
    reply->deleteLater();

    if (m_failure)
        return finish(*m_failure);
    if (reply->error() != QNetworkReply::NoError) {
        const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An HTTP error status such as 404 means no control file; a failure with no HTTP status
        // (0) means the server could not be reached.
        return finish(httpStatus >= 400 ? UpdateStatus::NoUpdateOnServer : UpdateStatus::CannotConnect);
    }
    m_data += reply->readAll();
    const auto info = parseUpdateInfo(m_data);
    if (!info)
        return finish(UpdateStatus::Malformed);
    // An unreadable current version, or a server version equal to it, counts as not newer.
    if (!isValidVersion(m_options.currentVersion) || compareVersions(info->version, m_options.currentVersion) <= 0)
        return finish(UpdateStatus::NotNewer, *info);
    if (info->files.isEmpty())
        return finish(UpdateStatus::NoFiles, *info);
    finish(UpdateStatus::Newer, *info);
}

void UpdateChecker::finish(UpdateStatus status, const UpdateInfo &info)
{
    emit finished(UpdateCheck{status, info});
}

UpdateCheck UpdateChecker::checkNow(const UpdateOptions &options)
{
    UpdateChecker checker(options);
    QEventLoop loop;
    // Stays TimedOut if the guard ends the loop before the checker answers.
    UpdateCheck result{UpdateStatus::TimedOut, {}};
    connect(&checker, &UpdateChecker::finished, &loop, [&](const UpdateCheck &check) {
        result = check;
        loop.quit();
    });
    // The checker keeps its own limit; this one only guards the loop itself.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    // With the default 4000 ms limit, the guard ends the loop after 5000 ms.
    guard.start(options.checkTimeLimit + std::chrono::seconds(1));
    checker.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}
