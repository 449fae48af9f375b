// Which page classes the main window can show, by class name; game pages
// register themselves so the shell does not depend on them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QWidget;

class PageRegistry
{
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    static PageRegistry &instance();
    void add(const QString &className, Factory factory);
    bool contains(const QString &className) const;
    // Every registered class, in name order.
    QStringList classNames() const;
    // Throws what the page's constructor throws.
    QWidget *create(const QString &className, QWidget *parent) const;

private:
    std::map<QString, Factory> m_factories;
};
