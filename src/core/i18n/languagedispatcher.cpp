/*
 * Keeps a process-wide pointer to the first dispatcher built that still exists, cleared only when
 * that same object is destroyed. A language change is emitted only for a new code within the six.
 */
#include "core/i18n/languagedispatcher.h"

namespace {
LanguageDispatcher *s_instance = nullptr;
}

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("siLangDispatcher"));
    if (!s_instance)
        s_instance = this;
}

LanguageDispatcher::~LanguageDispatcher()
{
    if (s_instance == this)
        s_instance = nullptr;
}

LanguageDispatcher *LanguageDispatcher::instance()
{
    return s_instance;
}

void LanguageDispatcher::setLanguageCode(LanguageCode code)
{
    // A code cast from an int outside 1 to 6 fails the round trip through languageFromNumber and
    // is ignored.
    if (code == m_language || !languageFromNumber(languageNumber(code)))
        return;
    m_language = code;
    emit languageChanged(code);
}

QStringList LanguageDispatcher::languageNames()
{
    return {QStringLiteral("PORTUGUÊS"), QStringLiteral("DEUTSCH"),  QStringLiteral("ENGLISH"),
            QStringLiteral("ESPANHOL"),  QStringLiteral("FRANÇAIS"), QStringLiteral("ITALIANO")};
}

QString LanguageDispatcher::languageName(LanguageCode code)
{
    return languageNames().value(languageIndex(code));
}
