// The modal wizard that fetches and installs a newer version, and the glue
// the main window calls at start and from "Updates".
#pragma once

#include "core/update/updatechecker.h"
#include "core/update/updateinstaller.h"
#include "core/update/updatetexts.h"

#include <QPointer>
#include <QProgressDialog>
#include <QWizard>

#include <functional>

class QLabel;

class QListWidget;
class QProgressBar;
class QRadioButton;
class QTextBrowser;

enum class UpdateOutcome {
    NoNews,     // nothing newer, or the check failed
    Cancelled,  // the user stopped the check
    Closed,     // the wizard was left before the update was complete
    Installed,  // the new files are in place; the old program still runs
    Restarting, // installed, and the restart function succeeded
};

class UpdateWizard : public QWizard
{
    Q_OBJECT
public:
    enum PageId { WelcomePage, VersionPage, WhatsNewPage, LicensePage, DownloadPage, CompletePage };
    using RestartFunction = std::function<bool()>;

    // languageCode is the server's code ("PT", "GE", "EN", "SP", "FR", "IT");
    // it picks the what's-new and licence texts of the control file. Makes
    // options.programDir the current directory.
    UpdateWizard(const QString &languageCode, const UpdateWizardTexts &texts, const UpdateOptions &options,
                 RestartFunction restart, QWidget *parent = nullptr);
    ~UpdateWizard() override;

    UpdateOutcome outcome() const { return m_outcome; }
    int nextId() const override;
    void reject() override;

private:
    QString text(const char *key) const;
    void buildPages();
    void startCheck();
    void showCheck(const UpdateCheck &check);
    void startDownload();
    void showInstallResult(const InstallResult &result);
    void onPageChanged(int id);
    void restartProgram();

    QString m_languageCode;
    UpdateWizardTexts m_texts;
    UpdateOptions m_options;
    RestartFunction m_restart;
    UpdateOutcome m_outcome = UpdateOutcome::Closed;

    UpdateChecker *m_checker = nullptr;
    UpdateCheck m_check;
    bool m_checkDone = false;
    UpdateInstaller *m_installer = nullptr;
    InstallResult m_installResult{InstallError::Cancelled, {}};
    bool m_installDone = false;

    QLabel *m_currentVersion = nullptr;
    QLabel *m_newVersion = nullptr;
    QLabel *m_checkStatus = nullptr;
    QProgressBar *m_checkBusy = nullptr;
    QLabel *m_componentsLabel = nullptr;
    QListWidget *m_components = nullptr;
    QTextBrowser *m_whatsNew = nullptr;
    QTextBrowser *m_license = nullptr;
    QRadioButton *m_accept = nullptr;
    QRadioButton *m_notAccept = nullptr;
    QLabel *m_fileName = nullptr;
    QProgressBar *m_currentProgress = nullptr;
    QProgressBar *m_totalProgress = nullptr;
    QLabel *m_downloadStatus = nullptr;
};

// One update check on its way; the interface stays live while it runs. With
// report, a busy window with a Cancel button shows the wait, and "no news" is
// told through noNews. A newer version opens the wizard (window-modal, not a
// nested loop). done() follows exactly once; the run then deletes itself, and
// it ends with its parent.
class UpdateCheckRun : public QObject
{
    Q_OBJECT
public:
    UpdateCheckRun(QWidget *parent, int languageCode, bool report, std::function<void()> noNews,
                   UpdateWizard::RestartFunction restart, const UpdateOptions &options);
    ~UpdateCheckRun() override;

    void start();
    void cancel();
    bool isReported() const { return m_report; }
    QProgressDialog *busyWindow() const { return m_busy; }
    UpdateWizard *wizard() const { return m_wizard; }

signals:
    void done(UpdateOutcome outcome);

private:
    void onChecked(const UpdateCheck &check);
    void closeBusyWindow();
    void end(UpdateOutcome outcome);

    QWidget *m_parent;
    int m_languageCode;
    bool m_report;
    std::function<void()> m_noNews;
    UpdateWizard::RestartFunction m_restart;
    UpdateOptions m_options;
    UpdateChecker *m_checker = nullptr;
    QPointer<QProgressDialog> m_busy;
    QPointer<UpdateWizard> m_wizard;
    bool m_busyCursor = false;
    bool m_ended = false;
};

// Starts an UpdateCheckRun in the language (1 PT ... 6 IT) and returns at once.
UpdateCheckRun *startUpdateCheck(QWidget *parent, int languageCode, bool report, const std::function<void()> &noNews,
                                 const UpdateWizard::RestartFunction &restart,
                                 const UpdateOptions &options = UpdateOptions::defaults());

// The same, waiting for the outcome in an event loop that still takes input.
UpdateOutcome runUpdateCheck(QWidget *parent, int languageCode, bool report, const std::function<void()> &noNews,
                             const UpdateWizard::RestartFunction &restart,
                             const UpdateOptions &options = UpdateOptions::defaults());
