// A push button that runs an action and follows its caption, hint and enabled state.
#pragma once

#include <QPointer>
#include <QPushButton>

class QAction;

// QPushButton cannot take an action, and QToolButton always shows the action's caption; a step
// button may show a caption of its own while its action keeps another.
class ActionButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(ActionButton)
public:
    explicit ActionButton(QAction *action, QWidget *parent = nullptr);

    QAction *action() const { return m_action; }
    // A caption of the button's own; an empty one shows the action's caption again.
    void setOwnCaption(const QString &caption);
    // As wide as its caption needs, below the style's usual least width for a text button, so a row of
    // short captions ("C(A, B)", "→ A") fits where fewer buttons stood.
    void setCompact(bool compact);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void follow();

    QPointer<QAction> m_action;
    QString m_ownCaption;
    bool m_compact = false;
};
