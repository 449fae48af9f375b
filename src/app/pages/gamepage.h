// A game's page built from its declaration: the free calculator, the description tab with the results grid
// and its Delete and Print actions, and one tab per prize tier with the tier's step chain.
#pragma once

#include "core/chains/stepchain.h"
#include "app/pages/calculatorpanel.h"
#include "app/pages/pagemessages.h"
#include "core/i18n/languagecode.h"
#include "core/i18n/resources.h"
#include "core/sim/drawrules.h"
#include "core/store/tdlgdm.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <span>

class ActionButton;
class QAbstractItemModel;
class LinkBrowser;
class MessageDialog;
class OddsPanel;
class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTextBrowser;
class StringListHolder;
class Translator;

// What a page whose game is described at run time ("Outro jogo") supplies instead of the built-in documents,
// pictures, results table and report. Set members replace the built-in behaviour; the rest stays.
struct GamePageSource
{
    std::function<QString(LanguageCode)> description;        // the description tab's text (HTML)
    std::function<QString(int tier, LanguageCode)> tierText; // a tier tab's text (HTML)
    std::function<QString(int tier)> banner;                 // rich text in place of a banner picture; 0: description
    QAbstractItemModel *results = nullptr;                   // the grid
    std::function<void(const PrizeStepChain &, const QString &odds, const QString &percent)> storeOdds;
    std::function<bool()> hasResults;   // enables Delete
    std::function<void()> clearResults; // Delete, once confirmed
    std::function<void()> print;
    std::optional<sim::DrawRules> rules; // the chart's tiers and the simulator's game; none: no chart
};

// Everything that makes one game's page; a page class is its setup and a constructor.
struct GamePageSpec
{
    enum class Layout {
        Tiers,       // a tab control: the description tab, then one tab Prize_<t> per chain
        SingleChain, // no tabs: banner, description and one chain of tier 0 below it, nothing stored
    };

    const char *className = "";                         // the page's objectName and translation table
    resources::Game game = resources::Game::Eurodreams; // documents <GAME>_<LANG> and <GAME>_<t>P_<LANG>
    Layout layout = Layout::Tiers;
    std::optional<TdlgDM::Table> table{}; // grid, Delete and Print; none on a page that stores nothing
    TdlgDM::ScanFields scanFields = TdlgDM::ScanFields::Provavel;
    const char *tabsName = "";                     // the tab control ("pcEurodreams")
    int openTab = 0;                               // the tab in front at opening: 0 the description, t tier t
    const char *generalPicture = "";               // banner of the description: imgCombinations or imgArranjos
    std::span<const char *const> knownAddresses{}; // the links the description opens; none: no link handling
    std::span<const PrizeStepChain> chains{};
    PageMessages messages = kGamePageMessages; // StrList; the calculator panel shows from it too
    CalculatorPanel::Options panel{};
    int descriptionHeight = 273;    // reDescription
    int tierTextHeight = 110;       // re<t>P
    bool editableStepEdits = false; // step result edits the user may type into
};

class GamePage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(GamePage)
public:
    GamePage(const GamePageSpec &setup, QWidget *parent = nullptr);
    // A game described at run time: `source` replaces the built-in documents, results and report.
    GamePage(const GamePageSpec &setup, std::shared_ptr<const GamePageSource> source, QWidget *parent = nullptr);
    ~GamePage() override;

    const GamePageSpec &setup() const { return m_spec; }
    CalculatorPanel *panel() const { return m_panel; }
    // The prizes tab's chart and simulator button; null on a page that stores nothing.
    OddsPanel *oddsPanel() const { return m_oddsPanel; }
    MessageDialog *mgDlg() const { return m_mgDlg; }
    StringListHolder *strList() const { return m_strList; }
    // True while the results table is believed to hold computed odds; enables Delete.
    bool notEmpty() const { return bNotEmpty; }

    // What showing the page does: notes whether the results table holds computed odds.
    void scanResults();
    // Runs step `step` of the chain of tier `tier`, as its button does (whether enabled or not).
    void runStep(int tier, int step);
    // Blanks the computed odds of the results table after the user's confirmation.
    void deleteResults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct StepControls
    {
        const PrizeStepChain *chain = nullptr;
        const CalcStep *step = nullptr;
        QLabel *label = nullptr;
        QAction *action = nullptr;
        ActionButton *button = nullptr;
        QLineEdit *edit = nullptr;
    };

    QWidget *createDescriptionTab();
    QWidget *createTierTab(const PrizeStepChain &chain);
    QWidget *createSingleChainArea();
    QWidget *createStepColumn(const PrizeStepChain &chain, QWidget *parent);
    QWidget *createResultsBox(QWidget *parent);
    QLabel *createBanner(const char *objectName, const char *picture, int height, QWidget *parent);
    void createPageActions();
    void retranslate();
    QString message(PageMessage name) const;
    void fitGrid();
    // The description and tier texts of `code`; throws resources::MissingResource.
    void loadDocuments(LanguageCode code);
    QString word(const QString &key) const;
    QLineEdit *stepEdit(int tier, int step) const;
    void storeOdds(const PrizeStepChain &chain, const QString &odds, const QString &percent);

    GamePageSpec m_spec;
    std::shared_ptr<const GamePageSource> m_source;
    StringListHolder *m_strList = nullptr;
    MessageDialog *m_mgDlg = nullptr;
    CalculatorPanel *m_panel = nullptr;
    QTabWidget *m_tabs = nullptr;
    LinkBrowser *m_reDescription = nullptr;
    QHash<int, QTextBrowser *> m_tierTexts;
    QTableView *m_grid = nullptr;
    OddsPanel *m_oddsPanel = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_printAction = nullptr;
    QList<StepControls> m_steps;
    QHash<quint64, int> m_stepIndex; // (tier, step) -> m_steps
    Translator *m_siLang = nullptr;
    std::optional<LanguageCode> m_documentsLanguage;
    bool bNotEmpty = false;
};
