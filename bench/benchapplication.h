// The widget benchmarks need an application; a run without a display uses the offscreen platform.
#pragma once

#include <QApplication>

#include <memory>

// The application to keep while a benchmark runs, or none when one exists already.
inline std::unique_ptr<QApplication> benchApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "aleatorium_bench";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}
