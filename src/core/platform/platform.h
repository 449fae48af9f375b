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

// Hides the working folder from other users: owner-only permissions (0700) on
// Linux, hidden and system on Windows. False when the folder belongs to another
// user or its permissions could not be made owner-only: then others may read it.
bool protectFolder(const QString &path);
// True when path belongs to the user running the program (always on Windows,
// where the folder's access list decides).
bool isOwnFolder(const QString &path);

// Undoes protectFolder on path and everything in it, so it can be removed.
void releaseFolder(const QString &path);

// Calls onEnd on the event loop's thread when the session ends under the program:
// SIGTERM, SIGHUP or SIGINT on Linux, log-off or shutdown on Windows. On Windows
// the process may be ended as soon as onEnd returns, so it must finish its work.
// Needs the application object; installs once, later calls replace onEnd.
void installSessionEndHandler(std::function<void()> onEnd);

// Why a file operation failed, as far as the user can act on it. Read right after
// the failing call: errno on Linux, GetLastError() on Windows.
enum class FileProblem { None, DiskFull, PermissionDenied, Missing, Other };
FileProblem lastFileProblem();

// Forces what was written through handle (QFile::handle()) onto the disk.
bool syncFile(int handle);
// Makes a rename or a new entry in folder durable (fsync of the folder on Linux;
// nothing to do on Windows, where the file system journals its entries).
bool syncFolder(const QString &path);
// Puts from in place of to in one step; to may exist. Both lie in one folder.
bool replaceFile(const QString &from, const QString &to);

// An exclusive lock on a file, held by this process until release() or its end:
// the system drops it when the process dies, however it dies, so a lock file left
// behind never blocks a later start whatever it holds.
class InstanceLock
{
public:
    enum class Result { Locked, HeldByOther, Failed };

    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    Result tryLock();
    void release();
    bool isLocked() const { return m_handle != kNoHandle; }
    QString fileName() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    static constexpr qintptr kNoHandle = -1;
    QString m_path;
    QString m_error;
    qintptr m_handle = kNoHandle;
};

} // namespace platform

// Starts a new instance that waits for this one, and asks the application to quit
// when that worked; the main window then closes and the shutdown file work runs.
bool RestartProgram();
