// Entry point: waits for a predecessor, deciphers the data files, runs the main
// window, and enciphers the files back at the end, also when the session ends.
#include "shell/platform.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>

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

const QString kConnection = QStringLiteral("results");

// Holds the results database connection for the whole run; the data module
// TdlgDM takes its place.
std::unique_ptr<QObject> createDataModule(const QString &databasePath)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(databasePath);
    db.open();
    return std::make_unique<QObject>();
}

void closeDatabase()
{
    if (!QSqlDatabase::contains(kConnection))
        return;
    QSqlDatabase::database(kConnection, false).close();
    QSqlDatabase::removeDatabase(kConnection);
}

// A plain window stands in for TdlgMain, which takes its place.
std::unique_ptr<QMainWindow> createMainWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Aleatorium"));
    window->resize(800, 600);
    window->move(100, 100);
    return window;
}

// The stand-in window keeps no settings; TdlgMain saves its own here.
void saveSettings(QMainWindow &window)
{
    Q_UNUSED(window);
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

    DataFileSession files(QDir::currentPath(), showStartupWarning);
    std::unique_ptr<QObject> dataModule;
    std::unique_ptr<QMainWindow> window;
    const auto finishFiles = [&] {
        files.finish({[&] {
                          if (window)
                              saveSettings(*window);
                      },
                      closeDatabase});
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
    } catch (...) {
        result = 1;
    }

    finishFiles();
    window.reset();
    dataModule.reset();
    return result;
}
