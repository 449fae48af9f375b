// Keeps the chosen language and the main window's position in d/sets.dat between runs.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class LanguageDispatcher;

// The main window as the settings see it, so the core needs no widgets.
struct WindowPosition
{
    std::function<QPoint()> position; // top-left of the frame
    std::function<void(const QPoint &)> move;
    std::function<QSize()> size;               // optional; frame size for the on-screen check
    std::function<void(const QSize &)> resize; // optional; the frame's new size when the screen is smaller
};

// The settings file of this run, absolute and fixed at start: the one the data-file
// session named (setSettingsFilePath), else d/sets.dat in the directory that was
// current when first asked, with native separators. A later change of the current
// directory (the update wizard makes one) moves nothing.
QString settingsFilePath();
void setSettingsFilePath(const QString &path);

// Removes path's ".lock" file when no live process can own it (empty, unreadable, or
// naming a dead process): the settings writer would otherwise wait until it is 30 s old.
void removeStaleSettingsLock(const QString &path);

// Reads "Lang", "Left", "Top" of section "General" when the file exists, in that order;
// otherwise applies DefaultSettings and writes the file. A "Lang" that is not 1 to 6
// means 1; a window mostly off every screen, or larger than the screen's available area, is
// fitted into it (onScreenFrame).
void LoadSettings(LanguageDispatcher &dispatcher, const WindowPosition &window,
                  const QString &path = settingsFilePath());
// Writes the active language and the window's position; false when the file could not be written.
bool SaveSettings(const LanguageDispatcher &dispatcher, const WindowPosition &window,
                  const QString &path = settingsFilePath());
// Language 1, window at 100, 100 (fitted into the screen).
void DefaultSettings(LanguageDispatcher &dispatcher, const WindowPosition &window);

// A frame of `size` at `topLeft` fitted into a screen's available area: shrunk where it is larger,
// moved no further than needed. The screen is the one holding most of it; a frame with less than half
// on any screen counts as off-screen and goes to the primary screen unless it touches one. Without
// screens (no GUI application) unchanged. Safe for any int position.
QRect onScreenFrame(const QPoint &topLeft, const QSize &size);
QPoint onScreenPosition(const QPoint &topLeft, const QSize &size);
