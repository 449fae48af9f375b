// aleatorium-data simulate GAME --tickets N [--seed S] [--threads T] [--format text|csv|json]
#pragma once

#include <QStringList>

// args are the words after "simulate". Returns 0, or 2 on a usage error (a one-line message on
// standard error). The table goes to standard output; progress and the rate to standard error.
int runSimulateCommand(const QStringList &args);
