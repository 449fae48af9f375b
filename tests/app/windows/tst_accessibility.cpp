// Every window as a screen reader and a keyboard-only user meet it: each focusable control has a name
// of its own in every language, and the program's work can be done without the mouse.
#include <QtTest>

#include "common/accessibilitycheck.h"
#include "common/reportfixture.h"

#include "app/pages/gamepage.h"
#include "app/pages/gamepages.h"
#include "app/preview/tviewrel.h"
#include "app/widgets/actionupdater.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/pageregistry.h"
#include "app/windows/sidebar.h"
#include "app/windows/tdlgabout.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/translator.h"
#include "core/i18n/languagedispatcher.h"
#include "common/freshdatabase.h"
#include "core/store/tdlgdm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// The object names of the six page actions, in the order mainWindowAndEveryPageNameEachControl
// visits them.
constexpr const char *kPageActions[] = {"ActionAbstract", "ActionBola",     "ActionLoto",
                                        "ActionM1lhao",   "ActionMillions", "ActionDreams"};

// Rows carry language numbers 1 to 6, the form setLanguage passes to languageFromNumber; the names
// only label the rows.
void addLanguageRows()
{
    QTest::addColumn<int>("language");
    const char *const names[] = {"PT", "GE", "EN", "SP", "FR", "IT"};
    for (int code = 1; code <= 6; ++code)
        QTest::newRow(names[code - 1]) << code;
}

// Every fault on a line of its own: the failure message alone would cut a long list.
QString joined(const QStringList &faults)
{
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    // The returned count becomes the QVERIFY2 message, while the faults themselves go to the log.
    return QStringLiteral("%1 faults").arg(faults.size());
}

// A report of one page, enough for every control of the preview to show.
void fillOnePage(PreparedReport *report)
{
    // An A4 portrait page with no margins; both pages hold the same text item.
    report->begin(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString());
    ReportPageItem item;
    item.name = QStringLiteral("text");
    item.rect = QRectF(20, 20, 120, 6);
    item.text = QStringLiteral("Totoloto");
    item.fontFamily = QStringLiteral("Arial");
    report->appendPage({item});
    report->appendPage({item});
    report->finish();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created before m_main and reset after it in cleanupTestCase.
    std::unique_ptr<TdlgDM> m_dm;
    std::unique_ptr<TdlgMain> m_main;
    // Requests recorded by the message-box hook; init clears them before each test.
    QList<MessageDialog::Request> m_boxes;
    // What the hook answers when the request offers it; otherwise the request's first button is
    // used.
    MessageDialog::Button m_answer = MessageDialog::Button::Yes;
    // Counts the calls to the restart handler; everythingByKeyboard expects one more after
    // choosing a language.
    int m_restarts = 0;

    void setLanguage(int code)
    {
        // Dereferences the optional unchecked, so only the numbers 1 to 6 may be passed. The
        // refresh makes enabled states follow the new language at once.
        LanguageDispatcher::instance()->setLanguageCode(*languageFromNumber(code));
        ActionUpdater::instance().refreshNow();
    }

    // Runs a page command as its side-bar item would, with the enabled states up to date.
    void showPage(const QString &action)
    {
        // The refresh comes first because QAction::trigger does nothing on a disabled action.
        ActionUpdater::instance().refreshNow();
        m_main->action(action)->trigger();
        ActionUpdater::instance().refreshNow();
    }

    QToolButton *sideBarItem(const char *action) const
    {
        // Side-bar buttons are named "item_" followed by their action, for example
        // item_ActionLoto.
        return m_main->findChild<QToolButton *>(QStringLiteral("item_") + QLatin1String(action));
    }

    // The faults of the main window as shown, with every tab of the active page in front in turn.
    QStringList mainWindowFaults(const QString &where)
    {
        QStringList faults;
        // Uses the page's first QTabWidget; a page without one is checked once (count 1). The tab
        // is reset to 0 afterwards, so later steps start on the first tab.
        auto *tabs = m_main->activePage()->findChild<QTabWidget *>();
        const int count = tabs ? tabs->count() : 1;
        for (int t = 0; t < count; ++t) {
            if (tabs)
                tabs->setCurrentIndex(t);
            for (const QString &fault : accessibility::problems(m_main.get()))
                faults << QStringLiteral("%1 tab %2: %3").arg(where).arg(t).arg(fault);
        }
        if (tabs)
            tabs->setCurrentIndex(0);
        return faults;
    }

    // Moves the focus with Tab until `target` has it; false when it is never reached.
    static bool tabTo(QWidget *target, int limit = 400)
    {
        // Each call to tabFrom moves the focus one step. The limit ends the loop when the target
        // is not in the tab chain.
        for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i)
            accessibility::tabFrom(QApplication::focusWidget());
        return QApplication::focusWidget() == target;
    }

    static void pressEnter(QWidget *widget) { QTest::keyClick(widget, Qt::Key_Return); }

private slots:
    void initTestCase()
    {
        const QString db = makeWorkingFolder(m_dir);
        QVERIFY(!db.isEmpty());
        // Replaces real boxes for the whole class. If a request offers no buttons, value(0) gives
        // a default-constructed Button.
        MessageDialog::setHook([this](const MessageDialog::Request &r) {
            m_boxes << r;
            return r.buttons.contains(m_answer) ? m_answer : r.buttons.value(0);
        });
        // Update checks are ignored, and a restart is only counted; returning true is the
        // handler's answer.
        TdlgMain::setUpdateHandler([](TdlgMain *, bool) {});
        TdlgMain::setRestartHandler([this] {
            ++m_restarts;
            return true;
        });
        // Zero duration so that collapsing and expanding side-bar groups take effect without
        // waiting.
        SideBarGroup::setAnimationDuration(0);
        // The data module comes before the pages are registered and before the main window is
        // built.
        m_dm = std::make_unique<TdlgDM>(db);
        registerGamePages();
        m_main = std::make_unique<TdlgMain>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // The window must be active so that keyboard focus, and with it tabTo, works.
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        ActionUpdater::instance().refreshNow();
    }

    void cleanupTestCase()
    {
        // Torn down in the reverse of the creation order, with the hooks cleared once the window
        // is gone.
        m_main.reset();
        m_dm.reset();
        MessageDialog::setHook({});
        TdlgMain::setRestartHandler({});
    }

    void init()
    {
        m_boxes.clear();
        // Every test starts in Portuguese with no recorded boxes.
        setLanguage(1);
    }

    void mainWindowAndEveryPageNameEachControl_data() { addLanguageRows(); }
    void mainWindowAndEveryPageNameEachControl()
    {
        QFETCH(int, language);
        setLanguage(language);
        QStringList faults;
        for (const char *action : kPageActions) {
            showPage(QString::fromLatin1(action));
            QVERIFY(m_main->activePage());
            // Faults are labelled by m_main->tmp(), the class name of the active page.
            faults << mainWindowFaults(m_main->tmp());
        }
        // The language group opens only with the game groups closed.
        m_main->sideBar()->group(QStringLiteral("XPBLanguage"))->setCollapsed(false);
        faults << mainWindowFaults(QStringLiteral("language group open"));
        // Reopening the game groups and returning to the abstract page restores the side bar and
        // page for the tests that follow.
        m_main->sideBar()->group(QStringLiteral("XPBTotoloto"))->setCollapsed(false);
        for (const char *game : {"XPBTotobola", "XPBEuromilhoes", "XPBMilhao", "XPBEurodreams"})
            m_main->sideBar()->group(QString::fromLatin1(game))->setCollapsed(false);
        showPage(QStringLiteral("ActionAbstract"));
        // Faults from every page and state are gathered first, so one run lists them all.
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void editsAreNamedByTheirOwnLabels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("names"); // edtNumber, edtExpoente (power panels), Long1Edt, Long2Edt
        // clang-format off
        QTest::newRow("PT factorial") << 1 << "ActionLoto" << QStringList{"Número:", "Valor A:", "Valor B:"};
        // Power pages add the exponent edit and so name four edits; factorial pages have three.
        QTest::newRow("PT power") << 1 << "ActionBola" << QStringList{"Número:", "Expoente:", "Valor A:", "Valor B:"};
        QTest::newRow("EN factorial") << 3 << "ActionDreams" << QStringList{"Number:", "Value A:", "Value B:"};
        QTest::newRow("GE power") << 2 << "ActionM1lhao" << QStringList{"Nummer:", "Exponent:", "Wert A:", "Wert B:"};
        // clang-format on
    }
    void editsAreNamedByTheirOwnLabels()
    {
        QFETCH(int, language);
        QFETCH(QString, action);
        QFETCH(QStringList, names);
        setLanguage(language);
        showPage(action);
        QWidget *page = m_main->activePage();
        QStringList read;
        // Edits missing from a page are skipped, so the names read follow this array's order.
        for (const char *edit : {"edtNumber", "edtExpoente", "Long1Edt", "Long2Edt"}) {
            if (auto *widget = page->findChild<QLineEdit *>(QLatin1String(edit)))
                read << accessibility::nameOf(widget);
        }
        QCOMPARE(read, names);
        // The operator label is named apart from its group, and says the operator shown.
        auto *operation = page->findChild<QLabel *>(QStringLiteral("lblOperation"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(operation);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(iface->text(QAccessible::Name)
                != page->findChild<QGroupBox *>(QStringLiteral("gbCalculations"))->title());
        // With both values set and a refresh, MultAction is enabled when triggered, and the
        // operator label's description must then be "*".
        page->findChild<QLineEdit *>(QStringLiteral("Long1Edt"))->setText(QStringLiteral("6"));
        page->findChild<QLineEdit *>(QStringLiteral("Long2Edt"))->setText(QStringLiteral("7"));
        ActionUpdater::instance().refreshNow();
        page->findChild<QAction *>(QStringLiteral("MultAction"))->trigger();
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("*"));
    }

    void spinnerArrowsAndGroupStatesSpeakTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("arrows");
        QTest::addColumn<QString>("expanded");
        QTest::addColumn<QString>("collapsed");
        // clang-format off
        QTest::newRow("PT") << 1 << QStringList{"Aumentar o número", "Diminuir o número", "Aumentar o expoente", "Diminuir o expoente"}
                            << "expandido" << "recolhido";
        QTest::newRow("EN") << 3 << QStringList{"Increase the number", "Decrease the number", "Increase the exponent", "Decrease the exponent"}
                            << "expanded" << "collapsed";
        QTest::newRow("FR") << 5 << QStringList{"Augmenter le nombre", "Diminuer le nombre", "Augmenter l'exposant", "Diminuer l'exposant"}
                            << "développé" << "réduit";
        // clang-format on
    }
    void spinnerArrowsAndGroupStatesSpeakTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, arrows);
        QFETCH(QString, expanded);
        QFETCH(QString, collapsed);
        setLanguage(language);
        showPage(QStringLiteral("ActionBola"));
        QStringList read;
        // Relies on findChildren listing each spinner's arrows up before down, matching the
        // expected order.
        for (const char *spinner : {"UpDown1", "UpDown2"}) {
            for (QToolButton *arrow :
                 m_main->activePage()->findChild<QWidget *>(QLatin1String(spinner))->findChildren<QToolButton *>())
                read << accessibility::nameOf(arrow);
        }
        QCOMPARE(read, arrows);
        // Group headers are named after their group plus "_header"; their description says whether
        // the group is open.
        const auto state = [this](const char *group) {
            QWidget *header = m_main->findChild<QToolButton *>(QLatin1String(group) + QStringLiteral("_header"));
            return QAccessible::queryAccessibleInterface(header)->text(QAccessible::Description);
        };
        QCOMPARE(state("XPBInfo"), expanded);
        QCOMPARE(state("XPBLanguage"), collapsed);
        // Returns to the abstract page, as the tests that follow expect.
        showPage(QStringLiteral("ActionAbstract"));
    }

    void aboutWindowNamesEachControl_data() { addLanguageRows(); }
    void aboutWindowNamesEachControl()
    {
        QFETCH(int, language);
        setLanguage(language);
        // Parented to the main window and destroyed when the test ends.
        TdlgAbout about(m_main.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QStringList faults = accessibility::problems(&about);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void previewNamesEachControl_data() { addLanguageRows(); }
    void previewNamesEachControl()
    {
        QFETCH(int, language);
        setLanguage(language);
        PreparedReport report;
        fillOnePage(&report);
        TViewRel view(nullptr, &report);
        view.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        ActionUpdater::instance().refreshNow();
        QStringList faults = accessibility::problems(&view);
        // The other tab of the side panel too.
        auto *tabs = view.findChild<QTabWidget *>(QStringLiteral("Tabs"));
        // The side panel's second tab, so controls hidden behind the first tab are checked too.
        tabs->setCurrentIndex(1);
        faults << accessibility::problems(&view);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
        // Tool-bar buttons are called by their short hints, without the keys the hint shows.
        auto *print = view.findChild<QToolButton *>(QStringLiteral("tbPrint"));
        // The tool tip must be the accessible name followed by the shortcut in brackets, so the
        // name itself carries no keys.
        const QString keys = QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText);
        QVERIFY(!accessibility::nameOf(print).isEmpty());
        QCOMPARE(print->toolTip(), QStringLiteral("%1 (%2)").arg(accessibility::nameOf(print), keys));
    }

    void messageBoxesNameEachControl_data() { addLanguageRows(); }
    void messageBoxesNameEachControl()
    {
        QFETCH(int, language);
        setLanguage(language);
        // Clearing the hook makes real boxes appear. The zero-delay timer runs inside the modal
        // box's event loop, checks the box, then closes it with Escape.
        MessageDialog::setHook({});
        QStringList faults;
        QTimer::singleShot(0, this, [&faults] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            faults << accessibility::problems(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The main window's message box carries the table's button titles.
        m_main->mgDlg()->confirmation(m_main->strEntry(1), QStringLiteral("?"));
        // The dialog is held by box, shown without a modal loop, checked directly and freed when
        // box goes out of scope.
        const auto box = MessageDialog::detailedWarning(QStringLiteral("Aleatorium"), QStringLiteral("Attention"),
                                                        QStringLiteral("Text"), QStringLiteral("More Information"),
                                                        QStringLiteral("Details"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        faults << accessibility::problems(box.get());
        // The hook is restored before QVERIFY2, so a failure cannot leave later tests showing real
        // boxes.
        MessageDialog::setHook([this](const MessageDialog::Request &r) {
            m_boxes << r;
            return r.buttons.contains(m_answer) ? m_answer : r.buttons.value(0);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    // Start, every page, every step of a tier, the free calculator, delete and a language switch, with
    // the keyboard alone.
    void everythingByKeyboard()
    {
        // Earlier tests opened other windows, so the main window is activated again before any
        // keyboard input.
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        showPage(QStringLiteral("ActionAbstract"));
        // Every page from its side-bar item, reached by Tab and pressed with Enter.
        const std::pair<const char *, const char *> pages[] = {
            {"ActionBola", "TdlgTotobola"}, {"ActionLoto", "TdlgTotoloto"},     {"ActionMillions", "TdlgEuromillions"},
            {"ActionM1lhao", "TdlgM1lhao"}, {"ActionDreams", "TdlgEurodreams"}, {"ActionAbstract", "TdlgAbstract"},
        };
        // Each item is reached by Tab from wherever the focus is, pressed with Enter, and must
        // bring up the page class it names.
        for (const auto &[action, pageClass] : pages) {
            QToolButton *item = sideBarItem(action);
            QVERIFY2(tabTo(item), action);
            pressEnter(item);
            ActionUpdater::instance().refreshNow();
            QCOMPARE(m_main->tmp(), QString::fromLatin1(pageClass));
        }

        // Totoloto, first prize: its tab by the keyboard, then every step by Tab and Enter.
        pressEnter(sideBarItem("ActionLoto"));
        // The page is Totoloto again, because Enter is sent straight to its item.
        QWidget *page = m_main->activePage();
        auto *tabs = page->findChild<QTabWidget *>();
        QVERIFY(tabTo(tabs->tabBar()));
        // Steps left along the tab bar until index 1, bounded by the tab count.
        for (int i = 0; i < tabs->count() && tabs->currentIndex() > 1; ++i)
            QTest::keyClick(tabs->tabBar(), Qt::Key_Left);
        QCOMPARE(tabs->currentIndex(), 1);
        // Steps go sb1_1P, sb1_2P and so on until a button is missing; each press must fill the
        // edit edt1_<step>P.
        for (int step = 1;; ++step) {
            auto *button = page->findChild<QPushButton *>(QStringLiteral("sb1_%1P").arg(step));
            if (!button)
                break;
            ActionUpdater::instance().refreshNow();
            QVERIFY2(tabTo(button), qPrintable(button->objectName()));
            pressEnter(button);
            QVERIFY2(!page->findChild<QLineEdit *>(QStringLiteral("edt1_%1P").arg(step))->text().isEmpty(),
                     qPrintable(button->objectName()));
        }
        ActionUpdater::instance().refreshNow();
        auto *deleteButton = page->findChild<QPushButton *>(QStringLiteral("sbDelete"));
        // With the steps filled, DeleteAction must be enabled.
        QVERIFY(page->findChild<QAction *>(QStringLiteral("DeleteAction"))->isEnabled());

        // The free calculator: 5! by Enter in the number edit, then 6 * 7 by the button.
        auto *number = page->findChild<QLineEdit *>(QStringLiteral("edtNumber"));
        QVERIFY(tabTo(number));
        // Selecting first makes the typed 5 replace any earlier value; Enter then gives 5! = 120.
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("5"));
        pressEnter(number);
        auto *memo = page->findChild<QPlainTextEdit *>(QStringLiteral("mmResult"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("120"));
        auto *a = page->findChild<QLineEdit *>(QStringLiteral("Long1Edt"));
        QVERIFY(tabTo(a));
        QTest::keyClicks(a, QStringLiteral("6"));
        // tabFrom returns the widget that receives the focus: Long2Edt after Long1Edt, then sbMult
        // after a refresh; 6 * 7 gives 42.
        auto *b = accessibility::tabFrom(a);
        QCOMPARE(b, page->findChild<QLineEdit *>(QStringLiteral("Long2Edt")));
        QTest::keyClicks(b, QStringLiteral("7"));
        auto *mult = page->findChild<QPushButton *>(QStringLiteral("sbMult"));
        ActionUpdater::instance().refreshNow();
        QCOMPARE(accessibility::tabFrom(b), mult);
        pressEnter(mult);
        QCOMPARE(memo->toPlainText(), QStringLiteral("42"));

        // Delete from the description tab, confirmed.
        tabs->setCurrentIndex(0);
        m_answer = MessageDialog::Button::Yes;
        QVERIFY(tabTo(deleteButton));
        // Confirming must go through exactly one message box, after which DeleteAction is
        // disabled.
        const qsizetype boxes = m_boxes.size();
        pressEnter(deleteButton);
        QCOMPARE(m_boxes.size(), boxes + 1);
        ActionUpdater::instance().refreshNow();
        QVERIFY(!page->findChild<QAction *>(QStringLiteral("DeleteAction"))->isEnabled());

        // A language: its group opened with Enter on the header, then the item.
        auto *header = m_main->findChild<QToolButton *>(QStringLiteral("XPBLanguage_header"));
        QVERIFY(tabTo(header));
        pressEnter(header);
        QVERIFY(!m_main->sideBar()->group(QStringLiteral("XPBLanguage"))->isCollapsed());
        QToolButton *english = sideBarItem("ActEnglish");
        QVERIFY(tabTo(english));
        // Choosing English must call the restart handler once and leave the dispatcher in English.
        // The header click and the reopened game groups restore the side bar, and init restores
        // Portuguese.
        const int restarts = m_restarts;
        pressEnter(english);
        QCOMPARE(m_restarts, restarts + 1);
        QCOMPARE(LanguageDispatcher::instance()->languageCode(), LanguageCode::English);
        header->click();
        for (const char *game : {"XPBTotobola", "XPBTotoloto", "XPBEuromilhoes", "XPBMilhao", "XPBEurodreams"})
            m_main->sideBar()->group(QString::fromLatin1(game))->setCollapsed(false);
    }

    void theSideBarShowsWhereTheFocusIs()
    {
        auto *header = m_main->findChild<QToolButton *>(QStringLiteral("XPBInfo_header"));
        QToolButton *item = sideBarItem("ActionAbout");
        // The focus starts on a neighbouring item, so neither the header nor the item has it when
        // first grabbed. After focusing, each must look different, and the header's size must not
        // change.
        sideBarItem("ActUpdates")->setFocus(Qt::TabFocusReason);
        const QImage headerBefore = header->grab().toImage();
        const QImage itemBefore = item->grab().toImage();
        const QSize headerSize = header->size();
        header->setFocus(Qt::TabFocusReason);
        QVERIFY(header->hasFocus());
        QVERIFY(header->grab().toImage() != headerBefore);
        QCOMPARE(header->size(), headerSize);
        item->setFocus(Qt::TabFocusReason);
        QVERIFY(item->grab().toImage() != itemBefore);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
