/*
 * Drives UpdateWizard and the two check entry points, runUpdateCheck (blocking, modal) and
 * startUpdateCheck (returns an UpdateCheckRun at once), against a local TestHttpServer that serves
 * a control file and a program file. Each test gets a fresh temporary program folder and server
 * from init, and serveUpdate seeds that folder with the old program. Modal runs are played by a 20
 * ms timer that finds the shown wizard and presses its buttons, while directly built wizards are
 * pressed from the test body. Results are judged by outcome, program file contents, WUPDATE.LOG,
 * leftover wupdate-* folders, and the busy window and cursor state.
 */
#include <QtTest>

#include "common/files.h"
#include "common/accessibilitycheck.h"
#include "common/testhttpserver.h"
#include "app/windows/updatewizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>

// Lets UpdateOutcome be a test-data column and be read back from the QVariant recorded by
// QSignalSpy.
Q_DECLARE_METATYPE(UpdateOutcome)

namespace {

// The program file's contents tell whether an update replaced it: old bytes mean it was kept.
const QByteArray kOldProgram = "old program";
const QByteArray kNewProgram = "new program 1.0.0.2";

// Builds one control-file line "name=size,sha256hex"; for kNewProgram, 19 bytes long, it gives
// "aleatorium=19," followed by the 64-character digest and a newline.
QByteArray fileEntry(const QString &name, const QByteArray &content)
{
    return name.toUtf8() + '=' + QByteArray::number(content.size()) + ','
           + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + '\n';
}

// QWizard shows the Commit button in place of Next on a commit page, so whichever is visible
// counts as forward.
QAbstractButton *forwardButton(QWizard *wizard)
{
    QAbstractButton *commit = wizard->button(QWizard::CommitButton);
    return commit->isVisible() ? commit : wizard->button(QWizard::NextButton);
}

// runUpdateCheck creates its wizard itself, so the test finds it among top-level widgets, counting
// only a visible one.
UpdateWizard *shownWizard()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *wizard = qobject_cast<UpdateWizard *>(widget); wizard && wizard->isVisible())
            return wizard;
    }
    return nullptr;
}

} // namespace

class TestUpdateWizard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void completeUpdate_data();
    void completeUpdate();
    void licenseMustBeAccepted();
    void noNewsIsReportedOnlyOnRequest_data();
    void noNewsIsReportedOnlyOnRequest();
    void failedDownloadKeepsProgram();
    void cancelDuringDownloadKeepsProgram();
    void askedCheckShowsTheWaitAndCanBeCancelled_data();
    void askedCheckShowsTheWaitAndCanBeCancelled();
    void startUpCheckShowsNothingAndLeavesInputAlone();

private:
    // A program folder holding the old program and a server offering 1.0.0.2.
    void serveUpdate(const QByteArray &served, TestHttpServer::Mode mode = TestHttpServer::Mode::Normal)
    {
        QVERIFY(m_server->listen());
        QFile old(m_program->filePath(QStringLiteral("aleatorium")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOldProgram);
        old.close();
        // One what's-new text per language key, but the license only under EN.
        const QByteArray whatsNew = "[WhatsNew]\nPT=Passos mais rápidos\nGE=Schnellere Schritte\nEN=Faster steps\n"
                                    "SP=Pasos más rápidos\nFR=Étapes plus rapides\nIT=Passi più veloci\n"
                                    "[License]\nEN=Free to use.\n";
        m_server->setRoute(
            QStringLiteral("/up/aleatorium.inf"),
            {controlFile(QStringLiteral("1.0.0.2"), fileEntry(QStringLiteral("aleatorium"), kNewProgram), whatsNew)});
        // The program route may be Silent, so the download waits for ever.
        m_server->setRoute(QStringLiteral("/up/aleatorium"), {served, 200, mode, {}});
    }
    // Short limits, 1 s for the check and 5 s for transfers, so failing checks finish quickly.
    UpdateOptions options() const
    {
        UpdateOptions o;
        o.address = m_server->url(QStringLiteral("/up/aleatorium.inf"));
        o.programDir = m_program->path();
        o.currentVersion = QStringLiteral("1.0.0.1");
        o.checkTimeLimit = std::chrono::milliseconds(1000);
        o.transferTimeout = std::chrono::milliseconds(5000);
        return o;
    }
    // Shows a wizard in English and presses forward until the download page.
    void driveToDownload(UpdateWizard &wizard)
    {
        wizard.show();
        while (wizard.currentId() != UpdateWizard::DownloadPage) {
            if (wizard.currentId() == UpdateWizard::LicensePage)
                wizard.findChild<QRadioButton *>(QStringLiteral("acceptLicense"))->click();
            QTRY_VERIFY(forwardButton(&wizard)->isEnabled());
            forwardButton(&wizard)->click();
        }
    }
    // Joins the names of any wupdate-* folders; an empty result means no download folder is left
    // behind.
    QString downloadFolder() const
    {
        return QDir(m_program->path()).entryList({QStringLiteral("wupdate-*")}, QDir::Dirs).join(QLatin1Char(' '));
    }

    QString m_savedCurrent;
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<TestHttpServer> m_server;
};

// The server is created but not listening yet; serveUpdate or the test itself calls listen.
void TestUpdateWizard::init()
{
    m_savedCurrent = QDir::currentPath();
    m_program = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<TestHttpServer>();
}

// The current directory is restored before the program folder is deleted, because a completed
// update leaves it inside that folder.
void TestUpdateWizard::cleanup()
{
    QDir::setCurrent(m_savedCurrent);
    m_server.reset();
    m_program.reset();
}

void TestUpdateWizard::completeUpdate_data()
{
    // The language index maps to a key by row: 1 PT, 2 GE, 3 EN, 4 SP, 5 FR, 6 IT.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("whatsNew");
    QTest::addColumn<bool>("restartWorks");
    QTest::addColumn<UpdateOutcome>("expected");
    // clang-format off
    QTest::newRow("PT") << 1 << "Passos mais rápidos" << true << UpdateOutcome::Restarting;
    QTest::newRow("GE") << 2 << "Schnellere Schritte" << true << UpdateOutcome::Restarting;
    QTest::newRow("EN") << 3 << "Faster steps" << true << UpdateOutcome::Restarting;
    QTest::newRow("SP") << 4 << "Pasos más rápidos" << true << UpdateOutcome::Restarting;
    QTest::newRow("FR") << 5 << "Étapes plus rapides" << true << UpdateOutcome::Restarting;
    QTest::newRow("IT") << 6 << "Passi più veloci" << true << UpdateOutcome::Restarting;
    // Here the restart handler returns false, so the outcome is Installed rather than Restarting,
    // and the handler is still called once.
    QTest::newRow("restart fails") << 3 << "Faster steps" << false << UpdateOutcome::Installed;
    // clang-format on
}

void TestUpdateWizard::completeUpdate()
{
    QFETCH(int, language);
    QFETCH(QString, whatsNew);
    QFETCH(bool, restartWorks);
    QFETCH(UpdateOutcome, expected);
    serveUpdate(kNewProgram);
    // The expected button labels come from the same texts the wizard uses for this language.
    const UpdateWizardTexts texts = updateWizardTexts(language);

    // The wizard runs modally; a timer plays the user.
    QStringList seen;
    QString shownWhatsNew;
    QString title;
    QStringList unnamed; // what a screen reader could not tell apart, page by page
    // Starts true so the test fails unless the complete page was reached with Cancel hidden.
    bool cancelAtTheEnd = true;
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
        // Ticks before the wizard appears or after it closes find nothing and do nothing.
        UpdateWizard *wizard = shownWizard();
        if (!wizard)
            return;
        title = wizard->windowTitle();
        // Runs the accessibility check on whichever page is current at each tick.
        for (const QString &fault : accessibility::problems(wizard))
            unnamed << QStringLiteral("page %1: %2").arg(wizard->currentId()).arg(fault);
        QAbstractButton *forward = forwardButton(wizard);
        switch (wizard->currentId()) {
        case UpdateWizard::WhatsNewPage:
            shownWhatsNew = wizard->findChild<QTextBrowser *>(QStringLiteral("whatsNew"))->toPlainText();
            break;
        case UpdateWizard::LicensePage:
            // On the first visit it only accepts and returns, so a later tick presses forward once
            // it is enabled.
            if (auto *accept = wizard->findChild<QRadioButton *>(QStringLiteral("acceptLicense"));
                !accept->isChecked()) {
                accept->click();
                return;
            }
            break;
        case UpdateWizard::CompletePage:
            // Recorded before the restart press so the final check can see whether Cancel was
            // still offered.
            cancelAtTheEnd = wizard->button(QWizard::CancelButton)->isVisible();
            seen.append(wizard->button(QWizard::CustomButton1)->text());
            wizard->button(QWizard::CustomButton1)->click();
            return;
        default: break;
        }
        // Forward is disabled while the check or download runs, so presses wait for a later tick.
        if (forward->isEnabled()) {
            seen.append(forward->text());
            forward->click();
        }
    });
    user.start(20);

    int restarts = 0;
    int noNews = 0;
    // Blocks while the wizard runs modally; report is true, the no-news callback counts calls, and
    // the restart callback answers with restartWorks.
    const UpdateOutcome outcome = runUpdateCheck(
        nullptr, language, true, [&] { ++noNews; },
        [&] {
            ++restarts;
            return restartWorks;
        },
        options());

    QCOMPARE(outcome, expected);
    QCOMPARE(restarts, 1);
    // Once the update is in place only restarting or leaving is offered.
    QVERIFY(!cancelAtTheEnd);
    // The same fault repeats on every tick, so duplicates are dropped before reporting.
    unnamed.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QCOMPARE(noNews, 0);
    QCOMPARE(title, QStringLiteral("New version available"));
    QCOMPARE(shownWhatsNew, whatsNew);
    // Five presses in order: Start, Next twice, Get update on the commit page, then Restart on the
    // complete page.
    QCOMPARE(seen, (QStringList{texts[QStringLiteral("StartButton")], texts[QStringLiteral("NextButton")],
                                texts[QStringLiteral("NextButton")], texts[QStringLiteral("GetUpdateButton")],
                                texts[QStringLiteral("RestartButton")]}));
    QCOMPARE(readFile(m_program->filePath(QStringLiteral("aleatorium"))), kNewProgram);
    // Compared as canonical paths so symlinks in the temporary path cannot make equal folders
    // differ.
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(m_program->path()).canonicalFilePath());
    QVERIFY(readFile(m_program->filePath(QStringLiteral("WUPDATE.LOG"))).contains("Update to 1.0.0.2 complete"));
    // A completed update leaves no download folder behind.
    QVERIFY(downloadFolder().isEmpty());
}

void TestUpdateWizard::licenseMustBeAccepted()
{
    serveUpdate(kNewProgram);
    // Built directly with an empty restart handler; the loop below presses forward until the
    // license page.
    UpdateWizard wizard(QStringLiteral("EN"), updateWizardTexts(3), options(), {});
    wizard.show();
    while (wizard.currentId() != UpdateWizard::LicensePage) {
        QTRY_VERIFY(forwardButton(&wizard)->isEnabled());
        forwardButton(&wizard)->click();
    }
    auto *accept = wizard.findChild<QRadioButton *>(QStringLiteral("acceptLicense"));
    auto *notAccept = wizard.findChild<QRadioButton *>(QStringLiteral("notAcceptLicense"));
    QCOMPARE(wizard.findChild<QTextBrowser *>(QStringLiteral("license"))->toPlainText(),
             QStringLiteral("Free to use."));
    // Not accepting is the default, and forward stays disabled until accept is chosen.
    QVERIFY(notAccept->isChecked());
    QVERIFY(!forwardButton(&wizard)->isEnabled());
    accept->click();
    QVERIFY(forwardButton(&wizard)->isEnabled());
    notAccept->click();
    QVERIFY(!forwardButton(&wizard)->isEnabled());
    wizard.reject();
    QCOMPARE(wizard.outcome(), UpdateOutcome::Closed);
    // Closing at the license page means the program file was never requested.
    QVERIFY(!m_server->paths.contains(QStringLiteral("/up/aleatorium")));
}

void TestUpdateWizard::noNewsIsReportedOnlyOnRequest_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<bool>("report");
    QTest::newRow("no server, on request") << false << true;
    QTest::newRow("no server, at start") << false << false;
    QTest::newRow("same version, on request") << true << true;
    QTest::newRow("same version, at start") << true << false;
}

void TestUpdateWizard::noNewsIsReportedOnlyOnRequest()
{
    QFETCH(bool, serverUp);
    QFETCH(bool, report);
    UpdateOptions o;
    o.programDir = m_program->path();
    // The same version the server offers, so a successful check still finds nothing new.
    o.currentVersion = QStringLiteral("1.0.0.2");
    o.checkTimeLimit = std::chrono::milliseconds(1000);
    if (serverUp) {
        serveUpdate(kNewProgram);
        o.address = m_server->url(QStringLiteral("/up/aleatorium.inf"));
    } else {
        // A port with a listener that never answers, so the check gets no reply and ends at its 1
        // s limit.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        o.address = QUrl(QStringLiteral("http://127.0.0.1:%1/a.inf").arg(probe.serverPort()));
    }
    int noNews = 0;
    int restarts = 0;
    const UpdateOutcome outcome = runUpdateCheck(
        nullptr, 1, report, [&] { ++noNews; }, [&] { return ++restarts > 0; }, o);
    QCOMPARE(outcome, UpdateOutcome::NoNews);
    // The no-news callback runs only for a reported check, never at start.
    QCOMPARE(noNews, report ? 1 : 0);
    QCOMPARE(restarts, 0);
    QVERIFY(!shownWizard());
    // A check that finds nothing leaves the current directory untouched.
    QCOMPARE(QDir::currentPath(), m_savedCurrent);
}

void TestUpdateWizard::failedDownloadKeepsProgram()
{
    // The same 19-byte length as kNewProgram but different bytes, so only the digest differs and
    // the file is rejected as corrupt.
    serveUpdate("new program 1.0.0.X");
    const UpdateWizardTexts texts = updateWizardTexts(1);
    UpdateWizard wizard(QStringLiteral("PT"), texts, options(), [] { return true; });
    driveToDownload(wizard);
    auto *status = wizard.findChild<QLabel *>(QStringLiteral("downloadStatus"));
    QTRY_VERIFY(!status->text().isEmpty());
    QVERIFY(status->text().startsWith(texts[QStringLiteral("FailedDownload")]));
    QVERIFY(status->text().contains(texts[QStringLiteral("CorruptFile")].arg(QStringLiteral("aleatorium"))));
    QVERIFY(!forwardButton(&wizard)->isEnabled());
    // After a failed download Cancel is relabelled Exit, and pressing it closes the wizard.
    QCOMPARE(wizard.button(QWizard::CancelButton)->text(), texts[QStringLiteral("ExitButton")]);
    wizard.button(QWizard::CancelButton)->click();
    QCOMPARE(wizard.outcome(), UpdateOutcome::Closed);
    QCOMPARE(readFile(m_program->filePath(QStringLiteral("aleatorium"))), kOldProgram);
    // The failed download's folder is removed and the old program stays in place.
    QVERIFY(downloadFolder().isEmpty());
}

void TestUpdateWizard::cancelDuringDownloadKeepsProgram()
{
    // The program request is accepted but never answered, so the download stays open until it is
    // cancelled.
    serveUpdate({}, TestHttpServer::Mode::Silent);
    UpdateWizard wizard(QStringLiteral("EN"), updateWizardTexts(3), options(), [] { return true; });
    driveToDownload(wizard);
    QTRY_VERIFY(m_server->paths.contains(QStringLiteral("/up/aleatorium")));
    // The download folder exists while the transfer is still running.
    QVERIFY(!downloadFolder().isEmpty());
    // Going back is either disabled or hidden during the download.
    QVERIFY(!wizard.button(QWizard::BackButton)->isEnabled() || !wizard.button(QWizard::BackButton)->isVisible());
    wizard.button(QWizard::CancelButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(wizard.outcome(), UpdateOutcome::Closed);
    QCOMPARE(readFile(m_program->filePath(QStringLiteral("aleatorium"))), kOldProgram);
    QVERIFY(downloadFolder().isEmpty());
    // The log records the cancellation, and the download folder has been cleaned up.
    QVERIFY(readFile(m_program->filePath(QStringLiteral("WUPDATE.LOG"))).contains("cancelled"));
}

void TestUpdateWizard::askedCheckShowsTheWaitAndCanBeCancelled_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
}

// Against a server that accepts and never answers: the wait is shown, input
// still arrives, and the user ends it at once.
void TestUpdateWizard::askedCheckShowsTheWaitAndCanBeCancelled()
{
    QFETCH(bool, byKeyboard);
    QVERIFY(m_server->listen());
    m_server->setRoute(QStringLiteral("/up/aleatorium.inf"), {{}, 200, TestHttpServer::Mode::Silent, {}});
    UpdateOptions o = options();
    // Five minutes, so the time limit cannot end the wait before the user does.
    o.checkTimeLimit = std::chrono::minutes(5);
    int noNews = 0;
    // Returns the run at once; with report true it shows a busy window and sets a busy cursor.
    UpdateCheckRun *run = startUpdateCheck(
        nullptr, 3, true, [&] { ++noNews; }, {}, o);
    QSignalSpy done(run, &UpdateCheckRun::done);
    QPointer<QProgressDialog> busy = run->busyWindow();
    QVERIFY(busy);
    QVERIFY(QTest::qWaitForWindowExposed(busy));
    QCOMPARE(busy->labelText(), updateWizardTexts(3)[QStringLiteral("Checking")]);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QTRY_VERIFY(m_server->paths.contains(QStringLiteral("/up/aleatorium.inf")));
    // The request has arrived but no answer has, so done has not fired yet.
    QVERIFY(done.isEmpty());

    if (byKeyboard) {
        QTest::keyClick(busy, Qt::Key_Escape);
    } else {
        auto *cancel = busy->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), updateWizardTexts(3)[QStringLiteral("CancelButton")]);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    // done fires during the key press or click itself, with the Cancelled outcome.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().value<UpdateOutcome>(), UpdateOutcome::Cancelled);
    QVERIFY(!QGuiApplication::overrideCursor());
    // The cursor is restored at once, but the busy window is deleted only later.
    QTRY_VERIFY(busy.isNull());
    QCOMPARE(noNews, 0);
    QVERIFY(!shownWizard());
}

void TestUpdateWizard::startUpCheckShowsNothingAndLeavesInputAlone()
{
    QVERIFY(m_server->listen());
    m_server->setRoute(QStringLiteral("/up/aleatorium.inf"), {{}, 200, TestHttpServer::Mode::Silent, {}});
    UpdateOptions o = options();
    // A short limit so the silent server makes the check end with NoNews within half a second.
    o.checkTimeLimit = std::chrono::milliseconds(500);
    int noNews = 0;
    UpdateCheckRun *run = startUpdateCheck(
        nullptr, 1, false, [&] { ++noNews; }, {}, o);
    QSignalSpy done(run, &UpdateCheckRun::done);
    // An unreported check shows no busy window, sets no cursor and opens no modal widget.
    QVERIFY(!run->busyWindow());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done.first().first().value<UpdateOutcome>(), UpdateOutcome::NoNews);
    // Ending with NoNews at start does not call the no-news callback.
    QCOMPARE(noNews, 0);
}

QTEST_MAIN(TestUpdateWizard)
#include "tst_updatewizard.moc"
