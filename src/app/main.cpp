// Entry point: waits for a predecessor, deciphers the data files, runs the main
// window, and enciphers the files back at the end, also when the session ends.
#include "app/pages/gamepages.h"
#include "core/i18n/languagedispatcher.h"
#include "core/platform/platform.h"
#include "core/datafiles/settings.h"
#include "core/datafiles/startup.h"
#include "app/widgets/programcursor.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/windowposition.h"
#include "core/store/tdlgdm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <exception>
#include <memory>

namespace {

QString displayLines(QString text)
{
    return text.replace(QChar(0x0d), QLatin1Char('\n'));
}

void showStartupWarning(const StartupWarning &warning)
{
    QMessageBox box(QMessageBox::Warning, StartupWarning::caption(), displayLines(warning.text),
                    QMessageBox::Close);
    box.setText(QStringLiteral("<b>%1</b>").arg(warning.title.toHtmlEscaped()));
    box.setInformativeText(displayLines(warning.text));
    box.setDetailedText(displayLines(warning.details));
    // The details button keeps its one caption, whether the details are shown or not.
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) != QMessageBox::ActionRole)
            continue;
        button->setText(warning.expandCaption);
        button->setMinimumWidth(QPushButton(warning.expandCaption).sizeHint().width());
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [button, caption = warning.expandCaption] { button->setText(caption); });
    }
    box.exec();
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
    return std::make_unique<TdlgMain>();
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
    waitForPredecessor(arguments);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aleatorium"));
    QApplication::setWindowIcon(programIcon(QStringLiteral("BMP_OMEGA")));

    DataFileSession files(QDir::currentPath(), showStartupWarning);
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

    int result = 0;
    // Whatever goes wrong inside, the plain copies must still go back and d away.
    try {
        dataModule = createDataModule(files.databasePath());
        window = createMainWindow();
        window->show();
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
