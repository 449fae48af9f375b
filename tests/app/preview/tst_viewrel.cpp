/*
 * Exercises the report preview window TViewRel from outside, the way a user drives it: through its
 * named actions, keys, shortcuts, thumbnail grid, search list and status panels. Dialogs never
 * open here; each one is replaced by a hook that records what the window asked and returns a
 * chosen answer. Message boxes are answered by the per-test m_boxes object, whose texts() lists
 * what was shown. The three-page report m_three is prepared once and shared by most tests. The
 * interface language is switched through m_dispatcher, and cleanup puts it back to Portuguese so
 * that each test starts from the same language.
 */
#include "common/messageboxes.h"
#include "common/reportfixture.h"
#include "core/base/buildinfo.h"

#include "app/preview/reportpageview.h"
#include "app/preview/tviewrel.h"
#include "core/reports/printlayouts.h"
#include "app/widgets/actionupdater.h"
#include "core/i18n/languagedispatcher.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/translator.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Registering LanguageCode as a metatype lets it serve as a QTest data column that QFETCH can read
// back in loadFailureReadsInTheInterfaceLanguage.
Q_DECLARE_METATYPE(LanguageCode)

namespace {

// Builds one line of text 120 wide and 6 high at x = 20, with top chosen by the caller.
// fillThreePages passes tops of 20 and 40 so that the two lines on a page do not overlap.
ReportPageItem textItem(const QString &text, qreal top)
{
    ReportPageItem item;
    item.name = QStringLiteral("text");
    item.rect = QRectF(20, top, 120, 6);
    item.text = text;
    item.fontFamily = QStringLiteral("Arial");
    return item;
}

// Three pages: "Alfa" on pages 1 and 3, "Totoloto" on page 2 only.
void fillThreePages(PreparedReport *report)
{
    // Pages must be appended between begin and finish. closingIsRefusedWhilePreparing shows that
    // the window treats the last page as unfinished until finish is called.
    report->begin(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString());
    // Indexed by page - 1, so pages 1, 2 and 3 get "Alfa", "Totoloto" and "Alfa". The search rows
    // depend on exactly this spread.
    const char *const words[] = {"Alfa", "Totoloto", "Alfa"};
    for (int page = 1; page <= 3; ++page) {
        report->appendPage({textItem(QStringLiteral("Página de teste %1").arg(page), 20),
                            textItem(QString::fromLatin1(words[page - 1]), 40)});
    }
    report->finish();
}

// Collects the visible entries of the search result list in row order, so one comparison can check
// both the entries and their order.
QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Runs the external pdfinfo tool and reads its "Pages:" line. It returns -1 when the tool does not
// finish within 60 seconds or prints no such line, so a failed run can never equal an expected
// count.
int pdfPageCount(const QString &fileName)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {fileName});
    if (!process.waitForFinished(60000))
        return -1;
    // The first run of digits after "Pages:" and any white space is the count. For output holding
    // "Pages:          2" the result is 2.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Where the file dialogs open: Documents when it exists, else the home folder.
QString existingDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

// The window is always created fresh through open() and destroyed at the end of each test, because
// it is held by a unique_ptr. Status panels are read by index: the tests use 0 for the zoom, 1 for
// hints, 2 for the page and 3 for the web site.
class TestViewRel : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase. Its language code decides the texts the window shows, and
    // tests change it mid-test to check that the window follows.
    std::unique_ptr<LanguageDispatcher> m_dispatcher;
    // Holds saved reports that outlive a single test function, such as tres.qrp and the crafted
    // and broken files.
    QTemporaryDir m_dir;
    // The shared three-page report, filled once. Tests that load into a report use their own
    // PreparedReport so that m_three stays unchanged.
    PreparedReport m_three;
    // Recreated in init for each test, so texts() holds only the messages raised by the current
    // test, and setAnswer applies to that test alone.
    std::unique_ptr<AnsweredBoxes> m_boxes;

    // Shows the window and waits until it is exposed, so that layout-dependent values such as the
    // fitted zoom are computed. A failed wait only warns. Refreshing ActionUpdater afterwards lets
    // the first enabled() check see the states for the opening page.
    std::unique_ptr<TViewRel> open(PreparedReport *report, const ReportLayout *layout = nullptr)
    {
        auto view = std::make_unique<TViewRel>(nullptr, report, layout);
        view->Show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("preview not exposed");
        ActionUpdater::instance().refreshNow();
        return view;
    }
    // Refreshes before reading, so that a change made by the previous step, such as typing into
    // edSearch, is reflected in the action's enabled state.
    static bool enabled(TViewRel *view, const char *name)
    {
        ActionUpdater::instance().refreshNow();
        return view->action(QString::fromLatin1(name))->isEnabled();
    }
    // Refreshes after triggering, so that the next read of an enabled state or a status text sees
    // the effect of this action.
    static void trigger(TViewRel *view, const char *name)
    {
        view->action(QString::fromLatin1(name))->trigger();
        ActionUpdater::instance().refreshNow();
    }
    // Both widgets are found by object name, so renaming them in the window breaks every test that
    // uses these helpers, with a null pointer rather than a clear failure.
    static QTableWidget *thumbs(TViewRel *view) { return view->findChild<QTableWidget *>(QStringLiteral("ThumbGrid")); }
    static ReportPageView *pageView(TViewRel *view)
    {
        return view->findChild<ReportPageView *>(QStringLiteral("QRPreview"));
    }

private slots:
    // An invalid temporary folder would make every later save into m_dir fail, so it is checked
    // once here.
    void initTestCase()
    {
        m_dispatcher = std::make_unique<LanguageDispatcher>();
        QVERIFY(m_dir.isValid());
        fillThreePages(&m_three);
    }
    void init() { m_boxes = std::make_unique<AnsweredBoxes>(); }
    // Resetting m_boxes first drops the answers set by this test before the language change could
    // raise anything.
    void cleanup()
    {
        m_boxes.reset();
        m_dispatcher->setLanguageCode(LanguageCode::Portuguese);
    }

    // Uses a real layout, TPrintLoto, prepared with a fixed time and locale, so that the report is
    // exactly one page. With one page, navigation and goto have nowhere to go. Search stays
    // disabled even with text typed, while print, save, load and exit remain usable.
    void onePageReportOffersNoNavigationOrSearch()
    {
        PreparedReport report;
        const TPrintLoto layout;
        layout.prepare(lotoModel().get(), &report, fixedPrintTime(), fixedLocale());
        QCOMPARE(report.pageCount(), 1);
        auto view = open(&report, &layout.report());

        QCOMPARE(view->windowTitle(), QStringLiteral("Pré-visualizar o relatório"));
        QCOMPARE(view->pageText(), QStringLiteral("Página 1 de 1"));
        QCOMPARE(view->statusText(2), QStringLiteral("Página 1 de 1"));
        view->findChild<QLineEdit *>(QStringLiteral("edSearch"))->setText(QStringLiteral("Totoloto"));
        for (const char *name : {"ActionFirstPage", "ActionPriorPage", "ActionNextPage", "ActionLastPage",
                                 "ActionGotoPage", "ActionSearchText"})
            QVERIFY2(!enabled(view.get(), name), name);
        for (const char *name : {"ActionPrint", "ActionSaveQRP", "ActionLoadReport", "ActionSavePDF", "ActionExit"})
            QVERIFY2(enabled(view.get(), name), name);
        QCOMPARE(thumbs(view.get())->rowCount(), 1);
        // A freshly opened window fits the whole page, rather than starting at a percentage.
        QCOMPARE(pageView(view.get())->zoomMode(), ReportPageView::ZoomMode::FitPage);
        // The whole table was applied without a complaint.
        QCOMPARE(view->findChild<Translator *>(QStringLiteral("siLang"))->problems(), QStringList());
    }

    // The thumbnail grid has one row per page, and its current row is always the current page
    // minus one. On page 1 the first and prior actions are off; on page 3 the next and last
    // actions are off.
    void navigatesThreePages()
    {
        auto view = open(&m_three);
        QTableWidget *grid = thumbs(view.get());
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(view->pageText(), QStringLiteral("Página 1 de 3"));
        QVERIFY(!enabled(view.get(), "ActionFirstPage"));
        QVERIFY(!enabled(view.get(), "ActionPriorPage"));
        QVERIFY(enabled(view.get(), "ActionGotoPage"));

        trigger(view.get(), "ActionNextPage");
        QCOMPARE(view->currentPage(), 2);
        QCOMPARE(view->pageText(), QStringLiteral("Página 2 de 3"));
        QCOMPARE(grid->currentRow(), 1);
        trigger(view.get(), "ActionLastPage");
        QCOMPARE(view->currentPage(), 3);
        QVERIFY(!enabled(view.get(), "ActionNextPage"));
        QVERIFY(!enabled(view.get(), "ActionLastPage"));
        trigger(view.get(), "ActionPriorPage");
        QCOMPARE(view->currentPage(), 2);
        trigger(view.get(), "ActionFirstPage");
        QCOMPARE(view->currentPage(), 1);
        QCOMPARE(grid->currentRow(), 0);

        // A thumbnail picked by the user shows its page.
        grid->setCurrentCell(2, 0);
        QCOMPARE(view->currentPage(), 3);
        QCOMPARE(view->statusText(2), QStringLiteral("Página 3 de 3"));
    }

    // Entries that are whole numbers move the view: 0 and any number above the count (4 of 3) fall
    // back to page 1. Anything that is not a plain integer leaves the current page, 2, untouched.
    // This includes a trailing letter, a leading blank, an empty entry, and a value beyond the
    // integer range.
    void gotoPage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("expected");
        // clang-format off
        QTest::newRow("a page") << "3" << 3;
        QTest::newRow("0 shows page 1") << "0" << 1;
        QTest::newRow("above the count shows page 1") << "4" << 1;
        QTest::newRow("not a number") << "2a" << 2;
        QTest::newRow("a blank") << " 3" << 2;
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("beyond any integer") << "99999999999" << 2;
        // clang-format on
    }
    // Starts on page 2 so that a refused entry (stays 2) can be told apart from the fallback to
    // page 1.
    void gotoPage()
    {
        QFETCH(QString, entry);
        QFETCH(int, expected);
        auto view = open(&m_three);
        view->SelectPage(2);
        QStringList asked;
        // The input hook stands in for the input box while the guard lives. It records caption,
        // prompt and proposed value, and returns the row's entry as if typed.
        SeamGuard<TViewRel::InputHook> input(&TViewRel::setInputHook,
                                             [&](const QString &caption, const QString &prompt, const QString &value) {
                                                 asked << caption << prompt << value;
                                                 return entry;
                                             });
        trigger(view.get(), "ActionGotoPage");
        // The caption carries the valid range (1 to 3), and the proposed value is the current
        // page, 2, as text.
        QCOMPARE(asked, (QStringList{QStringLiteral("Selecção da página: de 1 até 3"),
                                     QStringLiteral("Digite o número da página:"), QStringLiteral("2")}));
        QCOMPARE(view->currentPage(), expected);
        QCOMPARE(view->pageText(), QStringLiteral("Página %1 de 3").arg(expected));
    }

    // Search matching is case-sensitive: "totoloto" finds nothing, although page 2 holds
    // "Totoloto". A miss lists the single "Sem resultados." line, and pageOfLastEntry 0 marks that
    // case. A hit lists one "Página N" line per page in page order.
    void searchMatchesCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("pageOfLastEntry");
        // clang-format off
        QTest::newRow("two pages") << "Alfa" << QStringList{"Página 1", "Página 3"} << 3;
        QTest::newRow("one page") << "Totoloto" << QStringList{"Página 2"} << 2;
        QTest::newRow("other case") << "totoloto" << QStringList{"Sem resultados."} << 0;
        // clang-format on
    }
    // The result list and the search action start disabled. Typing text enables the action, and
    // the list is enabled only when something was found.
    void searchMatchesCase()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QFETCH(int, pageOfLastEntry);
        auto view = open(&m_three);
        auto *list = view->findChild<QListWidget *>(QStringLiteral("SearchResultBox"));
        QVERIFY(!list->isEnabled());
        QVERIFY(!enabled(view.get(), "ActionSearchText"));
        view->findChild<QLineEdit *>(QStringLiteral("edSearch"))->setText(text);
        QVERIFY(enabled(view.get(), "ActionSearchText"));
        trigger(view.get(), "ActionSearchText");
        QCOMPARE(listTexts(list), entries);
        QCOMPARE(list->isEnabled(), pageOfLastEntry > 0);
        if (pageOfLastEntry > 0) {
            // Picking the last result moves both the page view and the thumbnail grid. With "Alfa"
            // that is page 3, grid row 2.
            list->setCurrentRow(list->count() - 1);
            QCOMPARE(view->currentPage(), pageOfLastEntry);
            QCOMPARE(thumbs(view.get())->currentRow(), pageOfLastEntry - 1);
        }
    }

    // More zoom adds 20 percent per step from 100 and stops at 220: seven presses give 120 up to
    // 220, then 220 again. Less zoom subtracts 20 but never goes under the fitted view.
    void zoomSequence()
    {
        auto view = open(&m_three);
        ReportPageView *page = pageView(view.get());
        trigger(view.get(), "ActionZoomTo100");
        QCOMPARE(view->zoom(), 100);
        QVERIFY(view->action(QStringLiteral("ActionZoomTo100"))->isChecked());
        QList<int> seen;
        for (int i = 0; i < 7; ++i) {
            trigger(view.get(), "ActionMoreZoom");
            seen << view->zoom();
        }
        QCOMPARE(seen, (QList<int>{120, 140, 160, 180, 200, 220, 220}));
        QCOMPARE(view->statusText(0), QStringLiteral("220%"));

        trigger(view.get(), "ActionZoomToFit");
        const int fitted = view->zoom();
        QVERIFY(fitted > 20 && fitted < 100);

        // From 47 the step lands on 27 and stays a percentage. From 46 it would land on 26, and
        // the view instead switches to FitPage with the zoom that fit computed earlier.
        page->setZoom(47);
        trigger(view.get(), "ActionLessZoom");
        QCOMPARE(view->zoom(), 27);
        QCOMPARE(page->zoomMode(), ReportPageView::ZoomMode::Percent);
        page->setZoom(46);
        trigger(view.get(), "ActionLessZoom");
        QCOMPARE(page->zoomMode(), ReportPageView::ZoomMode::FitPage);
        QCOMPARE(view->zoom(), fitted);
        QCOMPARE(view->statusText(0), QStringLiteral("%1%").arg(fitted));

        // Fitting the width magnifies beyond fitting the whole page, on a portrait A4 page, and
        // the page must still not be wider than the viewport.
        trigger(view.get(), "ActionZoomToWidth");
        QVERIFY(view->zoom() > fitted);
        QVERIFY(page->pageRect().width() <= page->viewport()->width());
    }

    // The extension is added unless the name already contains it, in the same case and anywhere in
    // the name. "a.pdf.old" is kept, while "Relatorio.PDF" becomes "Relatorio.PDF.pdf". ".htm"
    // does not satisfy ".html".
    void extensionRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("appended") << "Relatorio" << ".pdf" << "Relatorio.pdf";
        QTest::newRow("other case") << "Relatorio.PDF" << ".pdf" << "Relatorio.PDF.pdf";
        QTest::newRow("anywhere in the name") << "a.pdf.old" << ".pdf" << "a.pdf.old";
        QTest::newRow("already there") << "tabela.html" << ".html" << "tabela.html";
        QTest::newRow("a shorter one is not enough") << "tabela.htm" << ".html" << "tabela.htm.html";
        // clang-format on
    }
    // withExtension is static, so it is checked without opening a window.
    void extensionRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(TViewRel::withExtension(name, extension), expected);
    }

    // start is the byte prefix the written file must begin with. An empty prefix, as for qrp and
    // txt, only requires the file to be non-empty.
    void saveActionsWriteTheirFormats_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("start");
        // clang-format off
        QTest::newRow("qrp") << "ActionSaveQRP" << "Ficheiros QuickRep (*.qrp)" << "Relatorio.qrp" << QByteArray();
        QTest::newRow("pdf") << "ActionSavePDF" << "Ficheiros Adobe PDF(*.pdf)" << "Relatorio.pdf" << QByteArray("%PDF");
        QTest::newRow("xls") << "ActionSaveXLS" << "Ficheiros Microsoft Excel(*.xls)" << "Relatorio.xls"
                             << QByteArray("\xD0\xCF\x11\xE0", 4);
        QTest::newRow("html") << "ActionSaveHTML" << "Ficheiros HTML(*.html)" << "Relatorio.html" << QByteArray("<");
        QTest::newRow("txt") << "ActionSaveTXT" << "Ficheiros TXT(*.txt)" << "Relatorio.txt" << QByteArray();
        // clang-format on
    }
    // The file dialog hook answers "Relatorio" without an extension. The save action must then add
    // the format's extension and write dir/Relatorio plus that extension, without raising any
    // message.
    void saveActionsWriteTheirFormats()
    {
        QFETCH(QString, action);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        auto view = open(&m_three);
        TViewRel::FileRequest asked;
        SeamGuard<TViewRel::FileDialogHook> fileDialog(&TViewRel::setFileDialogHook,
                                                       [&](const TViewRel::FileRequest &request) {
                                                           asked = request;
                                                           return dir.filePath(QStringLiteral("Relatorio"));
                                                       });
        view->action(action)->trigger();
        // Everything from the first dot on: "Relatorio.qrp" gives ".qrp". It is used both for the
        // proposed name and for the txt check.
        const QString extension = file.mid(file.indexOf(u'.'));
        QVERIFY(asked.save);
        QCOMPARE(asked.title, QStringLiteral("Guardar como"));
        QCOMPARE(asked.filter, filter);
        // With no title set on m_three, the proposed name is "Sem título" followed by the format's
        // extension, and the dialog opens in the same folder that existingDocuments chooses.
        QCOMPARE(asked.proposedName, QStringLiteral("Sem título") + extension);
        QCOMPARE(asked.directory, existingDocuments());
        QFile written(dir.filePath(file));
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray content = written.readAll();
        QVERIFY(!content.isEmpty());
        QVERIFY(content.startsWith(start));
        QCOMPARE(m_boxes->texts(), QStringList());
        // The text export must carry the report's words; "Totoloto" appears only on page 2.
        if (extension == QLatin1String(".txt"))
            QVERIFY(content.contains("Totoloto"));
    }

    void savingUnderAnExtendedNameAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    // The dialog answers "Relatorio", and the extension rule turns it into "Relatorio.pdf", which
    // already exists. Exactly one question naming that file is expected. Answering No must leave
    // the "keep" content, and Yes must replace it with a PDF.
    void savingUnderAnExtendedNameAsksBeforeReplacing()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("Relatorio.pdf")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep");
        existing.close();
        auto view = open(&m_three);
        SeamGuard<TViewRel::FileDialogHook> fileDialog(
            &TViewRel::setFileDialogHook,
            [&](const TViewRel::FileRequest &) { return dir.filePath(QStringLiteral("Relatorio")); });
        m_boxes->setAnswer(replace ? MessageDialog::Button::Yes : MessageDialog::Button::No);
        trigger(view.get(), "ActionSavePDF");
        const QStringList questions = m_boxes->texts();
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QStringLiteral("Relatorio.pdf")));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        // The same QFile object is reopened for reading after the save, so it sees whatever the
        // save left on disk.
        QCOMPARE(existing.readAll().startsWith("%PDF"), replace);
    }

    // An empty report cannot be printed, but it can be replaced by a loaded one. The load goes
    // into the PreparedReport the window was given, so the test checks `empty` itself against
    // m_three.
    void loadingASavedReportEnablesPrinting()
    {
        const QString file = m_dir.filePath(QStringLiteral("tres.qrp"));
        QVERIFY(m_three.save(file));
        PreparedReport empty;
        auto view = open(&empty);
        QVERIFY(!enabled(view.get(), "ActionPrint"));
        QVERIFY(enabled(view.get(), "ActionLoadReport"));

        TViewRel::FileRequest asked;
        SeamGuard<TViewRel::FileDialogHook> fileDialog(&TViewRel::setFileDialogHook,
                                                       [&](const TViewRel::FileRequest &request) {
                                                           asked = request;
                                                           return file;
                                                       });
        trigger(view.get(), "ActionLoadReport");
        QVERIFY(!asked.save);
        QCOMPARE(asked.title, QStringLiteral("Load report"));
        // A folder that exists, never a missing "Documents" that the dialog would take for a file name.
        QCOMPARE(asked.directory, existingDocuments());
        QCOMPARE(m_boxes->texts(), QStringList());
        // No messages were raised before this point, so the load succeeded and the content must
        // match page for page.
        QVERIFY(empty.isSameContent(m_three));
        // The same paper keeps the zoom; the zoom panel shows it all the same.
        QCOMPARE(view->statusText(0), QString::number(view->zoom()) + u'%');
        QVERIFY(enabled(view.get(), "ActionPrint"));
        QCOMPARE(view->pageText(), QStringLiteral("Página 1 de 3"));
        QCOMPARE(thumbs(view.get())->rowCount(), 3);
        QCOMPARE(thumbs(view.get())->currentRow(), 0);
        // lastLoadedFileName is static. It keeps the last name that loaded successfully, so the
        // failed attempt below must not change it.
        QCOMPARE(TViewRel::lastLoadedFileName(), file);

        // A name that does not exist is refused with the window's message; the guard still restores the dialog.
        TViewRel::setFileDialogHook(
            [&](const TViewRel::FileRequest &) { return m_dir.filePath(QStringLiteral("nada.qrp")); });
        trigger(view.get(), "ActionLoadReport");
        QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("O ficheiro não existe.")});
        // A refused file leaves the report already shown intact: still three pages.
        QCOMPARE(empty.pageCount(), 3);
        QCOMPARE(TViewRel::lastLoadedFileName(), file);
    }

    // A file beyond the work caps is refused in the interface language, the shown report kept.
    void aFileBeyondTheCapsIsRefusedInTheInterfaceLanguage()
    {
        ReportPageItem huge;
        huge.text = QString(kMaxReportItemChars + 1, u'x');
        huge.rect = QRectF(10, 10, 50, 5);
        PreparedReport crafted;
        crafted.assign(m_three.pageLayout(), QString(), {{huge}});
        const QString file = m_dir.filePath(QStringLiteral("enorme.qrp"));
        QVERIFY(crafted.save(file));

        m_dispatcher->setLanguageCode(LanguageCode::English);
        PreparedReport shown;
        shown.assign(m_three.pageLayout(), QString(), {m_three.pageItems(1)});
        auto view = open(&shown);
        TViewRel::setFileDialogHook([&](const TViewRel::FileRequest &) { return file; });
        trigger(view.get(), "ActionLoadReport");
        QCOMPARE(m_boxes->texts(),
                 QStringList{QStringLiteral("The report %1 was not opened: it holds more text, pictures or "
                                            "items than a saved report may have.")
                                 .arg(QDir::toNativeSeparators(file))});
        // Both the page count and the items of page 1 must come through unchanged after the
        // refusal.
        QCOMPARE(shown.pageCount(), 1);
        QCOMPARE(shown.pageItems(1), m_three.pageItems(1));
    }

    // Each row pairs a language with bad file content and the closing words of the message
    // expected in that language. The same bytes yield the German and Portuguese texts, so the
    // wording follows the language, not the file.
    void loadFailureReadsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<LanguageCode>("language");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("detail");
        // clang-format off
        QTest::newRow("truncated de") << LanguageCode::German << QByteArray("AQRP\r\n\x1a\n\0\0", 10)
                                      << "Der gespeicherte Bericht ist unvollständig.";
        QTest::newRow("not a report fr") << LanguageCode::French << QByteArray("hello")
                                         << "Le fichier n'est pas un rapport enregistré.";
        QTest::newRow("truncated pt") << LanguageCode::Portuguese << QByteArray("AQRP\r\n\x1a\n\0\0", 10)
                                      << "O relatório guardado está truncado.";
        // clang-format on
    }
    // The window's message must end with the translated detail. PreparedReport::load reports the
    // same failure through its out string, which the test expects to stay in English.
    void loadFailureReadsInTheInterfaceLanguage()
    {
        QFETCH(LanguageCode, language);
        QFETCH(QByteArray, content);
        QFETCH(QString, detail);
        const QString file = m_dir.filePath(QStringLiteral("kaputt.qrp"));
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(content);
        broken.close();
        m_dispatcher->setLanguageCode(language);
        PreparedReport report;
        auto view = open(&report);
        TViewRel::setFileDialogHook([&](const TViewRel::FileRequest &) { return file; });
        trigger(view.get(), "ActionLoadReport");
        QCOMPARE(m_boxes->texts().size(), 1);
        QVERIFY2(m_boxes->texts().first().endsWith(detail), qPrintable(m_boxes->texts().first()));
        // Outside the window the words stay English, for the command-line tool.
        QString english;
        QVERIFY(!report.load(file, &english));
        // The check only needs an English shape, starting with "The " or containing " is not ",
        // since the exact sentence differs between the two failure kinds.
        QVERIFY2(english.startsWith(QLatin1String("The ")) || english.contains(QLatin1String(" is not ")),
                 qPrintable(english));
    }

    // pages is the page count of the resulting PDF. The range 2 to 3 gives 2 pages, and all pages
    // gives 3. Page 2 alone with two copies gives 1 × 2 = 2.
    void printsTheChosenRange_data()
    {
        QTest::addColumn<bool>("pageRange");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        QTest::newRow("pages 2 to 3") << true << 1 << 2;
        QTest::newRow("all pages") << false << 1 << 3;
        QTest::newRow("page 2 twice") << true << 2 << 2;
    }
    // Skipped without pdfinfo, because the result is judged by counting pages in the printed PDF.
    void printsTheChosenRange()
    {
        QFETCH(bool, pageRange);
        QFETCH(int, copies);
        QFETCH(int, pages);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("impresso.pdf"));
        auto view = open(&m_three);
        TViewRel::PrintRequest offered;
        SeamGuard<TViewRel::PrintDialogHook> printDialog(&TViewRel::setPrintDialogHook,
                                                         [&](QPrinter *printer, TViewRel::PrintRequest *request) {
                                                             offered = *request;
                                                             printer->setOutputFormat(QPrinter::PdfFormat);
                                                             printer->setOutputFileName(file);
                                                             request->pageRange = pageRange;
                                                             request->fromPage = 2;
                                                             // Two copies go with a range of page 2 only.
                                                             // Otherwise the range is 2 to 3, which pageRange
                                                             // decides whether to use.
                                                             request->toPage = copies == 2 ? 2 : 3;
                                                             request->copies = copies;
                                                             return true;
                                                         });
        trigger(view.get(), "ActionPrint");
        // Before the hook changes it, the request offers the whole report: pages 1 to 3, with the
        // end already at the last page.
        QCOMPARE(offered.minPage, 1);
        QCOMPARE(offered.maxPage, 3);
        QCOMPARE(offered.toPage, 3);
        QCOMPARE(m_boxes->texts(), QStringList());
        QCOMPARE(pdfPageCount(file), pages);
    }

    // Each row starts on a page, presses one key, and expects a page. Ctrl+PageDown and
    // Ctrl+PageUp jump to the ends, while plain PageDown and PageUp move one page. Adding Shift to
    // Ctrl+PageDown makes it act like plain PageDown. PageUp on page 1 stays put.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1 << 3;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 1 << 2;
        QTest::newRow("Ctrl+Shift+Page Down")
            << int(Qt::Key_PageDown) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1 << 2;
        QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 3 << 1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 3 << 2;
        QTest::newRow("Page Up on page 1") << int(Qt::Key_PageUp) << 0 << 1 << 1;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 3 << 1;
        QTest::newRow("End") << int(Qt::Key_End) << 0 << 1 << 3;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, from);
        QFETCH(int, expected);
        auto view = open(&m_three);
        view->SelectPage(from);
        QTest::keyClick(view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(view->currentPage(), expected);
        QCOMPARE(view->pageText(), QStringLiteral("Página %1 de 3").arg(expected));
    }

    // Print, save, load and zoom by their usual keys, wherever the focus is in the window.
    void shortcutsRunTheCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("asked"); // "print", a file dialog's filter, or the zoom change
        // clang-format off
        QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << "print";
        QTest::newRow("Ctrl+S saves a PDF") << int(Qt::Key_S) << "Ficheiros Adobe PDF(*.pdf)";
        QTest::newRow("Ctrl+O loads") << int(Qt::Key_O) << "QuickReport file (*.QRP *.qrp)";
        QTest::newRow("Ctrl+plus zooms in") << int(Qt::Key_Plus) << "+20";
        QTest::newRow("Ctrl+= zooms in") << int(Qt::Key_Equal) << "+20";
        QTest::newRow("Ctrl+minus zooms out") << int(Qt::Key_Minus) << "-20";
        // clang-format on
    }
    // Each key is pressed with Ctrl, first with focus on the page view and then on a tool button,
    // so a shortcut must work from either. Zoom is set to 100 first, so a change can be expressed
    // as a signed difference such as "+20".
    void shortcutsRunTheCommands()
    {
        QFETCH(int, key);
        QFETCH(QString, asked);
        auto view = open(&m_three);
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        trigger(view.get(), "ActionZoomTo100");
        QString seen;
        // Both hooks decline, the print one returning false and the file one an empty name, so
        // nothing is printed, saved or loaded. Only the fact of being asked is recorded.
        TViewRel::setPrintDialogHook([&](QPrinter *, TViewRel::PrintRequest *) {
            seen = QStringLiteral("print");
            return false;
        });
        TViewRel::setFileDialogHook([&](const TViewRel::FileRequest &request) {
            seen = request.filter;
            return QString();
        });
        const int zoom = view->zoom();
        for (QWidget *focused :
             {static_cast<QWidget *>(pageView(view.get())),
              static_cast<QWidget *>(view->findChild<QToolButton *>(QStringLiteral("tbFirstPage")))}) {
            seen.clear();
            focused->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);
            ActionUpdater::instance().refreshNow();
            // A zoom change is written into `seen` in the same form as the data column. Zoom is
            // then reset to 100, so the second focus target starts from the same value.
            if (view->zoom() != zoom) {
                seen = (view->zoom() > zoom ? QStringLiteral("+%1") : QStringLiteral("-%1"))
                           .arg(std::abs(view->zoom() - zoom));
                trigger(view.get(), "ActionZoomTo100");
            }
            QCOMPARE(seen, asked);
        }
    }

    // Rows give a language number, passed to languageFromNumber, with the expected print and exit
    // tool tips. Each tool tip is the hint followed by its key in parentheses.
    void hintsNameTheKeys_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("exit");
        // clang-format off
        QTest::newRow("PT") << 1 << "imprimir (Ctrl+P)" << "sair (Esc)";
        QTest::newRow("EN") << 3 << "print (Ctrl+P)" << "exit (Esc)";
        // clang-format on
    }
    void hintsNameTheKeys()
    {
        QFETCH(int, language);
        QFETCH(QString, print);
        QFETCH(QString, exit);
        auto view = open(&m_three);
        // Applied again on a language change, a hint still names its keys once.
        m_dispatcher->setLanguageCode(*languageFromNumber(language == 1 ? 3 : 1));
        m_dispatcher->setLanguageCode(*languageFromNumber(language));
        QCOMPARE(view->findChild<QToolButton *>(QStringLiteral("tbPrint"))->toolTip(), print);
        QCOMPARE(view->findChild<QToolButton *>(QStringLiteral("tbExit"))->toolTip(), exit);
        // The accessible name is the hint without the key part: everything before the first space
        // of the tool tip.
        QCOMPARE(view->findChild<QToolButton *>(QStringLiteral("tbPrint"))->accessibleName(),
                 print.section(u' ', 0, 0));
    }

    // Every tool-bar command is a Tab stop that Enter presses.
    void toolBarButtonsTakeTheFocusAndEnter()
    {
        // The window must be active for Tab and F10 to move focus among its widgets.
        auto view = open(&m_three);
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        auto *last = view->findChild<QToolButton *>(QStringLiteral("tbLastPage"));
        pageView(view.get())->setFocus(Qt::TabFocusReason);
        QWidget *focused = pageView(view.get());
        // Tab is pressed from the page view until the last-page button takes focus. The cap of 60
        // presses ends the loop if the button is never reached, and the comparison below then
        // fails.
        for (int i = 0; i < 60 && focused != last; ++i) {
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
        }
        QCOMPARE(focused, static_cast<QWidget *>(last));
        QTest::keyClick(last, Qt::Key_Return);
        QCOMPARE(view->currentPage(), 3);
        // F10 goes to the first of them, as to a menu bar.
        pageView(view.get())->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pageView(view.get()), Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), view->findChild<QWidget *>(QStringLiteral("tbPrint")));
    }

    // Escape hides a finished report's window.
    void escCloses()
    {
        auto view = open(&m_three);
        QVERIFY(view->isVisible());
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
    }

    // Pages appended after the window opens must show up. Until finish is called, printing and
    // saving stay off and neither Escape nor close() can hide the window. After finish, close()
    // succeeds.
    void closingIsRefusedWhilePreparing()
    {
        PreparedReport report;
        report.begin(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString());
        auto view = open(&report);
        report.appendPage({textItem(QStringLiteral("um"), 20)});
        report.appendPage({textItem(QStringLiteral("dois"), 20)});
        // Appending pages does not move the view away from the first page.
        QCOMPARE(view->currentPage(), 1);
        // The last page is not final while preparing.
        QCOMPARE(thumbs(view.get())->rowCount(), 1);
        QVERIFY(!enabled(view.get(), "ActionPrint"));
        QVERIFY(!enabled(view.get(), "ActionSaveQRP"));
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QVERIFY(view->isVisible());
        // close() returns false when the window refuses the close event, so the return value is
        // checked as well as the visibility.
        QVERIFY(!view->close());
        QVERIFY(view->isVisible());

        report.finish();
        QCOMPARE(thumbs(view.get())->rowCount(), 2);
        QVERIFY(enabled(view.get(), "ActionPrint"));
        QVERIFY(view->close());
        QVERIFY(!view->isVisible());
    }

    // At 200 percent the page is taller than the viewport, so the vertical bar has room to move.
    // Down and Up each move one single step. Up at the very top goes to the bottom of the previous
    // page, except on page 1.
    void upAtTheTopOfAPageGoesToTheEndOfThePreviousOne()
    {
        auto view = open(&m_three);
        pageView(view.get())->setZoom(200);
        QScrollBar *bar = pageView(view.get())->verticalScrollBar();
        QVERIFY(bar->maximum() > 100);

        // The key goes to the window, not the page view, so the window must route arrow keys to
        // the page's scroll bar.
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(bar->value(), bar->singleStep());
        QTest::keyClick(view.get(), Qt::Key_Up);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QCOMPARE(view->currentPage(), 1); // page 1 stays at its top
        QCOMPARE(bar->value(), 0);

        view->SelectPage(2);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QCOMPARE(view->currentPage(), 1);
        QCOMPARE(bar->value(), bar->maximum());

        // The wheel turned forward is the Up key, backward the Down key.
        QWheelEvent forward(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, a forward turn of 120 units acts like one Up press: from the
        // bottom of page 1 it moves up one single step.
        QApplication::sendEvent(pageView(view.get())->viewport(), &forward);
        QCOMPARE(bar->value(), bar->maximum() - bar->singleStep());
    }

    // The thumbnail tab is shown first. The thumbnails action toggles the whole tab widget, hiding
    // it and then showing it again.
    void thumbnailsHideAndShow()
    {
        auto view = open(&m_three);
        auto *tabs = view->findChild<QTabWidget *>(QStringLiteral("Tabs"));
        QVERIFY(tabs->isVisible());
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("TabThumbs"));
        trigger(view.get(), "ActionThumbnails");
        QVERIFY(!tabs->isVisible());
        trigger(view.get(), "ActionThumbnails");
        QVERIFY(tabs->isVisible());
    }

    // A report title is appended to the caption. With a title the caption reads "Report Preview :
    // Resumo" and stays so after switching to Italian, while the page text does follow the
    // language.
    void aTitledReportNamesItselfInTheCaption()
    {
        PreparedReport report;
        report.assign(m_three.pageLayout(), QStringLiteral("Resumo"), {m_three.pageItems(1)});
        auto view = open(&report);
        QCOMPARE(view->windowTitle(), QStringLiteral("Report Preview : Resumo"));
        m_dispatcher->setLanguageCode(LanguageCode::Italian);
        QCOMPARE(view->windowTitle(), QStringLiteral("Report Preview : Resumo"));
        QCOMPARE(view->pageText(), QStringLiteral("Pagina 1 di 1"));
    }

    // Sending the button's status tip event must place its text in panel 1, which is where hover
    // hints appear.
    void hintsGoToTheStatusBar()
    {
        auto view = open(&m_three);
        auto *button = view->findChild<QToolButton *>(QStringLiteral("tbSaveHTML"));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral("guardar(HTML)"));
        QStatusTipEvent tip(button->statusTip());
        QApplication::sendEvent(button, &tip);
        QCOMPARE(view->statusText(1), QStringLiteral("guardar no formato html"));
        // The last panel names the maker's web site the build sets, and stays blank without one.
        QCOMPARE(view->statusText(3), makerWebSite());
    }

    // The language can be set before the window opens, and a later change must retranslate the
    // title, page text, tool tips, status tips and tab texts in place.
    void followsTheActiveLanguage()
    {
        m_dispatcher->setLanguageCode(LanguageCode::English);
        auto view = open(&m_three);
        QCOMPARE(view->windowTitle(), QStringLiteral("Preview the report"));
        QCOMPARE(view->pageText(), QStringLiteral("Page 1 of 3"));
        QCOMPARE(view->action(QStringLiteral("ActionSaveHTML"))->toolTip(), QStringLiteral("save(HTLM)"));
        QCOMPARE(view->action(QStringLiteral("ActionSaveHTML"))->statusTip(), QStringLiteral("save in html format"));
        auto *tabs = view->findChild<QTabWidget *>(QStringLiteral("Tabs"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Search text"));

        m_dispatcher->setLanguageCode(LanguageCode::German);
        QCOMPARE(view->pageText(), QStringLiteral("Page 1 von 3"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Zeigen Sie den Bericht"));
        // The Translator named siLang must have applied the German table without reporting a
        // problem.
        QCOMPARE(view->findChild<Translator *>(QStringLiteral("siLang"))->problems(), QStringList());
    }
};

// QTEST_MAIN supplies main with an application object, which the widgets need. The moc include is
// required because TestViewRel, a Q_OBJECT class, is declared in this .cpp file.
QTEST_MAIN(TestViewRel)
#include "tst_viewrel.moc"
