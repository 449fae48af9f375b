#include "app/widgets/actionupdater.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

ActionUpdater &ActionUpdater::instance()
{
    static ActionUpdater updater;
    return updater;
}

ActionUpdater::ActionUpdater() = default;

void ActionUpdater::add(QAction *action, Rule rule)
{
    if (!m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filterInstalled = true;
    }
    m_entries.push_back({action, std::move(rule)});
    connect(action, &QAction::triggered, this, &ActionUpdater::requestRefresh);
    requestRefresh();
}

void ActionUpdater::requestRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    // A zero timer fires once the queued events have been handled, which is
    // as close to "idle" as Qt gets without a busy loop.
    QTimer::singleShot(0, this, &ActionUpdater::refreshNow);
}

void ActionUpdater::refreshNow()
{
    m_pending = false;
    std::erase_if(m_entries, [](const Entry &e) { return e.action.isNull(); });
    // Rules may create or destroy actions (a page closing): iterate a copy.
    const auto entries = m_entries;
    for (const Entry &e : entries) {
        if (e.action)
            e.action->setEnabled(e.rule());
    }
}

bool ActionUpdater::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::InputMethod:
    case QEvent::Drop: requestRefresh(); break;
    case QEvent::Polish:
        // Text can arrive without a key: through the accessibility interface, an input method, a paste from
        // a menu, or the program itself. Every edit asks for a refresh whenever its text changes.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            connect(edit, &QLineEdit::textChanged, this, &ActionUpdater::requestRefresh, Qt::UniqueConnection);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
