/*
 * Builds a window's named actions in one place. add gives each action its icon, command and
 * enabled rule, and registers it with ActionUpdater. It also keeps the action in a name map that
 * find and at read.
 */
#include "app/widgets/actionset.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

#include <stdexcept>

ActionSet::ActionSet(QWidget *window, IconFor icon) : m_window(window), m_icon(std::move(icon)) {}

QAction *ActionSet::add(const QString &name, std::function<void()> run, ActionUpdater::Rule rule)
{
    // The action is parented to the window, which deletes it; the map only borrows the pointer.
    auto *action = new QAction(m_window);
    action->setObjectName(name);
    action->setIcon(m_icon(name));
    // The window is the connection's context, so the command stops running once the window is
    // destroyed.
    QObject::connect(action, &QAction::triggered, m_window, std::move(run));
    ActionUpdater::instance().add(action, std::move(rule));
    m_window->addAction(action);
    m_actions[name] = action;
    return action;
}

QAction *ActionSet::find(const QString &name) const
{
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

QAction *ActionSet::at(const QString &name) const
{
    if (QAction *action = find(name))
        return action;
    throw std::logic_error("no action named " + name.toStdString());
}
