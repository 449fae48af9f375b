/*
 * Validates a working copy of the results database in stages: cheap file checks first, then a real
 * SQLite open and integrity check on a connection of its own, with every failure reported through
 * one helper that fills the optional reason and returns false. removeDatabaseJournals deletes the
 * side files SQLite may keep next to a database.
 */
#include "core/datafiles/databasecheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

bool checkDatabase(const QString &path, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The SQLite driver would create a missing or empty file as a new, empty database.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return fail(QStringLiteral("The database file is missing or empty."));
    QFile header(path);
    // Compares the first 16 bytes with the SQLite header, including its trailing NUL byte; a file
    // shorter than 16 bytes reads fewer bytes and fails the compare.
    if (!header.open(QIODevice::ReadOnly) || header.read(16) != QByteArray("SQLite format 3\0", 16))
        return fail(QStringLiteral("The file is no SQLite database."));
    header.close();

    // A unique connection name keeps this check from replacing any connection of the same name
    // that the program may hold open.
    const QString connection = QStringLiteral("databasecheck-") + QUuid::createUuid().toString(QUuid::Id128);
    QString problem;
    {
        // The inner scope destroys db and query before removeDatabase runs, which Qt needs so that
        // the connection is no longer in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
                problem = query.lastError().text();
            } else {
                QStringList lines;
                while (query.next())
                    lines << query.value(0).toString();
                // A sound database answers with exactly one row reading ok; otherwise up to three
                // problem rows are joined into the reason.
                if (lines != QStringList{QStringLiteral("ok")})
                    problem = lines.isEmpty() ? QStringLiteral("no answer") : lines.mid(0, 3).join(u' ');
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!problem.isEmpty())
        return fail(problem);
    return true;
}

void removeDatabaseJournals(const QString &path)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}
