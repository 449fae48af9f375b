/*
 * Holds a list of texts and emits itemsChanged only when a new list differs from the current one.
 */
#include "core/i18n/stringlistholder.h"

StringListHolder::StringListHolder(QObject *parent, const QStringList &items) : QObject(parent), m_items(items)
{
    setObjectName(QStringLiteral("StrList"));
}

void StringListHolder::setItems(const QStringList &items)
{
    if (items == m_items)
        return;
    m_items = items;
    emit itemsChanged();
}
