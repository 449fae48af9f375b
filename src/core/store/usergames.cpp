/*
 * Creates the two tables of the user's own games when they are missing, and reads and writes them
 * through the connection whose name it was given. Every write except the game insert goes through
 * exec(), which binds values by position and keeps the driver's error in m_lastError. save()
 * decides between three cases by looking up the game by name: same description relabels only,
 * changed description rewrites the game row and its tier rows, new name inserts both.
 * Multi-statement changes in save() and remove() run in a transaction, and are rolled back when
 * any step fails.
 */
#include "core/store/usergames.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Both statements use IF NOT EXISTS, so running them on a file that already has the tables changes
// nothing; a tier row is keyed by its game and its tier number.
const char *const kCreate[] = {
    "CREATE TABLE IF NOT EXISTS outrojogo ("
    " ID INTEGER PRIMARY KEY AUTOINCREMENT, nome CHAR(60), pools CHAR(40), premios CHAR(400))",
    "CREATE TABLE IF NOT EXISTS outroprem ("
    " jogo INTEGER NOT NULL, ID INTEGER NOT NULL, premio CHAR(30), acertos CHAR(40), provavel CHAR(50),"
    " percent CHAR(16), PRIMARY KEY (jogo, ID))",
};

// A blank, as the built-in tables hold before anything is computed.
const QString kBlank = QStringLiteral(" ");

} // namespace

bool UserGames::ensureTables(const QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    // Runs the statements in order and stops at the first one that fails.
    for (const char *statement : kCreate) {
        if (!query.exec(QString::fromLatin1(statement))) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

UserGames::UserGames(const QString &connectionName) : m_connectionName(connectionName) {}

QSqlDatabase UserGames::db() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool UserGames::exec(const QString &sql, const QVariantList &values)
{
    if (!db().isOpen()) {
        m_lastError = QStringLiteral("the results database is not open");
        return false;
    }
    QSqlQuery query(db());
    if (!query.prepare(sql)) {
        m_lastError = query.lastError().text();
        return false;
    }
    // Values are bound in list order to the '?' marks in the statement.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    m_lastError.clear();
    return true;
}

QList<StoredGame> UserGames::games()
{
    QList<StoredGame> list;
    // A closed connection yields an empty list and leaves the error untouched.
    if (!db().isOpen())
        return list;
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("SELECT ID, nome, pools, premios FROM outrojogo ORDER BY ID"))) {
        m_lastError = query.lastError().text();
        return list;
    }
    while (query.next())
        list.append(
            {query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(), query.value(3).toString()});
    return list;
}

std::optional<StoredGame> UserGames::game(int id)
{
    // Reads the whole game list and scans it for the ID.
    for (const StoredGame &g : games()) {
        if (g.id == id)
            return g;
    }
    return std::nullopt;
}

std::optional<int> UserGames::save(const StoredGame &game, const QList<std::pair<QString, QString>> &labels)
{
    QSqlDatabase database = db();
    if (!database.isOpen()) {
        m_lastError = QStringLiteral("the results database is not open");
        return std::nullopt;
    }
    if (!ensureTables(database, &m_lastError))
        return std::nullopt;
    std::optional<StoredGame> known;
    // Games come back ordered by ID, so with duplicate names the one with the highest ID is kept.
    for (const StoredGame &g : games()) {
        if (g.name == game.name)
            known = g;
    }
    // This relabelling runs outside any transaction, so a failure part-way leaves the earlier
    // tiers relabelled.
    if (known && known->pools == game.pools && known->tiers == game.tiers) {
        // The same game again: its results stay, its labels follow the language.
        if (!relabel(known->id, labels))
            return std::nullopt;
        return known->id;
    }

    database.transaction();
    bool ok = true;
    int id = 0;
    // A changed description keeps the game's ID, but all its tier rows are deleted and inserted
    // again below with blank odds.
    if (known) {
        id = known->id;
        ok = exec(QStringLiteral("UPDATE outrojogo SET pools=?, premios=? WHERE ID=?"), {game.pools, game.tiers, id})
             && exec(QStringLiteral("DELETE FROM outroprem WHERE jogo=?"), {id});
    } else {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO outrojogo (nome, pools, premios) VALUES (?, ?, ?)"));
        query.addBindValue(game.name);
        query.addBindValue(game.pools);
        query.addBindValue(game.tiers);
        ok = query.exec();
        if (!ok)
            m_lastError = query.lastError().text();
        // The ID that AUTOINCREMENT gave the new game row becomes the game's ID for its tier rows.
        id = query.lastInsertId().toInt();
    }
    // Tier rows are numbered from 1: labels at index 0 become tier ID 1.
    for (int t = 0; ok && t < labels.size(); ++t) {
        ok = exec(QStringLiteral("INSERT INTO outroprem (jogo, ID, premio, acertos, provavel, percent)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"),
                  {id, t + 1, labels.at(t).first, labels.at(t).second, kBlank, kBlank});
    }
    if (!ok) {
        // The error of the failing statement is what the caller sees after the rollback.
        const QString error = m_lastError;
        database.rollback();
        m_lastError = error;
        return std::nullopt;
    }
    if (!database.commit()) {
        m_lastError = database.lastError().text();
        database.rollback();
        return std::nullopt;
    }
    return id;
}

bool UserGames::remove(int id)
{
    QSqlDatabase database = db();
    database.transaction();
    // Tier rows are deleted before their game row, and the commit is tried only when both deletes
    // succeeded.
    if (exec(QStringLiteral("DELETE FROM outroprem WHERE jogo=?"), {id})
        && exec(QStringLiteral("DELETE FROM outrojogo WHERE ID=?"), {id}) && database.commit())
        return true;
    const QString error = m_lastError;
    database.rollback();
    m_lastError = error;
    return false;
}

bool UserGames::storeOdds(int game, int tier, const QString &odds, const QString &percent)
{
    return exec(QStringLiteral("UPDATE outroprem SET provavel=?, percent=? WHERE jogo=? AND ID=?"),
                {odds, percent, game, tier});
}

bool UserGames::clearOdds(int game)
{
    return exec(QStringLiteral("UPDATE outroprem SET provavel=' ', percent=' ' WHERE jogo=?"), {game});
}

bool UserGames::relabel(int game, const QList<std::pair<QString, QString>> &labels)
{
    for (int t = 0; t < labels.size(); ++t) {
        // Stops at the first failing tier; tiers before it keep their new texts.
        if (!exec(QStringLiteral("UPDATE outroprem SET premio=?, acertos=? WHERE jogo=? AND ID=?"),
                  {labels.at(t).first, labels.at(t).second, game, t + 1}))
            return false;
    }
    return true;
}

bool UserGames::hasOdds(int game)
{
    if (!db().isOpen())
        return false;
    QSqlQuery query(db());
    // TRIM makes rows holding the single blank count as having no odds.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM outroprem WHERE jogo=? AND TRIM(provavel) <> ''"));
    query.addBindValue(game);
    // A failed query, like a count of zero, answers false.
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}
