/*
 * Exercises the platform layer against real processes. It waits for another process to end by the
 * default and the polling method, and checks that no wait happens on an ended child, on this
 * process, or on ids 0 and -1. It also checks the restart command line. On Unix only, it starts a
 * new instance with a pid switch, makes a folder owner-only, and passes termination signals to a
 * callback. Children are started through QProcess, and the Unix tests work in temporary
 * directories.
 */
#include <QtTest>

#include "core/platform/platform.h"

#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

// Lets the wait method serve as a QTest data column.
Q_DECLARE_METATYPE(platform::WaitMethod)

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void waitsUntilTheProcessHasEnded_data()
    {
        QTest::addColumn<platform::WaitMethod>("method");
        QTest::newRow("process descriptor") << platform::WaitMethod::Best;
        QTest::newRow("polling") << platform::WaitMethod::Polling;
    }

    void waitsUntilTheProcessHasEnded()
    {
        QFETCH(platform::WaitMethod, method);
        QTemporaryDir dir;
        const QString marker = dir.filePath("marker");
        QProcess child;
        // The child sleeps 0.3 s before writing, so a wait that returned early would find no
        // marker.
        child.start("sh", {"-c", QStringLiteral("sleep 0.3; echo done > '%1'").arg(marker)});
        QVERIFY(child.waitForStarted());
        QVERIFY(platform::waitForProcessEnd(child.processId(), method));
        // The child writes the marker as its last act, so it must be there now.
        QVERIFY(QFileInfo::exists(marker));
        // QProcess still collects the ended child itself.
        QVERIFY(child.waitForFinished());
    }

    void noWaitWithoutSuchProcess_data()
    {
        QTest::addColumn<platform::WaitMethod>("method");
        QTest::newRow("process descriptor") << platform::WaitMethod::Best;
        QTest::newRow("polling") << platform::WaitMethod::Polling;
    }

    void noWaitWithoutSuchProcess()
    {
        QFETCH(platform::WaitMethod, method);
        QProcess child;
        child.start("true", {});
        QVERIFY(child.waitForFinished());
        // None of these ids is a process the call may wait on: an ended child, the caller itself,
        // 0 and -1. Each must give false rather than block.
        QVERIFY(!platform::waitForProcessEnd(child.processId(), method));
        QVERIFY(!platform::waitForProcessEnd(platform::currentProcessId(), method));
        QVERIFY(!platform::waitForProcessEnd(0, method));
        QVERIFY(!platform::waitForProcessEnd(-1, method));
    }

    void restartCommandLineQuotesThePathAndNamesThisProcess()
    {
        QCOMPARE(platform::currentProcessId(), QCoreApplication::applicationPid());
        // Expected: the executable path with native separators inside double quotes, then /pid:
        // and this process's id.
        QCOMPARE(platform::restartCommandLine(),
                 QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
                     + QStringLiteral("\" /pid:") + QString::number(QCoreApplication::applicationPid()));
    }

#ifdef Q_OS_UNIX
    void startedInstanceGetsThePidSwitchAndOurCurrentDirectory()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("instance.sh");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script records its argument count and first argument in the directory it starts in.
        // It writes a temporary file and renames it, so the poll below never reads half a line.
        file.write("#!/bin/sh\necho \"$#:$1\" > \"$PWD/seen.tmp\" && mv \"$PWD/seen.tmp\" \"$PWD/seen\"\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));

        const QString savedCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // The current directory is changed only around the start and restored before any check, so
        // a failed check cannot leave it changed.
        const bool started = platform::startInstance(script, 4321);
        QDir::setCurrent(savedCurrent);
        QVERIFY(started);
        QTRY_VERIFY(QFileInfo::exists(dir.filePath("seen")));
        QFile seen(dir.filePath("seen"));
        QVERIFY(seen.open(QIODevice::ReadOnly));
        // "1:" shows that exactly one argument, the pid switch, was passed.
        QCOMPARE(seen.readAll(), QByteArray("1:/pid:4321\n"));
        // A path with no file behind it must report failure.
        QVERIFY(!platform::startInstance(dir.filePath("missing"), 1));
    }

    void protectedFolderIsOwnerOnly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("d");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(platform::protectFolder(folder));
        const QFile::Permissions permissions = QFile::permissions(folder);
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        // All three owner bits must be set and every group and other bit cleared.
        QCOMPARE(permissions & owner, owner);
        QCOMPARE(permissions & others, QFile::Permissions());
    }

    void sessionEndSignalsReachTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void sessionEndSignalsReachTheEventLoop()
    {
        QFETCH(int, signal);
        int calls = 0;
        platform::installSessionEndHandler([&calls] { ++calls; });
        // The signal goes to this process. The callback is expected to arrive through the event
        // loop, which QTRY_COMPARE keeps processing until the count reaches one.
        QVERIFY(::raise(signal) == 0);
        QTRY_COMPARE(calls, 1);
        // Installing an empty function replaces the counting callback before its captured counter
        // goes out of scope.
        platform::installSessionEndHandler({});
    }
#endif
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
