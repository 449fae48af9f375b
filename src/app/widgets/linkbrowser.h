// Read-only rich text that shows web addresses as links and opens only the
// addresses its window knows.
#pragma once

#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <functional>

class LinkBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit LinkBrowser(QWidget *parent = nullptr);

    void setKnownAddresses(const QStringList &addresses) { m_known = addresses; }
    const QStringList &knownAddresses() const { return m_known; }

    // Loads an HTML document and turns bare web addresses into links.
    void setDocumentHtml(const QString &html);

    // True when the address was known and handed to the desktop.
    bool followLink(const QUrl &url);

    // Tests replace the desktop handler; it must never block.
    using Opener = std::function<bool(const QUrl &)>;
    static void setOpener(Opener opener);

protected:
    void changeEvent(QEvent *event) override;

private:
    void colourLinks();
    void markBareAddresses();
    void keepAddressesWhole();
    QStringList m_known;
};
