// The page "Outro jogo": the user describes a draw game (pools and prize tiers, or a known game's preset), and
// the program generates each tier's step chain and shows it in tier tabs exactly like a built-in game's page,
// with its results kept in the results database.
#pragma once

#include "core/chains/chaingenerator.h"
#include "core/i18n/languagecode.h"

#include <QWidget>

#include <functional>
#include <optional>

class GamePage;
class MessageDialog;
class PreparedReport;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QVBoxLayout;
class ReportLayout;
class ResultsTableModel;
class Translator;

class TdlgOutroJogo : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgOutroJogo)
public:
    // Tiers beyond this would make a page of tabs nobody can read; the command line has no such limit.
    static constexpr int kMaxTiers = 40;

    explicit TdlgOutroJogo(QWidget *parent = nullptr);
    ~TdlgOutroJogo() override;

    // Fills the form with a preset, as choosing it in the list does; false for an unknown name.
    bool applyPreset(const QString &shortName);
    // The form as it stands: pools, name and the ticked tiers in prize order.
    GameDescription formDescription() const;
    // The Generate button: checks the form, keeps the game in the results database and shows its tier tabs.
    // False after telling the user what is wrong; the page shown before stays as it was.
    bool generate();

    // The tier tabs of the game generated last; null before the first.
    GamePage *tiersPage() const { return m_page; }
    MessageDialog *mgDlg() const { return m_mgDlg; }
    // The stored game shown, or 0 when the results database is closed.
    int storedGameId() const { return m_gameId; }

    // Tests take the prepared report here instead of the modal preview.
    using PreviewHook = std::function<void(PreparedReport *report, const ReportLayout *layout)>;
    static void setPreviewHook(PreviewHook hook);

private:
    void createForm();
    void fillTierList(const QList<Tier> &checkedFirst);
    void poolsChanged();
    void retranslate(LanguageCode code);
    QString word(const QString &key, LanguageCode code) const;
    QString word(const QString &key) const;
    QString faultMessage(const DescriptionFault &fault) const;
    QString tierLabel(const Tier &tier, LanguageCode code) const;
    QList<std::pair<QString, QString>> rowLabels(const GameDescription &description, LanguageCode code) const;
    QString descriptionHtml(LanguageCode code) const;
    QString tierHtml(int tier, LanguageCode code) const;
    QString bannerText(int tier) const;
    void storeOdds(int tier, const QString &odds, const QString &percent);
    void print();
    void showGame(GeneratedGame game);
    void restoreLastGame();
    void listStoredGames();
    // Fills the form with a game kept in the results database and generates it; false when it cannot.
    bool loadStoredGame(int id);
    LanguageCode language() const;

    MessageDialog *m_mgDlg = nullptr;
    QComboBox *m_preset = nullptr;
    QLineEdit *m_name = nullptr;
    QSpinBox *m_mainSize = nullptr;
    QSpinBox *m_mainDrawn = nullptr;
    QCheckBox *m_hasSecond = nullptr;
    QSpinBox *m_secondSize = nullptr;
    QSpinBox *m_secondDrawn = nullptr;
    QListWidget *m_tiers = nullptr;
    QVBoxLayout *m_pageArea = nullptr;
    Translator *m_siLang = nullptr;

    // The page reads the chains and the results, so both outlive it: it goes first.
    std::optional<GeneratedGame> m_game;
    ResultsTableModel *m_results = nullptr;
    GamePage *m_page = nullptr;
    int m_gameId = 0;
    bool m_filling = false;
};
