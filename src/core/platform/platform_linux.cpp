#include <QtGlobal>

#ifndef Q_OS_WIN

#include "core/platform/platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(Q_OS_LINUX) && !defined(SYS_pidfd_open)
#define SYS_pidfd_open 434
#endif

namespace {

constexpr unsigned long kPollIntervalMs = 100;

// A zombie has ended; only its parent has not collected it yet.
bool isZombie(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readLine();
    // "pid (name) S ...": the name may hold blanks and parentheses.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line.at(close + 2) == 'Z';
}

bool processExists(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    return !isZombie(pid);
}

bool waitByPolling(qint64 pid)
{
    if (!processExists(pid))
        return false;
    while (processExists(pid))
        QThread::msleep(kPollIntervalMs);
    return true;
}

#ifdef Q_OS_LINUX
// -1: no process descriptor available, 0: no such process, 1: waited.
int waitByDescriptor(qint64 pid)
{
    const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
    if (fd < 0)
        return errno == ESRCH ? 0 : -1;
    pollfd entry{static_cast<int>(fd), POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, -1);
    } while (ready < 0 && errno == EINTR);
    ::close(static_cast<int>(fd));
    return ready < 0 ? -1 : 1;
}
#endif

// Signals only write a byte here; the event loop picks it up.
int sessionEndPipe[2] = {-1, -1};
std::function<void()> sessionEndCallback;

extern "C" void onSessionEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(sessionEndPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

bool platform::waitForProcessEnd(qint64 pid, WaitMethod method)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == currentProcessId())
        return false;
#ifdef Q_OS_LINUX
    if (method == WaitMethod::Best) {
        const int result = waitByDescriptor(pid);
        if (result >= 0)
            return result == 1;
    }
#else
    Q_UNUSED(method);
#endif
    return waitByPolling(pid);
}

qint64 platform::currentProcessId()
{
    return ::getpid();
}

bool platform::startInstance(const QString &program, qint64 pid)
{
    return QProcess::startDetached(program, {QStringLiteral("/pid:") + QString::number(pid)});
}

bool platform::isOwnFolder(const QString &path)
{
    struct stat info
    {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid();
}

bool platform::protectFolder(const QString &path)
{
    // A folder made by another user stays readable to that user whatever we set.
    if (!isOwnFolder(path))
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {};
    return ::chmod(name.constData(), S_IRWXU) == 0 && ::lstat(name.constData(), &info) == 0
           && (info.st_mode & 07777) == S_IRWXU;
}

void platform::releaseFolder(const QString &path)
{
    // Owner-only permissions do not stop the owner from removing the folder.
    Q_UNUSED(path);
}

platform::FileProblem platform::lastFileProblem()
{
    switch (errno) {
    case 0: return FileProblem::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return FileProblem::PermissionDenied;
    case ENOENT: return FileProblem::Missing;
    default: return FileProblem::Other;
    }
}

bool platform::syncFile(int handle)
{
    int result;
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool platform::syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = syncFile(fd);
    ::close(fd);
    return synced;
}

bool platform::replaceFile(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

platform::InstanceLock::InstanceLock(const QString &path) : m_path(path) {}

platform::InstanceLock::~InstanceLock()
{
    release();
}

platform::InstanceLock::Result platform::InstanceLock::tryLock()
{
    if (isLocked())
        return Result::Locked;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        return Result::Failed;
    }
    // flock belongs to this open file, not to the process: a second lock attempt in
    // the same process fails too, and the lock ends with the last descriptor.
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        m_error = QString::fromLocal8Bit(strerror(error));
        return error == EWOULDBLOCK ? Result::HeldByOther : Result::Failed;
    }
    // The process id is only for people looking at the file; the lock is what counts.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
        const auto written = ::write(fd, pid.constData(), size_t(pid.size()));
    m_handle = fd;
    m_error.clear();
    return Result::Locked;
}

void platform::InstanceLock::release()
{
    // The file stays: removing it while another process has it open would let two
    // processes lock two different files of the same name.
    if (!isLocked())
        return;
    ::close(int(m_handle));
    m_handle = kNoHandle;
}

void platform::installSessionEndHandler(std::function<void()> onEnd)
{
    sessionEndCallback = std::move(onEnd);
    if (sessionEndPipe[0] >= 0)
        return;
    if (::pipe2(sessionEndPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Cannot watch for the end of the session: %s", strerror(errno));
        return;
    }
    auto *notifier = new QSocketNotifier(sessionEndPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        while (::read(sessionEndPipe[0], buffer, sizeof buffer) > 0) {
        }
        if (sessionEndCallback)
            sessionEndCallback();
    });

    struct sigaction action
    {};
    action.sa_handler = onSessionEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

#endif
