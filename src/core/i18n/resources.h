// Names and loads the per-language rich-text documents, pictures and cursors the windows carry.
#pragma once

#include "core/i18n/languagecode.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace resources {

enum class Game { Eurodreams, Euromillions, Totoloto, Totobola, Milhao };
enum class DocumentFamily { Abstract, Texts, Warning };

// A resource the program needs is not there. Raised while the window that needs it is
// created; there is no fallback to another language.
class MissingResource : public std::runtime_error
{
public:
    MissingResource(const QString &name, const QString &path);
    QString name() const { return m_name; }
    QString path() const { return m_path; }

private:
    QString m_name;
    QString m_path;
};

QString resourceWord(LanguageCode code);      // "PORTUGUESE" ... "ITALIAN"
QString shortResourceCode(LanguageCode code); // "PT", "DE", "EN", "ES", "FR", "IT"
QString gameWord(Game game);                  // "EURODREAMS", "EUROMILLIONS", "TOTOLOTO", "TOTOBOLA", "MILHAO"
int tierCount(Game game);                     // 6, 13, 6, 4, 0

// "ABSTRACT_ENGLISH", "TEXTS_GERMAN", "WARNING_DE".
QString documentName(DocumentFamily family, LanguageCode code);
// "TOTOBOLA_PORTUGUESE".
QString documentName(Game game, LanguageCode code);
// "EUROMILLIONS_13P_ITALIAN".
QString documentName(Game game, int tier, LanguageCode code);

// A document names the maker's web site by this placeholder, so the address is the build's
// setting; every line carrying it is dropped when the build sets no address.
inline constexpr char kWebSitePlaceholder[] = "@MAKER_WEB_SITE@";
QString withWebSite(const QString &html, const QString &webSite);

// The HTML text of texts/<name>.html, with the maker's web site filled in.
QString document(const QString &name);
inline QString document(DocumentFamily family, LanguageCode code)
{
    return document(documentName(family, code));
}
inline QString document(Game game, LanguageCode code)
{
    return document(documentName(game, code));
}
inline QString document(Game game, int tier, LanguageCode code)
{
    return document(documentName(game, tier, code));
}

// pictures/<name>.svg ("BMP_OMEGA"), as its file path or its bytes.
QString picturePath(const QString &name);
QByteArray pictureData(const QString &name);

// cursors/<name>.* ("NEWCURSOR"): the file path.
QString cursorPath(const QString &name);

// lang/<className>.lng, the compiled translation table of a window; not checked here,
// since a window without a table still works.
QString translationTablePath(const QString &className);

// Where the resource tree starts: ":/" in the program; tests point it at fixture folders.
QString root();
void setRoot(const QString &root);

} // namespace resources
