/*
 * Lets Return and Enter click the button they are filtered for. Each call installs its own filter
 * object, parented to the button so it goes with it.
 */
#include "app/widgets/enterpresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out so keypad Enter counts as plain Enter; any other modifier,
        // such as Shift, leaves the key to the button.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        auto *button = static_cast<QAbstractButton *>(watched);
        if (button->isEnabled())
            button->click();
        // Consumed even on a disabled button, so the press never reaches the button's own key
        // handling.
        return true;
    }
};

} // namespace

void pressOnEnter(QAbstractButton *button)
{
    button->installEventFilter(new EnterPresses(button));
}
