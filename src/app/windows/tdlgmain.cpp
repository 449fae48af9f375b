#include "app/windows/tdlgmain.h"

#include "core/base/buildinfo.h"
#include "app/widgets/actionupdater.h"
#include "app/widgets/designedcolours.h"
#include "core/i18n/languagedispatcher.h"
#include "core/platform/platform.h"
#include "core/i18n/stringlistholder.h"
#include "core/i18n/resources.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/pageregistry.h"
#include "app/widgets/pictures.h"
#include "app/widgets/programcursor.h"
#include "app/windows/sidebar.h"
#include "app/windows/tdlgabout.h"
#include "app/windows/tdlgabstract.h"
#include "app/widgets/translator.h"
#include "app/windows/updatewizard.h"
#include "app/widgets/windowposition.h"
#include "core/store/tdlgdm.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The page commands: the page class each shows and the message-list entry
// that titles it. Icons are pictures named "ICON_" + the action's name.
struct PageCommand
{
    const char *action;
    const char *pageClass;
    int titleEntry;
};

constexpr PageCommand kPageCommands[] = {
    {"ActionAbstract", "TdlgAbstract", TdlgMain::StrTitleAbstract},
    {"ActionBola", "TdlgTotobola", TdlgMain::StrTitleTotobola},
    {"ActionLoto", "TdlgTotoloto", TdlgMain::StrTitleTotoloto},
    {"ActionM1lhao", "TdlgM1lhao", TdlgMain::StrTitleM1lhao},
    {"ActionMillions", "TdlgEuromillions", TdlgMain::StrTitleEuromillions},
    {"ActionDreams", "TdlgEurodreams", TdlgMain::StrTitleEurodreams},
    {"ActionOther", "TdlgOutroJogo", TdlgMain::StrTitleOutroJogo},
};

struct LanguageCommand
{
    const char *action;
    int code;
};

constexpr LanguageCommand kLanguageCommands[] = {
    {"ActPortuguese", 1}, {"ActGerman", 2}, {"ActEnglish", 3}, {"ActSpanish", 4}, {"ActFrench", 5}, {"ActItalian", 6},
};

// Each question is always in the language it offers.
constexpr const char *kLanguageQuestions[] = {
    "Quer mudar o idioma para Português?\r\rO programa será reiniciado.",
    "Möchten Sie die Sprache auf Deutsch ändern?\r\rDas Programm wird neu gestartet.",
    "Do you want to change the language to English?\r\rThe program will restart.",
    "¿Quieres cambiar el idioma al español?\r\rEl programa se reiniciará.",
    "Voulez-vous changer la langue en français?\r\rLe programme redémarrera.",
    "Vuoi cambiare la lingua in italiano?\r\rIl programma verrà riavviato.",
};

struct GroupSpec
{
    const char *name;
    const char *header; // header text colour
    std::initializer_list<const char *> items;
    bool collapsed;
};

const GroupSpec kGroups[] = {
    {"XPBInfo", "#ffffff", {"ActionAbstract", "ActionAbout", "ActUpdates"}, false},
    // The game colours, as dark as they must be to read on the header's light gradient (4.5:1).
    {"XPBTotobola", "#1a661a", {"ActionBola"}, false},
    {"XPBTotoloto", "#a12f24", {"ActionLoto"}, false},
    {"XPBEuromilhoes", "#1f4e9e", {"ActionMillions"}, false},
    {"XPBMilhao", "#70540c", {"ActionM1lhao"}, false},
    {"XPBEurodreams", "#7b2d8e", {"ActionDreams"}, false},
    {"XPBOutroJogo", "#1d5f6b", {"ActionOther"}, false},
    {"XPBLanguage",
     "#ffffff",
     {"ActGerman", "ActEnglish", "ActSpanish", "ActFrench", "ActItalian", "ActPortuguese"},
     true},
    {"XPBClose", "#ffffff", {"ActionClose"}, false},
};

constexpr int kSideBarWidth = 166; // the designed width; captions that need more widen it

constexpr const char *kGameGroups[] = {"XPBTotobola", "XPBTotoloto",   "XPBEuromilhoes",
                                       "XPBMilhao",   "XPBEurodreams", "XPBOutroJogo"};

TdlgMain::UpdateHandler &updateHandler()
{
    static TdlgMain::UpdateHandler handler;
    return handler;
}

std::optional<UpdateOptions> &updateOptions()
{
    static std::optional<UpdateOptions> options;
    return options;
}

TdlgMain::RestartHandler &restartHandler()
{
    static TdlgMain::RestartHandler handler = [] { return RestartProgram(); };
    return handler;
}

} // namespace

TdlgMain::TdlgMain(QWidget *parent, Build build)
    : QMainWindow(parent)
    , m_actions(this, [](const QString &name) { return programIcon(QStringLiteral("ICON_") + name); })
{
    setObjectName(QStringLiteral("TdlgMain"));
    setWindowTitle(QStringLiteral("Aleatorium"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    m_strList = new StringListHolder(this);
    m_strList->setObjectName(QStringLiteral("StrList"));
    m_mgDlg = new MessageDialog(this);
    m_mgDlg->setObjectName(QStringLiteral("mgDlg"));
    resize(964, 701);
    if (build == Build::Now)
        buildContent();
    // The language and the place of the window; made after the controls, the translator applies the
    // language when it is made.
    LoadSettings(*LanguageDispatcher::instance(), windowPosition(this));
    if (m_built)
        ActionUpdater::instance().refreshNow();
}

void TdlgMain::buildContent()
{
    if (m_built)
        return;
    m_built = true;
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("mainArea"));
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 5, 6, 0);
    row->setSpacing(6);

    createActions();
    createSideBar();
    auto *scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("sideBarScroll"));
    scroll->setWidget(m_sideBar);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedWidth(kSideBarWidth);
    // Only its items take the focus; the area scrolls to the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    row->addWidget(scroll);

    m_display = new QWidget(central);
    m_display->setObjectName(QStringLiteral("formDisplay"));
    m_display->setAutoFillBackground(true);
    // The pages are drawn for the light grey area: their texts keep the designed colours with it.
    useDesignedPalette(m_display);
    m_display->setMinimumSize(600, 480);
    auto *displayLayout = new QVBoxLayout(m_display);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_display, 1);
    setCentralWidget(central);

    applyLook();

    m_siLang = new Translator(this, QStringLiteral("TdlgMain"));
    connect(m_siLang, &Translator::translated, this, &TdlgMain::updateCaption);
    const auto tellGroupStates = [this] {
        m_sideBar->setStateWords(m_siLang->string(QStringLiteral("GroupExpanded")),
                                 m_siLang->string(QStringLiteral("GroupCollapsed")));
    };
    connect(m_siLang, &Translator::translated, this, tellGroupStates);
    tellGroupStates();
    connect(m_siLang, &Translator::translated, this, &TdlgMain::fitSideBar);
    fitSideBar();
    connectCollapseRules();
    PageRegistry::instance().add(QStringLiteral("TdlgAbstract"),
                                 [](QWidget *parent) { return new TdlgAbstract(parent); });

    // Step and tool buttons of every later window use this cursor.
    try {
        setProgramCursor(resourceCursor(QStringLiteral("NEWCURSOR")));
    } catch (const resources::MissingResource &) {
        // The pointing hand stands in.
    }
}

TdlgMain::~TdlgMain() = default;

QAction *TdlgMain::action(const QString &name) const
{
    return m_actions.find(name);
}

QString TdlgMain::strEntry(int index) const
{
    return m_strList->item(index);
}

void TdlgMain::createActions()
{
    auto add = [this](const QString &name, std::function<void()> run, ActionUpdater::Rule rule) {
        return m_actions.add(name, std::move(run), std::move(rule));
    };

    for (const PageCommand &command : kPageCommands) {
        const QString pageClass = QString::fromLatin1(command.pageClass);
        const int title = command.titleEntry;
        add(
            QString::fromLatin1(command.action), [this, pageClass, title] { ShowPage(pageClass, title); },
            [this, pageClass] { return m_tmp != pageClass && PageRegistry::instance().contains(pageClass); });
    }
    add(
        QStringLiteral("ActionAbout"), [this] { showAbout(); }, [this] { return m_about.isNull(); });
    add(
        QStringLiteral("ActUpdates"), [this] { checkForUpdates(true); }, [] { return true; });
    QAction *exit = add(
        QStringLiteral("ActionClose"), [this] { close(); }, [] { return true; });
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    exit->setShortcutContext(Qt::ApplicationShortcut);

    for (const LanguageCommand &command : kLanguageCommands) {
        const int code = command.code;
        add(
            QString::fromLatin1(command.action), [this, code] { switchLanguage(code); },
            [code] { return languageNumber(LanguageDispatcher::instance()->languageCode()) != code; });
    }
    m_showAbstract = m_actions.at(QStringLiteral("ActionAbstract"));
}

void TdlgMain::createSideBar()
{
    m_sideBar = new SideBar;
    for (const GroupSpec &setup : kGroups) {
        SideBarGroup *group = m_sideBar->addGroup(QString::fromLatin1(setup.name), QString());
        group->setHeaderTextColor(QColor(QString::fromLatin1(setup.header)));
        group->setProperty("game", std::find_if(std::begin(kGameGroups), std::end(kGameGroups), [&](const char *g) {
                                       return qstrcmp(g, setup.name) == 0;
                                   }) != std::end(kGameGroups));
        for (const char *item : setup.items)
            group->addItem(m_actions.at(QString::fromLatin1(item)));
        if (setup.collapsed) {
            const int duration = SideBarGroup::animationDuration();
            SideBarGroup::setAnimationDuration(0);
            group->setCollapsed(true);
            SideBarGroup::setAnimationDuration(duration);
        }
    }
}

void TdlgMain::connectCollapseRules()
{
    SideBarGroup *language = m_sideBar->group(QStringLiteral("XPBLanguage"));
    QList<SideBarGroup *> games;
    for (const char *name : kGameGroups)
        games.append(m_sideBar->group(QString::fromLatin1(name)));
    // The language group and the game groups are never open together:
    // opening the language group closes every game group, opening a game
    // group closes the language group. Only openings start a reaction, so
    // the closings they cause end the chain.
    connect(language, &SideBarGroup::collapsedChanged, this, [games](bool collapsed) {
        if (collapsed)
            return;
        for (SideBarGroup *g : games)
            g->setCollapsed(true);
    });
    for (SideBarGroup *g : games) {
        connect(g, &SideBarGroup::collapsedChanged, language, [language](bool collapsed) {
            if (!collapsed)
                language->setCollapsed(true);
        });
    }
}

bool TdlgMain::ShowPage(const QString &pageClass, int titleEntry)
{
    // A modal window (the report preview, a question) may belong to the page
    // and run its loop inside the page's own code: the page must outlive it.
    // Accessibility actions reach the side bar even behind a modal window.
    if (QApplication::activeModalWidget())
        return false;
    QWidget *page = nullptr;
    try {
        page = PageRegistry::instance().create(pageClass, m_display);
    } catch (const std::exception &e) {
        m_mgDlg->warning(strEntry(StrInformation), QString::fromUtf8(e.what()));
        return false;
    }
    m_tmp = pageClass;
    m_titleEntry = titleEntry;
    page->setWindowFlags(Qt::Widget);
    page->setFocusPolicy(Qt::NoFocus);
    // Earlier pages are destroyed, not kept hidden: what survives a page is
    // the results store, and hidden pages would only pile up.
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    m_page = page;
    m_display->layout()->addWidget(page);
    page->show();
    page->setFocus();
    updateCaption();
    ActionUpdater::instance().requestRefresh();
    return true;
}

QString TdlgMain::captionFor(int titleEntry) const
{
    return strEntry(StrProgramName) + QStringLiteral(" ( ") + strEntry(StrVersion) + QLatin1Char(' ') + programVersion()
           + QStringLiteral(" ) ") + QStringLiteral(" - ") + strEntry(titleEntry);
}

void TdlgMain::updateCaption()
{
    if (m_titleEntry >= 0)
        setWindowTitle(captionFor(m_titleEntry));
}

void TdlgMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The frame's decoration is known now: the whole window within the screen's working area.
        fitIntoScreen(this);
        if (m_built) {
            m_showAbstract->trigger();
        } else {
            // Mapped already: the controls and the description page follow in the next turn of the loop.
            QTimer::singleShot(0, this, [this] {
                buildContent();
                ActionUpdater::instance().refreshNow();
                if (m_tmp.isEmpty())
                    m_showAbstract->trigger();
                emit contentReady();
            });
        }
        // Never delays the first window; its wizard runs inside the event loop,
        // where a restart's quit is heard.
        QTimer::singleShot(0, this, [this] { checkForUpdates(false); });
    }
}

void TdlgMain::setUpdateHandler(UpdateHandler handler)
{
    updateHandler() = std::move(handler);
}
void TdlgMain::setRestartHandler(RestartHandler handler)
{
    restartHandler() = handler ? std::move(handler) : RestartHandler([] { return RestartProgram(); });
}
void TdlgMain::setUpdateOptions(std::optional<UpdateOptions> options)
{
    updateOptions() = std::move(options);
}

void TdlgMain::checkForUpdates(bool report)
{
    if (updateHandler()) {
        updateHandler()(this, report);
        return;
    }
    if (m_updateRun) {
        // The silent start-up check gives way to the one asked for.
        if (!report || m_updateRun->isReported())
            return;
        m_updateRun->cancel();
    }
    const auto noNews = [this] {
        m_mgDlg->information(strEntry(StrInformation),
                             strEntry(StrNoNewVersion) + QStringLiteral("\r\r") + strEntry(StrUpToDate));
    };
    const int language = languageNumber(LanguageDispatcher::instance()->languageCode());
    // A successful restart has already asked the application to quit; the
    // shutdown file work then runs as on any close.
    m_updateRun = startUpdateCheck(
        this, language, report, noNews, [] { return restartHandler()(); },
        updateOptions().value_or(UpdateOptions::defaults()));
}

void TdlgMain::showAbout()
{
    try {
        m_about = new TdlgAbout(this);
        m_about->exec();
        delete m_about.data();
    } catch (const std::exception &e) {
        m_mgDlg->warning(strEntry(StrInformation), QString::fromUtf8(e.what()));
    }
    ActionUpdater::instance().requestRefresh();
}

void TdlgMain::switchLanguage(int code)
{
    m_showAbstract->trigger();
    const auto target = languageFromNumber(code);
    if (!target)
        return;
    const QString question = QString::fromUtf8(kLanguageQuestions[code - 1]);
    if (m_mgDlg->confirmation(strEntry(StrInformation), question) != MessageDialog::Button::Yes)
        return;
    LanguageDispatcher::instance()->setLanguageCode(*target);
    WriteTierLabels();
    if (!restartHandler()())
        m_mgDlg->warning(strEntry(StrInformation), m_siLang->string(QStringLiteral("RestartFailed")));
}

bool TdlgMain::WriteTierLabels()
{
    TdlgDM *dm = TdlgDM::instance();
    if (!dm)
        return false;
    // Tier `id` (from 1) takes the id-th ordinal and the id-th hits entry of its table.
    auto labels = [this](TdlgDM::Table table, int id) {
        int hits = 0;
        switch (table) {
        case TdlgDM::Table::Bola: hits = StrBolaHits; break;
        case TdlgDM::Table::Euro: hits = StrEuroHits; break;
        case TdlgDM::Table::Loto: hits = StrLotoHits; break;
        case TdlgDM::Table::Dreams: hits = StrDreamsHits; break;
        }
        return std::make_pair(strEntry(StrFirstPrize + id - 1), strEntry(hits + id - 1));
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = dm->relabelAll(labels);
    QApplication::restoreOverrideCursor();
    if (!ok)
        m_mgDlg->information(strEntry(StrInformation), strEntry(StrTranslationError));
    return ok;
}

void TdlgMain::fitSideBar()
{
    // The bar is as wide as its widest caption needs, with room kept for the scroll bar a short window
    // brings, so no caption is ever cut ("Calculat...premiums").
    auto *scroll = findChild<QScrollArea *>(QStringLiteral("sideBarScroll"));
    if (!scroll)
        return;
    int widest = 0;
    for (SideBarGroup *group : m_sideBar->groups()) {
        widest = std::max(widest, group->headerWidthHint());
        for (SideBarItem *item : group->items())
            widest = std::max(widest, item->button()->sizeHint().width() + group->bodyMargins());
    }
    const QMargins bar = m_sideBar->contentsMargins() + m_sideBar->layout()->contentsMargins();
    const int scrollBar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    scroll->setFixedWidth(std::max(kSideBarWidth, widest + bar.left() + bar.right() + scrollBar));
}

void TdlgMain::applyLook()
{
    // The side bar's blue and the display area's light grey.
    setStyleSheet(QStringLiteral(
        "#mainArea, #sideBarScroll, #sideBar { background: rgb(126,168,228); }"
        "#formDisplay { background: rgb(240,240,240); }"
        "SideBarGroup { background: rgba(255,255,255,40); border-radius: 5px; }"
        "QToolButton[sideBarHeader=\"true\"] { font-weight: bold; padding: 4px 6px;"
        "  background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 rgb(33,73,156), stop:1 rgb(86,128,205));"
        "  border-top-left-radius: 5px; border-top-right-radius: 5px; text-align: left; }"
        // A frame of its own width around the focused header or item, so focus never moves the layout.
        "QToolButton[sideBarHeader=\"true\"] { border: 2px solid transparent; padding: 2px 4px; }"
        "QToolButton[sideBarHeader=\"true\"]:focus { border-color: rgb(255,196,0); }"
        "QWidget[sideBarBody=\"true\"] { background: rgb(214,226,247);"
        "  border-bottom-left-radius: 5px; border-bottom-right-radius: 5px; }"
        "QWidget[sideBarBody=\"true\"] QToolButton { text-align: left; padding: 2px; color: rgb(33,60,120); }"
        "QWidget[sideBarBody=\"true\"] QToolButton:hover { text-decoration: underline; color: rgb(20,90,200); }"
        "QWidget[sideBarBody=\"true\"] QToolButton:disabled { color: rgb(120,130,150); }"
        "QWidget[sideBarBody=\"true\"] QToolButton { border: 1px solid transparent; padding: 1px; }"
        "QWidget[sideBarBody=\"true\"] QToolButton:focus { border: 1px dotted rgb(33,60,120); }"
        "SideBarGroup[game=\"true\"] QToolButton[sideBarHeader=\"true\"] {"
        "  background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 rgb(255,255,255), stop:1 rgb(198,214,242)); }"
        "#formDisplay QTextBrowser { background: rgb(240,240,240); color: black; border: none; }"));
}
