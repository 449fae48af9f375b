// Holds the active interface language for the whole run and tells every window when it changes.
#pragma once

#include "core/i18n/languagecode.h"

#include <QObject>
#include <QStringList>

// Owned by the data module (objectName "siLangDispatcher"). Windows reach it through
// instance(); their translators follow languageChanged, so setting the language
// re-translates every open window at once and later windows start in it.
class LanguageDispatcher : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(LanguageDispatcher)
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    // The dispatcher of the run: the first one created that still exists, or nullptr.
    static LanguageDispatcher *instance();

    LanguageCode languageCode() const { return m_language; }
    void setLanguageCode(LanguageCode code);

    int languageCount() const { return kLanguageCount; }
    // "PORTUGUÊS", "DEUTSCH", "ENGLISH", "ESPANHOL", "FRANÇAIS", "ITALIANO".
    static QStringList languageNames();
    static QString languageName(LanguageCode code);

signals:
    void languageChanged(LanguageCode code);

private:
    LanguageCode m_language = LanguageCode::Portuguese;
};
