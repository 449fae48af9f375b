// The headless report export: aleatorium-data report GAME FORMAT OUT [--database FILE] [--lang N].
#pragma once

#include <QStringList>

// args are the words after "report" (a leading "report" is skipped too).
// Needs a QGuiApplication; creates one (offscreen) when no application object
// exists yet. Returns 0 on success, 1 on failure, 2 on a usage error; messages
// go to standard error.
int runReportCommand(const QStringList &args);
