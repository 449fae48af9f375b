/*
 * Builds the side bar of collapsible groups: SideBar stacks SideBarGroups above a trailing
 * stretch, each group holds a header button over a body of SideBarItems, and each item forwards
 * its clicks to a QAction and mirrors that action's icon, enabled state and tooltip. Collapsing is
 * animated by shrinking the body's maximum height. The reported state changes only in finishRoll,
 * so setCollapsed may be called again while a roll is running. A group emits captionsChanged when
 * its header or an item caption changes, and SideBar answers by renaming every item for screen
 * readers. The roll duration is one file-wide value shared by all groups.
 */
#include "app/windows/sidebar.h"

#include "app/widgets/enterpresses.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Roll length in milliseconds for every group; zero or less makes setCollapsed jump straight to
// the end state.
int g_rollDuration = 160;

// Drawn by the style rather than taken from its standard icons: those are looked up in the
// icon theme, which cost more than the rest of the side bar at start-up. One copy serves
// every group while the style and the text colour stay.
QIcon arrowIcon(const QWidget *widget, bool down)
{
    // Rebuilt when the widget's style object differs, when its ButtonText colour differs, or on
    // first use while arrows[0] is still null. QPointer reads null once the cached style is
    // deleted, so a deleted style forces a rebuild rather than a match against a stale address.
    static QPointer<QStyle> cachedStyle;
    static QRgb cachedColour = 0;
    static QIcon arrows[2];
    const QRgb colour = widget->palette().color(QPalette::ButtonText).rgba();
    if (cachedStyle != widget->style() || cachedColour != colour || arrows[0].isNull()) {
        cachedStyle = widget->style();
        cachedColour = colour;
        constexpr int side = 16;
        // At a ratio of 2 the pixmap is 32x32 device pixels but still 16x16 logical ones, so the
        // arrow stays sharp.
        const qreal ratio = qApp->devicePixelRatio();
        for (int i = 0; i < 2; ++i) {
            QPixmap pixmap(QSize(side, side) * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            QStyleOption option;
            option.initFrom(widget);
            option.rect = QRect(0, 0, side, side);
            // Forced on so the arrow is drawn in its enabled look even when initFrom copied a
            // disabled state from the widget.
            option.state |= QStyle::State_Enabled;
            // Index 0 holds the up arrow and index 1 the down arrow, matching the lookup by down
            // below.
            widget->style()->drawPrimitive(i ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp, &option,
                                           &painter, widget);
            painter.end();
            arrows[i] = QIcon(pixmap);
        }
    }
    return arrows[down ? 1 : 0];
}
} // namespace

// The caption starts as the action's text, but afterwards changes only through setCaption:
// syncFromAction copies the icon, enabled state and tooltip, never the text.
SideBarItem::SideBarItem(QAction *action, QWidget *parent)
    : QFrame(parent)
    , m_action(action)
    , m_button(new QToolButton(this))
{
    // Named after the action, e.g. an action named ActionAbout gives a button named
    // item_ActionAbout.
    m_button->setObjectName(QStringLiteral("item_") + action->objectName());
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setAutoRaise(true);
    m_button->setIconSize(QSize(20, 20));
    // Long captions in some languages must not widen the bar past its width.
    m_button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setText(action->text());
    pressOnEnter(m_button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    // Clicks go through trigger, so whatever is connected to the action runs.
    connect(m_button, &QToolButton::clicked, action, &QAction::trigger);
    // Connected first and then called once, so the button starts with the action's current state
    // and follows every later change.
    connect(action, &QAction::changed, this, &SideBarItem::syncFromAction);
    syncFromAction();
}

void SideBarItem::syncFromAction()
{
    // m_action is a QPointer: once the action is destroyed it reads null and the button keeps its
    // last state.
    if (!m_action)
        return;
    m_button->setIcon(m_action->icon());
    m_button->setEnabled(m_action->isEnabled());
    m_button->setToolTip(m_action->toolTip());
}

void SideBarItem::setCaption(const QString &caption)
{
    m_button->setText(caption);
    // SideBar::nameItems may later replace this name with one that adds the group caption when the
    // caption is shared.
    m_button->setAccessibleName(caption);
}

QString SideBarItem::caption() const
{
    return m_button->text();
}

// The roll animation drives the body's maximumHeight; the header's click toggles it, and
// finishRoll settles the end state.
SideBarGroup::SideBarGroup(const QString &objectName, QWidget *parent)
    : QFrame(parent)
    , m_header(new QToolButton(this))
    , m_body(new QWidget(this))
    , m_bodyLayout(new QVBoxLayout(m_body))
    , m_roll(new QPropertyAnimation(m_body, "maximumHeight", this))
{
    setObjectName(objectName);
    // Dynamic properties like this one and the two below let style sheet selectors tell the group,
    // header and body apart.
    setProperty("sideBarGroup", true);
    m_header->setObjectName(objectName + QStringLiteral("_header"));
    m_header->setProperty("sideBarHeader", true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_header->setAutoRaise(true);
    m_header->setCursor(Qt::PointingHandCursor);
    pressOnEnter(m_header);
    m_body->setProperty("sideBarBody", true);
    m_bodyLayout->setContentsMargins(4, 4, 4, 6);
    m_bodyLayout->setSpacing(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body);

    connect(m_header, &QToolButton::clicked, this, &SideBarGroup::toggle);
    connect(m_roll, &QPropertyAnimation::finished, this, &SideBarGroup::finishRoll);
    // m_collapsed starts false, so the header first shows the expanded arrow and description.
    updateArrow();
}

QString SideBarGroup::caption() const
{
    return m_header->text();
}

void SideBarGroup::setCaption(const QString &caption)
{
    m_header->setText(caption);
    m_header->setAccessibleName(caption);
    emit captionsChanged();
}

void SideBarGroup::setHeaderTextColor(const QColor &color)
{
    // A style sheet rather than the palette, so only the header changes; QColor::name gives
    // #rrggbb, so any alpha is dropped.
    m_header->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

SideBarItem *SideBarGroup::addItem(QAction *action)
{
    // Parented to the body so items roll with it; the signal lets SideBar rename shared captions,
    // the new one included.
    auto *item = new SideBarItem(action, m_body);
    m_bodyLayout->addWidget(item);
    m_items.append(item);
    emit captionsChanged();
    return item;
}

int SideBarGroup::headerWidthHint() const
{
    return m_header->sizeHint().width();
}

// Horizontal margins only: with the margins set in the constructor, 4 + 4 = 8.
int SideBarGroup::bodyMargins() const
{
    const QMargins margins = m_bodyLayout->contentsMargins();
    return margins.left() + margins.right();
}

void SideBarGroup::setAnimationDuration(int ms)
{
    // A roll already running keeps its duration, since setCollapsed reads this value each time it
    // starts one.
    g_rollDuration = ms;
}

void SideBarGroup::setStateWords(const QString &expanded, const QString &collapsed)
{
    m_expandedWord = expanded;
    m_collapsedWord = collapsed;
    updateArrow();
}
int SideBarGroup::animationDuration()
{
    return g_rollDuration;
}

QString SideBarGroup::collectionText(const QString &collection, int index, const QString &property) const
{
    // Only Items[i].Caption is served; any other collection or property, or an index outside 0 to
    // size - 1, gives an empty string. With three items, index 3 gives an empty string.
    if (collection != QLatin1String("Items") || property != QLatin1String("Caption") || index < 0
        || index >= m_items.size())
        return {};
    return m_items.at(index)->caption();
}

bool SideBarGroup::setCollectionText(const QString &collection, int index, const QString &property, const QString &text)
{
    if (collection != QLatin1String("Items") || property != QLatin1String("Caption") || index < 0
        || index >= m_items.size())
        return false;
    // Emitted here because the item's own setCaption emits nothing, and SideBar must rename the
    // items.
    m_items.at(index)->setCaption(text);
    emit captionsChanged();
    return true;
}

void SideBarGroup::setCollapsed(bool collapsed)
{
    // While a roll runs the reported state is stale, so this early return applies only when idle.
    if (collapsed == m_collapsed && m_roll->state() != QAbstractAnimation::Running)
        return;
    // Asking again for the direction already rolling keeps the running animation rather than
    // restarting it.
    if (m_roll->state() == QAbstractAnimation::Running && collapsed == m_target)
        return;
    m_target = collapsed;
    m_roll->stop();
    // The size hint gives the body's full height even while maximumHeight clamps it.
    const int full = m_body->sizeHint().height();
    // A reversal mid-roll starts from the current height: halfway through collapsing a 120-pixel
    // body, height 60, expanding runs from 60 to 120. A hidden body starts from 0.
    const int from = m_body->isVisible() ? m_body->height() : 0;
    // Shown before rolling so an expansion from a hidden body can be seen; finishRoll hides it
    // again after a collapse.
    m_body->setVisible(true);
    m_roll->setDuration(g_rollDuration);
    m_roll->setStartValue(from);
    m_roll->setEndValue(collapsed ? 0 : full);
    // With no duration the end state is applied at once, as createSideBar does for a group that
    // starts collapsed.
    if (g_rollDuration <= 0) {
        finishRoll();
        return;
    }
    m_roll->start();
}

void SideBarGroup::finishRoll()
{
    m_roll->stop();
    // An expanded body gets the unlimited maximum back, so later items or caption changes are not
    // held to the height reached by the roll.
    m_body->setMaximumHeight(m_target ? 0 : QWIDGETSIZE_MAX);
    m_body->setVisible(!m_target);
    // A roll reversed back to the reported state ends without a signal, so listeners hear only
    // real changes.
    if (m_collapsed == m_target)
        return;
    m_collapsed = m_target;
    updateArrow();
    emit collapsedChanged(m_collapsed);
}

void SideBarGroup::updateArrow()
{
    m_header->setArrowType(Qt::NoArrow);
    // A collapsed group shows the down arrow and an expanded one the up arrow.
    m_header->setIcon(arrowIcon(m_header, m_collapsed));
    // Right to left puts the arrow icon after the caption, at the header's right.
    m_header->setLayoutDirection(Qt::RightToLeft);
    m_header->setAccessibleDescription(m_collapsed ? m_collapsedWord : m_expandedWord);
}

// The stretch added here stays last; groups are inserted before it, so they stay packed at the
// top.
SideBar::SideBar(QWidget *parent) : QFrame(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("sideBar"));
    m_layout->setContentsMargins(6, 5, 0, 6);
    m_layout->setSpacing(8);
    m_layout->addStretch(1);
}

SideBarGroup *SideBar::addGroup(const QString &objectName, const QString &caption)
{
    auto *group = new SideBarGroup(objectName, this);
    // Connected before setCaption, so every caption change from now on renames the items.
    connect(group, &SideBarGroup::captionsChanged, this, &SideBar::nameItems);
    group->setCaption(caption);
    // count() - 1 is the stretch's index: with two groups already, count is 3 and the new group
    // goes in at index 2, before the stretch.
    m_layout->insertWidget(m_layout->count() - 1, group);
    m_groups.append(group);
    return group;
}

void SideBar::setStateWords(const QString &expanded, const QString &collapsed)
{
    for (SideBarGroup *g : std::as_const(m_groups))
        g->setStateWords(expanded, collapsed);
}

void SideBar::nameItems()
{
    // The five games each have an item "Cálculo de prémios": a screen reader must tell them apart, so an
    // item whose caption another item shares is called by its group too.
    QHash<QString, int> uses;
    // Two passes: count each caption across all groups, then name each item. A caption found in
    // two groups becomes "group caption: caption" on both, while a unique one stays bare; captions
    // match only as exact strings.
    for (SideBarGroup *g : std::as_const(m_groups)) {
        for (SideBarItem *item : g->items())
            ++uses[item->caption()];
    }
    for (SideBarGroup *g : std::as_const(m_groups)) {
        for (SideBarItem *item : g->items()) {
            const QString caption = item->caption();
            item->button()->setAccessibleName(uses.value(caption) > 1 ? g->caption() + QStringLiteral(": ") + caption
                                                                      : caption);
        }
    }
}

SideBarGroup *SideBar::group(const QString &objectName) const
{
    // Linear search by object name; the first match wins, and null means no group has that name.
    for (SideBarGroup *g : m_groups) {
        if (g->objectName() == objectName)
            return g;
    }
    return nullptr;
}
