// Where the data files of a run live. A portable copy keeps them beside the program;
// an installed program, whose folder is not the user's to write, keeps them in the
// user's data folder and its plain working copies in a private per-user folder.
#pragma once

#include "core/i18n/languagecode.h"

#include <QProcessEnvironment>
#include <QString>

struct DataLocation
{
    QString dataFolder; // probable.dll, sets.dll and the lock
    QString workFolder; // the plain working copies while the program runs ("d")
    bool portable = false;
};

// Beside the program when programFolder holds probable.dll and is writable;
// otherwise $XDG_DATA_HOME/aleatorium (default ~/.local/share/aleatorium), with the
// working copies in $XDG_RUNTIME_DIR/aleatorium when that is a private folder of
// ours, else in the folder d inside the data folder. Paths are absolute.
DataLocation chooseDataLocation(const QString &programFolder,
                                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The first start in the user's data folder: when it holds neither data file, makes
// it (owner-only) and writes fresh files, the settings in `language`. A portable
// folder and a folder with files are left as they are. On failure nothing made here
// stays, and *error says why.
bool prepareDataFolder(const DataLocation &location, const QString &passPhrase, LanguageCode language, QString *error);

// Writes a fresh probable.dll (empty results) and a sets.dll with the default
// settings in `language` into the existing folder, both enciphered under passPhrase.
// Neither file is left when one cannot be written.
bool writeFreshDataFiles(const QString &folder, const QString &passPhrase, LanguageCode language, QString *error);

// The interface language of a locale when it is one of the program's six (the C locale
// reads as English), else Portuguese.
LanguageCode languageOfLocale(const QLocale &locale);
