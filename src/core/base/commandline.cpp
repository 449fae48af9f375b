/*
 * Reads the argument list before any window exists and decides whether to run, print help or the
 * version, or refuse. Arguments are scanned left to right from the second. The first --help or
 * --version ends the scan at once. The restart switch and Qt's own options are stepped over
 * together with their values. The first argument that is none of these yields an Error whose text
 * points to --help, and a clean scan returns Action::Run with no text.
 */
#include "core/base/commandline.h"

#include "core/base/buildinfo.h"

#include <QFileInfo>

namespace {

// Options QApplication understands itself; the second list takes a value.
const QStringList kQtFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                           QStringLiteral("dograb"), QStringLiteral("sync")};
// Matched case-sensitively on the name stripped of its dashes and of any =value, so -style=fusion,
// --style=fusion and -style fusion all pass.
const QStringList kQtOptionsWithValue{QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                      QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                      QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                      QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
                                      QStringLiteral("style"),           QStringLiteral("stylesheet"),
                                      QStringLiteral("display"),         QStringLiteral("geometry")};

// The restart switch in any of its spellings (/pid:N, -PID N, ...); its value is
// checked where it is used, and a bad one only means no waiting.
bool isPidSwitch(const QString &argument)
{
    // Only the first four characters are looked at: /pid:4321, -PID and /pid all match, and so
    // does any longer word that starts the same way.
    return argument.size() >= 4 && (argument.front() == u'/' || argument.front() == u'-')
           && argument.mid(1, 3).compare(QLatin1String("pid"), Qt::CaseInsensitive) == 0;
}

bool startsLikeOption(const QString &argument)
{
    // Used only to tell whether the word after a bare /pid is its number or the next option.
    return argument.startsWith(u'-') || argument.startsWith(u'/');
}

} // namespace

QString commandLineUsage(const QString &programName)
{
    return QStringLiteral("Usage: %1 [OPTION]\n"
                          "\n"
                          "Aleatorium shows step by step how the odds of every prize tier of five lottery\n"
                          "games come about, and keeps the results in a small database.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help      show this help and exit\n"
                          "  -v, --version   show the version and exit\n"
                          "  /pid:N          wait until the process N has ended before starting (used\n"
                          "                  when the program restarts itself)\n"
                          "\n"
                          "Qt's own options (-platform, -style, -display, -geometry, -reverse, ...) are\n"
                          "accepted too.\n"
                          "\n"
                          "The data files (probable.dll, sets.dll) are kept beside the program when that\n"
                          "folder holds them and is writable; otherwise in $XDG_DATA_HOME/aleatorium\n"
                          "(~/.local/share/aleatorium), made with fresh files at the first start.\n"
                          "\n"
                          "Exit status: 0 on success, 1 when the data files cannot be used, 2 for wrong\n"
                          "arguments.\n")
        .arg(programName);
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    // An empty list still gets a name to put in the messages.
    const QString program =
        arguments.isEmpty() ? QStringLiteral("aleatorium") : QFileInfo(arguments.first()).fileName();
    // Every refusal names the program and ends with the --help hint; Action::Error gives exit
    // status 2.
    const auto error = [&](const QString &message) {
        return CommandLine{CommandLine::Action::Error,
                           QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, message)};
    };

    for (qsizetype n = 1; n < arguments.size(); ++n) {
        const QString &argument = arguments.at(n);
        // Answers at once, so arguments after it are never checked: -h --bogus still prints the
        // help.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {CommandLine::Action::Help, commandLineUsage(program)};
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return {CommandLine::Action::Version, QStringLiteral("Aleatorium %1\n").arg(programVersion())};
        if (isPidSwitch(argument)) {
            // "/pid 4321": the number is the next word.
            if (argument.size() == 4 && n + 1 < arguments.size() && !startsLikeOption(arguments.at(n + 1)))
                ++n;
            continue;
        }
        if (argument.startsWith(u'-')) {
            // Qt accepts both -style and --style.
            const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
            if (kQtFlags.contains(name))
                continue;
            if (kQtOptionsWithValue.contains(name)) {
                // Without =value the next word is taken as the value whatever it looks like, so
                // -style -reverse swallows -reverse; a value missing at the end is an error.
                if (!argument.contains(u'=')) {
                    if (n + 1 >= arguments.size())
                        return error(QStringLiteral("option '%1' needs a value.").arg(argument));
                    ++n;
                }
                continue;
            }
            return error(QStringLiteral("unknown option '%1'.").arg(argument));
        }
        // Any word not starting with - ends here, including a /word that is not the restart
        // switch.
        return error(QStringLiteral("unexpected argument '%1'.").arg(argument));
    }
    return {};
}
