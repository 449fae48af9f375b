/*
 * Runs the simulate command: it parses the game name and options, runs a sim::DrawSimulator for
 * the requested ticket count, and prints the per-tier report from simulator.report(result) to
 * standard output as text, CSV or JSON. Parsing stops at the first bad word, returning usage()'s
 * code 2. The simulator is built only after the game and ticket count pass their checks. While the
 * run goes, a progress callback writes to standard error, serialised by a mutex and throttled to
 * one update per 250 ms. The timing and rate line follows on standard error, so standard output
 * carries only the report.
 */
#include "tools/simulatecommand.h"

#include "core/sim/drawsimulator.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

// Prefixes the command name and returns 2, the usage-error exit code, so a caller can return its
// result directly.
int usage(const QString &message)
{
    QTextStream(stderr) << "aleatorium-data simulate: " << message << Qt::endl;
    return 2;
}

bool parseCount(const QString &text, std::uint64_t *value)
{
    bool ok = false;
    // "1e8" and "100000000" both read naturally on a command line.
    const double number = text.toDouble(&ok);
    // The 1e18 cap keeps the value below the uint64 range (about 1.8e19), so the cast to
    // std::uint64_t is defined.
    if (!ok || number < 0 || number != std::floor(number) || number > 1e18)
        return false;
    *value = std::uint64_t(number);
    return true;
}

// Two decimals with '.', since QString::number ignores the locale; every format uses it for the
// expected counts.
QString fixed(double value)
{
    return QString::number(value, 'f', 2);
}

// A header line, then a fixed-width table. Negative widths in arg() left-align the caption and
// positive widths right-align the numbers. An empty observedOneIn prints as "-".
void printText(QTextStream &out, const sim::DrawRules &rules, const sim::SimulationResult &result,
               const std::vector<sim::TierReport> &rows, std::uint64_t seed)
{
    out << rules.name << ": " << result.tickets << " tickets, seed " << seed << (result.cancelled ? " (cancelled)" : "")
        << '\n';
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("tier"), -14)
               .arg(QStringLiteral("observed"), 12)
               .arg(QStringLiteral("expected"), 16)
               .arg(QStringLiteral("1 in (exact)"), 14)
               .arg(QStringLiteral("1 in (observed)"), 16);
    for (const sim::TierReport &row : rows) {
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(row.caption, -14)
                   .arg(row.observed, 12)
                   .arg(fixed(row.expected), 16)
                   .arg(row.exactOneIn, 14)
                   .arg(row.observedOneIn.isEmpty() ? QStringLiteral("-") : row.observedOneIn, 16);
    }
}

// Only the caption is quoted, with embedded quotes doubled, so Match "5" becomes "Match ""5""".
// The copy is needed because replace() changes its string and row is const.
void printCsv(QTextStream &out, const std::vector<sim::TierReport> &rows)
{
    out << "tier,observed,expected,one_in_exact,one_in_observed\n";
    for (const sim::TierReport &row : rows) {
        out << '"' << QString(row.caption).replace(u'"', QLatin1String("\"\"")) << "\"," << row.observed << ','
            << fixed(row.expected) << ',' << row.exactOneIn << ',' << row.observedOneIn << '\n';
    }
}

// Counts and the seed are written as JSON strings rather than numbers, so large 64-bit values are
// not rounded through a double.
void printJson(QTextStream &out, const sim::DrawRules &rules, const sim::SimulationResult &result,
               const std::vector<sim::TierReport> &rows, std::uint64_t seed)
{
    QJsonArray tiers;
    for (const sim::TierReport &row : rows) {
        tiers.append(QJsonObject{
            {QStringLiteral("tier"), row.caption},
            {QStringLiteral("observed"), QString::number(row.observed)},
            {QStringLiteral("expected"), fixed(row.expected)},
            {QStringLiteral("one_in_exact"), row.exactOneIn},
            {QStringLiteral("one_in_observed"), row.observedOneIn},
        });
    }
    const QJsonObject root{
        {QStringLiteral("game"), rules.name},
        {QStringLiteral("tickets"), QString::number(result.tickets)},
        {QStringLiteral("seed"), QString::number(seed)},
        {QStringLiteral("cancelled"), result.cancelled},
        {QStringLiteral("tiers"), tiers},
    };
    out << QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

// Options may come in any order around the single GAME word. threads defaults to 0 and format to
// text.
int runSimulateCommand(const QStringList &args)
{
    QString game;
    std::uint64_t tickets = 0;
    // A fresh seed unless --seed is given. The seed used appears in the text and JSON output, not
    // in CSV.
    std::uint64_t seed = sim::DrawSimulator::freshSeed();
    std::uint64_t threads = 0;
    QString format = QStringLiteral("text");
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // Takes the next word as the option's value and moves i past it. It fails when the option
        // is the last word.
        const auto value = [&](QString *out) {
            if (i + 1 >= args.size())
                return false;
            *out = args.at(++i);
            return true;
        };
        QString text;
        if (arg == QLatin1String("--tickets")) {
            if (!value(&text) || !parseCount(text, &tickets))
                return usage(QStringLiteral("--tickets needs a whole number."));
        } else if (arg == QLatin1String("--seed")) {
            if (!value(&text) || !parseCount(text, &seed))
                return usage(QStringLiteral("--seed needs a whole number."));
        } else if (arg == QLatin1String("--threads")) {
            if (!value(&text) || !parseCount(text, &threads) || threads > 1024)
                return usage(QStringLiteral("--threads needs a number from 0 (every core) to 1024."));
        } else if (arg == QLatin1String("--format")) {
            if (!value(&format) || !QStringList{"text", "csv", "json"}.contains(format))
                return usage(QStringLiteral("--format is text, csv or json."));
        } else if (arg.startsWith(QLatin1String("--")) || !game.isEmpty()) {
            return usage(QStringLiteral("unexpected '%1'.").arg(arg));
        } else {
            game = arg;
        }
    }
    const auto rules = sim::builtInRules(game);
    if (game.isEmpty() || !rules)
        return usage(QStringLiteral("GAME is one of %1.").arg(sim::builtInGames().join(QStringLiteral(", "))));
    // tickets stays 0 when --tickets is absent, so this range check rejects that case unless
    // kMinTickets is 0.
    if (tickets < sim::DrawSimulator::kMinTickets || tickets > sim::DrawSimulator::kMaxTickets)
        return usage(QStringLiteral("--tickets is from %1 to %2.")
                         .arg(sim::DrawSimulator::kMinTickets)
                         .arg(sim::DrawSimulator::kMaxTickets));

    const sim::DrawSimulator simulator(*rules);
    QElapsedTimer clock;
    clock.start();
    QMutex lock;
    qint64 lastShown = -1;
    // Skips an update that comes less than 250 ms after the last one shown, but a call with done
    // equal to tickets always prints. The leading \r rewrites the same line.
    const auto progress = [&](std::uint64_t done) {
        QMutexLocker locker(&lock);
        const qint64 now = clock.elapsed();
        if (now - lastShown < 250 && done < tickets)
            return;
        lastShown = now;
        std::fprintf(stderr, "\r%llu of %llu tickets", static_cast<unsigned long long>(done),
                     static_cast<unsigned long long>(tickets));
        std::fflush(stderr);
    };
    // The int cast fits because threads was capped at 1024. A value of 0 is passed on as is, which
    // the usage text describes as every core.
    const sim::SimulationResult result = simulator.run(tickets, seed, int(threads), nullptr, progress);
    // Ends the progress line with a newline and reports the total time and the rate.
    std::fprintf(stderr, "\r%llu tickets in %.2f s: %.0f tickets a second\n",
                 static_cast<unsigned long long>(result.tickets), result.seconds, result.rate());

    QTextStream out(stdout);
    const std::vector<sim::TierReport> rows = simulator.report(result);
    if (format == QLatin1String("csv"))
        printCsv(out, rows);
    else if (format == QLatin1String("json"))
        printJson(out, *rules, result, rows, seed);
    else
        printText(out, *rules, result, rows, seed);
    return 0;
}
