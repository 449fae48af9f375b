/*
 * Holds one shared cursor, a pointing hand until replaced. useProgramCursor copies it onto a
 * widget when called, so a later replacement skips widgets set earlier.
 */
#include "app/widgets/programcursor.h"

#include "core/i18n/resources.h"

#include <QIcon>
#include <QWidget>

namespace {
QCursor &cursorSlot()
{
    static QCursor cursor(Qt::PointingHandCursor);
    return cursor;
}
} // namespace

void setProgramCursor(const QCursor &cursor)
{
    cursorSlot() = cursor;
}

QCursor programCursor()
{
    return cursorSlot();
}

void useProgramCursor(QWidget *widget)
{
    widget->setCursor(cursorSlot());
}

QIcon programIcon(const QString &name)
{
    try {
        return QIcon(resources::picturePath(name));
    } catch (const resources::MissingResource &) {
        return QIcon();
    }
}
