// The program's cursor for step and tool buttons: the main window sets it
// from NEWCURSOR, the report preview replaces it with its own.
#pragma once

#include <QCursor>

class QWidget;

void setProgramCursor(const QCursor &cursor);
QCursor programCursor();
// Gives `widget` the program cursor.
void useProgramCursor(QWidget *widget);

// An icon from pictures/<name>.svg; an icon that is missing is no reason to
// stop a window, so this gives an empty icon instead.
class QIcon;
QIcon programIcon(const QString &name);
