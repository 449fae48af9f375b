#include "app/widgets/designedcolours.h"

#include <QStyle>
#include <QWidget>

#include <cmath>

QPalette designedPalette()
{
    // Built from the button colour, as Qt's own light palettes are: the shades follow from it.
    QPalette pal(kDesignedBackground);
    const QColor black(0, 0, 0);
    const QColor grey(120, 120, 120);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, black);
        pal.setColor(group, QPalette::Text, black);
        pal.setColor(group, QPalette::ButtonText, black);
        pal.setColor(group, QPalette::PlaceholderText, grey);
    }
    pal.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    pal.setColor(QPalette::Disabled, QPalette::Text, grey);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(233, 231, 227));
    pal.setColor(QPalette::Highlight, QColor(48, 140, 198));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Link, QColor(0, 0, 255));
    pal.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    pal.setColor(QPalette::ToolTipText, black);
    return pal;
}

void useDesignedPalette(QWidget *widget)
{
    // Under a style sheet a palette no longer passes to the children, so each widget gets its own: the
    // colours it set itself (a maroon label, a grey text box), the designed ones for the rest.
    // A widget a style sheet has polished gets back the palette it had before on its next polish, so
    // the palette is given between an unpolish and a polish.
    const QPalette designed = designedPalette();
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *w : std::as_const(widgets)) {
        const QPalette current = w->palette();
        // resolve() keeps the mask of `current`, and an empty mask would mean "no palette of its own".
        QPalette own = current.resolve(designed);
        own.setResolveMask(current.resolveMask() | designed.resolveMask());
        const bool polished = w->testAttribute(Qt::WA_WState_Polished);
        if (polished)
            w->style()->unpolish(w);
        w->setPalette(own);
        if (polished)
            w->style()->polish(w);
    }
}

QColor readableOn(const QColor &background, const QColor &foreground, const QColor &fallback)
{
    return contrastRatio(background, foreground) >= kReadableContrast ? foreground : fallback;
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    // Relative luminance of sRGB, then (L1 + 0.05) / (L2 + 0.05).
    const auto luminance = [](const QColor &c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const QColor rgb = c.toRgb();
        return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
    };
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
