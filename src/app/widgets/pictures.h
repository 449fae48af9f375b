// Pictures and cursors of the program's resources, drawn from their SVG files.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>

// pictures/<name>.svg ("BMP_OMEGA") at `size`, or at its own size when `size` is empty.
// Throws resources::MissingResource when the picture is missing or cannot be drawn.
QPixmap picture(const QString &name, const QSize &size = {});

// cursors/<name>.* ("NEWCURSOR"): an SVG drawn at 32 x 32, any other image as it is; the
// hot spot defaults to the picture's centre. Throws resources::MissingResource.
QCursor resourceCursor(const QString &name, int hotX = -1, int hotY = -1);
