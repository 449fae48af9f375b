// Runs the built aleatorium-data as a user's script would: arguments, standard input, and what it
// prints on each stream. Tests that include it are compiled with ALEATORIUM_BIN_DIR.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct ToolRun
{
    int exitCode = -1; // -1 when it did not end normally within a minute
    QByteArray output;
    QByteArray errors;
};

inline ToolRun runDataTool(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess tool;
    tool.start(QStringLiteral(ALEATORIUM_BIN_DIR "/aleatorium-data"), arguments);
    if (tool.waitForStarted()) {
        tool.write(input);
        tool.closeWriteChannel();
    }
    ToolRun run;
    if (tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit)
        run.exitCode = tool.exitCode();
    run.output = tool.readAllStandardOutput();
    run.errors = tool.readAllStandardError();
    return run;
}
