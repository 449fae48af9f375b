/*
 * Lets the user describe a lottery of one or two number pools with an ordered list of prize tiers,
 * then builds a tier page for it. The form widgets feed formDescription, and poolsChanged rebuilds
 * the tier list while keeping ticked tiers, unless m_filling marks a programmatic fill. generate
 * validates the description, saves it through UserGames when a database connection exists, and
 * calls showGame. showGame replaces the embedded GamePage and gives it callbacks for texts, odds
 * storage and printing. Presets and stored games share one combo box, told apart by string or int
 * item data.
 */
#include "app/pages/tdlgoutrojogo.h"

#include "app/pages/gamepage.h"
#include "app/pages/oddspanel.h"
#include "app/preview/printaction.h"
#include "app/preview/tviewrel.h"
#include "app/widgets/actionbutton.h"
#include "app/widgets/actionupdater.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/translator.h"
#include "core/i18n/languagedispatcher.h"
#include "core/reports/preparedreport.h"
#include "core/reports/printlayouts.h"
#include "core/sim/drawrules.h"
#include "core/store/resultstablemodel.h"
#include "core/store/tdlgdm.h"
#include "core/store/usergames.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kLargestSpin = 999; // larger sizes are typed to be refused with the calculator's limit
// Each tier list item stores its main and second hit counts as a QPoint under this role.
constexpr int kTierRole = Qt::UserRole;

// One hook is shared by every instance. When it is set, print hands the report to it instead of
// opening the modal preview.
TdlgOutroJogo::PreviewHook &previewHook()
{
    static TdlgOutroJogo::PreviewHook hook;
    return hook;
}

// Empty when there is no data module or it is not connected. Callers treat an empty name as having
// no database, and skip loading and storing.
QString connectionName()
{
    TdlgDM *dm = TdlgDM::instance();
    return dm && dm->isConnected() ? dm->FDConnection().connectionName() : QString();
}

// Each paragraph is HTML-escaped before wrapping, so a character such as < in translated text
// shows as written.
QString html(const QStringList &paragraphs)
{
    QString text;
    for (const QString &p : paragraphs)
        text += QStringLiteral("<p>") + p.toHtmlEscaped() + QStringLiteral("</p>");
    return text;
}

// Writes a binomial coefficient as text: 49 and 6 give "C(49,6)".
QString binomialText(int n, int r)
{
    return QStringLiteral("C(%1,%2)").arg(n).arg(r);
}

} // namespace

TdlgOutroJogo::TdlgOutroJogo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TdlgOutroJogo"));
    m_mgDlg = new MessageDialog(this);
    m_mgDlg->setObjectName(QStringLiteral("mgDlg"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(4);
    // The form goes into the layout before m_pageArea, so the generated page sits below it. The
    // Translator comes after the form because retranslate reads its widgets, and restoreLastGame
    // runs last so it fills a finished dialog.
    createForm();
    m_pageArea = new QVBoxLayout;
    m_pageArea->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_pageArea, 1);

    m_siLang = new Translator(this, QStringLiteral("TdlgOutroJogo"));
    connect(m_siLang, &Translator::translated, this, &TdlgOutroJogo::retranslate);
    retranslate(m_siLang->languageCode());
    restoreLastGame();
}

TdlgOutroJogo::~TdlgOutroJogo()
{
    // The tier page reads the chains and the results model: it goes before them.
    delete m_page;
    m_page = nullptr;
}

void TdlgOutroJogo::setPreviewHook(PreviewHook hook)
{
    previewHook() = std::move(hook);
}

// Builds the description form. By default it shows one pool of 49 with 6 drawn and no second pool.
void TdlgOutroJogo::createForm()
{
    auto *group = new QGroupBox(QStringLiteral("Descrição do jogo:"), this);
    group->setObjectName(QStringLiteral("gbGame"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    const auto label = [group](const char *name, const char *text, QWidget *buddy) {
        auto *l = new QLabel(QString::fromUtf8(text), group);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    const auto spin = [group](const char *name, int value) {
        auto *s = new QSpinBox(group);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, kLargestSpin);
        s->setValue(value);
        return s;
    };

    m_preset = new QComboBox(group);
    m_preset->setObjectName(QStringLiteral("cbPreset"));
    m_preset->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_preset->addItem(QStringLiteral("(o meu jogo)"));
    // Item 0 stands for the user's own game. Presets follow with their short name as string data,
    // which the activated handler tells apart from the int IDs of stored games.
    for (const GamePreset &preset : gamePresets())
        m_preset->addItem(preset.description.name, QString::fromLatin1(preset.shortName));
    m_name = new QLineEdit(group);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setMaxLength(60);
    m_mainSize = spin("spMainSize", 49);
    m_mainDrawn = spin("spMainDrawn", 6);
    m_hasSecond = new QCheckBox(QStringLiteral("Segundo conjunto:"), group);
    m_hasSecond->setObjectName(QStringLiteral("chkSecond"));
    m_secondSize = spin("spSecondSize", 10);
    m_secondDrawn = spin("spSecondDrawn", 1);
    m_tiers = new QListWidget(group);
    m_tiers->setObjectName(QStringLiteral("lstTiers"));
    m_tiers->setMaximumHeight(110);
    // Wrapping left to right keeps the many pairs of a two-pool game in a few rows.
    m_tiers->setFlow(QListView::LeftToRight);
    m_tiers->setWrapping(true);
    m_tiers->setResizeMode(QListView::Adjust);

    auto *generate = new QAction(QStringLiteral("Gerar"), this);
    generate->setObjectName(QStringLiteral("GenerateAction"));
    connect(generate, &QAction::triggered, this, &TdlgOutroJogo::generate);
    addAction(generate);
    // The generate action is always enabled.
    ActionUpdater::instance().add(generate, [] { return true; });
    auto *button = new ActionButton(generate, group);
    button->setObjectName(QStringLiteral("sbGenerate"));

    grid->addWidget(label("lblPreset", "Jogo conhecido:", m_preset), 0, 0);
    grid->addWidget(m_preset, 0, 1, 1, 2);
    grid->addWidget(label("lblName", "Nome:", m_name), 0, 3);
    grid->addWidget(m_name, 0, 4, 1, 3);
    grid->addWidget(label("lblMainSize", "Números:", m_mainSize), 1, 0);
    grid->addWidget(m_mainSize, 1, 1);
    grid->addWidget(label("lblMainDrawn", "sorteados:", m_mainDrawn), 1, 2);
    grid->addWidget(m_mainDrawn, 1, 3);
    grid->addWidget(m_hasSecond, 2, 0);
    grid->addWidget(m_secondSize, 2, 1);
    grid->addWidget(label("lblSecondDrawn", "sorteados:", m_secondDrawn), 2, 2);
    grid->addWidget(m_secondDrawn, 2, 3);
    grid->addWidget(button, 1, 5, 2, 1);
    grid->addWidget(label("lblTiers", "Prémios, por ordem (números principais + segundo conjunto):", m_tiers), 3, 0, 1,
                    7);
    grid->addWidget(m_tiers, 4, 0, 1, 7);
    grid->setColumnStretch(6, 1);
    layout()->addWidget(group);

    // An int item loads a stored game from the database, and a later string item applies a preset.
    // Picking item 0 changes nothing.
    connect(m_preset, &QComboBox::activated, this, [this](int index) {
        const QVariant data = m_preset->itemData(index);
        if (data.typeId() == QMetaType::Int)
            loadStoredGame(data.toInt());
        else if (index > 0)
            applyPreset(data.toString());
    });
    for (QSpinBox *s : {m_mainSize, m_mainDrawn, m_secondSize, m_secondDrawn})
        connect(s, &QSpinBox::valueChanged, this, &TdlgOutroJogo::poolsChanged);
    // Enter in the name generates, as the button does.
    connect(m_name, &QLineEdit::returnPressed, this, &TdlgOutroJogo::generate);
    connect(m_hasSecond, &QCheckBox::toggled, this, &TdlgOutroJogo::poolsChanged);
    // Starting unchecked and then calling poolsChanged directly disables the second pool's spin
    // boxes and fills the first tier list, since toggled does not fire when the state is
    // unchanged.
    m_hasSecond->setChecked(false);
    poolsChanged();
}

LanguageCode TdlgOutroJogo::language() const
{
    const LanguageDispatcher *dispatcher = LanguageDispatcher::instance();
    return dispatcher ? dispatcher->languageCode() : LanguageCode::Portuguese;
}

// Looks the key up in the dialog's translation table and returns the text in code, else the
// Portuguese text, else the key itself.
QString TdlgOutroJogo::word(const QString &key, LanguageCode code) const
{
    if (m_siLang) {
        if (const TranslationEntry *entry = m_siLang->table().find(TranslationSection::Strings, key)) {
            if (!entry->text(code).isEmpty())
                return entry->text(code);
            return entry->text(LanguageCode::Portuguese);
        }
    }
    return key;
}

QString TdlgOutroJogo::word(const QString &key) const
{
    // Before the Translator exists, the dispatcher's language is used, or Portuguese when there is
    // no dispatcher.
    return word(key, m_siLang ? m_siLang->languageCode() : language());
}

// An unknown short name returns false and leaves the form untouched.
bool TdlgOutroJogo::applyPreset(const QString &shortName)
{
    const GamePreset *preset = findPreset(shortName);
    if (!preset)
        return false;
    const GameDescription &d = preset->description;
    // m_filling stops each changed spin box and the check box from rebuilding the tier list. The
    // list is filled once at the end, with the preset's tiers ticked.
    m_filling = true;
    // findData gives -1 when the combo box lacks the preset, and max turns that into item 0.
    m_preset->setCurrentIndex(std::max(0, m_preset->findData(QString::fromLatin1(preset->shortName))));
    m_name->setText(d.name);
    m_mainSize->setValue(d.main.size);
    m_mainDrawn->setValue(d.main.drawn);
    m_hasSecond->setChecked(d.second.has_value());
    if (d.second) {
        m_secondSize->setValue(d.second->size);
        m_secondDrawn->setValue(d.second->drawn);
    }
    m_filling = false;
    fillTierList(d.tiers);
    return true;
}

void TdlgOutroJogo::poolsChanged()
{
    // Runs even during a fill, so the second pool's spin boxes always follow the check box.
    m_secondSize->setEnabled(m_hasSecond->isChecked());
    m_secondDrawn->setEnabled(m_hasSecond->isChecked());
    if (m_filling)
        return;
    // Ticked tiers become the first, ticked entries of the rebuilt list; fillTierList drops any
    // that the new pools no longer allow.
    QList<Tier> checked;
    for (int i = 0; i < m_tiers->count(); ++i) {
        if (m_tiers->item(i)->checkState() == Qt::Checked) {
            const QPoint p = m_tiers->item(i)->data(kTierRole).value<QPoint>();
            checked << Tier{p.x(), p.y()};
        }
    }
    fillTierList(checked);
}

// The ticked tiers first, in their order, then every other pair the pools allow, best first; nothing
// while the pools themselves are wrong (Generate then says why).
void TdlgOutroJogo::fillTierList(const QList<Tier> &checkedFirst)
{
    m_tiers->clear();
    GameDescription d = formDescription();
    // Tiers are cleared before validating, so only faults in the pools stop the list. NoTiers is
    // removed because an empty tier list is expected at this point.
    d.tiers.clear();
    QList<DescriptionFault> faults = validate(d);
    faults.removeIf([](const DescriptionFault &f) { return f.kind == DescriptionFault::Kind::NoTiers; });
    if (!faults.isEmpty())
        return;
    // With two pools, the main pool's single-pool tiers are appended as everyTier gives them. Each
    // count the second pool can make alone becomes a tier whose main part is Tier::kAny.
    QList<Tier> all = everyTier(d.main, d.second);
    if (d.second) {
        // A part that ignores one pool: only the counts the other pool can make.
        for (const Tier &t : everyTier(d.main, std::nullopt))
            all.append(t);
        for (const Tier &t : everyTier(*d.second, std::nullopt))
            all.append({Tier::kAny, t.main});
    }
    QList<Tier> order;
    // Checked tiers keep their order and are taken once, and only when the pools still allow them.
    // ticked counts them so that exactly those first items get their checks back.
    for (const Tier &t : checkedFirst) {
        if (all.contains(t) && !order.contains(t))
            order << t;
    }
    const qsizetype ticked = order.size();
    for (const Tier &t : std::as_const(all)) {
        if (!order.contains(t))
            order << t;
    }
    for (qsizetype i = 0; i < order.size(); ++i) {
        auto *item = new QListWidgetItem(tierLabel(order.at(i), language()), m_tiers);
        item->setData(kTierRole, QPoint(order.at(i).main, order.at(i).second));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(i < ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// A blank name falls back to the pools' own text. Tiers are the checked list items, in list order.
GameDescription TdlgOutroJogo::formDescription() const
{
    GameDescription d;
    d.name = m_name->text().trimmed();
    d.main = {m_mainSize->value(), m_mainDrawn->value()};
    if (m_hasSecond->isChecked())
        d.second = Pool{m_secondSize->value(), m_secondDrawn->value()};
    if (d.name.isEmpty())
        d.name = d.poolsText();
    for (int i = 0; i < m_tiers->count(); ++i) {
        const QListWidgetItem *item = m_tiers->item(i);
        if (item->checkState() == Qt::Checked) {
            const QPoint p = item->data(kTierRole).value<QPoint>();
            d.tiers.append({p.x(), p.y()});
        }
    }
    return d;
}

QString TdlgOutroJogo::tierLabel(const Tier &tier, LanguageCode code) const
{
    // Tier text includes a second-pool part when the box is ticked or the shown game has a second
    // pool. Plus signs get a space on each side.
    return tierText(tier, m_hasSecond->isChecked() || (m_game && m_game->description().second),
                    word(QStringLiteral("AnyWord"), code))
        .replace(u'+', QStringLiteral(" + "));
}

// Each fault kind has its own translated template, where pool names the main or second pool and
// tier carries the tier number. A kind that no case handles falls back to faultText.
QString TdlgOutroJogo::faultMessage(const DescriptionFault &fault) const
{
    using Kind = DescriptionFault::Kind;
    const QString pool = word(fault.secondPool ? QStringLiteral("PoolSecond") : QStringLiteral("PoolMain"));
    const QString tier = word(QStringLiteral("TierWord")).arg(fault.tier);
    switch (fault.kind) {
    case Kind::PoolSize: return word(QStringLiteral("FaultPoolSize")).arg(pool).arg(fault.value);
    case Kind::DrawnCount: return word(QStringLiteral("FaultDrawnCount")).arg(pool).arg(fault.value);
    case Kind::DrawnExceeds:
        return word(QStringLiteral("FaultDrawnExceeds")).arg(pool).arg(fault.value).arg(fault.limit);
    case Kind::PoolTooLarge:
        return word(QStringLiteral("FaultPoolTooLarge")).arg(pool).arg(fault.value).arg(fault.limit);
    case Kind::NoTiers: return word(QStringLiteral("FaultNoTiers"));
    case Kind::TierExceeds:
        return word(QStringLiteral("FaultTierExceeds")).arg(tier, pool).arg(fault.value).arg(fault.limit);
    case Kind::TierNegative: return word(QStringLiteral("FaultTierNegative")).arg(tier, pool).arg(fault.value);
    case Kind::TierImpossible:
        return word(QStringLiteral("FaultTierImpossible")).arg(tier, pool).arg(fault.value).arg(fault.limit);
    case Kind::TierNoSecond: return word(QStringLiteral("FaultTierNoSecond")).arg(tier);
    case Kind::TierEmpty: return word(QStringLiteral("FaultTierEmpty")).arg(tier);
    case Kind::TierDuplicate: return word(QStringLiteral("FaultTierDuplicate")).arg(tier).arg(fault.value);
    }
    return faultText(fault);
}

bool TdlgOutroJogo::generate()
{
    const GameDescription description = formDescription();
    QList<DescriptionFault> faults;
    // generateGame lists every fault it finds. Too many tiers is reported only for a game that
    // otherwise generated, and all messages are shown in one warning joined by carriage returns.
    std::optional<GeneratedGame> game = generateGame(description, &faults);
    QStringList messages;
    for (const DescriptionFault &fault : std::as_const(faults))
        messages << faultMessage(fault);
    if (game && description.tiers.size() > kMaxTiers)
        messages << word(QStringLiteral("FaultTooManyTiers")).arg(kMaxTiers).arg(description.tiers.size());
    if (!messages.isEmpty()) {
        m_mgDlg->warning(word(QStringLiteral("ErrorCaption")), messages.join(QStringLiteral("\r")));
        return false;
    }

    // Without a database, id stays 0: the game is shown but not saved, odds are not stored, and
    // print does nothing.
    int id = 0;
    if (const QString connection = connectionName(); !connection.isEmpty()) {
        UserGames games(connection);
        const std::optional<int> saved =
            games.save({0, description.name, description.poolsText(), description.tiersText()},
                       rowLabels(description, language()));
        // A failed save shows the store's last error and keeps the current page.
        if (!saved) {
            m_mgDlg->warning(word(QStringLiteral("ErrorCaption")),
                             word(QStringLiteral("StoreFailed")).arg(games.lastError()));
            return false;
        }
        id = *saved;
    }
    m_gameId = id;
    showGame(std::move(*game));
    // After a save the combo box is listed again, so the new game appears and is selected.
    if (id > 0) {
        listStoredGames();
        m_preset->setCurrentIndex(std::max(0, m_preset->findData(id)));
    }
    return true;
}

QList<std::pair<QString, QString>> TdlgOutroJogo::rowLabels(const GameDescription &description, LanguageCode code) const
{
    QList<std::pair<QString, QString>> labels;
    for (qsizetype i = 0; i < description.tiers.size(); ++i) {
        const QString hits =
            tierText(description.tiers.at(i), description.second.has_value(), word(QStringLiteral("AnyWord"), code))
                .replace(u'+', QStringLiteral(" + "));
        labels.append({word(QStringLiteral("PrizeLabel"), code).arg(i + 1), hits});
    }
    return labels;
}

void TdlgOutroJogo::showGame(GeneratedGame game)
{
    // The old page goes first because it reads the chains and the results model that change next.
    delete m_page;
    m_page = nullptr;
    m_game = std::move(game);
    // The results model is created once and reused; each game only changes its row filter on the
    // game column.
    if (!m_results) {
        m_results = new ResultsTableModel(QLatin1String(UserGames::kTiersTable), connectionName(), this);
    }
    m_results->close();
    m_results->setRowFilter(QLatin1String(UserGames::kGameColumn), m_gameId);

    // The page reaches this dialog only through these callbacks, each capturing this. The page is
    // deleted here or in the destructor, before the dialog's members go.
    auto source = std::make_shared<GamePageSource>();
    source->description = [this](LanguageCode code) { return descriptionHtml(code); };
    source->tierText = [this](int tier, LanguageCode code) { return tierHtml(tier, code); };
    source->banner = [this](int tier) { return bannerText(tier); };
    source->results = m_results;
    source->storeOdds = [this](const PrizeStepChain &chain, const QString &odds, const QString &percent) {
        storeOdds(chain.resultsRow, odds, percent);
    };
    // Without a saved game there are no results to report or to clear.
    source->hasResults = [this] { return m_gameId > 0 && UserGames(connectionName()).hasOdds(m_gameId); };
    source->clearResults = [this] {
        if (m_gameId > 0)
            UserGames(connectionName()).clearOdds(m_gameId);
        m_results->reload();
    };
    source->print = [this] { print(); };
    source->rules = sim::describedRules(m_game->description());

    GamePageSpec setup;
    setup.className = "TdlgOutroJogoTiers";
    setup.layout = GamePageSpec::Layout::Tiers;
    setup.tabsName = "pcOutroJogo";
    setup.openTab = 1;
    setup.chains = m_game->chains();
    setup.descriptionHeight = 120;
    setup.tierTextHeight = 90;
    // Opened only for a saved game; with id 0 the model stays closed.
    if (m_gameId > 0)
        m_results->open();
    m_page = new GamePage(setup, source, this);
    m_pageArea->addWidget(m_page);
    // Names the new page's tier tabs and relabels its stored rows in the current language.
    retranslate(m_siLang ? m_siLang->languageCode() : language());
    m_page->show();
    m_page->scanResults();
}

// tier is the chain's results row. Nothing is stored for an unsaved game.
void TdlgOutroJogo::storeOdds(int tier, const QString &odds, const QString &percent)
{
    if (m_gameId <= 0)
        return;
    // A failing statement leaves the row as it was, as on the built-in pages.
    UserGames(connectionName()).storeOdds(m_gameId, tier, odds, percent);
    m_results->reload();
}

// The presets, then the games kept in the results database (their ID as the item's data).
void TdlgOutroJogo::listStoredGames()
{
    // Removes every item after the own-game item and the presets, which covers stored games and
    // their separator, before listing them again.
    while (m_preset->count() > int(gamePresets().size()) + 1)
        m_preset->removeItem(m_preset->count() - 1);
    const QString connection = connectionName();
    if (connection.isEmpty())
        return;
    const QList<StoredGame> games = UserGames(connection).games();
    // The separator is added only when stored games follow it.
    if (!games.isEmpty())
        m_preset->insertSeparator(m_preset->count());
    for (const StoredGame &game : games)
        m_preset->addItem(game.name + QStringLiteral(" (") + game.pools + u')', game.id);
}

void TdlgOutroJogo::restoreLastGame()
{
    listStoredGames();
    const QString connection = connectionName();
    // The last game in the store's list is taken as the one used last. If there is none, or it
    // fails to load, the named built-in preset fills the form instead.
    const QList<StoredGame> games = connection.isEmpty() ? QList<StoredGame>() : UserGames(connection).games();
    // The game used last comes back with its results.
    if (games.isEmpty() || !loadStoredGame(games.last().id))
        applyPreset(QStringLiteral("powerball"));
}

bool TdlgOutroJogo::loadStoredGame(int id)
{
    const QString connection = connectionName();
    // With no connection, or no game with that id, the result is false and the caller falls back.
    const std::optional<StoredGame> stored = connection.isEmpty() ? std::nullopt : UserGames(connection).game(id);
    if (!stored)
        return false;
    const StoredGame &last = *stored;
    // A stored text that no longer reads is passed over.
    QString error;
    // Pools and tiers are parsed again from their stored text. If either fails to parse, the
    // result is false and the form is untouched.
    std::optional<GameDescription> d = parsePools(last.pools, &error);
    if (!d)
        return false;
    const std::optional<QList<Tier>> tiers = parseTiers(last.tiers, d->second.has_value(), &error);
    if (!tiers)
        return false;
    m_filling = true;
    m_preset->setCurrentIndex(std::max(0, m_preset->findData(id)));
    m_name->setText(last.name);
    m_mainSize->setValue(d->main.size);
    m_mainDrawn->setValue(d->main.drawn);
    m_hasSecond->setChecked(d->second.has_value());
    if (d->second) {
        m_secondSize->setValue(d->second->size);
        m_secondDrawn->setValue(d->second->drawn);
    }
    m_filling = false;
    fillTierList(*tiers);
    // Loading ends in generate, so the page is built from the form just as a click would build it,
    // and that result is returned.
    return generate();
}

void TdlgOutroJogo::retranslate(LanguageCode code)
{
    // Only item 0's text is translated; preset and stored game names stay as they are.
    m_preset->setItemText(0, word(QStringLiteral("OwnGame"), code));
    // The pool sizes beside the check box are named by it.
    m_secondSize->setAccessibleName(m_hasSecond->text());
    // The second pool's drawn count is named by the check box text followed by the lblSecondDrawn
    // label that createForm creates.
    m_secondDrawn->setAccessibleName(m_hasSecond->text() + u' '
                                     + findChild<QLabel *>(QStringLiteral("lblSecondDrawn"))->text());
    // Tier items are relabelled from their stored QPoint, so their order and checks are kept.
    for (int i = 0; i < m_tiers->count(); ++i) {
        const QPoint p = m_tiers->item(i)->data(kTierRole).value<QPoint>();
        m_tiers->item(i)->setText(tierLabel({p.x(), p.y()}, code));
    }
    if (!m_game || !m_page)
        return;
    if (auto *tabs = m_page->findChild<QTabWidget *>(QStringLiteral("pcOutroJogo"))) {
        // Tab 0 is not a tier tab; tab t+1 shows tier t, and the loop stops when either the tiers
        // or the tabs run out.
        for (qsizetype t = 0; t < m_game->description().tiers.size() && t + 1 < tabs->count(); ++t)
            tabs->setTabText(int(t) + 1, tierLabel(m_game->description().tiers.at(t), code));
    }
    // Stored row labels follow the language too, so the results grid and the report show them in
    // it.
    if (m_gameId > 0) {
        UserGames(connectionName()).relabel(m_gameId, rowLabels(m_game->description(), code));
        m_results->reload();
    }
}

QString TdlgOutroJogo::descriptionHtml(LanguageCode code) const
{
    if (!m_game)
        return QString();
    const GameDescription &d = m_game->description();
    QString game = word(QStringLiteral("ExplainGame"), code).arg(d.name).arg(d.main.drawn).arg(d.main.size);
    if (d.second)
        game += word(QStringLiteral("ExplainGameSecond"), code).arg(d.second->drawn).arg(d.second->size);
    // Counts are grouped by the default locale, so 13983816 shows as "13,983,816" in English.
    return html({game + u'.', word(QStringLiteral("ExplainNcp"), code).arg(possibleCases(d).toGroupedString(QLocale())),
                 word(QStringLiteral("ExplainTabs"), code)});
}

QString TdlgOutroJogo::tierHtml(int tier, LanguageCode code) const
{
    // tier is 1-based; 0, or any number past the last tier, gives an empty text.
    if (!m_game || tier < 1 || tier > m_game->description().tiers.size())
        return QString();
    const GameDescription &d = m_game->description();
    const Tier t = d.tiers.at(tier - 1);
    QStringList lines;
    const auto part = [&](const Pool &pool, int matches, const QString &poolKey) {
        const QString name = word(poolKey, code);
        // A pool the tier ignores contributes all C(size,drawn) outcomes. Otherwise the hits come
        // from the drawn numbers and the misses from the rest: 4 of 6 drawn from 49 gives C(6,4)
        // and C(43,2).
        if (matches == Tier::kAny) {
            lines << word(QStringLiteral("ExplainAny"), code).arg(name, binomialText(pool.size, pool.drawn));
        } else {
            lines << word(QStringLiteral("ExplainPart"), code)
                         .arg(name)
                         .arg(matches)
                         .arg(pool.drawn)
                         .arg(binomialText(pool.drawn, matches))
                         .arg(pool.drawn - matches)
                         .arg(pool.size - pool.drawn)
                         .arg(binomialText(pool.size - pool.drawn, pool.drawn - matches));
        }
    };
    part(d.main, t.main, QStringLiteral("PoolMain"));
    if (d.second)
        part(*d.second, t.second, QStringLiteral("PoolSecond"));
    lines << word(QStringLiteral("ExplainOdds"), code)
                 .arg(favourableCases(d, t).toGroupedString(QLocale()), possibleCases(d).toGroupedString(QLocale()));
    return html(lines);
}

// ncf = C(k,j) x C(N-k,k-j) [x C(m,s) x C(M-m,m-s)] and 1 in ncp / ncf, written for the tier.
QString TdlgOutroJogo::bannerText(int tier) const
{
    if (!m_game)
        return QString();
    const GameDescription &d = m_game->description();
    const auto factors = [](const Pool &pool, int matches) {
        if (matches == Tier::kAny)
            return binomialText(pool.size, pool.drawn);
        return binomialText(pool.drawn, matches) + QStringLiteral(" &times; ")
               + binomialText(pool.size - pool.drawn, pool.drawn - matches);
    };
    // ncp multiplies the full binomial of each pool; one pool of 49 with 6 drawn gives C(49,6).
    const QString ncp = d.second
                            ? factors(d.main, Tier::kAny) + QStringLiteral(" &times; ") + factors(*d.second, Tier::kAny)
                            : factors(d.main, Tier::kAny);
    // A tier outside 1..count shows only ncp.
    if (tier < 1 || tier > d.tiers.size())
        return QStringLiteral("<span style='font-size:large'><i>ncp</i> = %1</span>").arg(ncp);
    const Tier t = d.tiers.at(tier - 1);
    QString ncf = factors(d.main, t.main);
    if (d.second)
        ncf += QStringLiteral(" &times; ") + factors(*d.second, t.second);
    return QStringLiteral("<span style='font-size:large'><i>ncf</i> = %1<br><i>p</i> = <i>ncf</i> / <i>ncp</i>,"
                          " <i>ncp</i> = %2</span>")
        .arg(ncf, ncp);
}

void TdlgOutroJogo::print()
{
    // Printing needs a shown game, a saved game and an enabled print action.
    if (!m_game || m_gameId <= 0 || !printActionEnabled())
        return;
    const std::unique_ptr<PrintLayout> layout = createPrintLayout(ReportGame::Euro, languageNumber(language()));
    // The report titles the layout with the game's name and its pools in brackets.
    layout->setTitle(m_game->description().name + QStringLiteral(" (") + m_game->description().poolsText() + u')');
    // The results are refreshed first; a failed refresh shows the error and prints nothing.
    if (!m_results->refresh()) {
        m_mgDlg->warning(word(QStringLiteral("ErrorCaption")),
                         word(QStringLiteral("StoreFailed")).arg(m_results->lastError()));
        return;
    }
    PreparedReport report;
    // The odds chart band is added only when the page has an odds panel whose box is ticked.
    layout->prepare(m_results, &report, QDateTime::currentDateTime(), QLocale(),
                    m_page && m_page->oddsPanel() ? m_page->oddsPanel()->reportChart() : std::nullopt);
    // When a hook is set, it receives the report in place of the modal preview.
    if (previewHook())
        previewHook()(&report, &layout->report());
    else
        TQRSimplePreview::ShowModal(&report, &layout->report(), this);
}
