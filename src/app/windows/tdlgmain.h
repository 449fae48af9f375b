// The main window: the side bar of commands on the left and the display
// area that shows exactly one page (the description or a game page).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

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
    explicit TdlgMain(QWidget *parent = nullptr);
    ~TdlgMain() override;

    // The class of the page last selected; empty before the first one.
    QString tmp() const { return m_tmp; }
    QWidget *activePage() const { return m_page; }
    QWidget *formDisplay() const { return m_display; }
    SideBar *sideBar() const { return m_sideBar; }
    QAction *action(const QString &name) const;

    // Shows a fresh instance of the page class; the caption takes the title
    // entry of the message list. Returns false if the page could not be made,
    // in which case the page and caption shown so far stay.
    bool ShowPage(const QString &pageClass, int titleEntry);

    QString captionFor(int titleEntry) const;
    // Entry of the window's message list in the active language.
    QString strEntry(int index) const;
    MessageDialog *mgDlg() const { return m_mgDlg; }

    // Relabels the tier labels of every results table in the active
    // language; false (after telling the user) when a statement failed.
    bool WriteTierLabels();

    // Runs the update check; `report` says whether "no news" is shown.
    void checkForUpdates(bool report);
    using UpdateHandler = std::function<void(TdlgMain *, bool report)>;
    static void setUpdateHandler(UpdateHandler handler);
    // Starts the next instance and asks this one to end; tests replace it.
    using RestartHandler = std::function<bool()>;
    static void setRestartHandler(RestartHandler handler);

protected:
    void showEvent(QShowEvent *event) override;

private:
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
    std::map<QString, QAction *> m_actions;
    StringListHolder *m_strList = nullptr;
    MessageDialog *m_mgDlg = nullptr;
    Translator *m_siLang = nullptr;
    QPointer<TdlgAbout> m_about;
};
