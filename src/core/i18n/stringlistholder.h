// A window's list of message texts (objectName "StrList"), addressed by index and translated as a whole.
#pragma once

#include <QObject>
#include <QStringList>

class StringListHolder : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StringListHolder)
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
public:
    explicit StringListHolder(QObject *parent = nullptr, const QStringList &items = {});

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);

    // Item `index` from 0; an index beyond the list gives the empty text.
    QString item(int index) const { return m_items.value(index); }
    int count() const { return int(m_items.size()); }

signals:
    void itemsChanged();

private:
    QStringList m_items;
};
