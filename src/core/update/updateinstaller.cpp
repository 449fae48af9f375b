#include "core/update/updateinstaller.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

// Rename over an existing file is atomic on one file system; QFile::rename
// refuses to overwrite.
bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    return !error;
}

// Catches a folder inside the program's folder that is a link to elsewhere.
bool staysInside(const QString &root, const QString &name)
{
    if (!isSafeRelativePath(name))
        return false;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    QFileInfo ancestor(QDir(root).filePath(name));
    ancestor = QFileInfo(ancestor.absolutePath());
    while (!ancestor.exists())
        ancestor = QFileInfo(ancestor.absolutePath());
    const QString canonical = ancestor.canonicalFilePath();
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

QUrl fileUrl(const QUrl &controlFile, const QString &name)
{
    QUrl url = controlFile.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment);
    url.setPath(url.path(QUrl::FullyDecoded) + name, QUrl::DecodedMode);
    return url;
}

} // namespace

UpdateInstaller::UpdateInstaller(const UpdateOptions &options, const UpdateInfo &info, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_info(info)
    , m_network(new QNetworkAccessManager(this))
{
}

UpdateInstaller::~UpdateInstaller()
{
    // Whoever listened may be half destroyed by now.
    disconnect();
    cancel();
}

void UpdateInstaller::start()
{
    if (m_running)
        return;
    m_running = true;
    m_index = -1;
    m_receivedBefore = 0;
    log(QStringLiteral("Update from %1 to %2 started: %3 file(s), %4 bytes from %5")
            .arg(m_options.currentVersion, m_info.version)
            .arg(m_info.files.size())
            .arg(m_info.totalSize())
            .arg(m_options.address.toDisplayString()));

    for (const UpdateFile &file : std::as_const(m_info.files)) {
        if (!staysInside(m_options.programDir, file.name)) {
            const QString name = file.name;
            QTimer::singleShot(0, this, [this, name] { fail(InstallError::UnsafeName, name); });
            return;
        }
    }
    m_tempDir = std::make_unique<QTemporaryDir>(QDir(m_options.programDir).filePath(QStringLiteral("wupdate-XXXXXX")));
    if (!m_tempDir->isValid()) {
        QTimer::singleShot(0, this, [this] { fail(InstallError::CannotWrite, m_options.programDir); });
        return;
    }
    QTimer::singleShot(0, this, &UpdateInstaller::fetchNext);
}

void UpdateInstaller::cancel()
{
    if (!m_running)
        return;
    fail(InstallError::Cancelled, QString());
}

QString UpdateInstaller::downloadPath(int index) const
{
    return m_tempDir->filePath(QString::number(index));
}

void UpdateInstaller::fetchNext()
{
    if (!m_running)
        return;
    if (m_index >= 0)
        m_receivedBefore += m_info.files.at(m_index).size;
    ++m_index;
    if (m_index == m_info.files.size()) {
        done(replaceFiles());
        return;
    }

    const UpdateFile &file = m_info.files.at(m_index);
    m_file.setFileName(downloadPath(m_index));
    if (!m_file.open(QIODevice::WriteOnly)) {
        fail(InstallError::CannotWrite, file.name);
        return;
    }
    m_hash.reset();
    m_received = 0;
    m_tooLong = false;

    QNetworkRequest request(fileUrl(m_options.address, file.name));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TWebUpdate"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(int(m_options.transferTimeout.count()));

    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl &url) {
        if (isAllowedUpdateUrl(url))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, &UpdateInstaller::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &UpdateInstaller::onFinished);

    emit fileStarted(m_index, file.name);
    emit fileProgress(0, file.size);
    emit totalProgress(m_receivedBefore, m_info.totalSize());
}

void UpdateInstaller::onReadyRead()
{
    if (!m_reply || m_tooLong)
        return;
    const UpdateFile &file = m_info.files.at(m_index);
    const QByteArray chunk = m_reply->readAll();
    if (m_received + chunk.size() > file.size) {
        // No need to fetch the rest of a file that is already wrong.
        m_tooLong = true;
        m_reply->abort();
        return;
    }
    m_received += chunk.size();
    m_hash.addData(chunk);
    if (m_file.write(chunk) != chunk.size()) {
        fail(InstallError::CannotWrite, file.name);
        return;
    }
    emit fileProgress(m_received, file.size);
    emit totalProgress(m_receivedBefore + m_received, m_info.totalSize());
}

void UpdateInstaller::onFinished()
{
    if (!m_reply)
        return;
    onReadyRead();
    QNetworkReply *reply = m_reply;
    if (!reply)
        return; // onReadyRead failed the update
    m_reply = nullptr;
    reply->deleteLater();
    const UpdateFile &file = m_info.files.at(m_index);
    if (m_tooLong) {
        fail(InstallError::Corrupt, file.name);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        log(QStringLiteral("Download of %1 failed: %2").arg(file.name, reply->errorString()));
        fail(InstallError::Network, file.name);
        return;
    }
    if (!m_file.flush()) {
        fail(InstallError::CannotWrite, file.name);
        return;
    }
    m_file.close();
    if (m_received != file.size || m_hash.result() != file.sha256) {
        fail(InstallError::Corrupt, file.name);
        return;
    }
    log(QStringLiteral("Downloaded and verified %1 (%2 bytes)").arg(file.name).arg(file.size));
    fetchNext();
}

InstallResult UpdateInstaller::replaceFiles()
{
    const QDir root(m_options.programDir);
    struct Replaced { QString target; QString backup; };
    QList<Replaced> replaced;

    const auto rollBack = [&] {
        for (auto it = replaced.crbegin(); it != replaced.crend(); ++it) {
            const bool restored = it->backup.isEmpty() ? QFile::remove(it->target)
                                                       : renameOver(it->backup, it->target);
            log(QStringLiteral("%1 %2").arg(restored ? QStringLiteral("Restored") : QStringLiteral("Could not restore"),
                                            it->target));
        }
    };

    for (int i = 0; i < m_info.files.size(); ++i) {
        const QString &name = m_info.files.at(i).name;
        const QString target = root.filePath(name);
        const QString download = downloadPath(i);
        QString backup;
        bool ready = root.mkpath(QFileInfo(target).path());
        if (ready && QFileInfo::exists(target)) {
            // The copy lets a later failure put this file back as it was.
            backup = m_tempDir->filePath(QStringLiteral("backup-%1").arg(i));
            ready = QFile::copy(target, backup);
            ready = ready && QFile::setPermissions(download, QFile::permissions(target));
        }
        if (!ready || !renameOver(download, target)) {
            log(QStringLiteral("Could not replace %1").arg(name));
            rollBack();
            return {InstallError::CannotReplace, name};
        }
        replaced.append({target, backup});
        log(QStringLiteral("%1 %2").arg(backup.isEmpty() ? QStringLiteral("Added") : QStringLiteral("Replaced"), name));
    }
    log(QStringLiteral("Update to %1 complete").arg(m_info.version));
    return {};
}

void UpdateInstaller::fail(InstallError error, const QString &fileName)
{
    if (!m_running)
        return;
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_file.isOpen())
        m_file.close();

    static const char *const reasons[] = {
        "", "cancelled", "file name leaves the program's folder", "download failed",
        "size or SHA-256 differs", "cannot write", "cannot replace"};
    const QString reason = QLatin1String(reasons[int(error)]);
    log(fileName.isEmpty() ? QStringLiteral("Update stopped: %1; nothing was replaced").arg(reason)
                           : QStringLiteral("Update stopped: %1: %2; nothing was replaced").arg(reason, fileName));
    done({error, fileName});
}

void UpdateInstaller::done(const InstallResult &result)
{
    m_running = false;
    m_tempDir.reset();
    emit finished(result);
}

void UpdateInstaller::log(const QString &line) const
{
    QFile file(QDir(m_options.programDir).filePath(QLatin1String(LogFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return; // the log must never stop an update
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    file.write((stamp + QLatin1String("  ") + line + QLatin1Char('\n')).toUtf8());
}
