// The check a working copy of the results database passes before the program uses it or
// writes it back: a crash may leave it half written, with its rollback journal beside it.
#pragma once

#include <QString>

// True when path is a SQLite database that passes "pragma integrity_check". It is opened
// through SQLite, so a rollback journal left beside it by a crash is rolled back first;
// that needs the folder to be writable. False with the reason in *error otherwise.
bool checkDatabase(const QString &path, QString *error = nullptr);

// Removes the journal files SQLite may keep beside path, so they cannot be applied to
// another database put in its place.
void removeDatabaseJournals(const QString &path);
