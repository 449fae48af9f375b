/*
 * Drives a line edit's number with two stacked arrow buttons and the edit's Up and Down keys. Both
 * routes go through stepBy(), which clamps the value to the range and writes it into the edit as
 * text. setValue() only clamps and stores a value, so the edit's owner can keep the spinner in
 * step with the edit's text.
 */
#include "app/widgets/updown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The position starts at the minimum, whatever the edit shows, until setValue() is called.
UpDown::UpDown(QLineEdit *buddy, int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_buddy(buddy)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(minimum)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(16);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        // A minimum height of one pixel lets the two buttons shrink to share the edit's height.
        button->setMinimumHeight(1);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // The arrow keys in the edit step too, as they do in a spin box.
    buddy->installEventFilter(this);
}

void UpDown::setValue(int value)
{
    // Out-of-range values are pulled to the nearest end, e.g. 15 in 0..10 becomes 10.
    m_value = std::clamp(value, m_minimum, m_maximum);
}

void UpDown::stepBy(int steps)
{
    // At an end the value does not change, yet the edit is rewritten. With range 0..10 and value
    // 10, stepBy(1) keeps 10 and writes "10" again.
    setValue(m_value + steps);
    m_buddy->setText(QString::number(m_value));
}

QStringList UpDown::buttonNames() const
{
    return {m_up->accessibleName(), m_down->accessibleName()};
}

void UpDown::setButtonNames(const QStringList &names)
{
    // A missing entry gives an empty name, so a one-item list names only the up arrow.
    m_up->setAccessibleName(names.value(0));
    m_down->setAccessibleName(names.value(1));
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled spinner lets the arrow keys through to the edit. Other keys always pass on.
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            // The key is consumed, so the edit never handles it itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
