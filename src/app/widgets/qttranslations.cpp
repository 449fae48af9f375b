#include "app/widgets/qttranslations.h"

#include "core/i18n/languagedispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString catalogueFolder()
{
    return folderOverride().isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folderOverride();
}

} // namespace

QtTranslations::QtTranslations(LanguageDispatcher *dispatcher, QObject *parent) : QObject(parent)
{
    if (!dispatcher)
        return;
    apply(dispatcher->languageCode());
    connect(dispatcher, &LanguageDispatcher::languageChanged, this, &QtTranslations::apply);
}

QtTranslations::~QtTranslations()
{
    removeAll();
}

void QtTranslations::setFolder(const QString &folder)
{
    folderOverride() = folder;
}

QStringList QtTranslations::catalogueLocales(LanguageCode code)
{
    switch (code) {
    case LanguageCode::Portuguese: return {QStringLiteral("pt_PT"), QStringLiteral("pt_BR")};
    case LanguageCode::German: return {QStringLiteral("de")};
    case LanguageCode::English: return {};
    case LanguageCode::Spanish: return {QStringLiteral("es")};
    case LanguageCode::French: return {QStringLiteral("fr")};
    case LanguageCode::Italian: return {QStringLiteral("it")};
    }
    return {};
}

QStringList QtTranslations::installedFiles() const
{
    QStringList files;
    for (const auto &translator : m_translators)
        files << translator->filePath();
    std::reverse(files.begin(), files.end());
    return files;
}

void QtTranslations::removeAll()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}

void QtTranslations::apply(LanguageCode code)
{
    removeAll();
    // The translator installed last is asked first, so the most wanted catalogue goes in last and
    // the other variant only fills its gaps (Debian's pt_PT catalogue is older and smaller).
    QStringList locales = catalogueLocales(code);
    std::reverse(locales.begin(), locales.end());
    for (const QString &locale : locales) {
        // The widgets are all in qtbase; the qt_ catalogue would also pull in every other
        // module's. Some languages only have an old all-in-one qt_ catalogue.
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("qtbase_") + locale, catalogueFolder())
            && !translator->load(QStringLiteral("qt_") + locale, catalogueFolder()))
            continue;
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
}
