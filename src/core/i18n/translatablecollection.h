// Lets a window's own composite widgets take translated texts for their collection items.
#pragma once

#include <QString>

// A key "XPBInfo.Items[0].Caption" reaches the object named XPBInfo as
// collectionText/setCollectionText("Items", 0, "Caption"). Implement it next to QObject:
//   class SideBarGroup : public QWidget, public TranslatableCollection { ... };
class TranslatableCollection
{
public:
    virtual ~TranslatableCollection() = default;
    // The item's current text; the translator keeps the first one it sees as the designed value.
    virtual QString collectionText(const QString &collection, int index, const QString &property) const = 0;
    // False when the item or the property does not exist.
    virtual bool setCollectionText(const QString &collection, int index, const QString &property,
                                   const QString &text) = 0;
};
