// Reads and writes the translation tables that windows carry: sections of keys, one text per language.
#pragma once

#include "core/i18n/languagecode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The sections of a table, in the order the binary form lists them.
enum class TranslationSection {
    Captions,
    Hints,
    DisplayLabels,
    Fonts,
    MultiLines,
    DlgsCaptions,
    Strings,
    OtherStrings,
    Locales,
    Collections,
    CharSets,
};
inline constexpr int kTranslationSectionCount = 11;

// "stCaptions_Unicode" ... "stCharSets_Unicode".
QString translationSectionName(TranslationSection section);
std::optional<TranslationSection> translationSectionFromName(QStringView name);

// The three key forms: "lblTitle" (caption or text), "StrList.Items" (a property),
// "JvDBGrid.Columns[3].Title.Caption" (a property of a collection item).
struct TranslationKey
{
    QString component;  // an objectName, or the window's class name for the window itself
    QString collection; // "Columns", empty unless the key names a collection item
    int index = -1;     // the item's index in the collection
    QString property;   // "Items", "Title.Caption"; empty means caption or text

    bool isCollectionItem() const { return !collection.isEmpty(); }
    static std::optional<TranslationKey> parse(QStringView key);
};

struct TranslationEntry
{
    QString key;
    std::array<QString, kLanguageCount> texts; // by languageIndex(); empty keeps the designed value
    int line = 0;                              // line in the file it came from, from 1

    const QString &text(LanguageCode code) const { return texts[languageIndex(code)]; }
};

// String lists travel as one comma text: items separated by commas (unquoted blanks
// separate too); an item holding a blank, a comma or a double quote is enclosed in
// double quotes with inner quotes doubled.
QStringList parseCommaText(QStringView text);
QString toCommaText(const QStringList &items);

class TranslationTable
{
public:
    // The form the program reads: UTF-16LE without byte-order mark, CR LF line ends, a line
    // without U+0001 names a section, an entry is the key, six texts each led by U+0001 and a
    // final U+0001; CR and LF inside texts are U+0019 and U+001A. Damage is collected in
    // problems() and the rest of the table is kept.
    static TranslationTable fromBinary(const QByteArray &data, const QString &sourceName = {});
    static TranslationTable fromFile(const QString &path);

    // The readable authoring form described in resources/lang/README.md. Any problem means the
    // table must not be shipped.
    static TranslationTable fromSource(const QString &text, const QString &sourceName = {});

    QByteArray toBinary() const;

    const QList<TranslationEntry> &entries(TranslationSection section) const;
    const TranslationEntry *find(TranslationSection section, QStringView key) const;
    // False when the section already holds the key.
    bool addEntry(TranslationSection section, const TranslationEntry &entry);
    bool isEmpty() const;

    // Each problem as "<source>:<line>: <message>".
    const QStringList &problems() const { return m_problems; }
    QString sourceName() const { return m_sourceName; }

private:
    void addProblem(int line, const QString &message);

    std::array<QList<TranslationEntry>, kTranslationSectionCount> m_sections;
    QStringList m_problems;
    QString m_sourceName;
};
