#include "tools/reportcommand.h"

#include "core/datafiles/datafilecipher.h"
#include "core/reports/preparedreport.h"
#include "core/reports/printlayouts.h"
#include "core/reports/reportwriters.h"
#include "core/i18n/languagecode.h"
#include "core/i18n/resources.h"
#include "core/i18n/translationtable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

const char kUsage[] =
    "usage: aleatorium-data report GAME FORMAT OUT [--database FILE] [--lang N] [--chart] [--game NAME]\n"
    "  GAME    bola, euro, loto, dreams, or outro for a game described on the page \"Outro jogo\"\n"
    "  FORMAT  pdf, xls, html, txt or qrp\n"
    "  OUT     the file to write\n"
    "  --database FILE  results database (default: probable.dll in the current folder)\n"
    "  --lang N         language of the captions: 1 Portuguese, 2 German, 3 English,\n"
    "                   4 Spanish, 5 French, 6 Italian (default 1)\n"
    "  --chart          end the report with a chart of the tiers' odds\n"
    "  --game NAME      with outro: the described game's name or number\n";

void printError(const QString &message)
{
    std::fprintf(stderr, "aleatorium-data report: %s\n", qPrintable(message));
}

int usageError(const QString &message)
{
    printError(message);
    std::fputs(kUsage, stderr);
    return 2;
}

struct Options
{
    ReportGame game = ReportGame::Loto;
    QString format;
    QString output;
    QString database;
    int language = 1;
    std::optional<QString> userGame; // GAME "outro": a game of the user's, by name or ID
    bool chart = false;
};

// The chart band, titled in the report's language as the prizes tab titles it.
std::optional<ReportOddsChart> chartOf(const Options &options)
{
    if (!options.chart)
        return std::nullopt;
    ReportOddsChart chart;
    chart.title = QStringLiteral("Probabilidade de cada prémio: 1 em N (escala logarítmica)");
    const TranslationTable table =
        TranslationTable::fromFile(resources::translationTablePath(QStringLiteral("TOddsPanel")));
    const TranslationEntry *entry = table.find(TranslationSection::Strings, u"ChartTitle");
    if (const auto language = languageFromNumber(options.language);
        entry && language && !entry->text(*language).isEmpty())
        chart.title = entry->text(*language);
    return chart;
}

bool isPlainSqlite(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The data file beside the program is enciphered; it is deciphered into workDir.
bool decipheredDatabaseCopy(const QString &source, const QTemporaryDir &workDir, QString *plainPath,
                            QString *errorMessage)
{
    *plainPath = workDir.filePath(QStringLiteral("probable.db"));
    if (!DataFileCipher(source, *plainPath, builtInPassPhrase(), false, errorMessage))
        return false;
    if (isPlainSqlite(*plainPath))
        return true;
    *errorMessage =
        QStringLiteral("%1 is neither a SQLite database nor an enciphered one.").arg(QDir::toNativeSeparators(source));
    return false;
}

// A path to a readable SQLite file: the given one, or a deciphered copy in workDir.
std::optional<QString> plainDatabase(const QString &path, const QTemporaryDir &workDir, QString *errorMessage)
{
    if (!QFileInfo(path).isFile()) {
        *errorMessage = QStringLiteral("The database %1 does not exist.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (isPlainSqlite(path))
        return path;
    if (!workDir.isValid()) {
        *errorMessage = QStringLiteral("Cannot create a temporary folder: %1").arg(workDir.errorString());
        return std::nullopt;
    }
    QString plainPath;
    if (!decipheredDatabaseCopy(path, workDir, &plainPath, errorMessage))
        return std::nullopt;
    return plainPath;
}

bool writeReport(const PreparedReport &report, const QString &format, const QString &fileName, QString *errorMessage)
{
    if (format == QLatin1String("pdf"))
        return writeReportPdf(report, fileName, errorMessage);
    if (format == QLatin1String("xls"))
        return writeReportXls(report, fileName, errorMessage);
    if (format == QLatin1String("html"))
        return writeReportHtml(report, fileName, errorMessage);
    if (format == QLatin1String("txt"))
        return writeReportText(report, fileName, errorMessage);
    return report.save(fileName, errorMessage);
}

// The ID of the user's game named (or numbered) `game`; its name and pools become the layout's title.
std::optional<int> findUserGame(const QSqlDatabase &db, const QString &game, PrintLayout *layout, QString *errorMessage)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT ID, nome, pools FROM outrojogo ORDER BY ID"))) {
        *errorMessage = QStringLiteral("The database holds no described games: %1").arg(query.lastError().text());
        return std::nullopt;
    }
    while (query.next()) {
        if (query.value(1).toString() == game || query.value(0).toString() == game) {
            layout->setTitle(query.value(1).toString() + QStringLiteral(" (") + query.value(2).toString() + u')');
            return query.value(0).toInt();
        }
    }
    *errorMessage = QStringLiteral("The database holds no described game %1.").arg(game);
    return std::nullopt;
}

bool prepareFromDatabase(const Options &options, const QString &databasePath, PreparedReport *report,
                         QString *errorMessage)
{
    const QString connection = QStringLiteral("report-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            *errorMessage = QStringLiteral("Cannot open the database %1: %2")
                                .arg(QDir::toNativeSeparators(databasePath), db.lastError().text());
        } else {
            const std::unique_ptr<PrintLayout> layout = createPrintLayout(options.game, options.language);
            // The table name comes from the fixed list of games, never from the user.
            QSqlQuery query(db);
            query.setForwardOnly(false);
            std::optional<int> userGame;
            if (options.userGame) {
                userGame = findUserGame(db, *options.userGame, layout.get(), errorMessage);
                if (!userGame) {
                    db.close();
                    return false;
                }
                query.prepare(QStringLiteral("SELECT ID, premio, acertos, provavel, percent FROM outroprem"
                                             " WHERE jogo = ? ORDER BY ID"));
                query.addBindValue(*userGame);
            }
            if (userGame
                    ? !query.exec()
                    : !query.exec(QStringLiteral("SELECT ID, premio, acertos, provavel, percent FROM %1 ORDER BY ID")
                                      .arg(layout->tableName()))) {
                *errorMessage =
                    QStringLiteral("Cannot read the table %1: %2").arg(layout->tableName(), query.lastError().text());
            } else {
                QSqlQueryModel model;
                model.setQuery(std::move(query));
                layout->prepare(&model, report, QDateTime::currentDateTime(), QLocale(), chartOf(options));
                ok = true;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

std::optional<Options> parseArguments(QStringList args, QString *errorMessage)
{
    if (!args.isEmpty() && args.first() == QLatin1String("report"))
        args.removeFirst();
    Options options;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--database") || arg == QLatin1String("--lang") || arg == QLatin1String("--game")) {
            if (i + 1 >= args.size()) {
                *errorMessage = QStringLiteral("%1 needs a value.").arg(arg);
                return std::nullopt;
            }
            const QString value = args.at(++i);
            if (arg == QLatin1String("--database")) {
                options.database = value;
            } else if (arg == QLatin1String("--game")) {
                options.userGame = value;
            } else {
                bool isNumber = false;
                options.language = value.toInt(&isNumber);
                if (!isNumber || options.language < 1 || options.language > 6) {
                    *errorMessage = QStringLiteral("--lang takes a number from 1 to 6, not %1.").arg(value);
                    return std::nullopt;
                }
            }
        } else if (arg == QLatin1String("--chart")) {
            options.chart = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            *errorMessage = QStringLiteral("Unknown option %1.").arg(arg);
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 3) {
        *errorMessage = QStringLiteral("Expected GAME, FORMAT and OUT.");
        return std::nullopt;
    }
    // A described game prints with the Euromillions layout: the same four columns, its own title.
    const bool userGame = positional.at(0) == QLatin1String("outro");
    if (userGame != options.userGame.has_value()) {
        *errorMessage = userGame ? QStringLiteral("outro needs --game NAME.")
                                 : QStringLiteral("--game goes with the game outro only.");
        return std::nullopt;
    }
    const std::optional<ReportGame> game = userGame ? ReportGame::Euro : reportGameFromName(positional.at(0));
    if (!game) {
        *errorMessage = QStringLiteral("Unknown game %1.").arg(positional.at(0));
        return std::nullopt;
    }
    options.game = *game;
    options.format = positional.at(1).toLower();
    static const QStringList formats{QStringLiteral("pdf"), QStringLiteral("xls"), QStringLiteral("html"),
                                     QStringLiteral("txt"), QStringLiteral("qrp")};
    if (!formats.contains(options.format)) {
        *errorMessage = QStringLiteral("Unknown format %1.").arg(positional.at(1));
        return std::nullopt;
    }
    options.output = positional.at(2);
    if (options.database.isEmpty())
        options.database = QDir::current().filePath(QStringLiteral("probable.dll"));
    return options;
}

} // namespace

int runReportCommand(const QStringList &args)
{
    QString error;
    const std::optional<Options> options = parseArguments(args, &error);
    if (!options)
        return usageError(error);

    // Fonts, pictures and the PDF writer need a GUI application, not a display.
    std::unique_ptr<QGuiApplication> ownApp;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "aleatorium-data";
        static char *argv[] = {name, nullptr};
        ownApp = std::make_unique<QGuiApplication>(argc, argv);
    } else if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        printError(QStringLiteral("the report command needs a QGuiApplication."));
        return 1;
    }

    const QTemporaryDir workDir;
    const std::optional<QString> databasePath = plainDatabase(options->database, workDir, &error);
    if (!databasePath) {
        printError(error);
        return 1;
    }
    PreparedReport report;
    if (!prepareFromDatabase(*options, *databasePath, &report, &error)
        || !writeReport(report, options->format, options->output, &error)) {
        printError(error);
        return 1;
    }
    return 0;
}
