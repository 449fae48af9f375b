/*
 * A modal or modeless preview window over a PreparedReport, made of an action tool bar, a tab pane
 * for thumbnails and text search, a ReportPageView and a status bar. Actions are registered with
 * enable rules that ActionUpdater evaluates. The report's progress, page and finished signals keep
 * the page text, thumbnail rows and rules current while the report is still being prepared, and
 * closing is refused until that ends. Printing, saving, loading and the page box go through
 * process-wide hooks when set, otherwise through heap-held Qt dialogs. Texts come from a string
 * list and a translator, falling back to designed Portuguese strings.
 */
#include "app/preview/tviewrel.h"

#include "core/base/buildinfo.h"

#include "core/reports/preparedreport.h"
#include "app/preview/printing.h"
#include "app/preview/reportpageview.h"
#include "core/reports/reportlayout.h"
#include "core/reports/reportmessages.h"
#include "core/reports/reportwriters.h"
#include "app/widgets/actionset.h"
#include "app/widgets/actionupdater.h"
#include "app/widgets/enterpresses.h"
#include "app/widgets/designedcolours.h"
#include "app/widgets/windowposition.h"
#include "core/i18n/resources.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/pictures.h"
#include "app/widgets/programcursor.h"
#include "app/widgets/translator.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#include <exception>

namespace {

// The tool bar from left to right; the page panel stands after ActionPriorPage.
constexpr const char *kToolBarActions[] = {
    "ActionPrint",     "ActionLoadReport", "ActionSaveQRP",   "ActionSavePDF",   "ActionSaveXLS",
    "ActionSaveHTML",  "ActionSaveTXT",    "ActionFirstPage", "ActionPriorPage", "ActionNextPage",
    "ActionLastPage",  "ActionThumbnails", "ActionGotoPage",  "ActionZoomToFit", "ActionZoomToWidth",
    "ActionZoomTo100", "ActionLessZoom",   "ActionMoreZoom",  "ActionExit",
};

// String-list entries.
enum Str : int {
    // Positions in the string list that str() reads, in kDesignedStrings order.
    StrPage = 0,
    StrOf = 1,
    StrFilterQrp = 2,
    StrFilterPdf = 3,
    StrFilterXls = 4,
    StrFilterHtml = 5,
    StrFilterTxt = 6,
    StrAttention = 7,
    StrGotoCaption = 8,
    StrGotoPrompt = 9,
    StrSaveAs = 11,
    StrNoResults = 12,
    StrNoFile = 13,
    StrNoTitle = 14,
};

// The StringListHolder starts from this list and entries are read by position. Their order must
// match the Str values, and the filter entries use the "Description|*.ext" form that qtFilter
// converts.
const QStringList kDesignedStrings = {
    QStringLiteral("Página"),
    QStringLiteral("de"),
    QStringLiteral("Ficheiros QuickRep (*.qrp)|*.qrp"),
    QStringLiteral("Ficheiros Adobe PDF(*.pdf)|*.pdf"),
    QStringLiteral("Ficheiros Microsoft Excel(*.xls)|*.xls"),
    QStringLiteral("Ficheiros HTML(*.html)|*.html"),
    QStringLiteral("Ficheiros TXT(*.txt)|*.txt"),
    QStringLiteral("Atenção"),
    QStringLiteral("Selecção da página: de 1 até"),
    QStringLiteral("Digite o número da página:"),
    QStringLiteral("Cancelar"),
    QStringLiteral("Guardar como"),
    QStringLiteral("Sem resultados."),
    QStringLiteral("O ficheiro não existe."),
    QStringLiteral("Sem título"),
};

// Texts of the window's own messages, by key of its table; Portuguese as designed.
QString designedString(const QString &key)
{
    // Used only when the translator has no text for the key, as message() decides. Callers fill %1
    // with the native file name and %2 with the error.
    if (key == QLatin1String("SaveFailed"))
        return QStringLiteral("Não foi possível guardar o relatório em %1:\n%2");
    if (key == QLatin1String("LoadFailed"))
        return QStringLiteral("Não foi possível abrir o relatório %1:\n%2");
    if (key == QLatin1String("LoadTooMuch"))
        return QStringLiteral("O relatório %1 não foi aberto: tem mais texto, imagens ou elementos do que um relatório "
                              "guardado pode ter.");
    if (key == QLatin1String("PrintFailed"))
        return QStringLiteral("Não foi possível imprimir o relatório:\n%1");
    if (key == QLatin1String("Overwrite"))
        return QStringLiteral("O ficheiro %1 já existe.\nQuer substituí-lo?");
    // Unknown keys give an empty text.
    return {};
}

// The load dialog's texts stay in English in every language. Both letter cases are listed
// so that saved reports show where file names are case-sensitive.
const QString kLoadTitle = QStringLiteral("Load report");
const QString kLoadFilter = QStringLiteral("QuickReport file (*.QRP *.qrp)");

// This hook, like the others and the last loaded file, is a function-local static shared by every
// TViewRel in the process. An empty hook means the real dialog is used.
TViewRel::FileDialogHook &fileDialogHook()
{
    static TViewRel::FileDialogHook hook;
    return hook;
}

TViewRel::PrintDialogHook &printDialogHook()
{
    static TViewRel::PrintDialogHook hook;
    return hook;
}

TViewRel::InputHook &inputHook()
{
    static TViewRel::InputHook hook;
    return hook;
}

// Kept across windows, so the next load dialog opens in the folder of the last report loaded
// successfully.
QString &lastLoadedFile()
{
    static QString name;
    return name;
}

// "Description|*.ext" pairs as Qt name filters.
QString qtFilter(const QString &pairs)
{
    // "Ficheiros HTML(*.html)|*.html" splits into two parts. The description already has a '(' and
    // is kept as it is, while one without would become "Desc (*.ext)". An unpaired trailing part
    // is dropped by the i + 1 < size test.
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts.at(i);
        filters << (description.contains(u'(') ? description
                                               : QStringLiteral("%1 (%2)").arg(description, parts.at(i + 1)));
    }
    return filters.join(QStringLiteral(";;"));
}

QIcon actionIcon(const QString &name, int size)
{
    QIcon icon;
    try {
        // Pictures are named ICON_ plus the action's name, with a _disabled variant for the
        // disabled state. A missing normal picture throws before the disabled one is tried.
        icon.addPixmap(picture(QStringLiteral("ICON_") + name, QSize(size, size)), QIcon::Normal);
        icon.addPixmap(picture(QStringLiteral("ICON_") + name + QStringLiteral("_disabled"), QSize(size, size)),
                       QIcon::Disabled);
    } catch (const resources::MissingResource &) {
        // A button without its picture still works.
    }
    return icon;
}

QWidget *gap(int width, QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    // A fixed-width empty widget used as a spacer between tool bar items.
    spacer->setFixedWidth(width);
    return spacer;
}

// Status panel 3: the program's web address in blue, 170 px in from the panel's left edge.
class WebAddressPanel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The background is filled here because this paintEvent replaces QLabel's painting
        // entirely.
        painter.fillRect(rect(), palette().window());
        // The designed blue where it reads on the window's colour, the palette's link colour otherwise.
        painter.setPen(
            readableOn(palette().color(QPalette::Window), QColor(Qt::blue), palette().color(QPalette::Link)));
        painter.drawText(rect().adjusted(170, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

} // namespace

// Draws a thumbnail cell: the page picture, then its number at the top-left corner.
class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    // Keeps the window to read its report and thumbnail margin at each paint, so a loaded report
    // is picked up without a new delegate.
    explicit ThumbnailDelegate(TViewRel *window) : QStyledItemDelegate(window), m_window(window) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Background and selection are drawn first; the page picture and number go on top.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

        const QRect cell = option.rect;
        // Rows map to pages from 1, so row 0 is page 1.
        const int page = index.row() + 1;
        painter->save();
        if (const PreparedReport *report = m_window->m_report; report && page <= report->pageCount()) {
            // The picture spans from the left margin and 10 px down to 30 px short of the right
            // edge and 10 px above the bottom. In a cell too small for that the rectangle is
            // invalid and no picture is drawn.
            const QRect target(QPoint(cell.left() + m_window->m_thumbLeftMargin, cell.top() + 10),
                               QPoint(cell.right() - 30, cell.bottom() - 10));
            if (target.isValid()) {
                // The page view comes first: a thumbnail not drawn yet is drawn in a
                // later turn of the event loop, one at a time, and shows white till then.
                if (!drawCachedPage(painter, *report, page, target, true)) {
                    painter->fillRect(target, Qt::white);
                    drawLater(report, page, target.size(), opt.widget);
                }
                painter->setPen(Qt::black);
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(target.adjusted(0, 0, -1, -1));
            }
        }
        // The number stands on the cell's own background, so it takes the cell's text colour.
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->setBackgroundMode(Qt::TransparentMode);
        // The baseline sits at the font's ascent, so the number's top touches the cell's top edge.
        painter->drawText(cell.topLeft() + QPoint(1, option.fontMetrics.ascent()), QString::number(page));
        painter->restore();
    }

private:
    // m_pending keeps at most one scheduled drawing per page, so repaints while waiting queue no
    // duplicates.
    void drawLater(const PreparedReport *report, int page, const QSize &size, const QWidget *widget) const
    {
        // The option only gives a const widget, but the timer needs it as context and for
        // update().
        auto *view = const_cast<QWidget *>(widget);
        if (!view || m_pending.contains(page))
            return;
        m_pending.insert(page);
        // With the view as context, the zero timer is dropped if the view goes first. The QPointer
        // captures are checked again when it runs, since the report may go or shrink in the
        // meantime.
        QTimer::singleShot(
            0, view,
            [this, report = QPointer<const PreparedReport>(report), page, size, view = QPointer<QWidget>(view)] {
                m_pending.remove(page);
                if (!report || !view || page > report->pageCount())
                    return;
                // A 1x1 sink at the view's device pixel ratio gives the same pixel size and cache
                // key that the later paint asks for. The drawing lands in the cache and only a
                // clipped copy reaches the sink.
                QPixmap sink(1, 1);
                sink.setDevicePixelRatio(view->devicePixelRatioF()); // the same drawing the view will ask for
                QPainter painter(&sink);
                drawCachedPage(&painter, *report, page, QRect(QPoint(0, 0), size));
                painter.end();
                // Repainting the grid lets paint find the drawing in the cache this time.
                view->update();
            });
    }

    TViewRel *m_window;
    // Mutable because paint and drawLater are const.
    mutable QSet<int> m_pending;
};

// Construction order matters. Actions come before widgets, since tool bar buttons are made from
// them. Widgets come before setReport and the layout settings, which read them. The translator
// comes last, so retranslate sees every widget and refreshNow sets the enabled states at once.
TViewRel::TViewRel(QWidget *owner, PreparedReport *report, const ReportLayout *layout)
    : QDialog(owner)
    , m_report(report)
    , m_actions(this, [](const QString &name) { return actionIcon(name, 32); })
{
    setObjectName(QStringLiteral("TViewRel"));
    setWindowTitle(QStringLiteral("Pré-visualizar o relatório"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(954, 721);
    // The designed size, made smaller where the screen's working area is.
    resize(onScreenFrame(pos(), size()).size());

    // Cursor 1 of the program becomes the preview's hand pointer from now on.
    try {
        setProgramCursor(resourceCursor(QStringLiteral("MYCURSOR")));
    } catch (const resources::MissingResource &) {
        // The pointing hand stands in.
    }

    // Parented to the window, which owns it through Qt's object tree.
    m_strings = new StringListHolder(this, kDesignedStrings);
    m_strings->setObjectName(QStringLiteral("JvStrHolder"));
    m_mgDlg = new MessageDialog(this);

    createActions();
    createWidgets();
    createStatusBar();

    // The report may be null. The page view, applyLayoutSettings and connectReport each handle
    // that.
    m_preview->setReport(m_report);
    applyLayoutSettings(layout);
    connectReport();

    m_siLang = new Translator(this, QStringLiteral("TViewRel"));
    connect(m_siLang, &Translator::translated, this, &TViewRel::retranslate);
    retranslate();
    ActionUpdater::instance().refreshNow();
}

TViewRel::~TViewRel() = default;

void TViewRel::createActions()
{
    // Each action is registered by name with its slot and an enable rule. ActionUpdater
    // re-evaluates the rules, later on requestRefresh or at once on refreshNow.
    auto add = [this](const char *name, std::function<void()> run, ActionUpdater::Rule rule) {
        return m_actions.add(QString::fromLatin1(name), std::move(run), std::move(rule));
    };
    auto always = [] { return true; };
    // With no report the count is 0, so every navigation rule is false.
    auto pageCount = [this] { return m_report ? m_report->pageCount() : 0; };
    auto finished = [this] { return m_report && m_report->isFinished(); };

    add(
        "ActionPrint", [this] { print(); }, [this, finished] { return finished() && m_report->pageCount() > 0; });
    add(
        "ActionLoadReport", [this] { loadReport(); }, [this] { return !isPreparing(); });
    // Only the saved-report file waits for the report to be complete.
    add(
        "ActionSaveQRP", [this] { save(StrFilterQrp, QStringLiteral(".qrp")); }, finished);
    // These are always enabled, but save() itself returns early while the report is preparing.
    add(
        "ActionSavePDF", [this] { save(StrFilterPdf, QStringLiteral(".pdf")); }, always);
    add(
        "ActionSaveXLS", [this] { save(StrFilterXls, QStringLiteral(".xls")); }, always);
    add(
        "ActionSaveHTML", [this] { save(StrFilterHtml, QStringLiteral(".html")); }, always);
    add(
        "ActionSaveTXT", [this] { save(StrFilterTxt, QStringLiteral(".txt")); }, always);
    add(
        "ActionFirstPage", [this] { firstPage(); }, [this] { return currentPage() > 1; });
    add(
        "ActionPriorPage", [this] { priorPage(); }, [this] { return currentPage() > 1; });
    add(
        "ActionNextPage", [this] { nextPage(); }, [this, pageCount] { return currentPage() < pageCount(); });
    add(
        "ActionLastPage", [this] { lastPage(); }, [this, pageCount] { return currentPage() < pageCount(); });
    // Kept so toggleThumbnails can swap its icon.
    m_thumbnails = add(
        "ActionThumbnails", [this] { toggleThumbnails(); }, always);
    add(
        "ActionGotoPage", [this] { gotoPage(); }, [pageCount] { return pageCount() > 1; });
    add(
        "ActionZoomToFit", [this] { zoomToFit(); }, always);
    add(
        "ActionZoomToWidth", [this] { zoomToWidth(); }, always);
    m_zoomTo100 = add(
        "ActionZoomTo100", [this] { zoomTo100(); }, always);
    // Checkable so it can show 100% as chosen. Only zoomTo100 checks it here.
    m_zoomTo100->setCheckable(true);
    add(
        "ActionLessZoom", [this] { zoomLess(); }, always);
    add(
        "ActionMoreZoom", [this] { zoomMore(); }, always);
    add(
        "ActionExit", [this] { close(); }, always);

    // The usual keys; the hints name them.
    m_actions.at(QStringLiteral("ActionPrint"))->setShortcut(QKeySequence::Print);
    m_actions.at(QStringLiteral("ActionLoadReport"))->setShortcut(QKeySequence::Open);
    m_actions.at(QStringLiteral("ActionSavePDF"))->setShortcut(QKeySequence::Save);
    m_actions.at(QStringLiteral("ActionMoreZoom"))
        ->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_actions.at(QStringLiteral("ActionLessZoom"))->setShortcut(QKeySequence::ZoomOut);
    m_actions.at(QStringLiteral("ActionExit"))->setShortcut(QKeySequence(Qt::Key_Escape));
    // Absent from kToolBarActions, this action goes on the search tab's small tool bar. It needs
    // at least two pages and some typed text.
    m_searchAction = add(
        "ActionSearchText", [this] { searchText(); },
        [this, pageCount] { return pageCount() >= 2 && m_edSearch && !m_edSearch->text().isEmpty(); });
    // The 16 px icon replaces the 32 px one set on registration.
    m_searchAction->setIcon(actionIcon(m_searchAction->objectName(), 16));
}

void TViewRel::createWidgets()
{
    // A column of the tool bar, a 6 px strip, the splitter holding tabs and page view, and a 3 px
    // frame. createStatusBar appends the status bar below them.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("JvToolBar"));
    m_toolBar->setFixedHeight(40);
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    // The buttons and their 5 px gaps fill the bar exactly; no extra spacing of the style.
    m_toolBar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: none; }"));
    m_pnlPage = new QLabel(m_toolBar);
    m_pnlPage->setObjectName(QStringLiteral("pnlPage"));
    m_pnlPage->setFixedSize(108, 30);
    m_pnlPage->setAlignment(Qt::AlignCenter);
    m_pnlPage->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Buttons follow the kToolBarActions order, and each name must already be registered.
    for (const char *name : kToolBarActions) {
        QAction *action = m_actions.at(QString::fromLatin1(name));
        m_toolBar->addAction(action);
        QWidget *button = m_toolBar->widgetForAction(action);
        // "tb" plus the action name without its first 6 letters, so ActionPrint's button is
        // tbPrint.
        button->setObjectName(QStringLiteral("tb") + action->objectName().mid(6));
        button->setFixedSize(39, 38);
        useProgramCursor(button);
        // A tool bar keeps its buttons out of the Tab chain; here they are the window's only commands.
        button->setFocusPolicy(Qt::TabFocus);
        if (auto *toolButton = qobject_cast<QToolButton *>(button))
            pressOnEnter(toolButton);
        // Narrow gaps keep all twenty buttons on the bar at the window's designed width.
        m_toolBar->addWidget(gap(1, m_toolBar));
        if (action->objectName() == QLatin1String("ActionPriorPage")) {
            // The page text panel stands between the prior and next buttons.
            m_toolBar->addWidget(m_pnlPage);
            m_toolBar->addWidget(gap(1, m_toolBar));
        }
    }
    column->addWidget(m_toolBar);

    auto *pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(6);
    column->addWidget(pnlTop);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setChildrenCollapsible(false);

    m_tabs = new QTabWidget(splitter);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->setMinimumWidth(120);

    m_tabThumbs = new QWidget;
    m_tabThumbs->setObjectName(QStringLiteral("TabThumbs"));
    auto *thumbsLayout = new QVBoxLayout(m_tabThumbs);
    thumbsLayout->setContentsMargins(2, 2, 2, 2);
    m_thumbGrid = new QTableWidget(1, 1, m_tabThumbs);
    m_thumbGrid->setObjectName(QStringLiteral("ThumbGrid"));
    m_thumbGrid->horizontalHeader()->hide();
    m_thumbGrid->verticalHeader()->hide();
    m_thumbGrid->verticalHeader()->setMinimumSectionSize(1);
    // Row heights are fixed here; ResizeThumb sets the real height from the paper.
    m_thumbGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_thumbGrid->verticalHeader()->setDefaultSectionSize(90);
    m_thumbGrid->horizontalHeader()->setDefaultSectionSize(90);
    m_thumbGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_thumbGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_thumbGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_thumbGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_thumbGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_thumbGrid->setShowGrid(false);
    QPalette gridPalette = m_thumbGrid->palette();
    // The grid's background takes the button colour, so white pages stand out.
    gridPalette.setColor(QPalette::Base, gridPalette.color(QPalette::Button));
    m_thumbGrid->setPalette(gridPalette);
    m_thumbGrid->setItemDelegate(new ThumbnailDelegate(this));
    // Lets eventFilter recompute the thumbnail sizes whenever the grid is resized.
    m_thumbGrid->installEventFilter(this);
    // Only the new row is used; the column and previous cell are left out.
    connect(m_thumbGrid, &QTableWidget::currentCellChanged, this, [this](int row) { onThumbSelected(row); });
    thumbsLayout->addWidget(m_thumbGrid);
    m_tabs->addTab(m_tabThumbs, QStringLiteral("Miniaturas"));

    m_tabSearch = new QWidget;
    m_tabSearch->setObjectName(QStringLiteral("TabSearchResult"));
    auto *searchLayout = new QVBoxLayout(m_tabSearch);
    searchLayout->setContentsMargins(2, 2, 2, 2);
    auto *group = new QGroupBox(QStringLiteral("Digite o texto: "), m_tabSearch);
    group->setObjectName(QStringLiteral("GroupBox"));
    group->setFixedHeight(47);
    auto *groupRow = new QHBoxLayout(group);
    groupRow->setContentsMargins(4, 0, 4, 2);
    m_edSearch = new QLineEdit(group);
    m_edSearch->setObjectName(QStringLiteral("edSearch"));
    m_edSearch->setFixedWidth(160);
    QPalette editPalette = m_edSearch->palette();
    editPalette.setColor(QPalette::Base, QColor(255, 255, 225));
    editPalette.setColor(QPalette::Text, Qt::black);
    m_edSearch->setPalette(editPalette);
    // Enter searches as the button does.
    connect(m_edSearch, &QLineEdit::returnPressed, this, [this] {
        // Refreshing first lets the enable rule see the text just typed before the check.
        ActionUpdater::instance().refreshNow();
        if (m_searchAction->isEnabled())
            m_searchAction->trigger();
    });
    groupRow->addWidget(m_edSearch);
    m_searchBar = new QToolBar(group);
    m_searchBar->setObjectName(QStringLiteral("JvToolBarSearch"));
    m_searchBar->setIconSize(QSize(16, 16));
    m_searchBar->addAction(m_searchAction);
    m_searchBar->widgetForAction(m_searchAction)->setObjectName(QStringLiteral("tbSearchText"));
    useProgramCursor(m_searchBar->widgetForAction(m_searchAction));
    if (auto *searchButton = qobject_cast<QToolButton *>(m_searchBar->widgetForAction(m_searchAction))) {
        searchButton->setFocusPolicy(Qt::TabFocus);
        pressOnEnter(searchButton);
    }
    groupRow->addWidget(m_searchBar);
    groupRow->addStretch();
    searchLayout->addWidget(group);
    m_searchResults = new QListWidget(m_tabSearch);
    m_searchResults->setObjectName(QStringLiteral("SearchResultBox"));
    // Stays disabled until a search finds a page.
    m_searchResults->setEnabled(false);
    connect(m_searchResults, &QListWidget::currentRowChanged, this, [this] { onSearchResultSelected(); });
    // currentRowChanged covers keyboard moves. itemClicked also returns to the current result's
    // page after the view moved elsewhere.
    connect(m_searchResults, &QListWidget::itemClicked, this, [this] { onSearchResultSelected(); });
    searchLayout->addWidget(m_searchResults);
    m_tabs->addTab(m_tabSearch, QStringLiteral("Procurar texto"));
    m_tabs->setCurrentWidget(m_tabThumbs);

    m_preview = new ReportPageView(splitter);
    m_preview->setObjectName(QStringLiteral("QRPreview"));
    connect(m_preview, &ReportPageView::zoomChanged, this, [this] { showZoom(); });
    connect(m_preview, &ReportPageView::wheelTurned, this,
            [this](int delta) { delta > 0 ? scrollUp() : scrollDown(); });

    splitter->addWidget(m_tabs);
    splitter->addWidget(m_preview);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // 233 px for the tab pane and the rest of the designed 954 px width for the page view.
    splitter->setSizes({233, 954 - 233});
    column->addWidget(splitter, 1);

    auto *splitter2 = new QFrame(this);
    splitter2->setObjectName(QStringLiteral("Splitter2"));
    splitter2->setFixedHeight(3);
    column->addWidget(splitter2);
}

void TViewRel::createStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("JvStatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setFixedHeight(22);
    // Panel 0 shows zoom or progress, panel 1 status tips, panel 2 the page text, and panel 3 is
    // the web address added below.
    const struct
    {
        int width;
        Qt::Alignment alignment;
    } panels[] = {
        {40, Qt::AlignCenter}, {300, Qt::AlignLeft | Qt::AlignVCenter}, {120, Qt::AlignLeft | Qt::AlignVCenter}};
    for (const auto &setup : panels) {
        auto *panel = new QLabel(m_statusBar);
        panel->setFixedWidth(setup.width);
        panel->setAlignment(setup.alignment);
        m_statusBar->addWidget(panel);
        m_panels << panel;
    }
    // The last panel shows the maker's web site, and stays blank when the build sets none.
    auto *web = new WebAddressPanel(makerWebSite(), m_statusBar);
    web->setMinimumWidth(50);
    m_statusBar->addWidget(web, 1);
    m_panels << web;
    // layout() is the column made in createWidgets, so this must run after it.
    layout()->addWidget(m_statusBar);
    // Fills panel 0 with the starting zoom.
    showZoom();
}

void TViewRel::applyLayoutSettings(const ReportLayout *layout)
{
    // Without a layout, the current show flags stay and the zoom below fits the page.
    if (layout) {
        m_showThumbs = layout->showThumbnails;
        m_showSearch = layout->showSearch;
    }
    m_lastProgress = 0;
    // One row to begin with. Rows for every page are set only when the pane will show and the
    // report already has pages; otherwise onPageAvailable grows them later.
    setThumbRows(1);
    // isVisibleTo checks the pane relative to the window, which is not on screen yet.
    m_tabs->setVisible(m_showThumbs || m_showSearch);
    try {
        if (m_tabs->isVisibleTo(this) && m_report && m_report->pageCount() >= 1)
            setThumbRows(m_report->pageCount());
        if (!m_showThumbs)
            m_tabs->removeTab(m_tabs->indexOf(m_tabThumbs));
        m_searchBar->setVisible(m_showSearch);
        if (!m_showSearch)
            m_tabs->removeTab(m_tabs->indexOf(m_tabSearch));
    } catch (const std::exception &) {
        // The tabs are an offer; the preview works without them.
    }

    const ReportLayout::InitialZoom initial = layout ? layout->initialZoom : ReportLayout::InitialZoom::FitPage;
    switch (initial) {
    case ReportLayout::InitialZoom::FitPage: m_preview->zoomToFit(); break;
    case ReportLayout::InitialZoom::FitWidth: m_preview->zoomToWidth(); break;
    // Only a layout can choose this case, since without one the zoom is FitPage.
    case ReportLayout::InitialZoom::Zoom: m_preview->setZoom(layout->zoomPercent); break;
    }
    // Thumbnail sizes follow the report's paper.
    ResizeThumb();
}

void TViewRel::connectReport()
{
    if (!m_report)
        return;
    // Progress fills panel 0. Each new page refreshes the page text, thumbnail rows and action
    // rules.
    connect(m_report, &PreparedReport::progressChanged, this, &TViewRel::onProgress);
    connect(m_report, &PreparedReport::pageAvailable, this, &TViewRel::onPageAvailable);
    // On finishing, the final count goes through the same path, so the last page now counts too.
    connect(m_report, &PreparedReport::finished, this, [this] { onPageAvailable(m_report->pageCount()); });
}

void TViewRel::retranslate()
{
    // A report with a title of its own names it in every language.
    if (m_report && !m_report->title().isEmpty())
        setWindowTitle(QStringLiteral("Report Preview : ") + m_report->title());
    // Tool buttons show only pictures: a screen reader calls each by its short hint, and the hint
    // shown on the screen names the keys.
    for (const auto &entry : m_actions.all()) {
        QAction *act = entry.second;
        QWidget *button = m_toolBar->widgetForAction(act);
        if (!button && m_searchBar)
            button = m_searchBar->widgetForAction(act);
        QString hint = act->toolTip();
        // retranslate runs on every language change, so a tip may already end with its keys. The
        // suffix is cut first: a tip "Print (Ctrl+P)" gives the accessible name "Print" and keeps
        // a single suffix.
        const QString keys = act->shortcut().toString(QKeySequence::NativeText);
        const QString suffix = QStringLiteral(" (%1)").arg(keys);
        if (!keys.isEmpty() && hint.endsWith(suffix))
            hint.chop(suffix.size());
        if (button)
            button->setAccessibleName(hint);
        if (!keys.isEmpty())
            act->setToolTip(hint + suffix);
    }
    // The grid and the list are named after their tab texts, read after translation.
    m_thumbGrid->setAccessibleName(m_tabs->tabText(m_tabs->indexOf(m_tabThumbs)));
    m_searchResults->setAccessibleName(m_tabs->tabText(m_tabs->indexOf(m_tabSearch)));
    UpdateInfo();
}

void TViewRel::Show()
{
    // Shown first so fitIntoScreen works on the real frame; UpdateInfo then fills the page text.
    show();
    fitIntoScreen(this);
    UpdateInfo();
}

bool TViewRel::isPreparing() const
{
    // This state blocks loading, saving, searching and closing.
    return m_report && m_report->state() == PreparedReport::State::Preparing;
}

QString TViewRel::str(int index) const
{
    return m_strings->item(index);
}

QString TViewRel::message(const QString &key) const
{
    // A translated text wins; an empty or missing one falls back to designedString.
    const QString text = m_siLang ? m_siLang->string(key) : QString();
    return text.isEmpty() ? designedString(key) : text;
}

QAction *TViewRel::action(const QString &name) const
{
    return m_actions.find(name);
}

int TViewRel::currentPage() const
{
    return m_preview ? m_preview->pageNumber() : 0;
}

int TViewRel::zoom() const
{
    return m_preview->zoom();
}

QString TViewRel::pageText() const
{
    return m_pnlPage->text();
}

QString TViewRel::statusText(int panel) const
{
    // value() gives null for a panel out of range, so unknown panels read as empty and setPanel
    // ignores them.
    return m_panels.value(panel) ? m_panels.value(panel)->text() : QString();
}

void TViewRel::setPanel(int panel, const QString &text)
{
    if (QLabel *label = m_panels.value(panel))
        label->setText(text);
}

void TViewRel::showZoom()
{
    setPanel(0, QString::number(m_preview->zoom()) + u'%');
}

void TViewRel::UpdateInfo()
{
    const int count = m_report ? m_report->pageCount() : 0;
    // For example "Página 3 de 12", shown in the tool bar panel and in status panel 2. With no
    // report the count is 0.
    const QString text = QStringLiteral("%1 %2 %3 %4").arg(str(StrPage)).arg(currentPage()).arg(str(StrOf)).arg(count);
    m_pnlPage->setText(text);
    setPanel(2, text);
    // The page on show is what the page view is called.
    m_preview->setAccessibleName(text);
}

void TViewRel::setThumbRows(int rows)
{
    // Negative counts become 0, since onPageAvailable passes the count less one while preparing.
    m_thumbGrid->setRowCount(std::max(0, rows));
    m_thumbGrid->viewport()->update();
}

void TViewRel::SelectPage(int page)
{
    try {
        // setPageNumber ignores pages outside the report, leaving the view on its page.
        m_preview->setPageNumber(page);
        UpdateInfo();
    } catch (const std::exception &) {
        // A page that cannot be shown leaves the view as it was.
    }
    const int count = m_report ? m_report->pageCount() : 0;
    // Only existing rows are selected; while preparing, the grid has one row fewer than the count.
    if (page >= 1 && page <= count && page <= m_thumbGrid->rowCount()) {
        // Marks the selection as coming from here, so onThumbSelected does not set the page a
        // second time.
        m_selectingThumb = true;
        m_thumbGrid->selectRow(page - 1);
        m_selectingThumb = false;
    }
}

void TViewRel::ResizeThumb()
{
    m_thumbFontHeight = m_thumbGrid->fontMetrics().height();
    // The column leaves room for the vertical scroll bar, so showing it never resizes the cells.
    const int scrollBar = m_thumbGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_thumbGrid);
    // Example: a 229 px grid with a 17 px scroll bar gives a 208 px column and a 188 px drawing
    // width.
    const int columnWidth = std::max(40, m_thumbGrid->width() - 4 - scrollBar);
    m_thumbGrid->setColumnWidth(0, columnWidth);
    m_thumbDrawWidth = columnWidth - 20;
    const QSizeF paper = m_report ? m_report->paperSizeMm() : QSizeF(210, 297);
    // Portrait: width x length / width; landscape: width x width / length. Both are the shown ratio.
    const qreal length = std::max(paper.width(), paper.height());
    const qreal width = std::min(paper.width(), paper.height());
    // In both cases the ratio equals height over width. A4 portrait gives 297 / 210 ≈ 1.414, and
    // 188 * 1.414 less a 16 px font height rounds to 250.
    const qreal ratio = paper.height() >= paper.width() ? length / width : width / length;
    m_thumbDrawHeight = std::max(30, qRound(m_thumbDrawWidth * ratio - m_thumbFontHeight));
    // The row height equals the drawing height, so the top margin always comes out 0.
    const int rowHeight = m_thumbDrawHeight;
    m_thumbGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Centres the drawing: (208 - 188) / 2 = 10 px.
    m_thumbLeftMargin = qRound((columnWidth - m_thumbDrawWidth) / 2.0);
    m_thumbTopMargin = qRound((rowHeight - m_thumbDrawHeight) / 2.0);
    m_thumbGrid->viewport()->update();
}

void TViewRel::onProgress(int percent)
{
    // 0 and 100 blank panel 0. 0 also resets the threshold, so a new run reports from its start.
    if (percent == 0 || percent == 100) {
        setPanel(0, QString());
        if (percent == 0)
            m_lastProgress = 0;
        return;
    }
    // Updates only after 5 points or more. After 12, the values 13 to 16 are skipped and 17 is
    // shown. Progress shares panel 0 with the zoom.
    if (percent >= m_lastProgress + 5) {
        setPanel(0, QString::number(percent) + u'%');
        m_lastProgress = percent;
    }
}

void TViewRel::onPageAvailable(int)
{
    if (!m_report)
        return;
    // The first page is shown as soon as one exists, even while preparing.
    if (m_preview->pageNumber() == 0 && m_report->pageCount() > 0)
        m_preview->setPageNumber(1);
    UpdateInfo();
    // While preparing, the last page is not final yet.
    setThumbRows(m_report->isFinished() ? m_report->pageCount() : m_report->pageCount() - 1);
    // The rules see the new count on the updater's next refresh, not at once.
    ActionUpdater::instance().requestRefresh();
}

void TViewRel::onThumbSelected(int row)
{
    // m_handlingThumb stops re-entry while this handler changes the page.
    if (m_selectingThumb || m_handlingThumb || row < 0)
        return;
    m_handlingThumb = true;
    if (row + 1 != currentPage())
        m_preview->setPageNumber(row + 1);
    UpdateInfo();
    m_handlingThumb = false;
}

void TViewRel::onSearchResultSelected()
{
    const int count = m_report ? m_report->pageCount() : 0;
    const QListWidgetItem *item = m_searchResults->currentItem();
    // Items carry their page in UserRole. The no-results item has none, so toInt gives 0, which
    // falls back to page 1.
    int page = item ? item->data(Qt::UserRole).toInt() : 1;
    if (page == 0 || page > count)
        page = 1;
    SelectPage(page);
}

void TViewRel::firstPage()
{
    SelectPage(1);
}

void TViewRel::priorPage()
{
    SelectPage(currentPage() - 1);
}

void TViewRel::nextPage()
{
    SelectPage(currentPage() + 1);
}

void TViewRel::lastPage()
{
    if (!m_report)
        return;
    // Stops short of the page not yet final while preparing, as onPageAvailable does.
    SelectPage(m_report->isFinished() ? m_report->pageCount() : m_report->pageCount() - 1);
}

void TViewRel::gotoPage()
{
    const int count = m_report ? m_report->pageCount() : 0;
    const QString caption = str(StrGotoCaption) + u' ' + QString::number(count);
    const QString prompt = str(StrGotoPrompt);
    const QString proposed = QString::number(currentPage());
    QString entry;
    if (inputHook()) {
        // The hook receives caption, prompt and current page, and returns the typed text.
        entry = inputHook()(caption, prompt, proposed);
    } else {
        // Held by QPointer: if the window is deleted during exec, the box is gone too and the
        // check below ends the method.
        QPointer<QInputDialog> box = new QInputDialog(this);
        box->setWindowTitle(caption);
        box->setLabelText(prompt);
        box->setTextValue(proposed);
        box->exec();
        if (!box)
            return;
        // Confirmed or cancelled, the box's text is what counts.
        entry = box->textValue();
        delete box.data();
    }
    if (entry.isEmpty())
        return;
    // Only digits count: "-3", " 5" and "5a" are dropped silently.
    for (const QChar c : std::as_const(entry)) {
        if (c < u'0' || c > u'9')
            return;
    }
    bool ok = false;
    int page = entry.toInt(&ok);
    if (!ok)
        return; // beyond any page number
    // Zero or beyond the count goes to page 1. With 12 pages, "40" shows page 1 and "7" shows page
    // 7.
    if (page == 0 || page > count)
        page = 1;
    SelectPage(page);
}

void TViewRel::scrollUp()
{
    QScrollBar *bar = m_preview->verticalScrollBar();
    // With a step of 20, a value of 50 moves to 30 and 15 moves to 0. At 0 on page 3, the view
    // turns to the end of page 2.
    const int position = bar->value() - bar->singleStep();
    if (position > 0) {
        bar->setValue(position);
    } else if (bar->value() > 0 || currentPage() <= 1) {
        bar->setValue(0);
    } else {
        // At the top of a later page: on to the end of the previous one.
        SelectPage(currentPage() - 1);
        // SelectPage set the value to 0; the maximum is read after it, from the new page's range.
        bar->setValue(bar->maximum());
    }
}

void TViewRel::scrollDown()
{
    QScrollBar *bar = m_preview->verticalScrollBar();
    // Stops at the page's end and never turns to the next page.
    bar->setValue(std::min(bar->value() + bar->singleStep(), bar->maximum()));
}

void TViewRel::zoomToFit()
{
    QCoreApplication::processEvents();
    m_preview->zoomToFit();
    showZoom();
}

void TViewRel::zoomToWidth()
{
    QCoreApplication::processEvents();
    m_preview->zoomToWidth();
    showZoom();
}

void TViewRel::zoomTo100()
{
    QCoreApplication::processEvents();
    m_preview->setZoom(100);
    showZoom();
    m_zoomTo100->setChecked(true);
}

void TViewRel::zoomLess()
{
    QCoreApplication::processEvents();
    // Below 47 the page is fitted instead of losing 20 points: 60 becomes 40, while 46 fits the
    // page.
    if (m_preview->zoom() < 47)
        m_preview->zoomToFit();
    else
        m_preview->setZoom(m_preview->zoom() - 20);
    showZoom();
}

void TViewRel::zoomMore()
{
    QCoreApplication::processEvents();
    // Grows only from 200 or less, so this action tops out at 220.
    if (m_preview->zoom() <= 200)
        m_preview->setZoom(m_preview->zoom() + 20);
    showZoom();
}

void TViewRel::toggleThumbnails()
{
    // Toggles the whole tab pane, and the icon switches to the _hidden picture while the pane is
    // hidden.
    const bool show = !m_tabs->isVisibleTo(this);
    m_tabs->setVisible(show);
    m_thumbnails->setIcon(
        actionIcon(show ? QStringLiteral("ActionThumbnails") : QStringLiteral("ActionThumbnails_hidden"), 32));
}

void TViewRel::searchText()
{
    if (!m_report || isPreparing())
        return;
    const QString text = m_edSearch->text();
    // Keeps clearing and refilling from firing selection changes, which would change the page.
    const QSignalBlocker blocker(m_searchResults);
    m_searchResults->setEnabled(true);
    m_searchResults->clear();
    for (int page = 1; page <= m_report->pageCount(); ++page) {
        // A case-sensitive match on each page in order, with one item per page found.
        if (m_report->pageContainsText(page, text, Qt::CaseSensitive)) {
            auto *item = new QListWidgetItem(str(StrPage) + u' ' + QString::number(page), m_searchResults);
            item->setData(Qt::UserRole, page);
        }
    }
    if (m_searchResults->count() == 0) {
        m_searchResults->addItem(str(StrNoResults));
        m_searchResults->setEnabled(false);
    }
}

void TViewRel::print()
{
    if (!m_report || !m_report->isFinished() || m_report->pageCount() == 0)
        return;
    const int count = m_report->pageCount();
    QPrinter printer(QPrinter::HighResolution);
    PrintRequest request{1, count, 1, count, false, 1};
    bool confirmed = false;
    // The hook gets the printer and the request, fills them in and returns whether to print.
    if (printDialogHook()) {
        confirmed = printDialogHook()(&printer, &request);
    } else {
        printer.setFromTo(1, count);
        QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, this);
        dialog->setMinMax(1, count);
        dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
        confirmed = dialog->exec() == QDialog::Accepted;
        if (!dialog)
            return;
        // Only a chosen page range uses the printer's from and to; otherwise every page is
        // printed.
        request.pageRange = dialog->printRange() == QAbstractPrintDialog::PageRange;
        delete dialog.data();
        request.fromPage = printer.fromPage();
        request.toPage = printer.toPage();
        request.copies = printer.copyCount();
    }
    if (!confirmed)
        return;
    const int from = request.pageRange ? request.fromPage : 1;
    const int to = request.pageRange ? request.toPage : count;
    QString error;
    // printReport clamps the range itself, and its message fills the PrintFailed text.
    if (!printReport(*m_report, &printer, from, to, request.copies, &error))
        warn(message(QStringLiteral("PrintFailed")).arg(error));
}

QString TViewRel::withExtension(const QString &fileName, const QString &extension)
{
    // Matches anywhere and case-sensitively: "a.pdf.bak" is kept as it is, while "report.PDF"
    // becomes "report.PDF.pdf".
    return fileName.contains(extension, Qt::CaseSensitive) ? fileName : fileName + extension;
}

QString TViewRel::lastLoadedFileName()
{
    return lastLoadedFile();
}

void TViewRel::setFileDialogHook(FileDialogHook hook)
{
    fileDialogHook() = std::move(hook);
}

void TViewRel::setPrintDialogHook(PrintDialogHook hook)
{
    printDialogHook() = std::move(hook);
}

void TViewRel::setInputHook(InputHook hook)
{
    inputHook() = std::move(hook);
}

namespace {

// A folder the file dialogs open in; a missing Documents folder would go to the file-name box.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString askFileName(QWidget *owner, const TViewRel::FileRequest &request)
{
    if (fileDialogHook())
        return fileDialogHook()(request);
    // Modal windows live on the heap so that losing their owner mid-loop is harmless.
    QPointer<QFileDialog> dialog = new QFileDialog(owner, request.title, request.directory, request.filter);
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.save)
        dialog->selectFile(request.proposedName);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    const QStringList files = dialog->selectedFiles();
    delete dialog.data();
    // An empty name means cancelled or nothing chosen, and every caller stops on it.
    return accepted && !files.isEmpty() ? files.constFirst() : QString();
}

} // namespace

void TViewRel::save(int filterIndex, const QString &extension)
{
    if (!m_report || isPreparing())
        return;
    FileRequest request;
    request.save = true;
    request.title = str(StrSaveAs);
    request.filter = qtFilter(str(filterIndex));
    request.directory = documentsFolder();
    // The proposed name is the untitled text plus the extension.
    request.proposedName = str(StrNoTitle) + extension;
    const QString chosen = askFileName(this, request);
    if (chosen.isEmpty())
        return;
    const QString fileName = withExtension(chosen, extension);
    // The dialog asked about the name as typed; a name that gained its extension is asked about here.
    if (fileName != chosen && QFileInfo::exists(fileName)) {
        const QString question = message(QStringLiteral("Overwrite")).arg(QDir::toNativeSeparators(fileName));
        if (m_mgDlg->confirmation(str(StrAttention), question) != MessageDialog::Button::Yes)
            return;
    }
    const ReportMessageTexts texts = translatedReportMessages();
    QString error;
    bool written = false;
    // The format follows the action's extension, not the typed name; any other extension is
    // written as text.
    if (extension == QLatin1String(".qrp"))
        written = m_report->save(fileName, &error);
    else if (extension == QLatin1String(".pdf"))
        written = writeReportPdf(*m_report, fileName, &error);
    else if (extension == QLatin1String(".xls"))
        written = writeReportXls(*m_report, fileName, &error);
    else if (extension == QLatin1String(".html"))
        written = writeReportHtml(*m_report, fileName, &error);
    else
        written = writeReportText(*m_report, fileName, &error);
    if (!written)
        warn(message(QStringLiteral("SaveFailed")).arg(QDir::toNativeSeparators(fileName), error));
}

void TViewRel::loadReport()
{
    if (!m_report || isPreparing())
        return;
    FileRequest request;
    request.save = false;
    request.title = kLoadTitle;
    request.filter = kLoadFilter;
    // Opens in the folder of the last loaded file if there is one, else Documents. A folder since
    // removed falls back as well.
    request.directory = lastLoadedFile().isEmpty() ? documentsFolder() : QFileInfo(lastLoadedFile()).absolutePath();
    if (!QFileInfo(request.directory).isDir())
        request.directory = documentsFolder();
    const QString fileName = askFileName(this, request);
    if (fileName.isEmpty())
        return;
    // Checked here because a hook may return any name.
    if (!QFileInfo::exists(fileName)) {
        warn(str(StrNoFile));
        return;
    }
    const ReportMessageTexts texts = translatedReportMessages();
    QString error;
    PreparedReport::LoadError kind = PreparedReport::LoadError::None;
    if (!m_report->load(fileName, &error, &kind)) {
        // Beyond the caps is a clear refusal, not a fault to explain.
        if (kind == PreparedReport::LoadError::TooMuch)
            warn(message(QStringLiteral("LoadTooMuch")).arg(QDir::toNativeSeparators(fileName)));
        else
            warn(message(QStringLiteral("LoadFailed")).arg(QDir::toNativeSeparators(fileName), error));
        return;
    }
    // Remembered only after a successful load.
    lastLoadedFile() = fileName;
    // The view goes back to page 1 at the current mode, the thumbnails take the new paper, and
    // rows, page text and grid selection follow.
    m_preview->setReport(m_report);
    ResizeThumb();
    onPageAvailable(1);
    SelectPage(1);
    // A report of the same paper keeps the zoom, so no zoom change would fill the panel again.
    showZoom();
    ActionUpdater::instance().refreshNow();
}

ReportMessageTexts TViewRel::translatedReportMessages() const
{
    // Each report message is looked up in the translator by its key, and is empty when there is
    // none.
    return ReportMessageTexts(
        [this](ReportMessage m) { return m_siLang ? m_siLang->string(reportMessageKey(m)) : QString(); });
}

void TViewRel::warn(const QString &text)
{
    m_mgDlg->warning(str(StrAttention), text);
}

bool TViewRel::event(QEvent *event)
{
    // The long hint of whatever is under the pointer goes to status panel 1.
    if (event->type() == QEvent::StatusTip) {
        // Accepted here so the tip is not handled again by the dialog.
        setPanel(1, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

bool TViewRel::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is still passed on after the sizes are recomputed.
    if (watched == m_thumbGrid && event->type() == QEvent::Resize)
        ResizeThumb();
    return QDialog::eventFilter(watched, event);
}

void TViewRel::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad modifier is removed, so keypad keys count too. Ctrl+PageUp goes to the first
    // page, while Ctrl+Shift+PageUp is a plain prior page.
    const bool ctrlAlone = modifiers == Qt::ControlModifier;
    try {
        switch (event->key()) {
        case Qt::Key_Escape: close(); break;
        case Qt::Key_PageUp: ctrlAlone ? firstPage() : priorPage(); break;
        case Qt::Key_PageDown: ctrlAlone ? lastPage() : nextPage(); break;
        case Qt::Key_Home: firstPage(); break;
        case Qt::Key_End: lastPage(); break;
        case Qt::Key_Up: scrollUp(); break;
        case Qt::Key_Down: scrollDown(); break;
        // As in a menu bar: F10 takes the keyboard to the first tool-bar button.
        case Qt::Key_F10:
            m_toolBar->widgetForAction(action(QStringLiteral("ActionPrint")))->setFocus(Qt::ShortcutFocusReason);
            break;
        // Other keys are ignored so they pass on to the parent.
        default: event->ignore(); return;
        }
    } catch (const std::exception &) {
        // A key that cannot act does nothing.
    }
    event->accept();
}

void TViewRel::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // Wheel turns elsewhere in the window act as they do over the page view.
    if (delta > 0)
        scrollUp();
    else if (delta < 0)
        scrollDown();
    event->accept();
}

void TViewRel::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placement happens only at the first show.
    if (m_placed)
        return;
    m_placed = true;
    // Opens over the window of whoever asked for it: the main window, through the page that owns it.
    QWidget *origin = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    // Puts this window's top-left corner on the origin window's.
    if (origin && origin != this)
        move(origin->pos());
    // The page view ignores keys, so they reach this window's keyPressEvent.
    m_preview->setFocus();
}

void TViewRel::closeEvent(QCloseEvent *event)
{
    // Escape and the exit action both call close, and reject covers the dialog's own Escape path,
    // so nothing closes while preparing.
    if (isPreparing()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TViewRel::reject()
{
    if (isPreparing())
        return;
    QDialog::reject();
}

#ifdef Q_OS_WIN
bool TViewRel::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // Neither dragging by the title bar nor sizing by the borders; maximize and restore still work.
    if (eventType == "windows_generic_MSG") {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_SYSCOMMAND) {
            // The system uses the low four bits of a WM_SYSCOMMAND's wParam, so they are masked
            // off before comparing.
            const WPARAM command = msg->wParam & 0xFFF0;
            if (command == 0xF010 || command == 0xF000) {
                *result = 0;
                // Returning true with a 0 result keeps both Qt and the system from acting on the
                // command.
                return true;
            }
        }
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif

TViewRel *TQRSimplePreview::Show(PreparedReport *report, const ReportLayout *layout, QWidget *owner)
{
    auto *view = new TViewRel(owner, report, layout);
    // The window deletes itself when closed, so the caller must not use the pointer after that.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->Show();
    return view;
}

int TQRSimplePreview::ShowModal(PreparedReport *report, const ReportLayout *layout, QWidget *owner)
{
    // On the heap: should its owner go while the loop runs, the window goes
    // with it instead of being destroyed twice.
    QPointer<TViewRel> view = new TViewRel(owner, report, layout);
    const int result = view->exec();
    // The QPointer is null if the window went with its owner, and deleting null does nothing.
    delete view.data();
    return result;
}
