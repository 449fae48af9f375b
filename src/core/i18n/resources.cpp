/*
 * Builds resource paths under a settable root, ":/" by default, and loads documents, pictures and
 * cursors, throwing MissingResource when a file cannot be opened or found. Names are built from
 * per-language words and game words. Documents get the build's web site put in for a placeholder
 * before they are returned.
 */
#include "core/i18n/resources.h"

#include "core/base/buildinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace resources {

namespace {

QString s_root = QStringLiteral(":/");

// Both arrays are indexed by languageIndex, so their order must follow the LanguageCode numbering,
// Portuguese first and Italian last.
const char *const kResourceWords[kLanguageCount] = {"PORTUGUESE", "GERMAN", "ENGLISH", "SPANISH", "FRENCH", "ITALIAN"};
const char *const kShortCodes[kLanguageCount] = {"PT", "DE", "EN", "ES", "FR", "IT"};

QString resourcePath(const QString &folder, const QString &file)
{
    // With the default root, folder "texts" and file "X.html" give ":/texts/X.html".
    return QDir(s_root).filePath(folder + u'/' + file);
}

QByteArray readResource(const QString &name, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MissingResource(name, path);
    return file.readAll();
}

} // namespace

MissingResource::MissingResource(const QString &name, const QString &path)
    : std::runtime_error(QStringLiteral("Missing resource %1 (%2)").arg(name, path).toStdString())
    , m_name(name)
    , m_path(path)
{}

QString resourceWord(LanguageCode code)
{
    return QString::fromLatin1(kResourceWords[languageIndex(code)]);
}

QString shortResourceCode(LanguageCode code)
{
    return QString::fromLatin1(kShortCodes[languageIndex(code)]);
}

QString gameWord(Game game)
{
    switch (game) {
    case Game::Eurodreams: return QStringLiteral("EURODREAMS");
    case Game::Euromillions: return QStringLiteral("EUROMILLIONS");
    case Game::Totoloto: return QStringLiteral("TOTOLOTO");
    case Game::Totobola: return QStringLiteral("TOTOBOLA");
    case Game::Milhao: return QStringLiteral("MILHAO");
    }
    // Reached only when game holds a value outside the enum.
    return {};
}

int tierCount(Game game)
{
    switch (game) {
    case Game::Eurodreams: return 6;
    case Game::Euromillions: return 13;
    case Game::Totoloto: return 6;
    case Game::Totobola: return 4;
    case Game::Milhao: return 0;
    }
    return 0;
}

QString documentName(DocumentFamily family, LanguageCode code)
{
    switch (family) {
    case DocumentFamily::Abstract: return QStringLiteral("ABSTRACT_") + resourceWord(code);
    case DocumentFamily::Texts: return QStringLiteral("TEXTS_") + resourceWord(code);
    case DocumentFamily::Warning: return QStringLiteral("WARNING_") + shortResourceCode(code);
    }
    return {};
}

QString documentName(Game game, LanguageCode code)
{
    return gameWord(game) + u'_' + resourceWord(code);
}

QString documentName(Game game, int tier, LanguageCode code)
{
    // Totoloto, tier 2 and German give "TOTOLOTO_2P_GERMAN".
    return QStringLiteral("%1_%2P_%3").arg(gameWord(game)).arg(tier).arg(resourceWord(code));
}

QString withWebSite(const QString &html, const QString &webSite)
{
    const QLatin1String placeholder(kWebSitePlaceholder);
    // Text without the placeholder is returned untouched, without being split into lines.
    if (!html.contains(placeholder))
        return html;
    QStringList lines = html.split(u'\n');
    // An empty address drops each whole line holding the placeholder. Otherwise the address is
    // HTML-escaped before it replaces every occurrence, so an '&' in it cannot break the markup.
    if (webSite.isEmpty())
        lines.removeIf([&](const QString &line) { return line.contains(placeholder); });
    else
        for (QString &line : lines)
            line.replace(placeholder, webSite.toHtmlEscaped());
    return lines.join(u'\n');
}

QString document(const QString &name)
{
    // Decoded as UTF-8; a file that cannot be opened throws MissingResource from readResource.
    const QString html =
        QString::fromUtf8(readResource(name, resourcePath(QStringLiteral("texts"), name + QLatin1String(".html"))));
    return withWebSite(html, makerWebSite());
}

QString picturePath(const QString &name)
{
    const QString path = resourcePath(QStringLiteral("pictures"), name + QLatin1String(".svg"));
    // Only existence is checked here; pictureData still opens the file and throws if it cannot be
    // read.
    if (!QFileInfo(path).isFile())
        throw MissingResource(name, path);
    return path;
}

QByteArray pictureData(const QString &name)
{
    return readResource(name, picturePath(name));
}

QString cursorPath(const QString &name)
{
    const QDir folder(resourcePath(QStringLiteral("cursors"), {}));
    // Any extension matches. Matches are sorted by name, so when several match, the alphabetically
    // first is taken.
    const QStringList matches = folder.entryList({name + QLatin1String(".*")}, QDir::Files, QDir::Name);
    if (matches.isEmpty())
        throw MissingResource(name, folder.filePath(name + QLatin1String(".*")));
    return folder.filePath(matches.front());
}

QString translationTablePath(const QString &className)
{
    return resourcePath(QStringLiteral("lang"), className + QLatin1String(".lng"));
}

QString root()
{
    return s_root;
}

void setRoot(const QString &root)
{
    s_root = root;
}

} // namespace resources
