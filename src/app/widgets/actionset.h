// The named actions of one window: each is made with its icon, command and enabled rule, added to the
// window so its shortcut works, and found again by its objectName.
#pragma once

#include "app/widgets/actionupdater.h"

#include <QString>

#include <functional>
#include <map>

class QAction;
class QIcon;
class QWidget;

class ActionSet
{
public:
    using IconFor = std::function<QIcon(const QString &name)>;

    ActionSet(QWidget *window, IconFor icon);

    QAction *add(const QString &name, std::function<void()> run, ActionUpdater::Rule rule);
    // nullptr when the window has no action of that name.
    QAction *find(const QString &name) const;
    // An action the window made itself; a missing one is a fault of the program, so it throws
    // std::logic_error naming it instead of handing out a null pointer.
    QAction *at(const QString &name) const;
    // Every action, by name.
    const std::map<QString, QAction *> &all() const { return m_actions; }

private:
    QWidget *m_window;
    IconFor m_icon;
    std::map<QString, QAction *> m_actions;
};
