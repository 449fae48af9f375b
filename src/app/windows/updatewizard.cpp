/*
 * Runs the program update from check to install in two layers. UpdateWizard is a modal QWizard
 * whose pages are StepPage objects: entering the version page starts an UpdateChecker whose
 * finished signal fills that page through showCheck, and entering the download page starts an
 * UpdateInstaller whose signals drive the progress bars and showInstallResult. Next on each page
 * follows a completeness function over the shared flags m_checkDone and m_installDone and the
 * stored results, and nextId skips the news and licence pages when their texts are empty.
 * UpdateCheckRun wraps one check: it runs a checker, optionally under a busy dialog, opens the
 * wizard only when a newer version exists, and reports one UpdateOutcome through done before
 * deleting itself. startUpdateCheck returns such a run at once, while runUpdateCheck waits for it
 * in a local event loop.
 */
#include "app/windows/updatewizard.h"

#include <QAbstractButton>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

// A page whose completeness the wizard decides.
class StepPage : public QWizardPage
{
public:
    // The optional function decides isComplete; without one the page counts as complete, so Next
    // is enabled from the start.
    explicit StepPage(std::function<bool()> complete = {}) : m_complete(std::move(complete)) {}

    // Called from initializePage, which QWizard calls when the page is entered going forward; the
    // version and download pages use it to start their work.
    std::function<void()> onInitialize;

    void initializePage() override
    {
        if (onInitialize)
            onInitialize();
    }
    bool isComplete() const override { return m_complete ? m_complete() : true; }
    // completeChanged makes QWizard call isComplete again; the completeness functions read state
    // that changes asynchronously, so each change must be followed by this call or Next keeps its
    // old state.
    void refresh() { emit completeChanged(); }

private:
    std::function<bool()> m_complete;
};

StepPage *stepPage(QWizard *wizard, int id)
{
    // Every page added in buildPages is a StepPage, which this static_cast relies on; an id with
    // no page gives a null pointer.
    return static_cast<StepPage *>(wizard->page(id));
}

QLabel *wrappedLabel(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Progress bars count in thousandths so files above 2 GiB still fit an int.
int permille(qint64 part, qint64 whole)
{
    // Example: 512 of 2048 bytes gives 512*1000/2048 = 250, the product formed in qint64 before
    // dividing. A zero or negative size counts as finished, 1000.
    return whole <= 0 ? 1000 : int(part * 1000 / whole);
}

} // namespace

UpdateWizard::UpdateWizard(const QString &languageCode, const UpdateWizardTexts &texts, const UpdateOptions &options,
                           RestartFunction restart, QWidget *parent)
    : QWizard(parent)
    , m_languageCode(languageCode)
    , m_texts(texts)
    , m_options(options)
    , m_restart(std::move(restart))
{
    // Relative paths during the update mean the program's own folder.
    QDir::setCurrent(m_options.programDir);

    setObjectName(QStringLiteral("UpdateWizard"));
    setWindowTitle(QStringLiteral("New version available"));
    setModal(true);
    setOption(QWizard::NoBackButtonOnStartPage);
    setOption(QWizard::NoBackButtonOnLastPage);
    // Once the update is in place there is nothing left to cancel: only restart or leave.
    setOption(QWizard::NoCancelButtonOnLastPage);
    setButtonText(QWizard::NextButton, text("NextButton"));
    setButtonText(QWizard::CommitButton, text("GetUpdateButton"));
    setButtonText(QWizard::FinishButton, text("ExitButton"));
    setButtonText(QWizard::CancelButton, text("CancelButton"));
    setButtonText(QWizard::CustomButton1, text("RestartButton"));
    buildPages();
    connect(this, &QWizard::currentIdChanged, this, &UpdateWizard::onPageChanged);
    connect(this, &QWizard::customButtonClicked, this, [this](int which) {
        if (which == QWizard::CustomButton1)
            restartProgram();
    });
    // Labels the buttons for the first page directly, as the page-change handler is otherwise only
    // reached through currentIdChanged.
    onPageChanged(WelcomePage);
}

UpdateWizard::~UpdateWizard() = default;

QString UpdateWizard::text(const char *key) const
{
    return m_texts.value(QLatin1String(key));
}

void UpdateWizard::buildPages()
{
    auto *welcome = new StepPage;
    welcome->setObjectName(QStringLiteral("welcomePage"));
    // The wizard is only offered once a newer version has been seen.
    welcome->setTitle(text("NewVersionAvail"));
    auto *welcomeLayout = new QVBoxLayout(welcome);
    welcomeLayout->addWidget(wrappedLabel(text("Welcome")));
    welcomeLayout->addStretch();
    setPage(WelcomePage, welcome);

    // Next stays disabled until the check has answered with a newer version; a failed or not-newer
    // check leaves only Cancel, relabelled Exit.
    auto *version = new StepPage([this] { return m_checkDone && m_check.isNewer(); });
    version->setObjectName(QStringLiteral("versionPage"));
    // The check starts again each time this page is initialized.
    version->onInitialize = [this] { startCheck(); };
    m_currentVersion = wrappedLabel();
    m_newVersion = wrappedLabel();
    m_checkStatus = wrappedLabel();
    m_checkStatus->setObjectName(QStringLiteral("checkStatus"));
    m_checkBusy = new QProgressBar;
    // A 0..0 range makes the bar an indeterminate busy indicator; showCheck hides it.
    m_checkBusy->setRange(0, 0);
    m_componentsLabel = wrappedLabel(text("ComponentsAvail"));
    m_components = new QListWidget;
    m_components->setObjectName(QStringLiteral("components"));
    m_componentsLabel->setBuddy(m_components);
    // A list is not named by its buddy label; a screen reader needs the name set.
    m_components->setAccessibleName(text("ComponentsAvail"));
    auto *versionLayout = new QVBoxLayout(version);
    versionLayout->addWidget(m_checkStatus);
    versionLayout->addWidget(m_checkBusy);
    versionLayout->addWidget(m_currentVersion);
    versionLayout->addWidget(m_newVersion);
    versionLayout->addWidget(m_componentsLabel);
    versionLayout->addWidget(m_components);
    setPage(VersionPage, version);

    auto *whatsNew = new StepPage;
    whatsNew->setObjectName(QStringLiteral("whatsNewPage"));
    whatsNew->setTitle(text("WhatsNew"));
    m_whatsNew = new QTextBrowser;
    m_whatsNew->setObjectName(QStringLiteral("whatsNew"));
    m_whatsNew->setToolTip(text("WhatsNewPopup"));
    m_whatsNew->setAccessibleName(text("WhatsNew"));
    auto *whatsNewLayout = new QVBoxLayout(whatsNew);
    whatsNewLayout->addWidget(m_whatsNew);
    setPage(WhatsNewPage, whatsNew);

    auto *license = new StepPage([this] { return m_accept->isChecked(); });
    license->setObjectName(QStringLiteral("licensePage"));
    license->setTitle(text("License"));
    // As a commit page it carries the Get update button and cannot be returned to once passed.
    license->setCommitPage(true);
    m_license = new QTextBrowser;
    m_license->setObjectName(QStringLiteral("license"));
    m_license->setToolTip(text("LicensePopup"));
    m_license->setAccessibleName(text("License"));
    m_accept = new QRadioButton(text("AcceptLicense"));
    m_accept->setObjectName(QStringLiteral("acceptLicense"));
    m_notAccept = new QRadioButton(text("NotAcceptLicense"));
    m_notAccept->setObjectName(QStringLiteral("notAcceptLicense"));
    // Starting on "not accept" keeps Next disabled until the user picks accept; watching m_accept
    // alone suffices because radio buttons in one parent are exclusive.
    m_notAccept->setChecked(true);
    connect(m_accept, &QRadioButton::toggled, license, &StepPage::refresh);
    auto *licenseLayout = new QVBoxLayout(license);
    licenseLayout->addWidget(m_license);
    licenseLayout->addWidget(m_accept);
    licenseLayout->addWidget(m_notAccept);
    setPage(LicensePage, license);

    // Complete only after the installer reported success; showInstallResult then moves on by
    // itself.
    auto *download = new StepPage([this] { return m_installDone && m_installResult.ok(); });
    download->setObjectName(QStringLiteral("downloadPage"));
    download->setTitle(text("DownloadingFiles"));
    download->onInitialize = [this] { startDownload(); };
    m_fileName = wrappedLabel();
    m_currentProgress = new QProgressBar;
    m_currentProgress->setObjectName(QStringLiteral("currentProgress"));
    m_totalProgress = new QProgressBar;
    m_totalProgress->setObjectName(QStringLiteral("totalProgress"));
    for (QProgressBar *bar : {m_currentProgress, m_totalProgress})
        bar->setRange(0, 1000);
    auto *currentLabel = wrappedLabel(text("CurrentProgress"));
    currentLabel->setBuddy(m_currentProgress);
    auto *totalLabel = wrappedLabel(text("TotalProgress"));
    totalLabel->setBuddy(m_totalProgress);
    m_downloadStatus = wrappedLabel();
    m_downloadStatus->setObjectName(QStringLiteral("downloadStatus"));
    auto *downloadLayout = new QVBoxLayout(download);
    downloadLayout->addWidget(m_fileName);
    downloadLayout->addWidget(currentLabel);
    downloadLayout->addWidget(m_currentProgress);
    downloadLayout->addWidget(totalLabel);
    downloadLayout->addWidget(m_totalProgress);
    downloadLayout->addWidget(m_downloadStatus);
    downloadLayout->addStretch();
    setPage(DownloadPage, download);

    auto *complete = new StepPage;
    complete->setObjectName(QStringLiteral("completePage"));
    // Marks the end of the run, so Finish (labelled Exit) shows here.
    complete->setFinalPage(true);
    auto *completeLayout = new QVBoxLayout(complete);
    completeLayout->addWidget(wrappedLabel(text("UpdateComplete")));
    completeLayout->addWidget(wrappedLabel(text("RestartInfo")));
    completeLayout->addStretch();
    setPage(CompletePage, complete);
}

int UpdateWizard::nextId() const
{
    // Pages with nothing to show are passed over.
    switch (currentId()) {
    case WelcomePage: return VersionPage;
    case VersionPage:
        // Example: an update with a licence but no news text goes Version, Licence, Download; with
        // neither, Version goes straight to Download.
        if (!m_check.info.whatsNew.isEmpty())
            return WhatsNewPage;
        [[fallthrough]];
    case WhatsNewPage:
        if (!m_check.info.license.isEmpty())
            return LicensePage;
        [[fallthrough]];
    case LicensePage: return DownloadPage;
    case DownloadPage: return CompletePage;
    default: return -1;
    }
}

void UpdateWizard::onPageChanged(int id)
{
    setButtonText(QWizard::NextButton, text(id == WelcomePage ? "StartButton" : "NextButton"));
    setOption(QWizard::HaveCustomButton1, id == CompletePage);
    // The page that leads to the download is the point of no return, so it
    // carries the "Get update" button and the download page has no way back.
    for (int pageId : {VersionPage, WhatsNewPage}) {
        // nextId reads currentId, which is already id here, so this asks whether this page leads
        // straight to the download; the licence page is always a commit page.
        if (pageId == id)
            page(pageId)->setCommitPage(nextId() == DownloadPage);
    }
}

void UpdateWizard::startCheck()
{
    // Clearing m_check and m_checkDone first makes the version page incomplete and lets nextId see
    // empty texts until the new answer arrives.
    m_checkDone = false;
    m_check = {};
    m_checkStatus->clear();
    m_checkBusy->show();
    m_currentVersion->setText(text("CurrentVersion") + QLatin1String(": ") + m_options.currentVersion);
    m_newVersion->clear();
    m_components->clear();
    m_componentsLabel->hide();
    m_components->hide();
    // The checker is made once and reused, so showCheck is connected only once however often the
    // page is entered.
    if (!m_checker) {
        m_checker = new UpdateChecker(m_options, this);
        connect(m_checker, &UpdateChecker::finished, this, &UpdateWizard::showCheck);
    }
    m_checker->start();
}

void UpdateWizard::showCheck(const UpdateCheck &check)
{
    m_check = check;
    m_checkDone = true;
    m_checkBusy->hide();

    // Starts at CannotConnect so any status not listed below still shows a message.
    const char *status = "CannotConnect";
    switch (check.status) {
    case UpdateStatus::Newer: status = "NewVersionFound"; break;
    case UpdateStatus::NotNewer: status = "NoNewVersionAvail"; break;
    case UpdateStatus::NoFiles: status = "NoFilesFound"; break;
    case UpdateStatus::NoUpdateOnServer:
    case UpdateStatus::Malformed: status = "NoUpdateOnServer"; break;
    case UpdateStatus::CannotConnect:
    case UpdateStatus::TimedOut:
    case UpdateStatus::Refused: status = "CannotConnect"; break;
    }
    m_checkStatus->setText(text(status));

    // The version line shows for any valid version, even one that is not newer, with the date in
    // parentheses when valid.
    if (isValidVersion(check.info.version)) {
        QString line = text("NewVersion") + QLatin1String(": ") + check.info.version;
        if (check.info.date.isValid())
            line += QLatin1String(" (") + check.info.date.toString(QLatin1String(UpdateFormat::DateFormat))
                    + QLatin1Char(')');
        m_newVersion->setText(line);
    }
    if (check.isNewer()) {
        const QLocale locale;
        for (const UpdateFile &file : std::as_const(check.info.files))
            m_components->addItem(QStringLiteral("%1  (%2)").arg(file.name, locale.formattedDataSize(file.size)));
        m_componentsLabel->show();
        m_components->show();
        m_whatsNew->setPlainText(check.info.whatsNew.text(m_languageCode));
        m_license->setPlainText(check.info.license.text(m_languageCode));
        // The commit flag set on entering the page was worked out from the emptied m_check; with
        // the news and licence texts now known it is set again, so Get update appears here only
        // when both are empty.
        page(VersionPage)->setCommitPage(nextId() == DownloadPage);
    } else {
        // Nothing to install: Cancel becomes the way out, labelled Exit.
        setButtonText(QWizard::CancelButton, text("ExitButton"));
    }
    // Lets QWizard re-read the version page's completeness now that m_checkDone is set.
    stepPage(this, VersionPage)->refresh();
}

void UpdateWizard::startDownload()
{
    m_installDone = false;
    m_downloadStatus->clear();
    m_currentProgress->setValue(0);
    m_totalProgress->setValue(0);
    // A download page entered again starts over with a new installer; deleting the previous one
    // also drops its connections.
    delete m_installer;
    m_installer = new UpdateInstaller(m_options, m_check.info, this);
    connect(m_installer, &UpdateInstaller::fileStarted, this,
            [this](int, const QString &name) { m_fileName->setText(name); });
    connect(m_installer, &UpdateInstaller::fileProgress, this,
            [this](qint64 received, qint64 size) { m_currentProgress->setValue(permille(received, size)); });
    connect(m_installer, &UpdateInstaller::totalProgress, this,
            [this](qint64 received, qint64 total) { m_totalProgress->setValue(permille(received, total)); });
    connect(m_installer, &UpdateInstaller::finished, this, &UpdateWizard::showInstallResult);
    m_installer->start();
}

void UpdateWizard::showInstallResult(const InstallResult &result)
{
    m_installResult = result;
    m_installDone = true;
    if (result.ok()) {
        m_outcome = UpdateOutcome::Installed;
        stepPage(this, DownloadPage)->refresh();
        // Moves to the complete page without the user pressing Next.
        next();
        return;
    }
    // Cancelled follows the user leaving, so no failure is shown.
    if (result.error == InstallError::Cancelled)
        return;
    QString detail;
    switch (result.error) {
    case InstallError::UnsafeName: detail = text("UnsafeFile").arg(result.fileName); break;
    case InstallError::Corrupt: detail = text("CorruptFile").arg(result.fileName); break;
    case InstallError::CannotWrite: detail = text("CannotWrite").arg(result.fileName); break;
    case InstallError::CannotReplace: detail = text("CannotReplace").arg(result.fileName); break;
    case InstallError::Network: detail = text("CannotConnect"); break;
    case InstallError::None:
    case InstallError::Cancelled: break;
    }
    m_downloadStatus->setText(text("FailedDownload") + QLatin1String("\n\n") + detail);
    // The page stays incomplete after a failure, leaving Exit as the only way on.
    setButtonText(QWizard::CancelButton, text("ExitButton"));
    stepPage(this, DownloadPage)->refresh();
}

void UpdateWizard::restartProgram()
{
    // Without a restart function, or when it returns false, the outcome keeps its earlier value
    // (Installed after a successful install); the wizard closes in both cases.
    if (m_restart && m_restart())
        m_outcome = UpdateOutcome::Restarting;
    accept();
}

void UpdateWizard::reject()
{
    // Stops work in flight before closing; a Cancelled result reaching showInstallResult
    // afterwards is ignored.
    if (m_checker)
        m_checker->abort();
    if (m_installer)
        m_installer->cancel();
    QWizard::reject();
}

// Owned by parent, which is also the parent of the busy dialog and wizard; they are window-modal
// to it, or application-modal without one.
UpdateCheckRun::UpdateCheckRun(QWidget *parent, int languageCode, bool report, std::function<void()> noNews,
                               UpdateWizard::RestartFunction restart, const UpdateOptions &options)
    : QObject(parent)
    , m_parent(parent)
    , m_languageCode(languageCode)
    , m_report(report)
    , m_noNews(std::move(noNews))
    , m_restart(std::move(restart))
    , m_options(options)
{
    setObjectName(QStringLiteral("updateCheckRun"));
}

UpdateCheckRun::~UpdateCheckRun()
{
    // Runs when the parent goes before the run ends as well as after end; it restores the cursor
    // and removes a wizard still open, but emits no done.
    closeBusyWindow();
    delete m_wizard.data();
}

void UpdateCheckRun::start()
{
    m_checker = new UpdateChecker(m_options, this);
    connect(m_checker, &UpdateChecker::finished, this, &UpdateCheckRun::onChecked);
    if (m_report) {
        // Asked for: show that it works, and let it be stopped.
        const UpdateWizardTexts texts = updateWizardTexts(m_languageCode);
        // Minimum and maximum 0 make an indeterminate busy dialog; minimum duration 0 shows it at
        // once, and no auto close or reset keeps it up until closeBusyWindow.
        m_busy = new QProgressDialog(texts.value(QStringLiteral("Checking")),
                                     texts.value(QStringLiteral("CancelButton")), 0, 0, m_parent);
        m_busy->setObjectName(QStringLiteral("updateCheckBusy"));
        m_busy->setWindowTitle(QGuiApplication::applicationDisplayName());
        m_busy->setAccessibleName(texts.value(QStringLiteral("Checking")));
        m_busy->setWindowModality(m_parent ? Qt::WindowModal : Qt::ApplicationModal);
        m_busy->setMinimumDuration(0);
        m_busy->setAutoClose(false);
        m_busy->setAutoReset(false);
        connect(m_busy, &QProgressDialog::canceled, this, &UpdateCheckRun::cancel);
        connect(m_busy, &QDialog::rejected, this, &UpdateCheckRun::cancel); // Escape
        m_busy->show();
        // m_busyCursor records the override so closeBusyWindow restores it exactly once; overrides
        // stack, so an extra restore would pop another cursor.
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        m_busyCursor = true;
    }
    m_checker->start();
}

void UpdateCheckRun::cancel()
{
    // After end the run only waits for deleteLater; a cancel then does nothing.
    if (m_ended)
        return;
    if (m_checker)
        m_checker->abort();
    if (m_wizard)
        m_wizard->reject();
    // end acts once: if rejecting the wizard already ended the run through its finished handler,
    // that outcome stands and this call returns at once.
    end(UpdateOutcome::Cancelled);
}

void UpdateCheckRun::closeBusyWindow()
{
    if (m_busyCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    if (QProgressDialog *busy = m_busy) {
        // Cleared first so a nested call finds nothing left to close.
        m_busy = nullptr;
        // Closing it would report a cancel.
        busy->disconnect(this);
        busy->hide();
        // deleteLater rather than delete, because this can run inside the dialog's own canceled or
        // rejected signal through cancel and end.
        busy->deleteLater();
    }
}

void UpdateCheckRun::onChecked(const UpdateCheck &check)
{
    // A result arriving after a cancel is dropped.
    if (m_ended)
        return;
    closeBusyWindow();
    if (!check.isNewer()) {
        // The "no news" message is only for a check the user asked for; a silent check ends
        // quietly.
        if (m_report && m_noNews)
            m_noNews();
        end(UpdateOutcome::NoNews);
        return;
    }
    m_wizard = new UpdateWizard(updateLanguageCode(m_languageCode), updateWizardTexts(m_languageCode), m_options,
                                m_restart, m_parent);
    m_wizard->setWindowModality(m_parent ? Qt::WindowModal : Qt::ApplicationModal);
    // The outcome is read before deleteLater, so the run ends with whatever the wizard recorded.
    connect(m_wizard, &QDialog::finished, this, [this] {
        const UpdateOutcome outcome = m_wizard->outcome();
        m_wizard->deleteLater();
        end(outcome);
    });
    // open() returns at once; the run stays alive until the wizard's finished signal.
    m_wizard->open();
}

void UpdateCheckRun::end(UpdateOutcome outcome)
{
    if (m_ended)
        return;
    // Set before emitting so handlers of done that call cancel or end find the run already ended.
    m_ended = true;
    closeBusyWindow();
    emit done(outcome);
    // The run deletes itself after done; TdlgMain keeps it in a QPointer, which clears when that
    // happens.
    deleteLater();
}

UpdateCheckRun *startUpdateCheck(QWidget *parent, int languageCode, bool report, const std::function<void()> &noNews,
                                 const UpdateWizard::RestartFunction &restart, const UpdateOptions &options)
{
    auto *run = new UpdateCheckRun(parent, languageCode, report, noNews, restart, options);
    run->start();
    return run;
}

UpdateOutcome runUpdateCheck(QWidget *parent, int languageCode, bool report, const std::function<void()> &noNews,
                             const UpdateWizard::RestartFunction &restart, const UpdateOptions &options)
{
    // Stays Cancelled when the run is destroyed without emitting done, as when its parent goes
    // first.
    UpdateOutcome outcome = UpdateOutcome::Cancelled;
    QEventLoop loop;
    UpdateCheckRun *run = startUpdateCheck(parent, languageCode, report, noNews, restart, options);
    // The loop is the context object, so this lambda, which captures locals, cannot run after the
    // function returns.
    QObject::connect(run, &UpdateCheckRun::done, &loop, [&](UpdateOutcome result) {
        outcome = result;
        loop.quit();
    });
    // Ends with its parent too, without a word.
    QObject::connect(run, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The local loop blocks this call while events still flow, so the busy dialog and wizard
    // respond; either connection above quits it.
    loop.exec();
    return outcome;
}
