/*
 * Draws SVG resource files into pixmaps. picture and the SVG branch of resourceCursor share
 * render, which throws MissingResource when the file cannot be drawn.
 */
#include "app/widgets/pictures.h"

#include "core/i18n/resources.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap render(const QString &name, const QString &path, QSize size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        throw resources::MissingResource(name, path + QLatin1String(" (not a drawable SVG)"));
    // An empty size, as the default {} is, takes the SVG's own default size.
    if (size.isEmpty())
        size = renderer.defaultSize();
    QPixmap pixmap(size);
    // A transparent fill keeps the areas the SVG leaves undrawn see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QPixmap picture(const QString &name, const QSize &size)
{
    return render(name, resources::picturePath(name), size);
}

QCursor resourceCursor(const QString &name, int hotX, int hotY)
{
    const QString path = resources::cursorPath(name);
    QPixmap pixmap;
    // Any path not ending in .svg, in any letter case, goes through QPixmap::load.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        pixmap = render(name, path, QSize(32, 32));
    } else if (!pixmap.load(path)) {
        throw resources::MissingResource(name, path + QLatin1String(" (not a readable image)"));
    }
    // QCursor puts a negative hot-spot coordinate at the pixmap's centre; for a 32 x 32 SVG, that
    // is 16, 16.
    return QCursor(pixmap, hotX, hotY);
}
