/*
 * Builds the description page: one link browser filling a layout with small margins, given the six
 * article addresses from knownAddresses and loaded with the abstract document for the active
 * language, or Portuguese when there is no language dispatcher.
 */
#include "app/windows/tdlgabstract.h"

#include "core/i18n/languagedispatcher.h"
#include "core/i18n/resources.h"
#include "app/widgets/designedcolours.h"
#include "app/widgets/linkbrowser.h"
#include "app/widgets/translator.h"

#include <QVBoxLayout>

TdlgAbstract::TdlgAbstract(QWidget *parent) : QWidget(parent), m_reAbstract(new LinkBrowser(this))
{
    setObjectName(QStringLiteral("TdlgAbstract"));
    setAutoFillBackground(true);
    QPalette pal = designedPalette();
    pal.setColor(QPalette::Base, kDesignedBackground);
    setPalette(pal);

    m_reAbstract->setObjectName(QStringLiteral("reAbstract"));
    m_reAbstract->setAccessibleName(QStringLiteral("Descrição do programa"));
    m_reAbstract->setKnownAddresses(knownAddresses());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 3, 3, 3);
    layout->addWidget(m_reAbstract);
    useDesignedPalette(this);

    const LanguageCode code =
        LanguageDispatcher::instance() ? LanguageDispatcher::instance()->languageCode() : LanguageCode::Portuguese;
    // Loaded once, here in the constructor; nothing shown in this file reloads it after a language
    // change.
    m_reAbstract->setDocumentHtml(resources::document(resources::DocumentFamily::Abstract, code));
    m_siLang = new Translator(this, QStringLiteral("TdlgAbstract"));
}

const QStringList &TdlgAbstract::knownAddresses()
{
    // Compared in this order: English, Portuguese, French, German, Spanish, Italian.
    static const QStringList addresses{
        QStringLiteral("https://en.wikipedia.org/wiki/Omega"),
        QStringLiteral("https://pt.wikipedia.org/wiki/%C3%94mega"),
        QStringLiteral("https://fr.wikipedia.org/wiki/Om%C3%A9ga"),
        QStringLiteral("https://de.wikipedia.org/wiki/Omega"),
        QStringLiteral("https://es.wikipedia.org/wiki/Omega"),
        QStringLiteral("https://it.wikipedia.org/wiki/Omega"),
    };
    // Built on the first call and shared by every page.
    return addresses;
}
