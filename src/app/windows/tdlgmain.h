// The main window: the side bar of commands on the left and the display
// area that shows exactly one page (the description or a game page).
#pragma once

#include "app/widgets/actionset.h"
#include "app/windows/updatewizard.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>

class MessageDialog;
class QAction;
class SideBar;
class SideBarGroup;
class StringListHolder;
class TdlgAbout;
class Translator;

class TdlgMain : public QMainWindow
{
    Q_OBJECT
public:
    // When the controls are made. The program maps its window first and fills it at once after
    // (AfterShow): the side bar's texts and icons cost more than the rest of the start. Tests and
    // anything that reads the controls straight away take Now.
    enum class Build { Now, AfterShow };

    explicit TdlgMain(QWidget *parent = nullptr, Build build = Build::Now);
    ~TdlgMain() override;

    // Whether the controls exist yet (always with Build::Now).
    bool isBuilt() const { return m_built; }

    // Entries of the message list StrList; the translation table addresses them by position.
    enum Str : int {
        StrVersion = 0,
        StrInformation = 1,
        StrAttention = 2,
        StrFirstPrize = 3,  // "1º prémio"; the ordinals of the later tiers follow it
        StrEuroHits = 16,   // the hits of the Euromilhões tiers, from the first tier on
        StrLotoHits = 29,   // likewise of the Totoloto
        StrBolaHits = 35,   // of the Totobola
        StrDreamsHits = 39, // of the Eurodreams
        StrTranslationError = 45,
        StrUpdates = 46,
        StrProgramName = 47,
        StrNewVersion = 48,
        StrUpdateNow = 49,
        StrNoNewVersion = 50,
        StrUpToDate = 51,
        StrTitleAbstract = 52, // the page titles of the window caption
        StrTitleTotobola = 53,
        StrTitleTotoloto = 54,
        StrTitleM1lhao = 55,
        StrTitleEuromillions = 56,
        StrTitleEurodreams = 57,
        StrTitleOutroJogo = 58,
    };

    // The class of the page last selected; empty before the first one.
    QString tmp() const { return m_tmp; }
    QWidget *activePage() const { return m_page; }
    QWidget *formDisplay() const { return m_display; }
    SideBar *sideBar() const { return m_sideBar; }
    QAction *action(const QString &name) const;

    // Shows a fresh instance of the page class; the caption takes the title
    // entry of the message list. Returns false if the page could not be made
    // or a modal window is open, in which case the page and caption shown so
    // far stay.
    bool ShowPage(const QString &pageClass, int titleEntry);

    QString captionFor(int titleEntry) const;
    // Entry of the window's message list in the active language.
    QString strEntry(int index) const;
    MessageDialog *mgDlg() const { return m_mgDlg; }

    // Relabels the tier labels of every results table in the active
    // language; false (after telling the user) when a statement failed.
    bool WriteTierLabels();

    // Starts the update check and returns at once; `report` says whether the
    // wait and "no news" are shown. The check at start runs once the window
    // is shown and the event loop runs.
    void checkForUpdates(bool report);
    UpdateCheckRun *updateRun() const { return m_updateRun; }
    using UpdateHandler = std::function<void(TdlgMain *, bool report)>;
    static void setUpdateHandler(UpdateHandler handler);
    // Starts the next instance and asks this one to end; tests replace it, an empty handler puts it back.
    using RestartHandler = std::function<bool()>;
    static void setRestartHandler(RestartHandler handler);
    // Where the check looks; tests point it at a local server.
    static void setUpdateOptions(std::optional<UpdateOptions> options);

signals:
    // The controls of a window built after its show are made and its first page shows.
    void contentReady();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void createActions();
    void createSideBar();
    void connectCollapseRules();
    void switchLanguage(int code);
    void showAbout();
    void updateCaption();
    void applyLook();
    void fitSideBar();

    SideBar *m_sideBar = nullptr;
    QWidget *m_display = nullptr;
    QPointer<QWidget> m_page;
    QString m_tmp;
    int m_titleEntry = -1;
    bool m_shownOnce = false;
    bool m_built = false;
    ActionSet m_actions;
    QAction *m_showAbstract = nullptr; // the description page, shown first and before a language switch
    StringListHolder *m_strList = nullptr;
    MessageDialog *m_mgDlg = nullptr;
    Translator *m_siLang = nullptr;
    QPointer<TdlgAbout> m_about;
    QPointer<UpdateCheckRun> m_updateRun;
};
