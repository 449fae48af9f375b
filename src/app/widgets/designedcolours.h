// The designed light look. A window that paints a fixed background keeps the text colours chosen with
// it, so a dark desktop palette cannot put light text on the light grey.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

inline const QColor kDesignedBackground(240, 240, 240);

// Light grey windows, white edits, black texts, blue links, whatever the desktop's palette.
QPalette designedPalette();
// Gives `widget` and every child it has now the designed palette, keeping the colours each set itself.
void useDesignedPalette(QWidget *widget);
// The palette's colour for `foreground` if it reads on `background`, else `fallback`.
QColor readableOn(const QColor &background, const QColor &foreground, const QColor &fallback);

// WCAG contrast ratio of two colours, 1 (same) to 21 (black on white).
qreal contrastRatio(const QColor &a, const QColor &b);
inline constexpr qreal kReadableContrast = 4.5;
