// Entry point: answers --help and --version, waits for a predecessor, finds the data
// files, deciphers them, runs the main window, and enciphers the files back at the
// end, also when the session ends.
#include "app/pages/gamepages.h"
#include "app/smoketest.h"
#include "app/widgets/qttranslations.h"
#include "core/base/commandline.h"
#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/datalocation.h"
#include "core/i18n/languagedispatcher.h"
#include "core/platform/platform.h"
#include "core/datafiles/settings.h"
#include "core/datafiles/startup.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/programcursor.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/windowposition.h"
#include "core/store/tdlgdm.h"
#include "core/update/updateinstaller.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

#include <exception>
#include <memory>

namespace {

QString displayLines(QString text)
{
    return text.replace(QChar(0x0d), QLatin1Char('\n'));
}

void showStartupWarning(const StartupWarning &warning)
{
    MessageDialog::detailedWarning(StartupWarning::caption(), warning.title, displayLines(warning.text),
                                   warning.expandCaption, displayLines(warning.details))
        ->exec();
}

// The data module exists before the main window, whose creation reads its
// language dispatcher.
std::unique_ptr<TdlgDM> createDataModule(const QString &databasePath)
{
    return std::make_unique<TdlgDM>(databasePath);
}

std::unique_ptr<TdlgMain> createMainWindow()
{
    registerGamePages();
    return std::make_unique<TdlgMain>(nullptr, TdlgMain::Build::AfterShow);
}

void saveSettings(TdlgMain &window)
{
    SaveSettings(*LanguageDispatcher::instance(), windowPosition(&window));
}

} // namespace

int main(int argc, char *argv[])
{
    // The predecessor of a restart must finish its file work before this one starts.
    QStringList arguments;
    for (int n = 0; n < argc; ++n)
        arguments << QString::fromLocal8Bit(argv[n]);
    // Help and version answer on the terminal, before Qt looks for a display.
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action != CommandLine::Action::Run) {
        std::fputs(commandLine.text.toLocal8Bit().constData(),
                   commandLine.action == CommandLine::Action::Error ? stderr : stdout);
        return commandLine.exitCode();
    }
    waitForPredecessor(arguments);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aleatorium"));
    // Names the desktop entry, so the desktop shows its icon and name for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.aleatorium"));
    QApplication::setWindowIcon(programIcon(QStringLiteral("BMP_OMEGA")));

    // Found from the program's own folder, never the current one.
    const DataLocation location = chooseDataLocation(QCoreApplication::applicationDirPath());
    QString locationError;
    if (!prepareDataFolder(location, builtInPassPhrase(), languageOfLocale(QLocale::system()), &locationError)) {
        showStartupWarning(startupWarning(StartupWarning::Kind::FolderUnusable, locationError));
        return 1;
    }
    DataFileSession files(location.dataFolder, showStartupWarning);
    files.setWorkFolder(location.workFolder);
    setSettingsFilePath(files.settingsPath());
    std::unique_ptr<TdlgDM> dataModule;
    std::unique_ptr<TdlgMain> window;
    const auto finishFiles = [&] {
        files.finish({[&] {
                          if (window)
                              saveSettings(*window);
                      },
                      [&] {
                          if (dataModule)
                              dataModule->closeConnection();
                      }});
    };

    bool sessionEnded = false;
    platform::installSessionEndHandler([&] {
        sessionEnded = true;
        finishFiles();
        QCoreApplication::exit(0);
    });

    if (files.begin() != DataFileSession::Outcome::Ready)
        return 1;
    // An update killed while it put its files in place is finished before anything runs.
    finishInterruptedUpdates(QCoreApplication::applicationDirPath());

    int result = 0;
    // Whatever goes wrong inside, the plain copies must still go back and d away.
    try {
        dataModule = createDataModule(files.databasePath());
        const QtTranslations qtTexts(dataModule->siLangDispatcher());
        window = createMainWindow();
        window->show();
        if (const QString mode = smokeTestMode(); !mode.isEmpty()) {
            // The smoke test presses what the filled window shows.
            QObject::connect(
                window.get(), &TdlgMain::contentReady, window.get(),
                [&window, mode] { runSmokeTest(window.get(), mode); }, Qt::QueuedConnection);
        }
        if (!sessionEnded)
            result = app.exec();
    } catch (const std::exception &e) {
        qCritical("Aleatorium stopped on an unexpected error: %s", e.what());
        result = 1;
    } catch (...) {
        qCritical("Aleatorium stopped on an unexpected error of unknown kind");
        result = 1;
    }

    finishFiles();
    window.reset();
    dataModule.reset();
    return result;
}
