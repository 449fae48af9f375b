// The program's cursor for step and tool buttons (the main window sets it
// from NEWCURSOR, the report preview replaces it with its own), and icons
// drawn from the program's pictures.
#pragma once

#include <QCursor>
#include <QIcon>

class QWidget;

void setProgramCursor(const QCursor &cursor);
QCursor programCursor();
// Gives `widget` the program cursor.
void useProgramCursor(QWidget *widget);

// An icon from pictures/<name>.svg. A missing icon is no reason to stop a
// window, so this gives an empty icon instead of throwing.
QIcon programIcon(const QString &name);
