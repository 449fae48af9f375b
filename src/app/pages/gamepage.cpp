/*
 * Builds one game's page from a GamePageSpec, with an optional GamePageSource whose set members
 * take over documents, banners, results, storing, clearing and printing. The constructor puts the
 * calculator panel on top, then either a tab control or a single-chain area. The tab control holds
 * a description tab, with the results grid, odds chart and Delete/Print buttons, and one tab per
 * prize chain. The single-chain area stacks every chain under the description. Each step of a
 * chain gets an action, a button and an edit; running a step reads the other edits of its tier,
 * writes its own and may store odds, which sets bNotEmpty. ActionUpdater enables each action
 * through the predicates given here, and Translator's signal drives retranslate and the document
 * reload.
 */
#include "app/pages/gamepage.h"

#include "app/pages/oddspanel.h"

#include "app/preview/printaction.h"

#include "app/widgets/actionbutton.h"
#include "app/widgets/actionupdater.h"
#include "app/widgets/designedcolours.h"
#include "core/i18n/languagedispatcher.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/linkbrowser.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/pictures.h"
#include "app/widgets/translator.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

const QColor kMarkerColour(128, 0, 0);
constexpr int kEditHeight = 21;
constexpr int kStepButtonWidth = 98;
constexpr int kStepButtonHeight = 22;
constexpr int kStepEditWidth = 468;
constexpr int kBannerHeight = 50;
// The results tables' column of the stored "1 em N" (ID, premio, acertos, provavel, percent).
constexpr int kOddsColumn = 3;
constexpr int kArrangementsBannerHeight = 70;
constexpr int kShortestDescription = 100;
// The grid's columns: ID, premio, acertos, provavel, percent.
constexpr int kFirstNumberColumn = 3;
// Designed widths of the grid's columns premio, acertos, provavel, percent.
constexpr int kColumnWidths[] = {76, 90, 120, 120};

// Packs tier into the high 32 bits and step into the low 32, so every (tier, step) pair gives a
// distinct key. Example: tier 2, step 5 gives 0x0000000200000005. The quint32 cast keeps a
// negative step from sign-extending into the tier's bits.
quint64 stepKey(int tier, int step)
{
    return (quint64(quint32(tier)) << 32) | quint32(step);
}

// Stored odds end with the memo's line break; a grid cell shows one line. Odds and percentages stand
// right-aligned, so their digits line up.
class OneLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Every column from kFirstNumberColumn on is aligned right and vertically centred; earlier
    // columns keep the style's alignment.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() >= kFirstNumberColumn)
            option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // Removes carriage returns, line feeds and Unicode line separators, so a stored multi-line
    // value shows as one line of text.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        QString text = QStyledItemDelegate::displayText(value, locale);
        text.remove(u'\r');
        text.remove(u'\n');
        text.remove(QChar::LineSeparator);
        return text;
    }
};

// Long exact values do not fit their edit; the whole value shows in the tool tip, on hover and when the
// edit takes the focus, in lines short enough for any screen.
class FullValueTip : public QObject
{
public:
    // The tip is parented to the edit, so it is deleted with the edit. The text-change connection
    // keeps the tip current as the value changes.
    explicit FullValueTip(QLineEdit *edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &FullValueTip::update);
    }

    // Measures the text in the edit's own font against the style's contents rectangle. Example:
    // with a 300 px contents rectangle, the text must be at most 296 px wide to count as fitting.
    static bool fits(const QLineEdit *edit)
    {
        // The line edit's own text margins: 2 px each side inside the frame.
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        return edit->fontMetrics().horizontalAdvance(edit->text()) <= room.width() - 4;
    }

    // An empty tool tip means the value fits; FocusIn in eventFilter then shows nothing.
    void update() { m_edit->setToolTip(fits(m_edit) ? QString() : inLines(m_edit->text())); }

protected:
    // Resizing can change whether the text fits, so the tip is recomputed. On focus the tip is
    // shown just below the edit's lower-left corner.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            update();
        } else if (event->type() == QEvent::FocusIn && !m_edit->toolTip().isEmpty()) {
            QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), m_edit->toolTip(), m_edit);
        } else if (event->type() == QEvent::FocusOut) {
            QToolTip::hideText();
        }
        // Returns false so that the edit still receives every event it filters.
        return false;
    }

private:
    // Greedy word wrap at 60 characters. A word that would push the line past 60 closes the line,
    // and any run longer than 60 is cut into 60-character pieces. Example: a 130-character value
    // without spaces gives lines of 60 and 60; the last 10 characters stay in `line` and can be
    // joined by the following words.
    static QString inLines(const QString &text)
    {
        constexpr int kLine = 60;
        QStringList lines;
        QString line;
        for (const QString &word : text.split(u' ')) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > kLine) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
            while (line.size() > kLine) {
                lines << line.left(kLine);
                line = line.mid(kLine);
            }
        }
        if (!line.isEmpty())
            lines << line;
        return lines.join(u'\n');
    }

    QLineEdit *m_edit;
};

// Auto-fill makes the widget paint its Window colour; otherwise the grey background would not be
// drawn.
void greyBackground(QWidget *widget)
{
    // The text colour goes with the fixed background, not with the desktop's palette.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, kDesignedBackground);
    pal.setColor(QPalette::Window, kDesignedBackground);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// Falls back to Portuguese when no dispatcher exists yet.
LanguageCode activeLanguage()
{
    const LanguageDispatcher *dispatcher = LanguageDispatcher::instance();
    return dispatcher ? dispatcher->languageCode() : LanguageCode::Portuguese;
}

} // namespace

// Delegates with a null source, so every behaviour comes from the built-in documents and the
// TdlgDM table.
GamePage::GamePage(const GamePageSpec &setup, QWidget *parent) : GamePage(setup, nullptr, parent) {}

GamePage::GamePage(const GamePageSpec &setup, std::shared_ptr<const GamePageSource> source, QWidget *parent)
    : QWidget(parent)
    , m_spec(setup)
    , m_source(std::move(source))
{
    setObjectName(QString::fromLatin1(setup.className));
    QStringList messages;
    for (const PageMessageText &message : setup.messages)
        messages << QString::fromUtf8(message.text);
    // The holder is built from the UTF-8 texts of the spec's messages, in their declared order;
    // message() reads from it.
    m_strList = new StringListHolder(this, messages);
    m_mgDlg = new MessageDialog(this);
    CalculatorPanel::Options panel = setup.panel;
    panel.messages = setup.messages;
    m_panel = new CalculatorPanel(panel, m_strList, m_mgDlg, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_panel);
    // The page actions must exist before the tabs. createResultsBox binds the Delete and Print
    // buttons to m_deleteAction and m_printAction, which would still be null otherwise.
    if (setup.layout == GamePageSpec::Layout::Tiers) {
        createPageActions();
        m_tabs = new QTabWidget(this);
        m_tabs->setObjectName(QString::fromLatin1(setup.tabsName));
        m_tabs->setDocumentMode(false);
        m_tabs->addTab(createDescriptionTab(), QStringLiteral("Prémios"));
        for (const PrizeStepChain &chain : setup.chains)
            m_tabs->addTab(createTierTab(chain), QString::fromUtf8(chain.tabCaption));
        // The clamp keeps an out-of-range openTab on a real tab. Example: openTab 7 with four tabs
        // opens tab 3.
        m_tabs->setCurrentIndex(std::clamp(setup.openTab, 0, m_tabs->count() - 1));
        layout->addWidget(m_tabs, 1);
    } else {
        layout->addWidget(createSingleChainArea(), 1);
    }
    // Banners, markers and texts are drawn for the light grey display area, in any desktop palette.
    useDesignedPalette(this);
    // A missing document stops the page here; the main window tells the user.
    loadDocuments(activeLanguage());

    m_siLang = new Translator(this, QString::fromLatin1(setup.className));
    connect(m_siLang, &Translator::translated, this, [this](LanguageCode code) {
        retranslate();
        try {
            loadDocuments(code);
        } catch (const resources::MissingResource &) {
            // The texts of the language before stay; the page keeps working.
        }
    });
    // Runs only after m_siLang exists, because word() returns an empty string while there is no
    // translator.
    retranslate();
    // Not wrapped in a try, so a missing document for the translator's language propagates out of
    // the constructor. When that language matches the one loaded above, the call returns at once.
    loadDocuments(m_siLang->languageCode());
    ActionUpdater::instance().requestRefresh();
}

GamePage::~GamePage() = default;

QString GamePage::word(const QString &key) const
{
    return m_siLang ? m_siLang->string(key) : QString();
}

void GamePage::createPageActions()
{
    m_deleteAction = new QAction(QStringLiteral("Eliminar"), this);
    m_deleteAction->setObjectName(QStringLiteral("DeleteAction"));
    connect(m_deleteAction, &QAction::triggered, this, &GamePage::deleteResults);
    addAction(m_deleteAction);
    // Delete is enabled exactly when bNotEmpty is set. scanResults, storeOdds and deleteResults
    // change that flag and ask for a refresh.
    ActionUpdater::instance().add(m_deleteAction, [this] { return bNotEmpty; });

    m_printAction = new QAction(QStringLiteral("Imprimir"), this);
    m_printAction->setObjectName(QStringLiteral("PrintAction"));
    // Printing prefers the source's own print. Otherwise it prints the built-in table, with the
    // odds panel's report chart when a panel exists.
    connect(m_printAction, &QAction::triggered, this, [this] {
        if (m_source && m_source->print)
            m_source->print();
        else if (m_spec.table)
            runPrintAction(this, *m_spec.table, m_oddsPanel ? m_oddsPanel->reportChart() : std::nullopt);
    });
    addAction(m_printAction);
    ActionUpdater::instance().add(
        m_printAction, [this] { return (m_spec.table || (m_source && m_source->print)) && printActionEnabled(); });
}

QLabel *GamePage::createBanner(const char *objectName, const char *pictureName, int height, QWidget *parent)
{
    auto *banner = new QLabel(parent);
    banner->setObjectName(QString::fromLatin1(objectName));
    banner->setAlignment(Qt::AlignCenter);
    // The label is one pixel taller than the designed height; the pixmap below is scaled to the
    // same height + 1.
    banner->setFixedHeight(height + 1);
    // A narrower page cuts the banner's margins rather than growing a scroll bar.
    banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (m_source && m_source->banner) {
        // A formula written for the tier: text follows the palette and the screen density by itself.
        const QString name = QString::fromLatin1(objectName);
        // Reads the tier back from names shaped "img<t>P". Example: "img3P" gives mid(3, 1) = "3",
        // so tier 3. "imgCombinations" does not end in 'P', so it gives 0, the description's
        // banner.
        const int tier = name.startsWith(u"img") && name.endsWith(u'P') ? name.mid(3, name.size() - 4).toInt() : 0;
        banner->setTextFormat(Qt::RichText);
        banner->setText(m_source->banner(tier));
        return banner;
    }
    const QPixmap drawn = picture(QString::fromLatin1(pictureName));
    // Fits the picture into height + 1 keeping its aspect ratio; the 10000 width makes the height
    // the limit. Example: a 200×25 picture with height 50 becomes 408×51.
    const QSize designed = drawn.size().scaled(QSize(10000, height + 1), Qt::KeepAspectRatio);
    // Drawn at the screen's pixel density, so the formula stays crisp.
    const qreal ratio = parent ? parent->devicePixelRatioF() : 1.0;
    // Asks for the picture at device pixels, then marks it with the ratio so it lays out at its
    // designed size. Example: 408×51 at ratio 2 is rendered 816×102 and shown as 408×51.
    QPixmap crisp = picture(QString::fromLatin1(pictureName), designed * ratio);
    crisp.setDevicePixelRatio(ratio);
    banner->setPixmap(crisp);
    return banner;
}

QWidget *GamePage::createDescriptionTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tsWhatIs"));
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(createBanner("imgCombinations", m_spec.generalPicture, kBannerHeight, tab));

    auto *group = new QGroupBox(QStringLiteral("Descrição:"), tab);
    group->setObjectName(QStringLiteral("gbDescription"));
    auto *inner = new QVBoxLayout(group);
    inner->setContentsMargins(6, 4, 6, 6);
    m_reDescription = new LinkBrowser(group);
    m_reDescription->setObjectName(QStringLiteral("reDescription"));
    QStringList known;
    for (const char *address : m_spec.knownAddresses)
        known << QString::fromLatin1(address);
    m_reDescription->setKnownAddresses(known);
    // The text scrolls, the grid does not: when the tab is short the description gives up height
    // rather than the grid losing its last rows.
    m_reDescription->setMaximumHeight(m_spec.descriptionHeight);
    // The minimum is the smaller of the designed height and 100. Example: 273 gives 100; a
    // designed 80 gives 80.
    m_reDescription->setMinimumHeight(std::min(m_spec.descriptionHeight, kShortestDescription));
    greyBackground(m_reDescription);
    inner->addWidget(m_reDescription, 1);
    inner->addWidget(createResultsBox(group));
    layout->addWidget(group, 1);
    return tab;
}

QWidget *GamePage::createResultsBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 4, 0, 0);
    // With stretches on both sides the grid stays centred. When the odds panel is added, the
    // leading stretch is removed below.
    row->addStretch(1);

    m_grid = new QTableView(box);
    m_grid->setObjectName(QStringLiteral("JvDBGrid"));
    QFont small = m_grid->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_grid->setFont(small);
    m_grid->horizontalHeader()->setFont(small);
    m_grid->setItemDelegate(new OneLineDelegate(m_grid));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are the small font's height plus 4 px, and never shorter. fitGrid uses this default
    // size to compute the grid's height.
    const int rowHeight = QFontMetrics(small).height() + 4;
    m_grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // A source's model takes the place of the shared table. Both paths call fitGrid on a model
    // reset, because new rows or titles change the column widths.
    if (m_source && m_source->results) {
        m_grid->setModel(m_source->results);
        connect(m_grid->model(), &QAbstractItemModel::modelReset, this, &GamePage::fitGrid);
    } else if (TdlgDM *dm = TdlgDM::instance(); dm && m_spec.table) {
        // The shared source takes column titles only while its view holds rows, and the
        // translation table sets them before the page is shown.
        dm->open(*m_spec.table);
        m_grid->setModel(dm->dataSource(*m_spec.table));
        connect(m_grid->model(), &QAbstractItemModel::modelReset, this, &GamePage::fitGrid);
    }
    // Column 0 is hidden only when more than one column exists, so a single-column model still
    // shows something.
    if (m_grid->model() && m_grid->model()->columnCount() > 1)
        m_grid->hideColumn(0);
    row->addWidget(m_grid, 0, Qt::AlignTop);

    auto *buttons = new QVBoxLayout;
    // Both actions exist here only because the constructor calls createPageActions before building
    // the tabs.
    const std::pair<QAction *, const char *> bound[] = {{m_deleteAction, "sbDelete"}, {m_printAction, "sbPrint"}};
    for (const auto &[action, name] : bound) {
        auto *button = new ActionButton(action, box);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(kStepButtonWidth, kStepButtonHeight);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    std::optional<sim::DrawRules> rules;
    if (m_spec.table)
        rules = sim::builtInRules(TdlgDM::tableName(*m_spec.table));
    else if (m_source)
        rules = m_source->rules;
    if (m_grid->model() && rules) {
        // The chart takes the width the grid leaves; the grid moves to the left edge for it.
        delete row->takeAt(0);
        // Reads the tab captions from index 1 on each time it is called. Tier tabs added after
        // this box, and retranslated captions, are therefore seen; with no tab control it gives an
        // empty list.
        const auto tierNames = [this] {
            QStringList names;
            for (int i = 1; m_tabs && i < m_tabs->count(); ++i)
                names << m_tabs->tabText(i);
            return names;
        };
        m_oddsPanel = new OddsPanel(m_grid->model(), kOddsColumn, std::move(rules), tierNames, box);
        row->addWidget(m_oddsPanel, 1);
    } else {
        row->addStretch(1);
    }
    return box;
}

QWidget *GamePage::createTierTab(const PrizeStepChain &chain)
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("Prize_%1").arg(chain.tier));
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    // A smaller window scrolls the column instead of squeezing it.
    auto *scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    // Only the steps take the focus; the area scrolls to the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    tabLayout->addWidget(scroll);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // The "img<t>P" name is what createBanner parses back into the tier for a source banner.
    const QByteArray imageName = QStringLiteral("img%1P").arg(chain.tier).toLatin1();
    layout->addWidget(createBanner(imageName.constData(), chain.picture, kBannerHeight, content));

    auto *text = new QTextBrowser(content);
    text->setObjectName(QStringLiteral("re%1P").arg(chain.tier));
    text->setOpenLinks(false);
    text->setFrameShape(QFrame::NoFrame);
    // The designed height is the least it gets; a taller window gives its spare height to the text.
    text->setMinimumHeight(m_spec.tierTextHeight);
    greyBackground(text);
    // Registers the tier's text under its tier number. loadDocuments fills it and retranslate
    // names it after its tab.
    m_tierTexts.insert(chain.tier, text);
    layout->addWidget(text, 1);
    layout->addWidget(createStepColumn(chain, content));
    // Set after the content's layout is filled; with widget resizing on, the content follows the
    // area's width.
    scroll->setWidget(content);
    return tab;
}

QWidget *GamePage::createSingleChainArea()
{
    auto *area = new QWidget(this);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createBanner("imgArranjos", m_spec.generalPicture, kArrangementsBannerHeight, area));
    auto *group = new QGroupBox(QStringLiteral("Descrição:"), area);
    group->setObjectName(QStringLiteral("gbDescription"));
    auto *inner = new QVBoxLayout(group);
    m_reDescription = new LinkBrowser(group);
    m_reDescription->setObjectName(QStringLiteral("reDescription"));
    // Unlike the tab layout, the height here is fixed; the chains stack below it and a closing
    // stretch takes the rest.
    m_reDescription->setFixedHeight(m_spec.descriptionHeight);
    greyBackground(m_reDescription);
    inner->addWidget(m_reDescription);
    for (const PrizeStepChain &chain : m_spec.chains)
        inner->addWidget(createStepColumn(chain, group));
    inner->addStretch(1);
    layout->addWidget(group, 1);
    return area;
}

QWidget *GamePage::createStepColumn(const PrizeStepChain &chain, QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *grid = new QGridLayout(column);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    // Only the edit column stretches, so labels and buttons keep their natural widths.
    grid->setColumnStretch(2, 1);

    for (int row = 0; row < int(chain.steps.size()); ++row) {
        const CalcStep &step = chain.steps[row];
        StepControls controls;
        controls.chain = &chain;
        controls.step = &step;

        controls.action = new QAction(QString::fromUtf8(step.caption), this);
        controls.action->setObjectName(stepchain::objectName("Act", chain.tier, step.step));
        const int tier = chain.tier;
        const int number = step.step;
        // Tier and step number are captured by value, and runStep looks the controls up again each
        // time it runs.
        connect(controls.action, &QAction::triggered, this, [this, tier, number] { runStep(tier, number); });
        addAction(controls.action);

        auto *labels = new QHBoxLayout;
        labels->setSpacing(3);
        labels->addStretch(1);
        controls.label = new QLabel(column);
        controls.label->setObjectName(stepchain::objectName("lbl", chain.tier, step.step));
        controls.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels->addWidget(controls.label);
        if (step.marker != Marker::None) {
            auto *marker = new QLabel(stepchain::markerText(step.marker), column);
            marker->setObjectName(stepchain::markerObjectName(step.marker, chain.tier));
            QPalette pal = marker->palette();
            pal.setColor(QPalette::WindowText, kMarkerColour);
            marker->setPalette(pal);
            labels->addWidget(marker);
        }
        grid->addLayout(labels, row, 0);

        controls.button = new ActionButton(controls.action, column);
        controls.button->setObjectName(stepchain::objectName("sb", chain.tier, step.step));
        controls.button->setMinimumSize(kStepButtonWidth, kStepButtonHeight);
        controls.button->setMaximumHeight(kStepButtonHeight + 4);
        if (step.buttonCaption)
            controls.button->setOwnCaption(QString::fromUtf8(step.buttonCaption));
        grid->addWidget(controls.button, row, 1);

        controls.edit = new QLineEdit(column);
        controls.edit->setObjectName(stepchain::objectName("edt", chain.tier, step.step));
        // Step edits are read-only unless the spec allows typing into them.
        controls.edit->setReadOnly(!m_spec.editableStepEdits);
        // Lifts QLineEdit's default length limit, so a long exact value is not cut off.
        controls.edit->setMaxLength(std::numeric_limits<int>::max());
        controls.edit->setFixedHeight(kEditHeight);
        // The minimum width is two thirds of the designed width: 468 * 2 / 3 = 312 px.
        controls.edit->setMinimumWidth(kStepEditWidth * 2 / 3);
        new FullValueTip(controls.edit);
        grid->addWidget(controls.edit, row, 2);

        // The gating edits are resolved now, so only steps already registered for the same tier
        // are found, whether earlier rows or earlier columns. Steps not found are left out, and an
        // empty list makes the predicate true, so the step is always enabled.
        QList<QLineEdit *> gates;
        for (int i = 0; i < step.enabledBy.size(); ++i) {
            if (QLineEdit *gate = stepEdit(chain.tier, step.enabledBy.steps[i]))
                gates << gate;
        }
        ActionUpdater::instance().add(controls.action, [gates] {
            return std::all_of(gates.begin(), gates.end(), [](const QLineEdit *e) { return !e->text().isEmpty(); });
        });

        // The index is taken before the append, so it equals the new entry's position in m_steps.
        m_stepIndex.insert(stepKey(chain.tier, step.step), int(m_steps.size()));
        m_steps.append(controls);
    }
    return column;
}

QLineEdit *GamePage::stepEdit(int tier, int step) const
{
    const auto it = m_stepIndex.constFind(stepKey(tier, step));
    // Returns null when the tier has no such step.
    return it == m_stepIndex.constEnd() ? nullptr : m_steps[*it].edit;
}

void GamePage::retranslate()
{
    const StepWords words = [this](const QString &key) { return word(key); };
    for (const StepControls &c : std::as_const(m_steps)) {
        c.label->setText(stepchain::labelText(*c.step, words));
        c.action->setText(stepchain::actionCaption(*c.step, words));
        c.edit->setAccessibleName(stepchain::accessibleName(*c.step, words));
        // A step's button may share its caption ("A / B") with the calculator's; its step tells it apart.
        c.button->setAccessibleName(stepchain::accessibleName(*c.step, words));
    }
    // A tier's text is called by its tab.
    for (auto it = m_tierTexts.constBegin(); it != m_tierTexts.constEnd(); ++it) {
        // The tab is found by the "Prize_<t>" object name that createTierTab gives it. Without a
        // tab control no tier text is named.
        if (QWidget *tab = m_tabs ? m_tabs->findChild<QWidget *>(QStringLiteral("Prize_%1").arg(it.key())) : nullptr)
            it.value()->setAccessibleName(m_tabs->tabText(m_tabs->indexOf(tab)));
    }
    // Translated column titles can change the widths fitGrid needs.
    fitGrid();
}

void GamePage::fitGrid()
{
    // Nothing to size in the single-chain layout or when no model was set.
    if (!m_grid || !m_grid->model())
        return;
    // A translated title or a tier label wider than its column widens the column rather than being cut.
    QHeaderView *header = m_grid->horizontalHeader();
    int width = 2 * m_grid->frameWidth();
    // Sizes columns 1 to 4 only, limited by both the model's columns and kColumnWidths; column 0
    // is hidden and not counted. Each column takes the largest of its designed width, the header's
    // hint plus 8 and its contents' hint. Example: column 1 with designed 76 and a header hint of
    // 70 gets 78.
    for (int c = 1; c < m_grid->model()->columnCount() && c <= int(std::size(kColumnWidths)); ++c) {
        const int wanted = std::max({kColumnWidths[c - 1], header->sectionSizeHint(c) + 8,
                                     static_cast<QAbstractItemView *>(m_grid)->sizeHintForColumn(c)});
        m_grid->setColumnWidth(c, wanted);
        width += wanted;
    }
    // The grid keeps room for at least one row per chain, so an empty table does not shrink it.
    // Example: 5 chains and 0 rows still give 5 rows of height.
    const int rows = std::max(int(m_spec.chains.size()), m_grid->model()->rowCount());
    header->setFixedHeight(header->sizeHint().height());
    m_grid->setFixedSize(width, header->height() + rows * m_grid->verticalHeader()->defaultSectionSize()
                                    + 2 * m_grid->frameWidth());
}

void GamePage::loadDocuments(LanguageCode code)
{
    // m_documentsLanguage starts empty, so the first call always loads.
    if (m_documentsLanguage == code)
        return;
    const GamePageSource *source = m_source.get();
    // Every text is fetched before any widget changes. If a fetch throws, the widgets and
    // m_documentsLanguage still belong to the previous language.
    const QString description =
        source && source->description ? source->description(code) : resources::document(m_spec.game, code);
    QHash<int, QString> tierTexts;
    for (auto it = m_tierTexts.constBegin(); it != m_tierTexts.constEnd(); ++it) {
        tierTexts.insert(it.key(), source && source->tierText ? source->tierText(it.key(), code)
                                                              : resources::document(m_spec.game, it.key(), code));
    }

    // Without known addresses the description is plain HTML; otherwise LinkBrowser's own loader
    // handles it.
    if (m_spec.knownAddresses.empty())
        m_reDescription->setHtml(description);
    else
        m_reDescription->setDocumentHtml(description);
    for (auto it = tierTexts.constBegin(); it != tierTexts.constEnd(); ++it)
        m_tierTexts.value(it.key())->setHtml(it.value());
    // Recorded only after every widget was set, so a failed load is tried again on the next call.
    m_documentsLanguage = code;
}

void GamePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows caused by the application rescan; shows from the window system, such as restoring
    // a minimised window, do not.
    if (!event->spontaneous())
        scanResults();
}

void GamePage::scanResults()
{
    // Stays false when there is neither a source check nor a table to scan.
    bNotEmpty = false;
    if (m_source && m_source->hasResults)
        bNotEmpty = m_source->hasResults();
    else if (TdlgDM *dm = TdlgDM::instance(); dm && m_spec.table)
        bNotEmpty = dm->scan(*m_spec.table, m_spec.scanFields);
    ActionUpdater::instance().requestRefresh();
}

void GamePage::runStep(int tier, int step)
{
    const auto it = m_stepIndex.constFind(stepKey(tier, step));
    // An unknown tier or step does nothing.
    if (it == m_stepIndex.constEnd())
        return;
    const StepControls &c = m_steps[*it];
    m_panel->clearForStep();
    if (c.step->isComputing())
        c.edit->clear();
    const stepchain::Result result = stepchain::run(
        *c.step,
        [this, tier](int s) {
            const QLineEdit *edit = stepEdit(tier, s);
            return edit ? edit->text() : QString();
        },
        QLocale());
    c.edit->setText(result.text);
    // Puts the cursor at the start, so a value too long for the edit shows its first digits.
    c.edit->setCursorPosition(0);
    // Only results that ask for it are stored, into the chain's row.
    if (result.storesOdds)
        storeOdds(*c.chain, result.text, result.percent);
    ActionUpdater::instance().requestRefresh();
    if (result.invalidOdds) {
        // "1 in 0" has no percentage: the row keeps what it held.
        m_mgDlg->warning(message(PageMessage::Error), message(PageMessage::NumberNotValid));
    }
}

void GamePage::storeOdds(const PrizeStepChain &chain, const QString &odds, const QString &percent)
{
    // A source's store replaces the table path, and always counts as holding results.
    if (m_source && m_source->storeOdds) {
        m_source->storeOdds(chain, odds, percent);
        bNotEmpty = true;
        return;
    }
    // Nothing is stored without a table or without a positive results row.
    if (!m_spec.table || chain.resultsRow <= 0)
        return;
    TdlgDM *dm = TdlgDM::instance();
    // A failing statement is not reported: the page goes on as if the row were written.
    if (dm)
        dm->storeOdds(*m_spec.table, chain.resultsRow, odds, percent);
    bNotEmpty = true;
    if (dm)
        dm->reload(*m_spec.table);
}

QString GamePage::message(PageMessage name) const
{
    return messageText(*m_strList, m_spec.messages, name);
}

void GamePage::deleteResults()
{
    const bool ownResults = m_source && m_source->clearResults;
    // There is nothing to clear without a table or the source's own clear.
    if (!m_spec.table && !ownResults)
        return;
    const QString text =
        message(PageMessage::DeleteCalculated) + QStringLiteral("\r\r") + message(PageMessage::AreYouSure);
    if (m_mgDlg->confirmation(message(PageMessage::Confirmation), text) != MessageDialog::Button::Yes)
        return;
    if (ownResults) {
        m_source->clearResults();
    } else if (TdlgDM *dm = TdlgDM::instance()) {
        // The table is opened first, then its odds cleared, then reloaded so the grid empties.
        dm->open(*m_spec.table);
        dm->clearOdds(*m_spec.table);
        dm->reload(*m_spec.table);
    }
    bNotEmpty = false;
    ActionUpdater::instance().requestRefresh();
}
