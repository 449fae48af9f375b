#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Placeholder until the data-file work lands: writes empty data files.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("init")) {
        for (const char *name : {"probable.dll", "sets.dll"}) {
            QFile f(QDir(args.at(2)).filePath(QLatin1String(name)));
            if (!f.open(QIODevice::WriteOnly))
                return 1;
        }
        return 0;
    }
    return 2;
}
