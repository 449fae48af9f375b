// The few operating-system services start-up and restart need, behind one interface.
#pragma once

#include <QString>

#include <functional>

namespace platform {

enum class WaitMethod {
    Best,    // a process descriptor where the system offers one, else polling
    Polling, // poll for the process now and then
};

// Blocks until process pid has ended. Returns false at once, without waiting,
// when no such process can be found (it has already ended) or pid is our own.
bool waitForProcessEnd(qint64 pid, WaitMethod method = WaitMethod::Best);

qint64 currentProcessId();

// The command line a restart uses: the program path in double quotes, a blank,
// "/pid:" and our own process id.
QString restartCommandLine();

// Starts program detached with the single parameter "/pid:" + pid, in our current
// directory and environment. Returns whether the process could be started.
bool startInstance(const QString &program, qint64 pid);

// Hides the working folder from other users: owner-only permissions on Linux,
// hidden and system on Windows.
bool protectFolder(const QString &path);

// Undoes protectFolder on path and everything in it, so it can be removed.
void releaseFolder(const QString &path);

// Calls onEnd on the event loop's thread when the session ends under the program:
// SIGTERM, SIGHUP or SIGINT on Linux, log-off or shutdown on Windows. On Windows
// the process may be ended as soon as onEnd returns, so it must finish its work.
// Needs the application object; installs once, later calls replace onEnd.
void installSessionEndHandler(std::function<void()> onEnd);

} // namespace platform

// Starts a new instance that waits for this one, and asks the application to quit
// when that worked; the main window then closes and the shutdown file work runs.
bool RestartProgram();

// Asks the application's event loop to end. Queued, so the request holds also
// when it is made before the loop has started or from inside a nested loop.
void QuitProgram();
