// Shared checks of what a keyboard and screen-reader user meets: a walk of a window's accessibility tree
// that lists the controls a screen reader could not tell apart, and the widget the Tab key reaches next.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace accessibility {

// Where a control sits, for the failure message: its objectName or class, and its window's.
inline QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    if (!object)
        return QStringLiteral("<item of %1>").arg(iface->parent() ? describe(iface->parent()) : QString());
    const QString name =
        object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : object->objectName();
    const QObject *parent = object->parent();
    while (parent && parent->objectName().isEmpty())
        parent = parent->parent();
    return parent ? parent->objectName() + u'/' + name : name;
}

// What a screen reader meets on the way through the shown part of `window`: every focusable control
// that is visible (other tabs and pages are not read) is listed with its name and role. A tab list is
// announced by its tabs, so its tabs count as its controls.
struct Control
{
    QString name;
    QAccessible::Role role;
    QString where;
};

inline void collect(QAccessibleInterface *iface, QList<Control> &controls, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 100)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible || state.offscreen)
        return;
    const QAccessible::Role role = iface->role();
    const bool tab = role == QAccessible::PageTab;
    auto *widget = qobject_cast<QWidget *>(iface->object());
    // A widget that hands its focus on (a tab widget to its tab bar) is never announced itself.
    const bool control = widget && state.focusable && !widget->focusProxy() && role != QAccessible::PageTabList;
    if (control || tab)
        controls.append({iface->text(QAccessible::Name).trimmed(), role, describe(iface)});
    // Items of views (cells, list rows) are read from the view's model and are not checked here.
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), controls, depth + 1);
}

// The faults of one window as it is shown now: nameless controls and pairs of one name and role.
inline QStringList problems(QWidget *window)
{
    QList<Control> controls;
    collect(QAccessible::queryAccessibleInterface(window), controls);
    QStringList faults;
    QHash<QString, QString> seen;
    for (const Control &c : std::as_const(controls)) {
        if (c.name.isEmpty()) {
            faults << QStringLiteral("%1 (role %2) has no name").arg(c.where).arg(int(c.role));
            continue;
        }
        const QString key = QString::number(int(c.role)) + u'|' + c.name;
        if (seen.contains(key))
            faults << QStringLiteral("%1 and %2 are both called \"%3\" (role %4)")
                          .arg(seen.value(key), c.where, c.name)
                          .arg(int(c.role));
        else
            seen.insert(key, c.where);
    }
    return faults;
}

// The names a screen reader reads for the focusable controls of `window`, in tree order.
inline QStringList controlNames(QWidget *window)
{
    QList<Control> controls;
    collect(QAccessible::queryAccessibleInterface(window), controls);
    QStringList names;
    for (const Control &c : std::as_const(controls))
        names << c.name;
    return names;
}

// The accessible name of one widget, as a screen reader reads it.
inline QString nameOf(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Presses Tab (or Shift+Tab) on whatever has the focus and returns what has it then.
inline QWidget *tabFrom(QWidget *focused, bool backwards = false)
{
    QTest::keyClick(focused, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
}

} // namespace accessibility
