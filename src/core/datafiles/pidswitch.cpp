/*
 * Finds a predecessor's process id on the command line: pidFromArguments stops at the first /pid
 * or -pid switch after the program path and takes its glued value or the next parameter, which
 * toProcessId accepts only as ASCII digits making a positive number.
 */
#include "core/datafiles/pidswitch.h"

namespace {

constexpr qsizetype kSwitchLength = 4; // "/pid" or "-pid"

bool isSwitch(const QString &parameter)
{
    return parameter.size() >= kSwitchLength
           && (parameter.front() == QLatin1Char('/') || parameter.front() == QLatin1Char('-'))
           && parameter.mid(1, 3).compare(QLatin1String("pid"), Qt::CaseInsensitive) == 0;
}

bool startsLikeSwitch(const QString &parameter)
{
    return parameter.startsWith(QLatin1Char('/')) || parameter.startsWith(QLatin1Char('-'));
}

std::optional<qint64> toProcessId(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    for (const QChar c : value) {
        // isDigit also accepts digits of other scripts; the 0x7f bound keeps only ASCII 0 to 9.
        if (!c.isDigit() || c.unicode() > 0x7f)
            return std::nullopt;
    }
    bool ok = false;
    const qint64 pid = value.toLongLong(&ok);
    // An overflowing value such as twenty nines fails toLongLong and gives nothing.
    if (!ok || pid <= 0)
        return std::nullopt;
    return pid;
}

} // namespace

std::optional<qint64> pidFromArguments(const QStringList &arguments)
{
    for (qsizetype n = 1; n < arguments.size(); ++n) {
        const QString &parameter = arguments.at(n);
        if (!isSwitch(parameter))
            continue;
        if (parameter.size() > kSwitchLength) {
            QString value = parameter.mid(kSwitchLength);
            if (value.startsWith(QLatin1Char(':')))
                value.remove(0, 1);
            return toProcessId(value);
        }
        if (n + 1 < arguments.size() && !startsLikeSwitch(arguments.at(n + 1)))
            return toProcessId(arguments.at(n + 1));
        // The first switch decides, even without a value; later switches are never read.
        return std::nullopt;
    }
    return std::nullopt;
}
