// What every harness shares: a Qt application for the readers that need one
// (fonts, pictures), and a scratch file for the readers that take a path.
#pragma once

#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

// Offscreen, so the harnesses run without a display.
inline void startGuiApplication()
{
    // Never destroyed: libFuzzer leaves through exit(), after Qt's own globals may be gone.
    static QGuiApplication *app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "aleatorium-fuzz";
    static char *argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

// The same path every time, rewritten with each input.
inline QString scratchFile(const uint8_t *data, size_t size, const QString &name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    if (file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

} // namespace fuzz
