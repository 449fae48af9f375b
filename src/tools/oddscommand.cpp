#include "tools/oddscommand.h"

#include "core/chains/chaingenerator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

const char kOddsUsage[] =
    "odds GAME [--format text|csv|json] [--tiers LIST]\n"
    "                       the exact odds of every tier of a game; GAME is eurojackpot, powerball,\n"
    "                       megamillions, uklotto, primitiva, totoloto, euromillions, eurodreams, or N/k\n"
    "                       or N/k+M/m (69/5+26/1); LIST as 5+1,5+0,4+any (default: the preset's tiers,\n"
    "                       or every pair of matches, best first)";

namespace {

struct Row
{
    QString matches;
    QString ncf;
    QString ncp;
    QString odds;
    QString percent; // without " %"
};

int usage(QTextStream &err, const QString &message)
{
    err << "aleatorium-data odds: " << message << Qt::endl;
    return 2;
}

QString faultsLine(const QList<DescriptionFault> &faults)
{
    QStringList texts;
    for (const DescriptionFault &fault : faults)
        texts << faultText(fault);
    return texts.join(u' ');
}

void writeText(QTextStream &out, const GameDescription &description, const QList<Row> &rows)
{
    const QStringList titles{QStringLiteral("Matches"), QStringLiteral("ncf"), QStringLiteral("ncp"),
                             QStringLiteral("1 in"), QStringLiteral("Percentage")};
    QList<QStringList> lines{titles};
    for (const Row &row : rows)
        lines << QStringList{row.matches, row.ncf, row.ncp, row.odds, row.percent + QStringLiteral(" %")};
    QList<qsizetype> widths(titles.size(), 0);
    for (const QStringList &line : lines) {
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line.at(c).size());
    }
    out << description.name << " (" << description.poolsText() << ")\n";
    for (const QStringList &line : lines) {
        QString text;
        for (qsizetype c = 0; c < line.size(); ++c) {
            // The matches read from the left, the numbers from the right.
            text += c == 0 ? line.at(c).leftJustified(widths[c])
                           : QStringLiteral("  ") + line.at(c).rightJustified(widths[c]);
        }
        out << text << '\n';
    }
}

void writeCsv(QTextStream &out, const QList<Row> &rows)
{
    out << "matches,ncf,ncp,odds,percent\n";
    for (const Row &row : rows)
        out << row.matches << ',' << row.ncf << ',' << row.ncp << ',' << row.odds << ',' << row.percent << '\n';
}

void writeJson(QTextStream &out, const GameDescription &description, const QList<Row> &rows)
{
    QJsonArray tiers;
    for (const Row &row : rows) {
        tiers.append(QJsonObject{{QStringLiteral("matches"), row.matches},
                                 {QStringLiteral("ncf"), row.ncf},
                                 {QStringLiteral("ncp"), row.ncp},
                                 {QStringLiteral("odds"), row.odds},
                                 {QStringLiteral("percent"), row.percent}});
    }
    const QJsonObject game{{QStringLiteral("game"), description.name},
                           {QStringLiteral("pools"), description.poolsText()},
                           {QStringLiteral("tiers"), tiers}};
    out << QJsonDocument(game).toJson(QJsonDocument::Indented);
}

} // namespace

int runOddsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString wanted;
    QString format = QStringLiteral("text");
    std::optional<QString> tiersText;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--format") || arg == QLatin1String("--tiers")) {
            if (i + 1 >= args.size())
                return usage(err, QStringLiteral("%1 needs a value.").arg(arg));
            (arg == QLatin1String("--format") ? format : tiersText.emplace()) = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usage(err, QStringLiteral("unknown option %1.").arg(arg));
        } else if (wanted.isEmpty()) {
            wanted = arg;
        } else {
            return usage(err, QStringLiteral("one game only, not also '%1'.").arg(arg));
        }
    }
    if (wanted.isEmpty())
        return usage(err, QStringLiteral("odds needs a game: a preset name, N/k or N/k+M/m."));
    if (format != QLatin1String("text") && format != QLatin1String("csv") && format != QLatin1String("json"))
        return usage(err, QStringLiteral("unknown format '%1': text, csv or json.").arg(format));

    QString error;
    GameDescription description;
    if (const GamePreset *preset = findPreset(wanted)) {
        description = preset->description;
    } else if (wanted.contains(u'/')) {
        const std::optional<GameDescription> parsed = parsePools(wanted, &error);
        if (!parsed)
            return usage(err, error);
        description = *parsed;
        // The pools are checked before every pair of matches is listed from them.
        QList<DescriptionFault> faults = validate(description);
        faults.removeIf([](const DescriptionFault &f) { return f.kind == DescriptionFault::Kind::NoTiers; });
        if (!faults.isEmpty())
            return usage(err, faultsLine(faults));
        description.tiers = everyTier(description.main, description.second);
    } else {
        return usage(err, QStringLiteral("unknown game '%1': a preset name, N/k or N/k+M/m.").arg(wanted));
    }
    if (tiersText) {
        const std::optional<QList<Tier>> tiers = parseTiers(*tiersText, description.second.has_value(), &error);
        if (!tiers)
            return usage(err, error);
        description.tiers = *tiers;
    }

    QList<DescriptionFault> faults;
    const std::optional<GeneratedGame> game = generateGame(description, &faults);
    if (!game)
        return usage(err, faultsLine(faults));

    const QLocale locale = QLocale::c();
    const QString ncp = possibleCases(description).toString();
    QList<Row> rows;
    for (qsizetype i = 0; i < description.tiers.size(); ++i) {
        const ChainOutcome outcome = runChain(game->chains()[size_t(i)], locale);
        QString percent = outcome.percent;
        percent.chop(2); // " %"
        QString odds = outcome.odds;
        odds.remove(locale.groupSeparator()); // full integers, as the other columns
        rows.append({tierText(description.tiers.at(i), description.second.has_value()),
                     favourableCases(description, description.tiers.at(i)).toString(), ncp, odds, percent});
    }
    if (format == QLatin1String("csv"))
        writeCsv(out, rows);
    else if (format == QLatin1String("json"))
        writeJson(out, description, rows);
    else
        writeText(out, description, rows);
    out.flush();
    return 0;
}
