/*
 * Implements the platform interface with the Win32 API: a process handle to wait on,
 * CreateProcessW to start the next instance, hidden and system attributes in place of permissions,
 * and an unshared file handle as the instance lock. One session-end callback is shared between
 * installSessionEndHandler and the commit-data handler it connects.
 */
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "core/platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QSessionManager>

#include <qt_windows.h>

#include <io.h>

#include <vector>

namespace {

std::function<void()> sessionEndCallback;

void setAttributes(const QString &path, DWORD attributes)
{
    // The result is ignored, so releaseFolder goes on with the other entries.
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), attributes);
}

} // namespace

bool platform::waitForProcessEnd(qint64 pid, WaitMethod method)
{
    Q_UNUSED(method);
    // A Windows process id is a DWORD, so anything outside 1 to 0xffffffff cannot name one.
    if (pid <= 0 || pid > 0xffffffffLL || pid == currentProcessId())
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    // No handle means the process cannot be opened, so there is nothing to wait for.
    if (!process)
        return false;
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
    return true;
}

qint64 platform::currentProcessId()
{
    return GetCurrentProcessId();
}

bool platform::startInstance(const QString &program, qint64 pid)
{
    const QString line =
        QLatin1Char('"') + QDir::toNativeSeparators(program) + QLatin1String("\" /pid:") + QString::number(pid);
    // CreateProcessW may write into its command line, so it gets a writable, zero-terminated copy.
    std::vector<wchar_t> buffer(line.size() + 1, 0);
    line.toWCharArray(buffer.data());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    PROCESS_INFORMATION info{};
    // No handles are inherited, so the instance lock's file handle stays with this process.
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    return true;
}

bool platform::protectFolder(const QString &path)
{
    const auto native = reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16());
    const DWORD attributes = GetFileAttributesW(native);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // The existing attributes are kept, and hidden and system are added on top.
    return SetFileAttributesW(native, attributes | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

bool platform::isOwnFolder(const QString &path)
{
    // The access list inherited from the parent decides who may read it.
    Q_UNUSED(path);
    return true;
}

platform::FileProblem platform::lastFileProblem()
{
    switch (GetLastError()) {
    case ERROR_SUCCESS: return FileProblem::None;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileProblem::DiskFull;
    case ERROR_ACCESS_DENIED:
    // A file held open by another process is counted as a permission problem.
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT: return FileProblem::PermissionDenied;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileProblem::Missing;
    default: return FileProblem::Other;
    }
}

bool platform::syncFile(int handle)
{
    // _get_osfhandle maps the C runtime descriptor to the Windows handle that FlushFileBuffers
    // needs.
    const auto native = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    return native != INVALID_HANDLE_VALUE && FlushFileBuffers(native);
}

bool platform::syncFolder(const QString &path)
{
    Q_UNUSED(path);
    return true;
}

bool platform::replaceFile(const QString &from, const QString &to)
{
    // MOVEFILE_WRITE_THROUGH makes the call return only once the move has reached the disk.
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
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
    // No sharing: a second open fails until this handle is closed, which the system
    // does when the process ends.
    HANDLE file = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(m_path).utf16()),
                              GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        m_error = QStringLiteral("error %1").arg(error);
        // A sharing violation means another process holds the file open; any other error is a
        // plain failure, reported by its code.
        return error == ERROR_SHARING_VIOLATION ? Result::HeldByOther : Result::Failed;
    }
    m_handle = reinterpret_cast<qintptr>(file);
    m_error.clear();
    return Result::Locked;
}

void platform::InstanceLock::release()
{
    if (!isLocked())
        return;
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = kNoHandle;
}

void platform::releaseFolder(const QString &path)
{
    // Every entry below path, hidden and system ones included, is reset to normal attributes
    // before the folder itself.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        setAttributes(it.next(), FILE_ATTRIBUTE_NORMAL);
    setAttributes(path, FILE_ATTRIBUTE_NORMAL);
}

void platform::installSessionEndHandler(std::function<void()> onEnd)
{
    // Whether a callback was set before decides if the signal still needs connecting. Later calls
    // only swap the callback, and an empty onEnd leaves the next call counted as first.
    const bool first = !sessionEndCallback;
    sessionEndCallback = std::move(onEnd);
#ifndef QT_NO_SESSIONMANAGER
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (first && app) {
        // Windows ends the process soon after log-off or shutdown has been announced.
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager &) {
            if (sessionEndCallback)
                sessionEndCallback();
        });
    }
#else
    Q_UNUSED(first);
#endif
}

#endif
