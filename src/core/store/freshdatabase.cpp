/*
 * Reads the SQL script carried in the program's resources, splits it into statements and runs them
 * in one transaction on an SQLite file at `path`, through a named connection of its own. On any
 * failure `*error` gets a message and false is returned; the connection is removed afterwards
 * either way.
 */
#include "core/store/freshdatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The script ends every statement with a semicolon at a line end.
static QStringList sqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // Blank lines and whole-line "--" comments are dropped, but a line that merely contains a
        // comment after code is kept as it is.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            statements << current.trimmed();
            current.clear();
        }
    }
    // A last statement without its semicolon is still run.
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

bool writeFreshDatabase(const QString &path, QString *error)
{
    QFile script(QStringLiteral(":/sql/probable.sql"));
    if (!script.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The database script is missing from the program.");
        return false;
    }
    const QStringList statements = sqlStatements(QString::fromUtf8(script.readAll()));

    const QString connection = QStringLiteral("aleatorium-data-init");
    bool ok = true;
    {
        // The inner scope ends `db` and `query` before removeDatabase, which Qt requires so that
        // no handle to the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            *error = db.lastError().text();
            ok = false;
        } else {
            db.transaction();
            QSqlQuery query(db);
            for (const QString &statement : statements) {
                if (!query.exec(statement)) {
                    *error = QStringLiteral("%1\n%2").arg(query.lastError().text(), statement);
                    ok = false;
                    break;
                }
            }
            query.finish();
            // Commit runs only when every statement succeeded; after a failure the database is
            // closed without it.
            if (ok && !db.commit()) {
                *error = db.lastError().text();
                ok = false;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
