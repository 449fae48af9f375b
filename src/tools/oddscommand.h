// aleatorium-data odds GAME [--format text|csv|json] [--tiers 5+1,5+0,4+any]: the tiers of a described game
// with their exact ncf, ncp, "1 in N" and percentage, computed by running the generated step chains.
#pragma once

#include <QStringList>
#include <QTextStream>

// args are the words after "odds". Returns 0, or 2 after a one-line message on `err` for bad input.
int runOddsCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// The usage lines the tool's help shows.
extern const char kOddsUsage[];
