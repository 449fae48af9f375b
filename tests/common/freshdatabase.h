// A fresh results database in a temporary folder, written by the program's own code, with a connection of
// the test's own to read or change the file behind the program's back.
#pragma once

#include "core/store/freshdatabase.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtGlobal>

class FreshDatabase
{
public:
    FreshDatabase()
    {
        m_path = m_dir.filePath(QStringLiteral("probable.db"));
        QString error;
        if (!m_dir.isValid() || !writeFreshDatabase(m_path, &error))
            qFatal("cannot write a fresh database: %s", qPrintable(error));
    }
    Q_DISABLE_COPY(FreshDatabase)

    QString path() const { return m_path; }

    // A column of one row as the file holds it.
    QString value(const QString &table, int id, const QString &column) const
    {
        QString text;
        withConnection([&](QSqlDatabase &db) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE ID=%3").arg(column, table).arg(id));
            if (query.next())
                text = query.value(0).toString();
        });
        return text;
    }

    // Runs the statements in order; false (with a warning naming the statement) at the first that fails.
    [[nodiscard]] bool exec(std::initializer_list<QString> statements) const
    {
        bool ok = true;
        withConnection([&](QSqlDatabase &db) {
            QSqlQuery query(db);
            for (const QString &statement : statements) {
                if (!query.exec(statement)) {
                    qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
                    ok = false;
                    break;
                }
            }
        });
        return ok;
    }
    [[nodiscard]] bool exec(const QString &statement) const { return exec({statement}); }

private:
    template<typename Work>
    void withConnection(Work work) const
    {
        const QString name = QStringLiteral("fresh-database-fixture");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            if (!db.open())
                qFatal("%s", qPrintable(db.lastError().text()));
            work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QTemporaryDir m_dir;
    QString m_path;
};

// Makes `dir` the current folder with a fresh d/probable.db in it, as a portable copy's working folder
// holds while the program runs. The database's path; empty, with a warning, when any part fails.
inline QString makeWorkingFolder(const QTemporaryDir &dir)
{
    const QString db = dir.filePath(QStringLiteral("d/probable.db"));
    QString error;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !QDir().mkpath(QStringLiteral("d"))
        || !writeFreshDatabase(db, &error)) {
        qWarning("cannot make a working folder in %s: %s", qPrintable(dir.path()), qPrintable(error));
        return {};
    }
    return db;
}
