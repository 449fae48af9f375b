// The main window's side bar: collapsible groups whose items run actions.
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

#include "core/i18n/translatablecollection.h"

class QAction;
class QPropertyAnimation;
class QToolButton;
class QVBoxLayout;

// One item: shows its action's icon and enabled state, but keeps a caption
// of its own, because the side bar words some items differently.
class SideBarItem : public QFrame
{
    Q_OBJECT
public:
    SideBarItem(QAction *action, QWidget *parent = nullptr);
    QAction *action() const { return m_action; }
    QToolButton *button() const { return m_button; }
    void setCaption(const QString &caption);
    QString caption() const;

private:
    void syncFromAction();
    QPointer<QAction> m_action;
    QToolButton *m_button;
};

// Its items are the collection "Items" of the translation tables
// ("XPBInfo.Items[0].Caption").
class SideBarGroup : public QFrame, public TranslatableCollection
{
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
public:
    explicit SideBarGroup(const QString &objectName, QWidget *parent = nullptr);

    QString caption() const;
    void setCaption(const QString &caption);
    void setHeaderTextColor(const QColor &color);

    SideBarItem *addItem(QAction *action);
    // Widths the whole caption needs: the header's, and the body's margins around an item.
    int headerWidthHint() const;
    int bodyMargins() const;
    QList<SideBarItem *> items() const { return m_items; }

    // The state reported so far; it changes only when a roll has ended.
    bool isCollapsed() const { return m_collapsed; }
    // Asking for the state already reported does nothing, which is what ends
    // the chain of reactions between groups.
    void setCollapsed(bool collapsed);
    void toggle() { setCollapsed(!m_collapsed); }

    static void setAnimationDuration(int ms);
    // The words a screen reader tells for the two states, in the interface language.
    void setStateWords(const QString &expanded, const QString &collapsed);
    static int animationDuration();

    QString collectionText(const QString &collection, int index, const QString &property) const override;
    bool setCollectionText(const QString &collection, int index, const QString &property, const QString &text) override;

signals:
    void collapsedChanged(bool collapsed);
    // The header's or an item's caption changed.
    void captionsChanged();

private:
    void finishRoll();
    void updateArrow();

    QToolButton *m_header;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    QPropertyAnimation *m_roll;
    QList<SideBarItem *> m_items;
    bool m_collapsed = false;
    bool m_target = false;
    QString m_expandedWord = QStringLiteral("expandido");
    QString m_collapsedWord = QStringLiteral("recolhido");
};

class SideBar : public QFrame
{
    Q_OBJECT
public:
    explicit SideBar(QWidget *parent = nullptr);
    SideBarGroup *addGroup(const QString &objectName, const QString &caption);
    SideBarGroup *group(const QString &objectName) const;
    QList<SideBarGroup *> groups() const { return m_groups; }
    // See SideBarGroup::setStateWords().
    void setStateWords(const QString &expanded, const QString &collapsed);
    // Gives every item the name a screen reader reads for it.
    void nameItems();

private:
    QVBoxLayout *m_layout;
    QList<SideBarGroup *> m_groups;
};
