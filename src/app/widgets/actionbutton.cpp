#include "app/widgets/actionbutton.h"

#include "app/widgets/enterpresses.h"
#include "app/widgets/programcursor.h"

#include <QAction>

ActionButton::ActionButton(QAction *action, QWidget *parent) : QPushButton(parent), m_action(action)
{
    useProgramCursor(this);
    setAutoDefault(false);
    pressOnEnter(this);
    connect(this, &QPushButton::clicked, action, [this] {
        if (m_action && m_action->isEnabled())
            m_action->trigger();
    });
    connect(action, &QAction::changed, this, &ActionButton::follow);
    follow();
}

void ActionButton::setOwnCaption(const QString &caption)
{
    m_ownCaption = caption;
    follow();
}

void ActionButton::follow()
{
    if (!m_action)
        return;
    setText(m_ownCaption.isEmpty() ? m_action->text() : m_ownCaption);
    setToolTip(m_action->toolTip() == m_action->text() ? QString() : m_action->toolTip());
    setStatusTip(m_action->statusTip());
    setEnabled(m_action->isEnabled());
}
