// Checks of a shown window as a reader sees it: texts cut off or elided (the width a text needs against the
// width it is given), texts whose colour does not stand out from the background actually painted under
// them (WCAG contrast below 4.5:1), and windows larger than the screen's working area.
#pragma once

#include "app/widgets/designedcolours.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>

#include <algorithm>

namespace readability {

// A light and a dark desktop palette (the dark one as qt6ct's "darker" scheme gives it).
inline QPalette darkPalette()
{
    QPalette pal;
    const QColor window(53, 53, 53), text(238, 238, 238), base(35, 35, 35), disabled(128, 128, 128);
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::AlternateBase, window);
    pal.setColor(QPalette::ToolTipBase, base);
    pal.setColor(QPalette::ToolTipText, text);
    pal.setColor(QPalette::PlaceholderText, disabled);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, window);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::BrightText, Qt::red);
    pal.setColor(QPalette::Light, QColor(80, 80, 80));
    pal.setColor(QPalette::Midlight, QColor(66, 66, 66));
    pal.setColor(QPalette::Mid, QColor(40, 40, 40));
    pal.setColor(QPalette::Dark, QColor(25, 25, 25));
    pal.setColor(QPalette::Shadow, Qt::black);
    pal.setColor(QPalette::Link, QColor(100, 170, 255));
    pal.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
    pal.setColor(QPalette::Highlight, QColor(42, 130, 218));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, disabled);
    return pal;
}

// The colours that cover at least a fifth of `area` of the shot (grouped in steps of 16 per channel),
// each the mean of its group: a gradient gives two or three.
inline QList<QColor> backgroundColours(const QImage &shot, const QRect &area)
{
    const QRect r = area.intersected(shot.rect());
    if (r.isEmpty())
        return {};
    struct Sum
    {
        qint64 n = 0, red = 0, green = 0, blue = 0;
    };
    QHash<int, Sum> groups;
    const int step = std::max(1, std::min(r.width(), r.height()) / 40);
    qint64 total = 0;
    for (int y = r.top(); y <= r.bottom(); y += step) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = r.left(); x <= r.right(); x += step) {
            const QRgb p = line[x];
            Sum &s = groups[(qRed(p) >> 4) << 8 | (qGreen(p) >> 4) << 4 | (qBlue(p) >> 4)];
            ++s.n;
            s.red += qRed(p);
            s.green += qGreen(p);
            s.blue += qBlue(p);
            ++total;
        }
    }
    QList<QColor> colours;
    for (const Sum &s : std::as_const(groups)) {
        if (s.n * 5 >= total)
            colours << QColor(int(s.red / s.n), int(s.green / s.n), int(s.blue / s.n));
    }
    return colours;
}

inline QString describe(const QWidget *w, const QString &text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

// Texts of `window` and its visible children that are cut off, and texts that do not stand out from
// what is painted under them. `shot` is the window's grab.
inline QStringList problems(QWidget *window)
{
    QStringList found;
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();

    const auto contrastOf = [&](const QWidget *w, const QRect &local, const QColor &ink, const QString &text) {
        const QRect inWindow(w->mapTo(window, local.topLeft()), local.size());
        const QRect pixels(QPoint(qRound(inWindow.left() * ratio), qRound(inWindow.top() * ratio)),
                           QSize(qRound(inWindow.width() * ratio), qRound(inWindow.height() * ratio)));
        for (const QColor &paper : backgroundColours(shot, pixels)) {
            const qreal contrast = contrastRatio(ink, paper);
            if (contrast < kReadableContrast) {
                found << QStringLiteral("%1: contrast %2:1 (%3 on %4)")
                             .arg(describe(w, text))
                             .arg(contrast, 0, 'f', 2)
                             .arg(ink.name(), paper.name());
                return;
            }
        }
    };
    const auto cut = [&](const QWidget *w, const QString &text, int needs, int has) {
        if (needs > has)
            found << QStringLiteral("%1: needs %2 px, has %3").arg(describe(w, text)).arg(needs).arg(has);
    };

    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->visibleRegion().isEmpty() || w->window() != window)
            continue;
        const bool enabled = w->isEnabled();
        const QPalette &pal = w->palette();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            if (!label->wordWrap())
                cut(label, label->text(), label->sizeHint().width(), label->width());
            // A rich text that names its own colour is checked by what it names (links).
            if (enabled && !label->text().contains(QLatin1String("color:")))
                contrastOf(label, label->contentsRect(), pal.color(QPalette::Active, label->foregroundRole()),
                           label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            cut(button, button->text(), button->sizeHint().width(), button->width());
            if (enabled)
                contrastOf(button, button->rect(), pal.color(QPalette::Active, button->foregroundRole()),
                           button->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            const int title = group->fontMetrics().horizontalAdvance(group->title());
            cut(group, group->title(), title + 2 * group->fontMetrics().averageCharWidth(), group->width());
            const QRect titleArea(0, 0, std::min(group->width(), title + 16), group->fontMetrics().height());
            if (enabled)
                contrastOf(group, titleArea, pal.color(QPalette::Active, QPalette::WindowText), group->title());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QStyleOptionFrame option;
            option.initFrom(edit);
            const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
            // The tip may break the value into lines anywhere.
            static const QRegularExpression space(QStringLiteral("\\s"));
            const QString tip = edit->toolTip().remove(space);
            if (edit->fontMetrics().horizontalAdvance(edit->text()) > room
                && tip != QString(edit->text()).remove(space))
                found << QStringLiteral("%1: value cut off and not shown whole on hover or focus")
                             .arg(describe(edit, edit->text()));
            if (enabled)
                contrastOf(edit, edit->rect().adjusted(2, 2, -2, -2), pal.color(QPalette::Active, QPalette::Text),
                           edit->text());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = tabs->tabText(i).remove(u'&');
                cut(tabs, text, tabs->fontMetrics().horizontalAdvance(text) + space, tabs->tabRect(i).width());
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (!header->model() || header->orientation() != Qt::Horizontal)
                continue;
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                const QString title = header->model()->headerData(c, Qt::Horizontal).toString();
                cut(header, title, header->fontMetrics().horizontalAdvance(title) + 2 * margin, header->sectionSize(c));
            }
        } else if (auto *browser = qobject_cast<QTextBrowser *>(w)) {
            if (!enabled || browser->document()->isEmpty())
                continue;
            // The text colour, and every colour the document names for a part of it (links, headings).
            QList<QColor> inks{browser->palette().color(QPalette::Active, QPalette::Text)};
            for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (format.hasProperty(QTextFormat::ForegroundBrush) && !inks.contains(format.foreground().color()))
                        inks << format.foreground().color();
                }
            }
            for (const QColor &ink : std::as_const(inks))
                contrastOf(browser->viewport(), browser->viewport()->rect(), ink, browser->toPlainText());
        }
    }
    return found;
}

// The texts that need scrolling to be read whole.
inline QStringList scrolledTexts(QWidget *window)
{
    QStringList found;
    for (QTextBrowser *browser : window->findChildren<QTextBrowser *>()) {
        if (browser->isVisible() && browser->verticalScrollBar()->maximum() > 0)
            found << QStringLiteral("%1: %2 px of text below its box")
                         .arg(describe(browser, browser->toPlainText()))
                         .arg(browser->verticalScrollBar()->maximum());
    }
    return found;
}

} // namespace readability
