// Re-evaluates every registered action's enabled rule when the interface
// goes idle, so no handler ever toggles an action by hand.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;

class ActionUpdater : public QObject
{
    Q_OBJECT
public:
    using Rule = std::function<bool()>;

    static ActionUpdater &instance();

    // The rule lives as long as the action; it may only read state.
    void add(QAction *action, Rule rule);

    // Asks for a refresh once the event queue has drained.
    void requestRefresh();
    void refreshNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ActionUpdater();

    struct Entry
    {
        QPointer<QAction> action;
        Rule rule;
    };
    std::vector<Entry> m_entries;
    bool m_pending = false;
    bool m_filterInstalled = false;
};
