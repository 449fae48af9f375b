/*
 * Builds the restart command line and restarts by starting a waiting instance, then quitting
 * through a queued call.
 */
#include "core/platform/platform.h"

#include <QCoreApplication>
#include <QDir>

QString platform::restartCommandLine()
{
    return QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
           + QLatin1String("\" /pid:") + QString::number(currentProcessId());
}

bool RestartProgram()
{
    if (!platform::startInstance(QCoreApplication::applicationFilePath(), platform::currentProcessId()))
        return false;
    // Quit is asked only after the new instance has started, so a failed start leaves this one
    // running.
    QuitProgram();
    return true;
}

void QuitProgram()
{
    // A direct quit() is dropped when no event loop runs yet.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
