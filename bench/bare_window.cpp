// The yardstick of the start-up bench: an empty Qt window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(964, 701);
    window.show();
    return app.exec();
}
