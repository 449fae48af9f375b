#include <QtGlobal>

#ifdef Q_OS_WIN

#include "core/platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QSessionManager>

#include <qt_windows.h>

#include <vector>

namespace {

std::function<void()> sessionEndCallback;

void setAttributes(const QString &path, DWORD attributes)
{
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), attributes);
}

} // namespace

bool platform::waitForProcessEnd(qint64 pid, WaitMethod method)
{
    Q_UNUSED(method);
    if (pid <= 0 || pid > 0xffffffffLL || pid == currentProcessId())
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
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
    const QString line = QLatin1Char('"') + QDir::toNativeSeparators(program)
        + QLatin1String("\" /pid:") + QString::number(pid);
    std::vector<wchar_t> buffer(line.size() + 1, 0);
    line.toWCharArray(buffer.data());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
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
    return SetFileAttributesW(native, attributes | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

void platform::releaseFolder(const QString &path)
{
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        setAttributes(it.next(), FILE_ATTRIBUTE_NORMAL);
    setAttributes(path, FILE_ATTRIBUTE_NORMAL);
}

void platform::installSessionEndHandler(std::function<void()> onEnd)
{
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
