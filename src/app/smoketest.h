// Runs driven without a person, for the test of the installed package. With
// ALEATORIUM_SMOKE_TEST in the environment the program, once its window shows, does
// one thing and closes the window; the usual shutdown file work follows:
//   store  presses every step of Totoloto's first prize as a user would, so the odds are stored;
//   show   prints the stored odds of Totoloto's first prize on standard output.
#pragma once

#include <QString>

class QWidget;

// The mode asked for; empty for an ordinary run.
QString smokeTestMode();
void runSmokeTest(QWidget *mainWindow, const QString &mode);
