/*
 * Checks the d/sets.dat settings file: its path, its defaults, and the round trip of the language
 * and the window's top-left corner. It also covers bad or missing values and the fitting of the
 * window into the primary screen. LoadSettings and SaveSettings work with a LanguageDispatcher and
 * a WindowPosition, which is a set of four callbacks. Here those come from FakeWindow or from
 * windowPosition on a real widget. Each case writes into its own fresh folder.
 */
#include <QtTest>

#include <QGuiApplication>
#include <QScreen>

#include "common/files.h"
#include "core/i18n/languagedispatcher.h"
#include "core/datafiles/settings.h"
#include "app/widgets/windowposition.h"

// Registers LanguageCode so it can be used as a QFETCH column type.
Q_DECLARE_METATYPE(LanguageCode)

namespace {

// The main window as the settings see it.
struct FakeWindow
{
    // A start position different from the 100, 100 default, so a test can tell whether loading
    // moved the window.
    QPoint position{300, 200};
    QSize size{400, 300}; // smaller than the test screen, so positions on it come back as stored
    WindowPosition handle()
    {
        // The callbacks read and write this window's fields through this, so a handle must not
        // outlive the FakeWindow it came from.
        return {[this] { return position; }, [this](const QPoint &p) { position = p; }, [this] { return size; },
                [this](const QSize &s) { size = s; }};
    }
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private:
    // Deleted with the test object, and with it every case folder.
    QTemporaryDir m_dir;
    // Incremented by every freshPath call, so no two cases share a file.
    int m_case = 0;
    // A fresh d/sets.dat path for each case.
    QString freshPath() { return m_dir.filePath(QStringLiteral("case%1/d/sets.dat").arg(++m_case)); }

private slots:
    // Any warning fails the test, so reading bad values must stay quiet.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void pathIsInTheWorkingFolder()
    {
        // The path is relative to the working folder and uses the platform's native separators.
        QCOMPARE(settingsFilePath(), QDir::toNativeSeparators(QDir::currentPath() + QStringLiteral("/d/sets.dat")));
    }

    void missingFileGivesDefaultsAndIsWritten()
    {
        const QString path = freshPath();
        LanguageDispatcher dispatcher;
        dispatcher.setLanguageCode(LanguageCode::German);
        FakeWindow window;
        // The case folder does not exist yet, so writing the defaults must also create the
        // folders.
        LoadSettings(dispatcher, window.handle(), path);
        // A missing file resets the language to Portuguese, even though the dispatcher was German
        // before.
        QCOMPARE(dispatcher.languageCode(), LanguageCode::Portuguese);
        QCOMPARE(window.position, QPoint(100, 100));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared as text because the file layout itself is checked: the [General] section first,
        // then Lang=1, Left=100 and Top=100.
        const QString text = QString::fromLatin1(file.readAll());
        QVERIFY2(text.startsWith(QLatin1String("[General]")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Lang=1")));
        QVERIFY(text.contains(QLatin1String("Left=100")));
        QVERIFY(text.contains(QLatin1String("Top=100")));
    }

    void savedSettingsComeBack()
    {
        const QString path = freshPath();
        {
            LanguageDispatcher dispatcher;
            dispatcher.setLanguageCode(LanguageCode::Italian);
            FakeWindow window;
            window.position = QPoint(120, 140);
            QVERIFY(SaveSettings(dispatcher, window.handle(), path));
        }
        LanguageDispatcher dispatcher;
        FakeWindow window;
        LoadSettings(dispatcher, window.handle(), path);
        QCOMPARE(dispatcher.languageCode(), LanguageCode::Italian);
        QCOMPARE(window.position, QPoint(120, 140));
    }

    void fileWrittenByTheOtherPlatformIsRead()
    {
        const QString path = freshPath();
        // Windows line endings must read the same as plain newlines.
        QVERIFY(writeFile(path, "[General]\r\nLang=3\r\nLeft=150\r\nTop=60\r\n"));
        LanguageDispatcher dispatcher;
        // Loading must emit languageChanged exactly once, whatever the line endings.
        QSignalSpy changed(&dispatcher, &LanguageDispatcher::languageChanged);
        FakeWindow window;
        LoadSettings(dispatcher, window.handle(), path);
        QCOMPARE(dispatcher.languageCode(), LanguageCode::English);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(window.position, QPoint(150, 60));
    }

    void storedLanguage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<LanguageCode>("expected");
        // 6 is the highest valid number and gives Italian.
        QTest::newRow("6") << QByteArray("Lang=6") << LanguageCode::Italian;
        QTest::newRow("0") << QByteArray("Lang=0") << LanguageCode::Portuguese;
        // Any value outside 1 to 6, and anything that is not a number, falls back to Portuguese.
        QTest::newRow("7") << QByteArray("Lang=7") << LanguageCode::Portuguese;
        QTest::newRow("negative") << QByteArray("Lang=-2") << LanguageCode::Portuguese;
        QTest::newRow("not a number") << QByteArray("Lang=abc") << LanguageCode::Portuguese;
        QTest::newRow("empty") << QByteArray("Lang=") << LanguageCode::Portuguese;
        // A file without a Lang key leaves the dispatcher's French as it was, unlike a bad value,
        // which resets it.
        QTest::newRow("missing keeps the active one") << QByteArray("Left=100") << LanguageCode::French;
    }
    void storedLanguage()
    {
        QFETCH(QByteArray, content);
        QFETCH(LanguageCode, expected);
        const QString path = freshPath();
        QVERIFY(writeFile(path, "[General]\n" + content + "\n"));
        LanguageDispatcher dispatcher;
        dispatcher.setLanguageCode(LanguageCode::French);
        FakeWindow window;
        LoadSettings(dispatcher, window.handle(), path);
        QCOMPARE(dispatcher.languageCode(), expected);
    }

    void missingOrBadPositionKeepsTheWindowWhereItIs()
    {
        const QString path = freshPath();
        // Top is missing and Left is not a number, so the window keeps its 300, 200 start
        // position.
        QVERIFY(writeFile(path, "[General]\nLang=2\nLeft=x\n"));
        LanguageDispatcher dispatcher;
        FakeWindow window;
        LoadSettings(dispatcher, window.handle(), path);
        // Neither coordinate is applied when either is unusable.
        QCOMPARE(window.position, QPoint(300, 200));
    }

    void realWindowIsPlacedAndRead()
    {
        const QString path = freshPath();
        QVERIFY(writeFile(path, "[General]\nLang=2\nLeft=40\nTop=50\n"));
        LanguageDispatcher dispatcher;
        QWidget window;
        window.resize(200, 100);
        // The same calls work with a real widget through windowPosition, which moves the widget
        // itself.
        LoadSettings(dispatcher, windowPosition(&window), path);
        QCOMPARE(window.pos(), QPoint(40, 50));
        window.move(60, 70);
        QVERIFY(SaveSettings(dispatcher, windowPosition(&window), path));
        // Read back with QSettings in INI format, so the saved file is standard INI.
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value("Lang").toInt(), 2);
        QCOMPARE(ini.value("Left").toInt(), 60);
        QCOMPARE(ini.value("Top").toInt(), 70);
    }

    void windowIsFittedIntoTheScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("kept");
        // Only the first row lies fully inside a typical screen, so only it expects the stored
        // position to be kept.
        QTest::newRow("on screen") << QPoint(10, 20) << QSize(400, 300) << true;
        QTest::newRow("a quarter off to the left") << QPoint(-100, 20) << QSize(400, 300) << false;
        QTest::newRow("only a strip on screen") << QPoint(-380, 20) << QSize(400, 300) << false;
        QTest::newRow("far left") << QPoint(-5000, 20) << QSize(400, 300) << false;
        QTest::newRow("far right and down") << QPoint(30000, 30000) << QSize(400, 300) << false;
        QTest::newRow("above") << QPoint(10, -5000) << QSize(400, 300) << false;
        // The coordinates near the int limit check that fitting a 400 x 300 frame there does not
        // overflow into a wrong place.
        QTest::newRow("near the int limit") << QPoint(2147482700, 20) << QSize(400, 300) << false;
        QTest::newRow("near the negative limit") << QPoint(-2147483000, -2147483000) << QSize(400, 300) << false;
        QTest::newRow("larger than the screen") << QPoint(0, 0) << QSize(5000, 4000) << false;
    }
    // The whole frame lies in the primary screen's working area; one that was inside stays where it was.
    void windowIsFittedIntoTheScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(QSize, size);
        QFETCH(bool, kept);
        // Fails clearly when there is no screen, which the fitting needs.
        QVERIFY(QGuiApplication::primaryScreen());
        const QString path = freshPath();
        // Written as Latin-1 text in the same layout SaveSettings uses.
        QVERIFY(writeFile(
            path, QStringLiteral("[General]\nLang=1\nLeft=%1\nTop=%2\n").arg(stored.x()).arg(stored.y()).toLatin1()));
        LanguageDispatcher dispatcher;
        FakeWindow window;
        window.size = size;
        LoadSettings(dispatcher, window.handle(), path);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The whole frame must end up inside the available area, whatever was stored.
        QVERIFY2(area.contains(QRect(window.position, window.size)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                                    .arg(window.position.x())
                                                                                    .arg(window.position.y())
                                                                                    .arg(window.size.width())
                                                                                    .arg(window.size.height())));
        // Only rows marked kept compare the position exactly; the other rows only need to be
        // inside the area.
        if (kept)
            QCOMPARE(window.position, stored);
        // The size changes only when the window is larger than the area, and then it is cut down
        // to the area's width and height.
        QCOMPARE(window.size, size.boundedTo(area.size()));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
