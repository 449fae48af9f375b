/*
 * Builds the about dialog in fixed positions: a raised panel with the program icon, a picture, the
 * version, a web-site link and the about text, then a separator picture with the usage notes below
 * it. loadContent fills the texts and pictures for the active language and then calls
 * fitToContent, which sizes the two text browsers and moves everything beneath them; it runs in
 * the constructor and again on every show. A left press anywhere but on the web-site link closes
 * the dialog with accept, through mousePressEvent on the dialog itself and eventFilter on the
 * panel and the pictures. The link's activations go through the about browser's followLink.
 */
#include "app/windows/tdlgabout.h"

#include "core/base/buildinfo.h"
#include "core/i18n/languagedispatcher.h"
#include "core/i18n/resources.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/designedcolours.h"
#include "app/widgets/linkbrowser.h"
#include "app/widgets/pictures.h"
#include "app/widgets/translator.h"
#include "app/widgets/windowposition.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include <cmath>

namespace {

// The one entry of the message list StrList: "Versão".
constexpr int kStrVersion = 0;
// kWidth is the dialog's fixed width; kInfoTop is the about browser's top inside the panel, which
// fitToContent also uses to size the panel.
constexpr int kWidth = 545;
constexpr int kInfoTop = 166;

LanguageCode activeLanguage()
{
    // Without a language dispatcher the texts fall back to Portuguese.
    return LanguageDispatcher::instance() ? LanguageDispatcher::instance()->languageCode() : LanguageCode::Portuguese;
}

// Each picture gets a fixed rectangle, centred, with a transparent background so the panel shows
// around it.
QLabel *pictureLabel(const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}
} // namespace

TdlgAbout::TdlgAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TdlgAbout"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // 531 is only the starting height; fitToContent sets the real one.
    setFixedSize(kWidth, 531);
    // A style sheet for the backgrounds: the main window's style sheet would win over a palette.
    setStyleSheet(QStringLiteral("TdlgAbout, #Panel { background: rgb(240,240,240); }"
                                 "QLabel, QTextBrowser { color: black; }"
                                 "QTextBrowser { background: rgb(240,240,240); border: none; }"
                                 "#JvreNote { border: 1px solid rgb(180,180,180); }"));

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    // 8 pixels of margin on each side: 545 - 16 = 529 wide.
    m_panel->setGeometry(8, 7, kWidth - 16, 358);

    m_programIcon = pictureLabel(QStringLiteral("ProgramIcon"), m_panel, QRect(6, 6, 128, 128));
    m_imgCombinations = pictureLabel(QStringLiteral("imgCombinations"), m_panel, QRect(150, 40, 354, 64));
    // Centred across the dialog: (545 - 346) / 2 = 99.
    m_imgSeparator = pictureLabel(QStringLiteral("imgSeparator"), this, QRect((kWidth - 346) / 2, 368, 346, 36));

    m_version = new QLabel(m_panel);
    m_version->setObjectName(QStringLiteral("Version"));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_version->setGeometry(300, 6, 222, 16);
    QFont small = m_version->font();
    small.setPointSize(7);
    m_version->setFont(small);

    m_webSite = new QLabel(m_panel);
    m_webSite->setObjectName(QStringLiteral("LMDslWebSite"));
    m_webSite->setGeometry(150, 112, 372, 20);
    // A build without a web site shows no link rather than one that leads nowhere.
    const QString site = webSite().toHtmlEscaped();
    m_webSite->setText(site.isEmpty() ? QString()
                                      : QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%1</a>").arg(site));
    m_webSite->setVisible(!site.isEmpty());
    m_webSite->setCursor(Qt::PointingHandCursor);
    m_webSite->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    m_info = new LinkBrowser(m_panel);
    m_info->setObjectName(QStringLiteral("JvreInfo"));
    m_info->setAccessibleName(QStringLiteral("Acerca do programa"));
    m_info->setGeometry(2, kInfoTop, kWidth - 20, 190);
    m_info->setKnownAddresses(knownAddresses());
    m_info->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_note = new LinkBrowser(this);
    m_note->setObjectName(QStringLiteral("JvreNote"));
    m_note->setAccessibleName(QStringLiteral("Notas de utilização"));
    m_note->setGeometry(8, 418, kWidth - 16, 105);
    m_note->setFrameShape(QFrame::StyledPanel);
    m_note->setKnownAddresses(knownAddresses());
    // The web-site label opens only its own address, through the same rule.
    connect(m_webSite, &QLabel::linkActivated, m_info, [this](const QString &link) { m_info->followLink(QUrl(link)); });

    // Left presses on these children reach eventFilter; presses on the dialog's own surface reach
    // mousePressEvent.
    for (QWidget *w : {static_cast<QWidget *>(m_panel), static_cast<QWidget *>(m_programIcon),
                       static_cast<QWidget *>(m_imgCombinations), static_cast<QWidget *>(m_imgSeparator)})
        w->installEventFilter(this);

    // Built with its one default entry, which loadContent reads through kStrVersion.
    m_strList = new StringListHolder(this, {QStringLiteral("Versão")});
    m_strList->setObjectName(QStringLiteral("StrList"));
    m_siLang = new Translator(this, QStringLiteral("TdlgAbout"));
    useDesignedPalette(this);
    loadContent();
}

const QStringList &TdlgAbout::knownAddresses()
{
    // Built on the first call only: the maker's site, when not empty, goes ahead of the two fixed
    // addresses, and a later change to makerWebSite is not picked up.
    static const QStringList addresses = [] {
        QStringList list{QStringLiteral("https://www.jogossantacasa.pt"), QStringLiteral("https://www.eurodreams.com")};
        if (!makerWebSite().isEmpty())
            list.prepend(makerWebSite());
        return list;
    }();
    return addresses;
}

QString TdlgAbout::webSite()
{
    return makerWebSite();
}

void TdlgAbout::loadContent()
{
    const LanguageCode code = activeLanguage();
    // Both documents are fetched for the language active now, so a dialog shown after a language
    // change gets the new texts.
    m_info->setDocumentHtml(resources::document(resources::DocumentFamily::Texts, code));
    m_note->setDocumentHtml(resources::document(resources::DocumentFamily::Warning, code));
    m_programIcon->setPixmap(picture(QStringLiteral("BMP_OMEGA"), QSize(128, 128)));
    m_imgCombinations->setPixmap(picture(QStringLiteral("BMP_COMBINATIONS"), QSize(354, 64)));
    m_imgSeparator->setPixmap(picture(QStringLiteral("BMP_DIVIDER"), QSize(346, 36)));
    m_version->setText(m_strList->item(kStrVersion) + QLatin1Char(' ') + programVersion());
    // Runs last because the heights depend on the documents just set.
    fitToContent();
}

void TdlgAbout::fitToContent()
{
    // Each text gets the height its document needs at the window's width, in every language; the
    // window grows with them, up to the screen's available height, beyond which the texts scroll.
    const auto documentHeight = [](LinkBrowser *browser) {
        // The document is laid out at the browser's inner width, its height rounded up and the
        // frame added top and bottom: a 1-pixel frame and a document 183.2 high give 184 + 2 =
        // 186.
        const int frame = 2 * browser->frameWidth();
        browser->document()->setTextWidth(browser->width() - frame);
        return int(std::ceil(browser->document()->size().height())) + frame;
    };
    int infoHeight = documentHeight(m_info);
    int noteHeight = documentHeight(m_note);
    // 7 + 166 + 2 + 3 + 50 + 9 = 237 pixels that neither text takes.
    const int fixedHeight = 7 + kInfoTop + 2 + 3 + 50 + 9; // the panel's top, the separator, the margins
    const QScreen *screen = this->screen();
    // 60 pixels are kept for the window frame; with no screen, 10000 puts the limit out of reach.
    const int available = screen ? screen->availableGeometry().height() - 60 : 10000;
    const int excess = fixedHeight + infoHeight + noteHeight - available;
    if (excess > 0) {
        // The excess is split evenly, rounded up: 51 too many takes 26 from each text. Each keeps
        // at least 80 pixels, so the window can still exceed the limit once both reach that floor.
        const int share = (excess + 1) / 2;
        infoHeight = std::max(80, infoHeight - share);
        noteHeight = std::max(80, noteHeight - share);
    }
    m_info->setFixedHeight(infoHeight);
    // The panel ends 2 pixels below the about browser.
    m_panel->setFixedHeight(kInfoTop + infoHeight + 2);
    // QRect::bottom is the last row, y + height - 1; the separator starts 3 pixels below it.
    const int separatorTop = m_panel->geometry().bottom() + 3;
    m_imgSeparator->move(m_imgSeparator->x(), separatorTop);
    // The notes start 50 pixels below the separator's top.
    m_note->setGeometry(8, separatorTop + 50, kWidth - 16, noteHeight);
    // The window ends 9 pixels below the notes' last row.
    setFixedSize(kWidth, m_note->geometry().bottom() + 9);
}

void TdlgAbout::showEvent(QShowEvent *event)
{
    // Reloaded before the base class shows the window, so texts and heights match the current
    // language and screen.
    loadContent();
    QDialog::showEvent(event);
    // Centred on its owner it may still reach past the screen's working area.
    fitIntoScreen(this);
}

void TdlgAbout::mousePressEvent(QMouseEvent *event)
{
    // Any left press on the dialog's own surface closes it, and the base handler still runs.
    if (event->button() == Qt::LeftButton)
        accept();
    QDialog::mousePressEvent(event);
}

bool TdlgAbout::isOnWebLink(const QPointF &globalPosition) const
{
    // The label holds nothing but its link, drawn from the left of its contents.
    const QPoint at = m_webSite->mapFromGlobal(globalPosition.toPoint());
    const QFontMetrics metrics(m_webSite->font());
    // The link is measured from the unescaped address and aligned in the contents rectangle as the
    // label aligns its text; a press outside this rectangle counts as a press on the panel.
    const QRect link =
        QStyle::alignedRect(m_webSite->layoutDirection(), m_webSite->alignment(),
                            QSize(metrics.horizontalAdvance(webSite()), metrics.height()), m_webSite->contentsRect());
    return link.contains(at);
}

bool TdlgAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Only left presses are handled here; every other event goes to the base filter.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The label passes a press on its link on to the panel; the link opens on release, the window stays.
        if (isOnWebLink(static_cast<QMouseEvent *>(event)->globalPosition()))
            return true;
        // Any other left press on the panel or a picture closes the dialog and is consumed.
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
