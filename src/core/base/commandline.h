// The program's command line, read before any window system is touched: --help and
// --version answer on the terminal, the restart switch and Qt's own options pass, and
// anything else is refused with a message.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine
{
    enum class Action {
        Run,     // start the program
        Help,    // print text on standard output, exit 0
        Version, // print text on standard output, exit 0
        Error,   // print text on standard error, exit 2
    };

    Action action = Action::Run;
    QString text;
    int exitCode() const { return action == Action::Error ? 2 : 0; }
};

// arguments is the whole command line, the program path in front.
CommandLine parseCommandLine(const QStringList &arguments);

// The usage text of --help, in English.
QString commandLineUsage(const QString &programName);
