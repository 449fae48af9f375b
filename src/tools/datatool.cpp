// aleatorium-data: writes fresh data files and enciphers or deciphers them, for
// administrators and tests.
#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/datalocation.h"

#include "tools/oddscommand.h"
#include "tools/reportcommand.h"
#include "tools/simulatecommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

QString passPhrase;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int failure(const QString &message)
{
    err() << "aleatorium-data: " << message << Qt::endl;
    return kExitFailure;
}

int usageError(const QString &message)
{
    err() << "aleatorium-data: " << message << Qt::endl << "Try 'aleatorium-data --help'." << Qt::endl;
    return kExitUsage;
}

int runInit(const QStringList &args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("init needs one folder."));
    const QString folder = args.first();
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("Cannot create the folder '%1'.").arg(QDir::toNativeSeparators(folder)));
    QString error;
    if (!writeFreshDataFiles(folder, passPhrase, LanguageCode::Portuguese, &error))
        return failure(error);
    return kExitOk;
}

// "-" stands for standard input (SRC) or standard output (DST).
int runCipher(const QStringList &args, bool encipher)
{
    if (args.size() != 2)
        return usageError(QStringLiteral("%1 needs a source and a destination file.")
                              .arg(encipher ? QLatin1String("encipher") : QLatin1String("decipher")));
    const QString dash = QStringLiteral("-");
    QString error;
    if (args.at(0) != dash && args.at(1) != dash) {
        if (!DataFileCipher(args.at(0), args.at(1), passPhrase, encipher, &error))
            return failure(error);
        return kExitOk;
    }
    QFile in;
    QFile out;
    if (args.at(0) != dash)
        in.setFileName(args.at(0));
    if (!(args.at(0) == dash ? in.open(stdin, QIODevice::ReadOnly) : in.open(QIODevice::ReadOnly)))
        return failure(QStringLiteral("Cannot read '%1': %2").arg(args.at(0), in.errorString()));
    if (args.at(1) == dash) {
        if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failure(QStringLiteral("Cannot write to standard output: %1").arg(out.errorString()));
        if (!DataFileCipher(in, out, passPhrase, &error))
            return failure(error);
        return kExitOk;
    }
    // From standard input into a file: through a scratch copy, so the file is replaced
    // whole or not at all.
    QTemporaryDir scratch;
    QFile copy(scratch.filePath(QStringLiteral("in")));
    if (!scratch.isValid() || !copy.open(QIODevice::WriteOnly))
        return failure(QStringLiteral("Cannot create a temporary file."));
    char block[4096];
    qint64 got;
    while ((got = in.read(block, sizeof block)) > 0) {
        if (copy.write(block, got) != got)
            return failure(QStringLiteral("Cannot write a temporary file: %1").arg(copy.errorString()));
    }
    if (got < 0)
        return failure(QStringLiteral("Cannot read standard input: %1").arg(in.errorString()));
    if (!copy.flush())
        return failure(QStringLiteral("Cannot write a temporary file: %1").arg(copy.errorString()));
    copy.close();
    if (!DataFileCipher(copy.fileName(), args.at(1), passPhrase, encipher, &error))
        return failure(error);
    return kExitOk;
}

struct Subcommand
{
    const char *name;
    const char *usage;
    std::function<int(const QStringList &args)> run;
};

// The subcommands: one row each; args are the words after the name.
const Subcommand kSubcommands[] = {
    {"init", "init DIR             write a fresh probable.dll and a sets.dll with the default settings into DIR",
     runInit},
    {"decipher",
     "decipher SRC DST     decipher the data file SRC into the plain file DST\n"
     "                       (\"-\" for standard input or output)",
     [](const QStringList &args) { return runCipher(args, false); }},
    {"encipher",
     "encipher SRC DST     encipher the plain file SRC into the data file DST\n"
     "                       (\"-\" for standard input or output)",
     [](const QStringList &args) { return runCipher(args, true); }},
    {"odds", kOddsUsage,
     [](const QStringList &args) {
         QTextStream out(stdout);
         return runOddsCommand(args, out, err());
     }},
    {"simulate",
     "simulate GAME --tickets N [--seed S] [--threads T] [--format text|csv|json]\n"
     "                       draw N tickets of a game (bola, euro, loto, dreams) and count each tier's winners",
     runSimulateCommand},
};

void printHelp()
{
    QTextStream out(stdout);
    out << "Usage: aleatorium-data [--passphrase TEXT] COMMAND ARGUMENTS\n"
           "\n"
           "Makes and reads the enciphered data files of Aleatorium (probable.dll, sets.dll).\n"
           "\n"
           "Commands:\n";
    for (const Subcommand &command : kSubcommands)
        out << "  " << command.usage << '\n';
    out << "  report GAME FORMAT OUT [--database FILE] [--lang N] [--chart] [--game NAME]\n"
           "                       print a results table (bola, euro, loto, dreams, or outro with --game for a\n"
           "                       described game) as pdf, xls, html, txt or qrp\n";
    out << "\n"
           "Options:\n"
           "  --passphrase TEXT    use TEXT instead of the program's built-in pass phrase\n"
           "  -h, --help           show this help\n"
           "\n"
           "Exit status: 0 on success, 1 when a file cannot be read or written, 2 for wrong arguments.\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Reports draw with fonts, which needs a GUI application; the report
    // command makes its own, so it goes before the core one exists.
    if (argc > 1 && qstrcmp(argv[1], "report") == 0) {
        QStringList words;
        for (int n = 2; n < argc; ++n)
            words << QString::fromLocal8Bit(argv[n]);
        return runReportCommand(words);
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("aleatorium-data"));
    passPhrase = builtInPassPhrase();

    QStringList words;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype n = 1; n < args.size(); ++n) {
        const QString &arg = args.at(n);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            printHelp();
            return kExitOk;
        }
        if (arg == QLatin1String("--passphrase")) {
            if (n + 1 >= args.size())
                return usageError(QStringLiteral("--passphrase needs a text."));
            passPhrase = args.at(++n);
        } else if (arg.startsWith(QLatin1String("--passphrase="))) {
            passPhrase = arg.mid(qsizetype(sizeof("--passphrase=") - 1));
        } else {
            words << arg;
        }
    }
    if (words.isEmpty())
        return usageError(QStringLiteral("no command given."));

    const QString name = words.takeFirst();
    for (const Subcommand &command : kSubcommands) {
        if (name == QLatin1String(command.name))
            return command.run(words);
    }
    return usageError(QStringLiteral("unknown command '%1'.").arg(name));
}
