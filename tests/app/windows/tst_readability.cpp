// Every window and page as a reader sees it, in every language and in a light and a dark desktop palette,
// on a screen whose working area is 1366x768: no text cut off or elided, no text that does not stand out
// from the background painted under it, no window larger than the screen. CTest runs it once more with
// QT_SCALE_FACTOR=2, where the same working area has twice the pixels.
//
// ALEATORIUM_SCREENSHOTS=<folder> also saves the pictures of docs/ there.
#include <QtTest>

#include <QApplication>
#include <QScreen>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>

#include "app/pages/gamepage.h"
#include "app/pages/gamepages.h"
#include "app/preview/tviewrel.h"
#include "app/widgets/actionupdater.h"
#include "app/widgets/messagedialog.h"
#include "app/windows/sidebar.h"
#include "app/windows/tdlgabout.h"
#include "app/windows/tdlgmain.h"
#include "common/readability.h"
#include "common/reportfixture.h"
#include "core/i18n/languagedispatcher.h"
#include "core/reports/printlayouts.h"
#include "common/freshdatabase.h"
#include "core/store/tdlgdm.h"

#include <memory>

// Lets LanguageCode be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(LanguageCode)

namespace {

// The working area main gives the offscreen screen; initTestCase checks that the primary screen
// matches it.
constexpr QSize kWorkingArea(1366, 768);

// Pairs a page class name for ShowPage with the title entry passed as its second argument.
struct PageCommand
{
    const char *pageClass;
    int titleEntry;
};

// Visited in this order by everyPageReads, all in the same window.
constexpr PageCommand kPages[] = {
    {"TdlgAbstract", 52}, {"TdlgTotobola", 53},     {"TdlgTotoloto", 54},
    {"TdlgM1lhao", 55},   {"TdlgEuromillions", 56}, {"TdlgEurodreams", 57},
};

// The short name only labels data rows, such as "pt light" and "pt dark".
const std::pair<LanguageCode, const char *> kLanguages[] = {
    {LanguageCode::Portuguese, "pt"}, {LanguageCode::German, "de"}, {LanguageCode::English, "en"},
    {LanguageCode::Spanish, "es"},    {LanguageCode::French, "fr"}, {LanguageCode::Italian, "it"},
};

// An empty value leaves screenshots off.
QString screenshotFolder()
{
    return qEnvironmentVariable("ALEATORIUM_SCREENSHOTS");
}

// Pending layout and paint events are processed first, so the grab shows the current state; the
// file is saved as name.png in the folder.
void saveShot(QWidget *window, const QString &name)
{
    if (screenshotFolder().isEmpty())
        return;
    QCoreApplication::processEvents();
    QVERIFY(window->grab().save(QDir(screenshotFolder()).filePath(name + QStringLiteral(".png"))));
}

// Uses the frame geometry, which includes the window frame. Returns one line when the window is
// not wholly inside the available geometry and an empty list when it fits.
QStringList fitProblems(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    QStringList found;
    if (!area.contains(window->frameGeometry()))
        found << QStringLiteral("%1 at %2,%3 %4x%5 does not fit the working area %6x%7")
                     .arg(window->objectName())
                     .arg(window->frameGeometry().x())
                     .arg(window->frameGeometry().y())
                     .arg(window->frameGeometry().width())
                     .arg(window->frameGeometry().height())
                     .arg(area.width())
                     .arg(area.height());
    return found;
}

} // namespace

class TestReadability : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TdlgDM> m_dm;
    // The palette captured in initTestCase before any change; usePalette(false) and
    // cleanupTestCase put it back.
    QPalette m_light;

    // Six languages, each with a light and a dark row: twelve rows for each slot that uses this.
    void addRows()
    {
        QTest::addColumn<LanguageCode>("language");
        QTest::addColumn<bool>("dark");
        for (const auto &[code, name] : kLanguages) {
            QTest::newRow(qPrintable(QStringLiteral("%1 light").arg(QLatin1String(name)))) << code << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 dark").arg(QLatin1String(name)))) << code << true;
        }
    }

    void usePalette(bool dark) { QApplication::setPalette(dark ? readability::darkPalette() : m_light); }

    // Builds a new window on every call. The language is set after construction but before show,
    // and a window that is not exposed only produces a warning.
    std::unique_ptr<TdlgMain> mainWindow(LanguageCode language)
    {
        auto window = std::make_unique<TdlgMain>();
        LanguageDispatcher::instance()->setLanguageCode(language);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
        ActionUpdater::instance().refreshNow();
        return window;
    }

private slots:
    void initTestCase()
    {
        const QString db = makeWorkingFolder(m_dir);
        QVERIFY(!db.isEmpty());
        // Nothing here may ask the user anything.
        MessageDialog::setHook([](const MessageDialog::Request &r) {
            qWarning("unexpected message: %s", qPrintable(r.text));
            return MessageDialog::Button::Ok;
        });
        TdlgMain::setUpdateHandler([](TdlgMain *, bool) {});
        SideBarGroup::setAnimationDuration(0);
        m_dm = std::make_unique<TdlgDM>(db);
        registerGamePages();
        m_light = QApplication::palette();
        // Confirms that the screen configuration written in main was applied.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), kWorkingArea);
        if (!screenshotFolder().isEmpty())
            QVERIFY(QDir().mkpath(screenshotFolder()));
    }

    void cleanupTestCase()
    {
        QApplication::setPalette(m_light);
        m_dm.reset();
        MessageDialog::setHook({});
    }

    void everyPageReads_data() { addRows(); }
    void everyPageReads()
    {
        QFETCH(LanguageCode, language);
        QFETCH(bool, dark);
        usePalette(dark);
        const std::unique_ptr<TdlgMain> window = mainWindow(language);
        QStringList found = fitProblems(window.get());
        for (const PageCommand &page : kPages) {
            QVERIFY(window->ShowPage(QString::fromLatin1(page.pageClass), page.titleEntry));
            QCoreApplication::processEvents();
            // Every step pressed, so the edits hold their longest values (50! and the like).
            if (auto *game = qobject_cast<GamePage *>(window->activePage())) {
                for (const PrizeStepChain &chain : game->setup().chains) {
                    for (const CalcStep &step : chain.steps)
                        game->runStep(chain.tier, step.step);
                }
            }
            auto *tabs = window->activePage()->findChild<QTabWidget *>();
            // A page without tabs is checked once, as tab 0.
            const int count = tabs ? tabs->count() : 1;
            for (int tab = 0; tab < count; ++tab) {
                if (tabs)
                    tabs->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                for (const QString &problem : readability::problems(window.get()))
                    found << QStringLiteral("%1 tab %2: %3").arg(QLatin1String(page.pageClass)).arg(tab).arg(problem);
            }
        }
        // Problems outside the page, such as in the side bar, are found again on every page and
        // tab, so repeated lines are dropped.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void aboutWindowReads_data() { addRows(); }
    void aboutWindowReads()
    {
        QFETCH(LanguageCode, language);
        QFETCH(bool, dark);
        usePalette(dark);
        const std::unique_ptr<TdlgMain> window = mainWindow(language);
        TdlgAbout about(window.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The About window is also checked for text that needs scrolling, in addition to cut-off
        // text, contrast and fit.
        QStringList found = readability::problems(&about) + readability::scrolledTexts(&about) + fitProblems(&about);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void previewReads_data() { addRows(); }
    void previewReads()
    {
        QFETCH(LanguageCode, language);
        QFETCH(bool, dark);
        usePalette(dark);
        LanguageDispatcher::instance()->setLanguageCode(language);
        const std::unique_ptr<PrintLayout> layout = createPrintLayout(ReportGame::Loto, languageNumber(language));
        const auto model = lotoModel();
        PreparedReport report;
        // The report is prepared with a fixed print time and locale, so its contents do not depend
        // on when or where the test runs.
        layout->prepare(model.get(), &report, fixedPrintTime(), fixedLocale());
        TViewRel preview(nullptr, &report, &layout->report());
        preview.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QStringList found = readability::problems(&preview) + fitProblems(&preview);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The tier text has its designed height at least, and whatever height the steps leave below them.
    void tierTextTakesTheSpareHeight()
    {
        usePalette(false);
        const std::unique_ptr<TdlgMain> window = mainWindow(LanguageCode::Portuguese);
        QVERIFY(window->ShowPage(QStringLiteral("TdlgTotobola"), 53));
        auto *page = qobject_cast<GamePage *>(window->activePage());
        QVERIFY(page);
        // Tab 1 holds the first tier's steps and its text.
        page->findChild<QTabWidget *>()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        auto *text = page->findChild<QTextBrowser *>(QStringLiteral("re1P"));
        auto *last = page->findChild<QLineEdit *>(QStringLiteral("edt1_1P"));
        QVERIFY(text && last);
        QVERIFY(text->height() >= page->setup().tierTextHeight);
        // No empty band under the last step: the text took it.
        const QWidget *content = last->parentWidget()->parentWidget();
        // The distance from the bottom edge of the last edit to the bottom of that area; it must
        // stay under 20 px.
        const int below = content->height() - last->mapTo(content, QPoint(0, last->height())).y();
        QVERIFY2(below < 20,
                 qPrintable(QStringLiteral("%1 px empty below the steps, text %2 px").arg(below).arg(text->height())));
    }

    // The pictures of the README, taken only when asked for.
    void referenceScreenshots()
    {
        if (screenshotFolder().isEmpty())
            QSKIP("ALEATORIUM_SCREENSHOTS is not set");
        // The suffix follows the device pixel ratio, for example "2x" under QT_SCALE_FACTOR=2, so
        // runs at different scales write different files.
        const QString scale = QString::number(qRound(qApp->devicePixelRatio())) + u'x';
        for (const bool dark : {false, true}) {
            usePalette(dark);
            const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
            const std::unique_ptr<TdlgMain> window = mainWindow(LanguageCode::English);
            saveShot(window.get(), QStringLiteral("main-window-%1-%2").arg(look, scale));
            QVERIFY(window->ShowPage(QStringLiteral("TdlgEuromillions"), 56));
            // Every step pressed, so the edits hold their longest values (50! and the like).
            if (auto *game = qobject_cast<GamePage *>(window->activePage())) {
                for (const PrizeStepChain &chain : game->setup().chains) {
                    for (const CalcStep &step : chain.steps)
                        game->runStep(chain.tier, step.step);
                }
            }
            auto *tabs = window->activePage()->findChild<QTabWidget *>();
            tabs->setCurrentIndex(1);
            saveShot(window.get(), QStringLiteral("euromillions-tier1-%1-%2").arg(look, scale));
            QVERIFY(window->ShowPage(QStringLiteral("TdlgTotobola"), 53));
            window->activePage()->findChild<QTabWidget *>()->setCurrentIndex(1);
            saveShot(window.get(), QStringLiteral("totobola-tier1-%1-%2").arg(look, scale));
            TdlgAbout about(window.get());
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            saveShot(&about, QStringLiteral("about-%1-%2").arg(look, scale));
            about.close();
            const std::unique_ptr<PrintLayout> layout = createPrintLayout(ReportGame::Loto, 3);
            const auto model = lotoModel();
            PreparedReport report;
            // A fixed English locale keeps the preview's formatting the same on every machine.
            layout->prepare(model.get(), &report, fixedPrintTime(), QLocale(QLocale::English, QLocale::UnitedKingdom));
            TViewRel preview(nullptr, &report, &layout->report());
            preview.Show();
            QVERIFY(QTest::qWaitForWindowExposed(&preview));
            saveShot(&preview, QStringLiteral("preview-%1-%2").arg(look, scale));
        }
        // Leaves the light palette in place for any slot that runs after this one.
        usePalette(false);
    }
};

// Writes a screen configuration for the offscreen platform and selects that platform before
// QApplication is built, because the platform plugin is chosen during construction.
int main(int argc, char *argv[])
{
    // A screen whose working area is 1366x768 device-independent pixels at this run's scale factor.
    const qreal scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    // The directory and its file live until main returns, so the configuration is still on disk
    // while the application starts.
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("screens.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // The screen's size is the working area multiplied by the scale. At QT_SCALE_FACTOR=2 that
        // is 2732x1536 device pixels, which is still 1366x768 device-independent pixels.
        file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(qRound(kWorkingArea.width() * scale))
                       .arg(qRound(kWorkingArea.height() * scale))
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    QApplication app(argc, argv);
    TestReadability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readability.moc"
