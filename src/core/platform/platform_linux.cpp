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

bool platform::protectFolder(const QString &path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void platform::releaseFolder(const QString &path)
{
    // Owner-only permissions do not stop the owner from removing the folder.
    Q_UNUSED(path);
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
    auto *notifier = new QSocketNotifier(sessionEndPipe[0], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        while (::read(sessionEndPipe[0], buffer, sizeof buffer) > 0) {
        }
        if (sessionEndCallback)
            sessionEndCallback();
    });

    struct sigaction action {};
    action.sa_handler = onSessionEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

#endif
