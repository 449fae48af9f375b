// Writes a fresh results database (the four tables, 29 rows, Portuguese
// labels, blank odds) from the script the program carries.
#pragma once

#include <QString>

bool writeFreshDatabase(const QString &path, QString *error);
