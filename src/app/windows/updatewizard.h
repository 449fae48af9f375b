// The modal wizard that fetches and installs a newer version, and the glue
// the main window calls at start and from "Updates".
#pragma once

#include "core/update/updatechecker.h"
#include "core/update/updateinstaller.h"
#include "core/update/updatetexts.h"

#include <QWizard>

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QTextBrowser;

enum class UpdateOutcome {
    NoNews,       // nothing newer, or the check failed
    Closed,       // the wizard was left before the update was complete
    Installed,    // the new files are in place; the old program still runs
    Restarting,   // installed, and the restart function succeeded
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

// Checks the update address (within the time limit, ignoring user input) and,
// if a newer version is there, runs the wizard modally in the language
// (1 PT ... 6 IT). With nothing newer and report set, calls noNews.
UpdateOutcome runUpdateCheck(QWidget *parent, int languageCode, bool report,
                             const std::function<void()> &noNews,
                             const UpdateWizard::RestartFunction &restart,
                             const UpdateOptions &options = UpdateOptions::defaults());
