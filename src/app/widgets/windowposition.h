// The settings' view of a real window: its frame's top-left corner and size.
#pragma once

#include "core/datafiles/settings.h"

#include <QWidget>

// For LoadSettings/SaveSettings: `LoadSettings(*dm->siLangDispatcher(), windowPosition(this));`
inline WindowPosition windowPosition(QWidget *window)
{
    return {[window] { return window->pos(); }, [window](const QPoint &p) { window->move(p); },
            [window] { return window->frameGeometry().size(); },
            [window](const QSize &frame) {
                // The frame keeps its decoration; the window's own area gives way, never below its minimum.
                const QSize decoration = window->frameGeometry().size() - window->size();
                window->resize(
                    (frame - decoration).expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()));
            }};
}

// Once shown, with its frame known: the whole frame within the screen's working area.
inline void fitIntoScreen(QWidget *window)
{
    const WindowPosition handle = windowPosition(window);
    const QSize size = handle.size();
    const QRect frame = onScreenFrame(handle.position(), size);
    if (frame.size() != size)
        handle.resize(frame.size());
    if (frame.topLeft() != handle.position())
        handle.move(frame.topLeft());
}
