// The games the user describes on the page "Outro jogo", and their results, in two tables of the results
// database that older files do not have: they are created when missing, nothing else in the file changes.
//
//   outrojogo  (ID, nome, pools, premios)           one row per game: "Powerball", "69/5+26/1", "5+1,5+0,..."
//   outroprem  (jogo, ID, premio, acertos, provavel, percent)
//                                                  one row per tier, laid out like the built-in results tables
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <utility>

struct StoredGame
{
    int id = 0;
    QString name;
    QString pools; // "69/5+26/1"
    QString tiers; // "5+1,5+0,4+any"
};

class UserGames
{
public:
    static constexpr const char *kGamesTable = "outrojogo";
    static constexpr const char *kTiersTable = "outroprem";
    static constexpr const char *kGameColumn = "jogo"; // the tier rows' game, for ResultsTableModel::setRowFilter

    // Creates both tables when missing; false (with *error) when the file refuses.
    static bool ensureTables(const QSqlDatabase &db, QString *error = nullptr);

    // Works on the named connection (the data module's), which must be open.
    explicit UserGames(const QString &connectionName);

    QList<StoredGame> games();
    std::optional<StoredGame> game(int id);
    // Keeps a game under its name: a new name adds it, a known one with other pools or tiers replaces them
    // and blanks its results, the same description keeps its results. `labels` gives each tier row's
    // premio and acertos in tier order. The game's ID, or nullopt (see lastError) with nothing changed.
    std::optional<int> save(const StoredGame &game, const QList<std::pair<QString, QString>> &labels);
    bool remove(int id);

    bool storeOdds(int game, int tier, const QString &odds, const QString &percent);
    bool clearOdds(int game);
    // Rewrites premio and acertos of every tier row (a language switch); the odds stay.
    bool relabel(int game, const QList<std::pair<QString, QString>> &labels);
    // True when any tier row of the game holds computed odds.
    bool hasOdds(int game);

    QString lastError() const { return m_lastError; }

private:
    bool exec(const QString &sql, const QVariantList &values);
    QSqlDatabase db() const;

    QString m_connectionName;
    QString m_lastError;
};
