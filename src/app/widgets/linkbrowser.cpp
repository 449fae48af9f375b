#include "app/widgets/linkbrowser.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
LinkBrowser::Opener &opener()
{
    static LinkBrowser::Opener fn = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return fn;
}
} // namespace

LinkBrowser::LinkBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { followLink(url); });
}

void LinkBrowser::setOpener(Opener fn)
{
    opener() = std::move(fn);
}

void LinkBrowser::setDocumentHtml(const QString &html)
{
    setHtml(html);
    markBareAddresses();
    keepAddressesWhole();
    colourLinks();
}

void LinkBrowser::changeEvent(QEvent *event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourLinks();
}

void LinkBrowser::colourLinks()
{
    // The HTML reader colours links from the application's palette; on a browser with colours of its own
    // (the light grey of a page in a dark desktop) they take the browser's link colour instead.
    const QBrush link = palette().link();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().foreground() == link)
                continue;
            QTextCursor cursor(document());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setForeground(link);
            cursor.mergeCharFormat(format);
        }
    }
}

bool LinkBrowser::followLink(const QUrl &url)
{
    // Compared as addresses, so an encoded and a decoded form are the same.
    const QString address = url.toString(QUrl::FullyEncoded);
    const bool known = std::any_of(m_known.cbegin(), m_known.cend(),
                                   [&](const QString &k) { return QUrl(k).toString(QUrl::FullyEncoded) == address; });
    if (!known)
        return false;
    // The desktop handler reports nothing back to the user either way.
    opener()(url);
    return true;
}

namespace {
const QRegularExpression &webAddress()
{
    static const QRegularExpression web(QStringLiteral(R"((https?://|www\.)[^\s<>"')\]]+[^\s<>"')\].,;:!?])"));
    return web;
}
} // namespace

void LinkBrowser::keepAddressesWhole()
{
    // A line may break after any "/", which leaves "https://" alone at a line's end; a word joiner after
    // each slash keeps an address on one line (it moves whole to the next).
    QTextDocument *doc = document();
    QList<int> slashes;
    for (QTextCursor found(doc);;) {
        found = doc->find(webAddress(), found);
        if (found.isNull())
            break;
        const QString address = found.selectedText();
        for (int i = 0; i < address.size(); ++i) {
            if (address.at(i) == u'/')
                slashes << found.selectionStart() + i + 1;
        }
    }
    for (auto it = slashes.crbegin(); it != slashes.crend(); ++it) {
        QTextCursor at(doc);
        at.setPosition(*it);
        at.insertText(QString(QChar(0x2060)));
    }
}

void LinkBrowser::markBareAddresses()
{
    const QRegularExpression &web = webAddress();
    QTextDocument *doc = document();
    QTextCursor found(doc);
    while (true) {
        found = doc->find(web, found);
        if (found.isNull())
            break;
        QTextCharFormat format = found.charFormat();
        if (format.isAnchor())
            continue;
        QString address = found.selectedText();
        if (address.startsWith(QLatin1String("www.")))
            address.prepend(QLatin1String("https://"));
        format.setAnchor(true);
        format.setAnchorHref(address);
        format.setForeground(palette().link());
        format.setFontUnderline(true);
        found.mergeCharFormat(format);
    }
}
