/*
 * Downloads the files an UpdateInfo lists into a wupdate-XXXXXX folder inside the program folder,
 * moves them into place, and lets the next start finish an update cut off mid-move. start checks
 * every name, creates the folder and schedules fetchNext. Each reply streams through onReadyRead
 * into m_file and m_hash, and onFinished verifies size and digest before fetchNext moves to the
 * next index. After the last file, replaceFiles writes the journal and renames each download over
 * its target; done then emits finished and deletes the folder. fail is the single exit for errors
 * and cancels.
 */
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
    // std::filesystem receives UTF-16, so non-ASCII names survive on Windows.
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

// Rename over an existing file is atomic on one file system; QFile::rename
// refuses to overwrite.
bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    // The error_code overload reports failure instead of throwing.
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    return !error;
}

// Catches a folder inside the program's folder that is a link to elsewhere, or to d.
bool staysInside(const QString &root, const QString &name)
{
    if (!isSafeRelativePath(name) || isDataFileName(name))
        return false;
    // Empty when root does not exist; both sides are canonical, so links are resolved before
    // comparing.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    // The target may not exist yet, so the walk climbs from its folder to the nearest existing
    // ancestor and judges that ancestor's real location. For "plugins/a.dll" where plugins links
    // to d, the ancestor resolves to root/d, relative is "d" and the name is refused.
    QFileInfo ancestor(QDir(root).filePath(name));
    ancestor = QFileInfo(ancestor.absolutePath());
    while (!ancestor.exists())
        ancestor = QFileInfo(ancestor.absolutePath());
    const QString canonical = ancestor.canonicalFilePath();
    const QString relative = QDir(canonicalRoot).relativeFilePath(canonical);
    // "." means the ancestor is the root itself, which is not a data file.
    if (relative != QLatin1String(".") && isDataFileName(relative))
        return false;
    // The trailing '/' keeps a sibling such as "/prog2" from passing as inside "/prog".
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

void appendLog(const QString &programDir, const QString &line)
{
    QFile file(QDir(programDir).filePath(QLatin1String(UpdateInstaller::LogFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return; // the log must never stop an update
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    file.write((stamp + QLatin1String("  ") + line + QLatin1Char('\n')).toUtf8());
}

// One line per file, "index TAB name", written whole before the first rename.
bool writeJournal(const QString &folder, const QList<UpdateFile> &files)
{
    // Index i names the download file "i" in the temporary folder; finishInterruptedUpdates reads
    // the pair back.
    QByteArray text;
    for (int i = 0; i < files.size(); ++i)
        text += QByteArray::number(i) + '\t' + files.at(i).name.toUtf8() + '\n';
    const QString journal = QDir(folder).filePath(QLatin1String(UpdateInstaller::JournalFileName));
    QFile file(journal + QStringLiteral(".new"));
    // A short write or failed flush leaves only the ".new" file, so no journal exists and recovery
    // treats the folder as downloads only.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
        return false;
    file.close();
    // The rename makes the journal appear whole or not at all.
    return renameOver(file.fileName(), journal);
}

QList<std::pair<int, QString>> readJournal(const QString &path)
{
    QList<std::pair<int, QString>> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // Lines with no tab after the first character, or with a non-numeric or negative index, are
    // skipped, including the empty piece after the last '\n'; an unreadable journal yields an
    // empty list.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const int index = line.left(tab).toInt(&ok);
        if (ok && index >= 0)
            entries.append({index, QString::fromUtf8(line.mid(tab + 1))});
    }
    return entries;
}

} // namespace

UpdateRecovery finishInterruptedUpdates(const QString &programDir)
{
    UpdateRecovery recovery;
    const QDir root(programDir);
    // Uses the same wupdate- prefix that start gives its QTemporaryDir; QDir::Hidden also lists
    // folders marked hidden.
    const QStringList folders = root.entryList({QStringLiteral("wupdate-*")}, QDir::Dirs | QDir::Hidden);
    for (const QString &name : folders) {
        const QDir folder(root.filePath(name));
        const QString journal = folder.filePath(QLatin1String(UpdateInstaller::JournalFileName));
        // No journal means renames never began, or replaceFiles removed it before rolling back, so
        // the installed files are consistent and the downloads can go.
        if (!QFileInfo::exists(journal)) {
            QDir(folder).removeRecursively();
            ++recovery.discarded;
            continue;
        }
        // A file whose download is gone was renamed before the crash; the rest follow now.
        QStringList replaced;
        for (const auto &[index, file] : readJournal(journal)) {
            const QString download = folder.filePath(QString::number(index));
            if (!QFileInfo::exists(download))
                continue;
            const QString target = root.filePath(file);
            // Names read back from disk pass the same containment check as at start before
            // anything is written.
            if (!staysInside(programDir, file) || !root.mkpath(QFileInfo(target).path())) {
                recovery.failed << file;
                continue;
            }
            // The new file takes the old one's permissions, so an executable stays executable.
            if (QFileInfo::exists(target))
                QFile::setPermissions(download, QFile::permissions(target));
            if (renameOver(download, target))
                replaced << file;
            else
                recovery.failed << file;
        }
        appendLog(programDir, QStringLiteral("Finished an interrupted update: %1 file(s) put in place%2")
                                  .arg(replaced.size())
                                  .arg(replaced.isEmpty() ? QString() : QStringLiteral(": ") + replaced.join(u' ')));
        // recovery.failed accumulates names from every folder handled so far; while it holds any,
        // folders are kept on disk.
        if (recovery.failed.isEmpty())
            QDir(folder).removeRecursively();
        // Counted as finished even when some of its files could not be placed.
        ++recovery.finished;
    }
    return recovery;
}

namespace {

QUrl fileUrl(const QUrl &controlFile, const QString &name)
{
    QUrl url = controlFile.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment);
    url.setPath(url.path(QUrl::FullyDecoded) + name, QUrl::DecodedMode);
    return url;
}

} // namespace

// The network manager is parented to this installer and is deleted with it.
UpdateInstaller::UpdateInstaller(const UpdateOptions &options, const UpdateInfo &info, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_info(info)
    , m_network(new QNetworkAccessManager(this))
{}

UpdateInstaller::~UpdateInstaller()
{
    // Whoever listened may be half destroyed by now.
    disconnect();
    // A no-op when idle; otherwise it aborts the reply and, through fail and done, removes the
    // temporary folder.
    cancel();
}

void UpdateInstaller::start()
{
    // A second start while running is ignored.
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

    // Every name is checked before anything is created or downloaded, so one unsafe entry costs no
    // traffic.
    for (const UpdateFile &file : std::as_const(m_info.files)) {
        if (!staysInside(m_options.programDir, file.name)) {
            const QString name = file.name;
            // Deferred by a zero timer so finished is never emitted inside start; the name is
            // copied because the lambda runs later.
            QTimer::singleShot(0, this, [this, name] { fail(InstallError::UnsafeName, name); });
            return;
        }
    }
    // The folder sits inside the program folder, so each later rename stays on one file system;
    // its prefix is what finishInterruptedUpdates looks for and what isDataFileName refuses as a
    // target.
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
    // m_receivedBefore sums the sizes of finished files: with sizes 100 and 50, moving to index 1
    // sets it to 100, and total progress then runs from 100 to 150.
    if (m_index >= 0)
        m_receivedBefore += m_info.files.at(m_index).size;
    ++m_index;
    // Past the last index every file is verified, so replacement begins; an empty file list
    // reaches this on the first call.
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
    // Per-file state is reset only after the file opened, since a failed open ends the update.
    m_hash.reset();
    m_received = 0;
    m_tooLong = false;

    QNetworkRequest request(fileUrl(m_options.address, file.name));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TWebUpdate"));
    // Under this policy each redirect waits for redirectAllowed; the handler below grants it only
    // for an allowed URL and aborts otherwise.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Always fetched from the network, so a cached copy cannot stand in for the file.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(int(m_options.transferTimeout.count()));

    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    // Captures the reply itself rather than m_reply, so the handler acts on the reply it was
    // connected to.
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
    // After an abort for excess data, later chunks are ignored and onFinished reports the file as
    // corrupt.
    if (!m_reply || m_tooLong)
        return;
    const UpdateFile &file = m_info.files.at(m_index);
    const QByteArray chunk = m_reply->readAll();
    // Tested before hashing or writing, so no byte past the announced size reaches disk: with size
    // 100, 90 received and a 20-byte chunk, the download stops.
    if (m_received + chunk.size() > file.size) {
        // No need to fetch the rest of a file that is already wrong.
        m_tooLong = true;
        m_reply->abort();
        return;
    }
    m_received += chunk.size();
    // The hash is fed in arrival order, matching the bytes written to m_file.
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
    // Drains data that arrived together with the finish signal before any check.
    onReadyRead();
    // onReadyRead may have called fail, which clears m_reply.
    QNetworkReply *reply = m_reply;
    if (!reply)
        return; // onReadyRead failed the update
    m_reply = nullptr;
    // deleteLater, because the reply is the sender of the signal being handled.
    reply->deleteLater();
    const UpdateFile &file = m_info.files.at(m_index);
    // Tested before the network error, since the abort for an oversized file also shows up as a
    // reply error.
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
    // A short download and a wrong digest are both reported as Corrupt.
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
    struct Replaced
    {
        QString target;
        QString backup;
    };
    QList<Replaced> replaced;

    // Undoes in reverse order: a target with a backup gets it renamed back, a target that was new
    // is removed, and each outcome is logged.
    const auto rollBack = [&] {
        for (auto it = replaced.crbegin(); it != replaced.crend(); ++it) {
            const bool restored = it->backup.isEmpty() ? QFile::remove(it->target) : renameOver(it->backup, it->target);
            log(QStringLiteral("%1 %2").arg(restored ? QStringLiteral("Restored") : QStringLiteral("Could not restore"),
                                            it->target));
        }
    };

    // From here a crash leaves new and old files side by side; the journal lets the next
    // start finish the renames (finishInterruptedUpdates).
    if (!writeJournal(m_tempDir->path(), m_info.files)) {
        log(QStringLiteral("Could not write the update's journal"));
        return {InstallError::CannotWrite, QString()};
    }

    for (int i = 0; i < m_info.files.size(); ++i) {
        const QString &name = m_info.files.at(i).name;
        const QString target = root.filePath(name);
        const QString download = downloadPath(i);
        QString backup;
        // mkpath creates missing folders for new files such as "sub/new.dll".
        bool ready = root.mkpath(QFileInfo(target).path());
        if (ready && QFileInfo::exists(target)) {
            // The copy lets a later failure put this file back as it was.
            backup = m_tempDir->filePath(QStringLiteral("backup-%1").arg(i));
            // A copy rather than a rename, so the old file stays in place until the single rename
            // over it.
            ready = QFile::copy(target, backup);
            ready = ready && QFile::setPermissions(download, QFile::permissions(target));
        }
        if (!ready || !renameOver(download, target)) {
            log(QStringLiteral("Could not replace %1").arg(name));
            // Rolling back now; the next start must not roll forward instead.
            QFile::remove(m_tempDir->filePath(QLatin1String(JournalFileName)));
            // Only files in replaced are touched; the failing target was never renamed over.
            rollBack();
            return {InstallError::CannotReplace, name};
        }
        // Recorded only after a successful rename, so rollBack undoes exactly what this loop
        // changed.
        replaced.append({target, backup});
        log(QStringLiteral("%1 %2").arg(backup.isEmpty() ? QStringLiteral("Added") : QStringLiteral("Replaced"), name));
    }
    log(QStringLiteral("Update to %1 complete").arg(m_info.version));
    // A default InstallResult carries InstallError::None; the journal and backups go with the
    // temporary folder in done.
    return {};
}

void UpdateInstaller::fail(InstallError error, const QString &fileName)
{
    if (!m_running)
        return;
    // Clearing m_reply and disconnecting before abort keeps the abort's own finished signal from
    // reaching onFinished.
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_file.isOpen())
        m_file.close();

    // Indexed by int(error), so the entries follow InstallError's order: Corrupt, value 4, gives
    // "size or SHA-256 differs", and None maps to the empty first entry.
    static const char *const reasons[] = {"",
                                          "cancelled",
                                          "file name leaves the program's folder",
                                          "download failed",
                                          "size or SHA-256 differs",
                                          "cannot write",
                                          "cannot replace"};
    const QString reason = QLatin1String(reasons[int(error)]);
    log(fileName.isEmpty() ? QStringLiteral("Update stopped: %1; nothing was replaced").arg(reason)
                           : QStringLiteral("Update stopped: %1: %2; nothing was replaced").arg(reason, fileName));
    done({error, fileName});
}

void UpdateInstaller::done(const InstallResult &result)
{
    // Cleared before the emit, so a slot connected to finished may call start again.
    m_running = false;
    // Destroying the QTemporaryDir removes the folder with its downloads, backups and journal.
    m_tempDir.reset();
    emit finished(result);
}

void UpdateInstaller::log(const QString &line) const
{
    appendLog(m_options.programDir, line);
}
