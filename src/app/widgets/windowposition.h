// The settings' view of a real window: its frame's top-left corner and size.
#pragma once

#include "core/datafiles/settings.h"

#include <QWidget>

// For LoadSettings/SaveSettings: `LoadSettings(*dm->siLangDispatcher(), windowPosition(this));`
inline WindowPosition windowPosition(QWidget *window)
{
    return {[window] { return window->pos(); }, [window](const QPoint &p) { window->move(p); },
            [window] { return window->frameGeometry().size(); }};
}
