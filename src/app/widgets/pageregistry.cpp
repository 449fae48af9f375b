/*
 * A single process-wide table from class name to a factory that builds a page under a given
 * parent. add fills the table; create looks a name up and calls its factory.
 */
#include "app/widgets/pageregistry.h"

#include <stdexcept>

PageRegistry &PageRegistry::instance()
{
    static PageRegistry registry;
    return registry;
}

void PageRegistry::add(const QString &className, Factory factory)
{
    // Registering a name again replaces the earlier factory.
    m_factories[className] = std::move(factory);
}

bool PageRegistry::contains(const QString &className) const
{
    return m_factories.count(className) != 0;
}

QStringList PageRegistry::classNames() const
{
    QStringList names;
    for (const auto &entry : m_factories)
        names << entry.first;
    return names;
}

QWidget *PageRegistry::create(const QString &className, QWidget *parent) const
{
    const auto it = m_factories.find(className);
    // An unknown name throws std::runtime_error naming it, before any widget is made.
    if (it == m_factories.end())
        throw std::runtime_error("No page class " + className.toStdString());
    return it->second(parent);
}
