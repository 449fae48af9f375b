// The command-line switch by which a restarted instance names the predecessor to wait for.
#pragma once

#include <QStringList>

#include <optional>

// The process id given by the first parameter of the form /pid:4321, -PID4321,
// /pid4321 or /pid 4321 (any letter case). arguments is the whole command line as
// QCoreApplication::arguments() gives it; the program path in front is skipped.
// No value, a value that is not a decimal number, zero or a negative number give
// nothing, so the program starts without waiting.
std::optional<qint64> pidFromArguments(const QStringList &arguments);
