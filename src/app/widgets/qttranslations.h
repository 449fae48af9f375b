// Qt's own texts (file and print dialogs, message box buttons, the wizard's Back and
// Next) in the interface language, from the catalogues Debian ships with Qt.
#pragma once

#include "core/i18n/languagecode.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class LanguageDispatcher;
class QTranslator;

// Follows the dispatcher: installs the catalogues of its language at once and swaps
// them on every change, so dialogs opened later and open standard buttons speak it.
class QtTranslations : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QtTranslations)
public:
    explicit QtTranslations(LanguageDispatcher *dispatcher, QObject *parent = nullptr);
    ~QtTranslations() override;

    // The locale names of Qt's catalogues for a language, most wanted first. Portuguese
    // has two variants; the one missing falls back on the other.
    static QStringList catalogueLocales(LanguageCode code);

    // The catalogue files installed now, most wanted first.
    QStringList installedFiles() const;

    // Where the catalogues are looked for; Qt's translations folder unless a test says otherwise.
    static void setFolder(const QString &folder);

private:
    void apply(LanguageCode code);
    void removeAll();

    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
