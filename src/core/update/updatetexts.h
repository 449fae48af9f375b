// The update wizard's texts in the six interface languages, and the language
// codes the update server knows them by.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

using UpdateWizardTexts = QHash<QString, QString>;

// 1 "PT", 2 "GE", 3 "EN", 4 "SP", 5 "FR", 6 "IT"; anything else is Portuguese,
// the program's default language.
QString updateLanguageCode(int languageCode);

// Every key of the wizard (Welcome, StartButton, ... LicensePopup) plus the
// failure texts CorruptFile, UnsafeFile, CannotWrite and CannotReplace, which
// take the file name as %1.
UpdateWizardTexts updateWizardTexts(int languageCode);

QStringList updateWizardTextKeys();
