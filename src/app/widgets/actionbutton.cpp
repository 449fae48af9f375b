/*
 * Keeps a push button in step with a QAction. The constructor wires a click to the action's
 * trigger, and the action's changed signal to follow, which copies caption, tooltips and enabled
 * state onto the button. setOwnCaption changes only the shown caption, and setCompact narrows the
 * width hint to fit the caption.
 */
#include "app/widgets/actionbutton.h"

#include "app/widgets/enterpresses.h"
#include "app/widgets/programcursor.h"

#include <QAction>
#include <QStyle>
#include <QStyleOptionButton>

ActionButton::ActionButton(QAction *action, QWidget *parent) : QPushButton(parent), m_action(action)
{
    useProgramCursor(this);
    setAutoDefault(false);
    pressOnEnter(this);
    connect(this, &QPushButton::clicked, action, [this] {
        // The enabled check stops a click from running an action whose rule has turned it off
        // before the button caught up.
        if (m_action && m_action->isEnabled())
            m_action->trigger();
    });
    connect(action, &QAction::changed, this, &ActionButton::follow);
    // Called once here because changed fires only on later edits; without this call the button
    // would start with no caption and enabled.
    follow();
}

void ActionButton::setOwnCaption(const QString &caption)
{
    m_ownCaption = caption;
    follow();
}

void ActionButton::setCompact(bool compact)
{
    m_compact = compact;
    updateGeometry();
}

QSize ActionButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    if (!m_compact)
        return hint;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
    // The style's own padding around the caption, two average characters of air, without its least width.
    const int padding = 2
                            * (style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this)
                               + style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this))
                        + 2 * fontMetrics().averageCharWidth();
    // std::min means a compact button is never wider than the ordinary hint, only narrower.
    hint.setWidth(std::min(hint.width(), text.width() + padding));
    return hint;
}

QSize ActionButton::minimumSizeHint() const
{
    return m_compact ? sizeHint() : QPushButton::minimumSizeHint();
}

void ActionButton::follow()
{
    if (!m_action)
        return;
    setText(m_ownCaption.isEmpty() ? m_action->text() : m_ownCaption);
    // A tooltip that only repeats the caption is dropped, so the button shows none.
    setToolTip(m_action->toolTip() == m_action->text() ? QString() : m_action->toolTip());
    setStatusTip(m_action->statusTip());
    setEnabled(m_action->isEnabled());
}
