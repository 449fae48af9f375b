/*
 * Tests the main window against a fresh working database. initTestCase builds one shared TdlgDM
 * and one TdlgMain, and most slots act on that shared window, so state a slot leaves behind
 * carries into the next: collapsed groups, the active page, registered page factories and the rows
 * of the database. init resets the language to Portuguese and clears the recorded message requests
 * before each slot. Message boxes are answered by AnsweredBoxes, which records every request and
 * returns a preset button, and update checks only increment a counter. Two helpers open their own
 * named SQLite connections so the database file can be read or changed outside the data module.
 */
#include <QtTest>

#include "core/i18n/resources.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "common/messageboxes.h"
#include "core/base/buildinfo.h"
#include "app/widgets/actionupdater.h"
#include "core/i18n/languagedispatcher.h"
#include "app/widgets/linkbrowser.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/pageregistry.h"
#include "app/windows/sidebar.h"
#include "app/windows/tdlgabout.h"
#include "app/windows/tdlgabstract.h"
#include "app/windows/tdlgmain.h"
#include "common/freshdatabase.h"
#include "core/store/tdlgdm.h"

#include <memory>
#include <stdexcept>

namespace {

// Reads the premio and acertos columns of one row, both trimmed, over a separate connection named
// "peek". The result is empty when the file does not open or the row is absent, so a comparison
// with a two-element list such as {"1. Preis", "5Z + 2S"} then fails rather than passing on stale
// data.
QStringList pair(const QString &db, const QString &table, int id)
{
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    c.setDatabaseName(db);
    QStringList out;
    if (c.open()) {
        QSqlQuery q(c);
        q.exec(QStringLiteral("SELECT premio, acertos FROM %1 WHERE ID=%2").arg(table).arg(id));
        if (q.next())
            out << q.value(0).toString().trimmed() << q.value(1).toString().trimmed();
    }
    // The handle is cleared before removeDatabase so that no live copy of the connection remains
    // when it is removed; Qt warns when a connection that is still in use is removed.
    c = {};
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return out;
}

// Runs one statement on the database file through a connection named "poke". A failing QVERIFY
// here records the failure and returns from this helper only, not from the calling slot.
void execOn(const QString &db, const QString &sql)
{
    {
        // The inner scope destroys the connection and the query before removeDatabase runs at the
        // end of the helper.
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("poke"));
        c.setDatabaseName(db);
        QVERIFY(c.open());
        QSqlQuery q(c);
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("poke"));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the working database returned by makeWorkingFolder; it is also what the helpers
    // open.
    QString m_db;
    // Created before the window and reset after it in cleanupTestCase, so it exists for the
    // window's whole life.
    std::unique_ptr<TdlgDM> m_dm;
    std::unique_ptr<TdlgMain> m_main;
    // Installed for the whole run with No as the default answer; slots that need Yes set it and
    // put No back afterwards.
    std::unique_ptr<AnsweredBoxes> m_boxes;
    // Incremented by the update handler installed in initTestCase. Slots other than the first
    // compare against a saved value, because the shared window and any window built later all add
    // to it.
    int m_updateChecks = 0;

    // Reports whether the language group is collapsed, and the collapsed flag of each game group
    // in a fixed order: Totobola, Totoloto, Euromilhoes, Milhao, Eurodreams. Index 3 is therefore
    // XPBMilhao, which the expected lists rely on.
    void collapseState(bool &language, QList<bool> &games)
    {
        SideBar *bar = m_main->sideBar();
        language = bar->group(QStringLiteral("XPBLanguage"))->isCollapsed();
        games.clear();
        for (const char *g : {"XPBTotobola", "XPBTotoloto", "XPBEuromilhoes", "XPBMilhao", "XPBEurodreams"})
            games << bar->group(QString::fromLatin1(g))->isCollapsed();
    }

private slots:
    // The update handler and the zero animation duration are set before the window exists. That
    // way the silent check made on show is counted, and collapsing a group takes effect
    // immediately instead of after an animation.
    void initTestCase()
    {
        m_db = makeWorkingFolder(m_dir);
        QVERIFY(!m_db.isEmpty());
        m_boxes = std::make_unique<AnsweredBoxes>(MessageDialog::Button::No);
        TdlgMain::setUpdateHandler([this](TdlgMain *, bool) { ++m_updateChecks; });
        SideBarGroup::setAnimationDuration(0);
        m_dm = std::make_unique<TdlgDM>(m_db);
        m_main = std::make_unique<TdlgMain>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // Applies the action enabled states at once, so the first slot sees ActionAbstract already
        // disabled.
        ActionUpdater::instance().refreshNow();
    }

    void cleanupTestCase()
    {
        // The window goes first, then the data module it uses, then the message hook.
        m_main.reset();
        m_dm.reset();
        m_boxes.reset();
    }

    void init()
    {
        m_boxes->requests.clear();
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::Portuguese);
    }

    // Qt runs slots in declaration order, so this slot sees the window exactly as initTestCase
    // left it. The single counted check is the one made when that window was first shown.
    void startsOnTheDescriptionPage()
    {
        QCOMPARE(m_main->tmp(), QStringLiteral("TdlgAbstract"));
        QVERIFY(qobject_cast<TdlgAbstract *>(m_main->activePage()));
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Aleatorium ( Versão %1 )  - O programa").arg(programVersion()));
        // The action for the page currently shown is disabled, so it cannot be chosen again.
        QVERIFY(!m_main->action(QStringLiteral("ActionAbstract"))->isEnabled());
        QCOMPARE(m_updateChecks, 1); // the silent check, once the window shows
        // The stored settings file exists right after creation.
        QVERIFY(QFile::exists(QStringLiteral("d/sets.dat")));
    }

    // The program's own start: the window maps empty, at its size and place, and fills in the next
    // turn of the event loop with the side bar, the caption and the description page.
    void builtAfterShowFillsTheMappedWindow()
    {
        // A second, local window adds its own check on top of whatever the shared window has
        // already counted.
        const int checksBefore = m_updateChecks;
        // With Build::AfterShow, construction only sizes and places the window; the side bar and
        // the page are added after it is mapped.
        TdlgMain window(nullptr, TdlgMain::Build::AfterShow);
        QVERIFY(!window.isBuilt());
        QVERIFY(!window.sideBar());
        QSignalSpy ready(&window, &TdlgMain::contentReady);
        // At its designed height from the start; its width already within the screen.
        QCOMPARE(window.height(), 701);
        QVERIFY(window.width() >= 600 && window.width() <= window.screen()->availableGeometry().width());
        window.show();
        QVERIFY(!window.isBuilt()); // show() itself adds nothing before the map
        // QTRY_ keeps the event loop running until the deferred build has happened.
        QTRY_VERIFY(window.isBuilt());
        QVERIFY(window.sideBar());
        QTRY_COMPARE(window.tmp(), QStringLiteral("TdlgAbstract"));
        // contentReady fires once per build, not once per check.
        QCOMPARE(ready.count(), 1);
        QVERIFY(qobject_cast<TdlgAbstract *>(window.activePage()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Aleatorium ( Versão %1 )  - O programa").arg(programVersion()));
        QTRY_VERIFY(!window.action(QStringLiteral("ActionAbstract"))->isEnabled());
        QTRY_COMPARE(m_updateChecks, checksBefore + 1);
    }

    // Switching the language relabels the caption, the actions and the side bar items in place,
    // without reopening anything. init puts Portuguese back before the next slot.
    void captionFollowsTheLanguage()
    {
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::German);
        QCOMPARE(m_main->windowTitle(),
                 QStringLiteral("Aleatorium ( Ausführung %1 )  - Das Programm").arg(programVersion()));
        QCOMPARE(m_main->action(QStringLiteral("ActionClose"))->text(), QStringLiteral("Ausgehen (Alt+F4)"));
        QCOMPARE(m_main->sideBar()->group(QStringLiteral("XPBTotobola"))->items().first()->caption(),
                 QStringLiteral("Berech. der Prämien"));
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::English);
        QCOMPARE(m_main->sideBar()->group(QStringLiteral("XPBEurodreams"))->items().first()->caption(),
                 QStringLiteral("Calculat. of premiums"));
        QCOMPARE(m_main->action(QStringLiteral("ActionDreams"))->text(), QStringLiteral("Calculation of prizes"));
    }

    // The language group and the game groups exclude each other. Opening the language group
    // collapses every game group, and opening one game group collapses the language group along
    // with the other games.
    void languageAndGameGroupsNeverOpenTogether()
    {
        bool language = false;
        QList<bool> games;
        collapseState(language, games);
        QVERIFY(language);
        QCOMPARE(games, QList<bool>(5, false));

        m_main->sideBar()->group(QStringLiteral("XPBLanguage"))->setCollapsed(false);
        collapseState(language, games);
        QVERIFY(!language);
        QCOMPARE(games, QList<bool>(5, true));

        // XPBMilhao sits at index 3 in collapseState's order, so only that entry reads false.
        m_main->sideBar()->group(QStringLiteral("XPBMilhao"))->setCollapsed(false);
        collapseState(language, games);
        QVERIFY(language);
        QCOMPARE(games, (QList<bool>{true, true, true, false, true}));

        // The information and close groups take no part.
        m_main->sideBar()->group(QStringLiteral("XPBInfo"))->setCollapsed(true);
        collapseState(language, games);
        QCOMPARE(games, (QList<bool>{true, true, true, false, true}));
        // Restores the starting state checked at the top of this slot: the language group
        // collapsed and every other group open.
        for (SideBarGroup *g : m_main->sideBar()->groups())
            g->setCollapsed(g->objectName() == QLatin1String("XPBLanguage"));
    }

    // The action for the active language is disabled and the other five are enabled. refreshNow
    // applies this without waiting for the updater.
    void languageActionsFollowTheActiveLanguage()
    {
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::French);
        ActionUpdater::instance().refreshNow();
        for (const char *name : {"ActPortuguese", "ActGerman", "ActEnglish", "ActSpanish", "ActItalian"})
            QVERIFY2(m_main->action(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!m_main->action(QStringLiteral("ActFrench"))->isEnabled());
    }

    void eachSelectionShowsAFreshPage()
    {
        // A plain QWidget factory stands in for the Totobola page; ShowPage only needs something
        // to build.
        PageRegistry::instance().add(QStringLiteral("TdlgTotobola"), [](QWidget *p) { return new QWidget(p); });
        // QPointer becomes null once the replaced page is deleted. QTRY_ below allows for that
        // deletion being deferred.
        QPointer<QWidget> first = m_main->activePage();
        QVERIFY(m_main->ShowPage(QStringLiteral("TdlgTotobola"), 53));
        ActionUpdater::instance().refreshNow();
        QVERIFY(!m_main->action(QStringLiteral("ActionBola"))->isEnabled());
        QVERIFY(m_main->action(QStringLiteral("ActionAbstract"))->isEnabled());
        // The caption is the title entry passed to ShowPage, here 53, looked up through
        // captionFor.
        QCOMPARE(m_main->windowTitle(), m_main->captionFor(TdlgMain::StrTitleTotobola));
        QVERIFY(m_main->windowTitle().endsWith(QStringLiteral(" )  - Cálculo de prémios no Totobola")));
        QTRY_VERIFY(first.isNull()); // the page it replaced is gone, not hidden

        m_main->action(QStringLiteral("ActionAbstract"))->trigger();
        QVERIFY(qobject_cast<TdlgAbstract *>(m_main->activePage()));
        // Exactly one TdlgAbstract under the form display: a new page was built and no earlier
        // instance was kept hidden.
        QCOMPARE(m_main->formDisplay()->findChildren<TdlgAbstract *>().size(), 1);
    }

    // Accessibility actions reach the side bar behind a modal window; the page
    // that owns the window (and runs its loop) must survive until it closes.
    void noPageChangeWhileAModalWindowRuns()
    {
        PageRegistry::instance().add(QStringLiteral("TdlgTotobola"), [](QWidget *p) { return new QWidget(p); });
        m_main->action(QStringLiteral("ActionAbstract"))->trigger();
        ActionUpdater::instance().refreshNow();
        QPointer<QWidget> page = m_main->activePage();
        QToolButton *bola = nullptr;
        // Finds the side bar button whose item is bound to ActionBola, so the press below goes
        // through the same button a reader would use.
        for (SideBarItem *item : m_main->sideBar()->findChildren<SideBarItem *>()) {
            if (item->action() == m_main->action(QStringLiteral("ActionBola")))
                bola = item->button();
        }
        QVERIFY(bola && bola->isEnabled());

        // The dialog is a child of the page, so if the page were deleted the QPointer to the
        // dialog would become null as well.
        QPointer<QDialog> modal = new QDialog(page);
        bool pressed = false;
        // The timer's context is the dialog, and the lambda runs inside the dialog's own event
        // loop started by exec. The accessibility press therefore arrives while the modal window
        // is running.
        QTimer::singleShot(0, modal, [&] {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(bola);
            QVERIFY(button && button->actionInterface());
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            pressed = true;
            QTest::qWait(300); // the press is animated; deferred deletions get their chance
            modal->reject();
        });
        modal->exec();
        QVERIFY(pressed);
        // The dialog still exists, which shows the page that owns it was not deleted during the
        // press.
        QVERIFY(!modal.isNull());
        QCOMPARE(m_main->activePage(), page.data());
        QCOMPARE(m_main->tmp(), QStringLiteral("TdlgAbstract"));
        // Deleted by hand because the dialog was built on the heap and only closed by reject.
        delete modal.data();

        // Without the modal window the same press switches pages.
        QAccessible::queryAccessibleInterface(bola)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_main->tmp(), QStringLiteral("TdlgTotobola"));
        QTRY_VERIFY(page.isNull());
        // Returns to the description page for the slots that follow.
        m_main->action(QStringLiteral("ActionAbstract"))->trigger();
    }

    void aFailingPageKeepsThePageAndCaption()
    {
        // The factory throws, so ShowPage has to recover from an exception raised while the page
        // is being built.
        PageRegistry::instance().add(QStringLiteral("TdlgTotoloto"),
                                     [](QWidget *) -> QWidget * { throw std::runtime_error("TOTOLOTO_PORTUGUESE"); });
        QWidget *before = m_main->activePage();
        const QString caption = m_main->windowTitle();
        QVERIFY(!m_main->ShowPage(QStringLiteral("TdlgTotoloto"), 54));
        QCOMPARE(m_main->activePage(), before);
        QVERIFY(before->isVisible());
        QCOMPARE(m_main->windowTitle(), caption);
        QCOMPARE(m_main->tmp(), QStringLiteral("TdlgAbstract"));
        // A single message is expected, and its text includes the exception's message.
        QCOMPARE(m_boxes->requests.size(), 1);
        QVERIFY(m_boxes->requests.first().text.contains(QStringLiteral("TOTOLOTO_PORTUGUESE")));
    }

    // The language column is the number given to languageFromNumber, and the row names show the
    // pairing: 1 pt, 2 de, 3 en, 4 es, 5 fr, 6 it. Each row names a table, a row ID and the two
    // labels expected after relabelling.
    void writeTierLabels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("labels");
        // clang-format off
        QTest::newRow("de bola 1") << 2 << "bola" << 1 << QStringList{"1. Preis", "13 E + S 14"};
        QTest::newRow("de euro 1") << 2 << "euro" << 1 << QStringList{"1. Preis", "5Z + 2S"};
        QTest::newRow("de loto 1") << 2 << "loto" << 1 << QStringList{"1. Preis", "5Z + Glückszahl"};
        QTest::newRow("de dreams 6") << 2 << "dreams" << 6 << QStringList{"6. Preis", "2Z"};
        QTest::newRow("en bola 1") << 3 << "bola" << 1 << QStringList{"1st prize", "13 R + S 14"};
        QTest::newRow("en euro 13") << 3 << "euro" << 13 << QStringList{"13th prize", "2N + 0S"};
        QTest::newRow("en euro 2") << 3 << "euro" << 2 << QStringList{"2nd prize", "5N + 1S"};
        QTest::newRow("es loto 3") << 4 << "loto" << 3 << QStringList{"3.er premio", "4N"};
        QTest::newRow("fr dreams 1") << 5 << "dreams" << 1 << QStringList{"1er prix", "6N + Numéro de rêve"};
        QTest::newRow("it euro 11") << 6 << "euro" << 11 << QStringList{"11º premio", "1N + 2S"};
        QTest::newRow("pt loto 6") << 1 << "loto" << 6 << QStringList{"6º prémio", "Nº da sorte"};
        // clang-format on
    }

    // WriteTierLabels rewrites the premio and acertos labels in the active language; pair then
    // reads one row back straight from the file. For example, "en euro 2" expects row 2 of euro to
    // read {"2nd prize", "5N + 1S"}.
    void writeTierLabels()
    {
        QFETCH(int, language);
        QFETCH(QString, table);
        QFETCH(int, id);
        QFETCH(QStringList, labels);
        LanguageDispatcher::instance()->setLanguageCode(*languageFromNumber(language));
        QVERIFY(m_main->WriteTierLabels());
        QCOMPARE(pair(m_db, table, id), labels);
        QVERIFY(m_boxes->requests.isEmpty());
        // A null override cursor shows any busy cursor set during the rewrite was removed again.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void aFailingRelabelStopsAndTellsTheUser()
    {
        // Writes the Portuguese labels first, so the expected values below do not depend on which
        // language the last data row left in the file.
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::Portuguese);
        QVERIFY(m_main->WriteTierLabels());
        execOn(m_db,
               QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON loto BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::English);
        QVERIFY(!m_main->WriteTierLabels());
        // Dropped before the checks, so later slots can write loto again even if a comparison
        // below fails.
        execOn(m_db, QStringLiteral("DROP TRIGGER refuse"));
        QCOMPARE(m_boxes->requests.size(), 1);
        QCOMPARE(m_boxes->requests.first().caption, QStringLiteral("Information"));
        QCOMPARE(m_boxes->requests.first().text, QStringLiteral("There was a translation error."));
        // One transaction: the tables before the failing one keep their labels too.
        QCOMPARE(pair(m_db, QStringLiteral("euro"), 13), (QStringList{"13º prémio", "2N + 0E"}));
        QCOMPARE(pair(m_db, QStringLiteral("loto"), 1), (QStringList{"1º prémio", "5N + Nº da sorte"}));
        QCOMPARE(pair(m_db, QStringLiteral("dreams"), 1), (QStringList{"1º prémio", "6N + Nº de sonho"}));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void declinedLanguageSwitchChangesNothing()
    {
        // The confirmation is declined, so the language and the page stay as they were.
        m_boxes->setAnswer(MessageDialog::Button::No);
        m_main->action(QStringLiteral("ActGerman"))->trigger();
        QCOMPARE(LanguageDispatcher::instance()->languageCode(), LanguageCode::Portuguese);
        QCOMPARE(m_main->tmp(), QStringLiteral("TdlgAbstract"));
        QCOMPARE(m_boxes->requests.size(), 1);
        QCOMPARE(m_boxes->requests.first().kind, MessageDialog::Kind::Confirmation);
        // The caption uses the current language (Portuguese), while the question is asked in the
        // language being chosen.
        QCOMPARE(m_boxes->requests.first().caption, QStringLiteral("Informação"));
        QCOMPARE(m_boxes->requests.first().text,
                 QStringLiteral("Möchten Sie die Sprache auf Deutsch ändern?\r\rDas Programm wird neu gestartet."));
    }

    void acceptedLanguageSwitchRelabelsAndRestarts_data()
    {
        // Two cases: the restart handler reports success, or it reports failure.
        QTest::addColumn<bool>("restarts");
        QTest::newRow("restart starts") << true;
        QTest::newRow("restart fails") << false;
    }

    void acceptedLanguageSwitchRelabelsAndRestarts()
    {
        // init resets the language to Portuguese before each row, so both rows switch from
        // Portuguese to German.
        QFETCH(bool, restarts);
        int restartsAsked = 0;
        {
            // The guard installs this restart handler only for the enclosing block and restores
            // the previous one when the block ends.
            SeamGuard<TdlgMain::RestartHandler> restart(&TdlgMain::setRestartHandler, [&] {
                ++restartsAsked;
                return restarts;
            });
            m_boxes->setAnswer(MessageDialog::Button::Yes);
            m_main->action(QStringLiteral("ActGerman"))->trigger();
            // No goes back as the default before the block ends, so later slots decline any
            // question.
            m_boxes->setAnswer(MessageDialog::Button::No);
        }

        QCOMPARE(restartsAsked, 1);
        QCOMPARE(LanguageDispatcher::instance()->languageCode(), LanguageCode::German);
        // An accepted switch relabels the database in the new language before the restart is
        // requested.
        QCOMPARE(pair(m_db, QStringLiteral("euro"), 1), (QStringList{"1. Preis", "5Z + 2S"}));
        QCOMPARE(m_main->action(QStringLiteral("ActionAbstract"))->text(), QStringLiteral("Das Programm"));
        // The question, then (only when the restart failed) the word that the program goes on.
        QCOMPARE(m_boxes->requests.size(), restarts ? 1 : 2);
        if (!restarts) {
            QCOMPARE(m_boxes->requests.last().caption, QStringLiteral("Information"));
            QVERIFY(m_boxes->requests.last().text.startsWith(
                QStringLiteral("Das Programm konnte nicht neu gestartet werden.")));
        }
    }

    void noNewsIsReportedOnlyOnRequest()
    {
        const int before = m_updateChecks;
        // A manual request goes through the same handler, which is counted exactly once.
        m_main->action(QStringLiteral("ActUpdates"))->trigger();
        QCOMPARE(m_updateChecks, before + 1);
    }

    void descriptionLinksOpenOnlyKnownAddresses()
    {
        QList<QUrl> opened;
        // The opener is replaced by one that records each URL; followLink calls it only for
        // addresses it accepts.
        LinkBrowser::setOpener([&](const QUrl &u) {
            opened << u;
            return true;
        });
        auto *page = qobject_cast<TdlgAbstract *>(m_main->activePage());
        QVERIFY(page);
        QVERIFY(page->reAbstract()->followLink(QUrl(QStringLiteral("https://pt.wikipedia.org/wiki/%C3%94mega"))));
        // An address outside the known list returns false and never reaches the opener, so the
        // count stays at 1.
        QVERIFY(!page->reAbstract()->followLink(QUrl(QStringLiteral("https://example.com/elsewhere"))));
        QCOMPARE(opened.size(), 1);
        // The Portuguese description links to the Portuguese article.
        QVERIFY(page->reAbstract()->toHtml().contains(QStringLiteral("pt.wikipedia.org")));
        // An empty function removes the recorder before the slot ends, because the locals it
        // captured go out of scope.
        LinkBrowser::setOpener({});
    }

    void bareAddressesBecomeLinks()
    {
        LinkBrowser browser;
        browser.setKnownAddresses({QStringLiteral("https://www.eurodreams.com")});
        // Offset 10 falls inside the first address, which spans offsets 4 to 29, and offset 40
        // falls inside the second, which spans 35 to 47. The full stop after the first address
        // does not become part of its link.
        browser.setDocumentHtml(QStringLiteral("<p>See https://www.eurodreams.com. Or www.other.org</p>"));
        QList<QUrl> opened;
        LinkBrowser::setOpener([&](const QUrl &u) {
            opened << u;
            return true;
        });
        QTextCursor c(browser.document());
        c.setPosition(10);
        QCOMPARE(c.charFormat().anchorHref(), QStringLiteral("https://www.eurodreams.com"));
        QVERIFY(browser.followLink(QUrl(c.charFormat().anchorHref())));
        c.setPosition(40);
        QCOMPARE(c.charFormat().anchorHref(), QStringLiteral("https://www.other.org"));
        // A link made from text is still refused when its address is not in the known list.
        QVERIFY(!browser.followLink(QUrl(c.charFormat().anchorHref())));
        QCOMPARE(opened.size(), 1);
        LinkBrowser::setOpener({});
    }

    void aboutShowsTheVersionAndClosesOnAClick()
    {
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::German);
        TdlgAbout about(m_main.get());
        QCOMPARE(about.windowTitle(), QStringLiteral("Über …"));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *version = about.findChild<QLabel *>(QStringLiteral("Version"));
        QCOMPARE(version->text(), QStringLiteral("Ausführung %1").arg(programVersion()));
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
        // A click on the program icon closes the window and sets its result to Accepted.
        QTest::mouseClick(about.findChild<QLabel *>(QStringLiteral("ProgramIcon")), Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    // The maker's web site is the build's setting: shown and linked when set, and no link, no empty
    // line and no placeholder anywhere when it is not (the default).
    void aboutNamesTheWebSiteOnlyWhenTheBuildSetsOne()
    {
        LanguageDispatcher::instance()->setLanguageCode(LanguageCode::English);
        TdlgAbout about(m_main.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The expected values come from the build's setting, so the slot checks both the empty and
        // the non-empty case with the same code.
        const QString site = makerWebSite();
        auto *label = about.findChild<QLabel *>(QStringLiteral("LMDslWebSite"));
        QVERIFY(label);
        QCOMPARE(label->isVisible(), !site.isEmpty());
        QVERIFY(!TdlgAbout::knownAddresses().contains(QString()));
        QCOMPARE(TdlgAbout::knownAddresses().contains(site), !site.isEmpty());
        auto *info = about.findChild<LinkBrowser *>(QStringLiteral("JvreInfo"));
        QVERIFY(info);
        const QString text = info->document()->toPlainText();
        QVERIFY(!text.contains(QLatin1String(resources::kWebSitePlaceholder)));
        QStringList hrefs;
        // Collects the href of every anchor fragment in every block of the information text.
        for (QTextBlock b = info->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    hrefs << it.fragment().charFormat().anchorHref();
        QVERIFY(!hrefs.contains(QString()));
        QCOMPARE(hrefs.contains(site), !site.isEmpty());
        QVERIFY(hrefs.contains(QStringLiteral("https://www.eurodreams.com")));
    }

    void aClickOnTheWebLinkOpensItAndKeepsTheWindow()
    {
        QList<QUrl> opened;
        // Without a site there is no link to click, so the slot is skipped.
        if (TdlgAbout::webSite().isEmpty())
            QSKIP("this build names no web site");
        LinkBrowser::setOpener([&](const QUrl &u) {
            opened << u;
            return true;
        });
        TdlgAbout about(m_main.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *web = about.findChild<QLabel *>(QStringLiteral("LMDslWebSite"));
        const QFontMetrics metrics(web->font());
        // The rectangle the site text takes up inside the label is rebuilt from the font metrics
        // and the label's alignment, so the click lands on the text itself.
        const QRect link = QStyle::alignedRect(web->layoutDirection(), web->alignment(),
                                               QSize(metrics.horizontalAdvance(TdlgAbout::webSite()), metrics.height()),
                                               web->contentsRect());
        QTest::mouseClick(web, Qt::LeftButton, {}, link.center());
        QCOMPARE(opened, QList<QUrl>{QUrl(TdlgAbout::webSite())});
        QVERIFY(about.isVisible());
        // Beside its link the label is only part of the panel: a click there closes the window.
        const QPoint beside = link.right() + 20 < web->width() ? QPoint(web->width() - 5, link.center().y())
                                                               : QPoint(link.left() - 5, link.center().y());
        QTest::mouseClick(web, Qt::LeftButton, {}, beside);
        QVERIFY(!about.isVisible());
        QCOMPARE(opened.size(), 1);
        LinkBrowser::setOpener({});
    }
};

// Creates the application and runs every slot in declaration order.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
