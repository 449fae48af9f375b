// The main window's update checks: the one at start never holds up the first
// window, and its wizard's restart really ends the event loop.
#include <QtTest>

#include "common/testhttpserver.h"
#include "app/widgets/messagedialog.h"
#include "app/windows/sidebar.h"
#include "app/windows/tdlgmain.h"
#include "app/windows/updatewizard.h"
#include "core/platform/platform.h"
#include "common/freshdatabase.h"
#include "core/store/tdlgdm.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

// Shares one working folder, one database and the message hook across the whole case, while the
// server and the static TdlgMain update settings are renewed around each test function.
class TestUpdateStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Passed as programDir, so an installed update lands here, and the restart test reads the new
    // program back from it.
    QTemporaryDir m_program;
    // Opened once in initTestCase on a file inside the working folder and closed in
    // cleanupTestCase, before the hook is removed.
    std::unique_ptr<TdlgDM> m_dm;
    // Recreated in init and destroyed in cleanup, so every test function gets a new port and an
    // empty list of requested paths.
    std::unique_ptr<TestHttpServer> m_server;
    // Collects every MessageDialog request through the hook instead of showing it; cleared in
    // init, and the first test checks that cancelling left it empty.
    QList<MessageDialog::Request> m_boxes;

    UpdateOptions options(const QString &version) const
    {
        UpdateOptions o;
        o.address = m_server->url(QStringLiteral("/up/aleatorium.inf"));
        o.programDir = m_program.path();
        o.currentVersion = version;
        o.checkTimeLimit = std::chrono::minutes(5); // the silent server must not time out during the test
        o.transferTimeout = std::chrono::seconds(10);
        return o;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        QVERIFY(!makeWorkingFolder(m_dir).isEmpty());
        // Answers Ok to every box at once, so no message dialog can block a test waiting on the
        // event loop.
        MessageDialog::setHook([this](const MessageDialog::Request &r) {
            m_boxes << r;
            return MessageDialog::Button::Ok;
        });
        SideBarGroup::setAnimationDuration(0);
        m_dm = std::make_unique<TdlgDM>(m_dir.filePath(QStringLiteral("d/probable.db")));
    }

    void init()
    {
        m_boxes.clear();
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        // Reset for each test because a completed update moves the current directory into the
        // program folder.
        QDir::setCurrent(m_dir.path());
    }

    void cleanup()
    {
        // Clears the static options and restart handler before the server goes, so a later window
        // cannot reach an address whose server no longer exists.
        TdlgMain::setUpdateOptions({});
        TdlgMain::setRestartHandler({});
        m_server.reset();
    }

    void cleanupTestCase()
    {
        m_dm.reset();
        MessageDialog::setHook({});
    }

    // A server that accepts and never answers: the window is up and takes
    // input while the check waits; asked for again, the wait shows and ends on Cancel.
    void checksNeverHoldTheWindow()
    {
        m_server->setRoute(QStringLiteral("/up/aleatorium.inf"),
                           {QByteArray(), 200, TestHttpServer::Mode::Silent, QByteArray()});
        TdlgMain::setUpdateOptions(options(QStringLiteral("1.0.0.1")));
        TdlgMain window;
        // The constructor starts no check; the start-up check only begins once the window has been
        // shown.
        QVERIFY(!window.updateRun()); // nothing from the constructor
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A request reaching the server proves the start-up check was started after the window
        // came up.
        QTRY_VERIFY(m_server->paths.contains(QStringLiteral("/up/aleatorium.inf")));
        QVERIFY(window.updateRun());
        // While the silent check waits there is no modal dialog and no busy cursor, so the window
        // keeps taking input.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QGuiApplication::overrideCursor());

        // QPointer becomes null when the run is deleted, which is how the replacement is detected.
        QPointer<UpdateCheckRun> silent = window.updateRun();
        window.action(QStringLiteral("ActUpdates"))->trigger();
        QTRY_VERIFY(silent.isNull()); // the asked-for check replaces the silent one
        UpdateCheckRun *asked = window.updateRun();
        QVERIFY(asked && asked->isReported());
        // The spy must exist before Cancel is pressed, because done is emitted during the click
        // itself.
        QSignalSpy done(asked, &UpdateCheckRun::done);
        QPointer<QProgressDialog> busy = asked->busyWindow();
        QVERIFY(busy && busy->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), busy.data());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        // Two requests: one from the start-up check and one from the asked-for check.
        QTRY_COMPARE(m_server->paths.count(QStringLiteral("/up/aleatorium.inf")), 2);
        QTest::mouseClick(busy->findChild<QPushButton *>(), Qt::LeftButton);
        // Checked without waiting: done is already emitted when the click returns.
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().value<UpdateOutcome>(), UpdateOutcome::Cancelled);
        // The busy window goes away only later, so this waits instead of checking at once.
        QTRY_VERIFY(busy.isNull());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(m_boxes.isEmpty());
    }

    // The wizard offered at start runs inside the event loop, so "Restart"
    // ends it and the shutdown work can follow.
    void restartFromTheStartUpWizardEndsTheEventLoop()
    {
        // The control-file entry gives this program's byte count and SHA-256 hex digest, which the
        // downloaded file must match.
        const QByteArray program = "new program 1.0.0.2";
        m_server->setRoute(
            QStringLiteral("/up/aleatorium.inf"),
            {controlFile(QStringLiteral("1.0.0.2"),
                         "aleatorium=" + QByteArray::number(program.size()) + ','
                             + QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex() + '\n',
                         {}),
             200, TestHttpServer::Mode::Normal, QByteArray()});
        m_server->setRoute(QStringLiteral("/up/aleatorium"),
                           {program, 200, TestHttpServer::Mode::Normal, QByteArray()});
        TdlgMain::setUpdateOptions(options(QStringLiteral("1.0.0.1")));
        int restarts = 0;
        // Counts calls and ends the event loop the way a real restart does; returning true reports
        // the restart as working.
        TdlgMain::setRestartHandler([&] {
            ++restarts;
            QuitProgram(); // what the real restart does once the new instance runs
            return true;
        });

        TdlgMain window;
        window.show();
        // Plays the user: forward through the wizard, then "Restart".
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            // Acts only while the wizard is the active modal widget; on other ticks it just waits.
            auto *wizard = qobject_cast<UpdateWizard *>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            // On the complete page the first custom button is the restart button.
            if (wizard->currentId() == UpdateWizard::CompletePage) {
                wizard->button(QWizard::CustomButton1)->click();
                return;
            }
            QAbstractButton *commit = wizard->button(QWizard::CommitButton);
            // On a commit page the Commit button stands in for Next.
            QAbstractButton *forward = commit->isVisible() ? commit : wizard->button(QWizard::NextButton);
            // Forward stays disabled while a page is still working, so the press is retried on a
            // later tick.
            if (forward->isEnabled())
                forward->click();
        });
        user.start(20);
        bool hung = false;
        // A guard: if the loop never ends, exit code 1 and the hung flag make the test fail
        // instead of blocking.
        QTimer::singleShot(std::chrono::seconds(60), this, [&] {
            hung = true;
            QCoreApplication::exit(1);
        });
        // Returns 0 only when QuitProgram from the restart handler ended the loop.
        const int code = QCoreApplication::exec();
        QVERIFY(!hung);
        QCOMPARE(code, 0);
        QCOMPARE(restarts, 1);
        QFile installed(m_program.filePath(QStringLiteral("aleatorium")));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        // The installed file must hold exactly the served bytes.
        QCOMPARE(installed.readAll(), program);
    }
};

QTEST_MAIN(TestUpdateStart)
#include "tst_updatestart.moc"
