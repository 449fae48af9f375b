// The game pages' Print action: the game's report layout over its results table, previewed modally.
#pragma once

#include "core/reports/reportengine.h"
#include "core/store/tdlgdm.h"

#include <optional>

class QWidget;

// Enabled exactly while the results store's connection is open.
bool printActionEnabled();

// Creates the layout of `table`'s game in the active language, refreshes the table, prepares the
// report and shows it in a modal TViewRel owned by `parent`; the layout and the report are freed
// when the preview closes or any step fails. False when nothing was shown (no open connection,
// unreadable table: the user is told about the latter). With a chart, the report ends with the
// chart of the rows' odds.
bool runPrintAction(QWidget *parent, TdlgDM::Table table, const std::optional<ReportOddsChart> &chart = std::nullopt);
