/*
 * Reads and writes translation tables in two forms. In the compiled UTF-16LE form, a section name
 * stands alone on its line, and each entry is a key followed by six texts, each introduced by
 * U+0001, then a closing U+0001 and CR LF. The authoring form has bracketed headers and
 * tab-separated cells with backslash escapes, and fromSource gathers list items written one per
 * line into one comma text per language. Both readers record problems as text, skip bad entries
 * and keep the first of a repeated key through addEntry.
 */
#include "core/i18n/translationtable.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringConverter>

#include <algorithm>

namespace {

// Inside a compiled text, CR and LF are stored as U+0019 and U+001A so an entry never spans lines.
// unescapeCell refuses all three controls in authored cells, so the swap stays reversible.
constexpr QChar kDelimiter(0x0001);
constexpr QChar kStoredCr(0x0019);
constexpr QChar kStoredLf(0x001A);

const char *const kSectionNames[kTranslationSectionCount] = {
    "stCaptions_Unicode",   "stHints_Unicode",        "stDisplayLabels_Unicode", "stFonts_Unicode",
    "stMultiLines_Unicode", "stDlgsCaptions_Unicode", "stStrings_Unicode",       "stOtherStrings_Unicode",
    "stLocales_Unicode",    "stCollections_Unicode",  "stCharSets_Unicode"};

// Standard-dialog captions and free strings are keyed by plain words ("No To All"),
// every other section by the objects they translate.
bool keysNameObjects(TranslationSection section)
{
    // Locales is excluded as well, so keys in these three sections are never parsed as object
    // keys.
    return section != TranslationSection::DlgsCaptions && section != TranslationSection::Strings
           && section != TranslationSection::Locales;
}

bool isIdentifier(QStringView s)
{
    if (s.isEmpty() || !(s.front().isLetter() || s.front() == u'_'))
        return false;
    for (QChar c : s) {
        if (!(c.isLetterOrNumber() || c == u'_'))
            return false;
    }
    return true;
}

bool isSpaceOrControl(QChar c)
{
    // Space and every character below it count as blanks, so tab, CR, LF and the delimiter U+0001
    // all separate comma-text items.
    return c.unicode() <= 0x20;
}

QString storedText(QStringView raw)
{
    QString text = raw.toString();
    text.replace(kStoredCr, QChar(u'\r'));
    text.replace(kStoredLf, QChar(u'\n'));
    return text;
}

// Authoring escapes: \\ \r \n \t; "\e" alone in a list item cell is a deliberately empty item.
std::optional<QString> unescapeCell(QStringView cell, QString *error)
{
    QString out;
    out.reserve(cell.size());
    // Copies plain characters and turns each backslash pair into one character: a, backslash, t, b
    // becomes a, tab, b. The caller tests for a whole-cell \e first, so \e anywhere else is an
    // unknown escape.
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c == kDelimiter || c == kStoredCr || c == kStoredLf) {
            *error =
                QStringLiteral("control character U+%1 cannot be stored").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            return std::nullopt;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i == cell.size()) {
            *error = QStringLiteral("a lone backslash ends the cell (write \\\\)");
            return std::nullopt;
        }
        switch (cell[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 'r': out += u'\r'; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        default: *error = QStringLiteral("unknown escape \\%1").arg(cell[i]); return std::nullopt;
        }
    }
    return out;
}

} // namespace

QString translationSectionName(TranslationSection section)
{
    // The enum value indexes kSectionNames directly, so the enum order and this array must agree;
    // toBinary writes sections in this order too.
    return QString::fromLatin1(kSectionNames[static_cast<int>(section)]);
}

std::optional<TranslationSection> translationSectionFromName(QStringView name)
{
    for (int i = 0; i < kTranslationSectionCount; ++i) {
        if (name == QLatin1String(kSectionNames[i]))
            return static_cast<TranslationSection>(i);
    }
    return std::nullopt;
}

// "XPBInfo.Items[0].Caption" gives component XPBInfo, collection Items, index 0 and property
// Caption. A collection part is sought only in second place and only when something follows it. So
// "Form.Items[0]" takes Items[0] as a property, fails the identifier test and is rejected. An
// empty key fails on its single empty part.
std::optional<TranslationKey> TranslationKey::parse(QStringView key)
{
    static const QRegularExpression itemPattern(QStringLiteral("^(\\w+)\\[(\\d+)\\]$"));
    const QList<QStringView> parts = key.split(u'.');
    TranslationKey result;
    if (!isIdentifier(parts.front()))
        return std::nullopt;
    result.component = parts.front().toString();
    qsizetype first = 1;
    if (parts.size() > 2) {
        const QRegularExpressionMatch m = itemPattern.match(parts[1].toString());
        if (m.hasMatch()) {
            if (!isIdentifier(m.capturedView(1)))
                return std::nullopt;
            bool ok = false;
            result.collection = m.captured(1);
            result.index = m.capturedView(2).toInt(&ok);
            if (!ok)
                return std::nullopt;
            first = 2;
        }
    }
    QStringList property;
    for (qsizetype i = first; i < parts.size(); ++i) {
        if (!isIdentifier(parts[i]))
            return std::nullopt;
        property << parts[i].toString();
    }
    // The remaining parts join back with dots: "Edit.Font.Name" gives property "Font.Name", and a
    // lone "Edit" gives an empty property.
    result.property = property.join(u'.');
    return result;
}

QStringList parseCommaText(QStringView text)
{
    // Follows the string lists of the tables' origin: blanks outside quotes also separate,
    // a trailing comma adds an empty item.
    QStringList items;
    // The text a b,"c ""d""", gives four items: a, b, c "d" and an empty one. The blank splits a
    // from b, the doubled quotes are undone, and the final comma adds the empty item. An empty or
    // all-blank text gives none.
    qsizetype p = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (p < n && isSpaceOrControl(text[p]))
            ++p;
    };
    skipBlanks();
    while (p < n) {
        QString item;
        // Inside quotes a doubled quote stands for one; an unclosed quote runs to the end of the
        // text.
        if (text[p] == u'"') {
            ++p;
            while (p < n) {
                if (text[p] == u'"') {
                    if (p + 1 < n && text[p + 1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            const qsizetype start = p;
            while (p < n && !isSpaceOrControl(text[p]) && text[p] != u',')
                ++p;
            item = text.mid(start, p - start).toString();
        }
        items << item;
        skipBlanks();
        if (p < n && text[p] == u',') {
            // Only a comma that is the very last character adds the empty item. For "a, ",
            // skipBlanks reaches the end first and the result is just a.
            if (p + 1 == n)
                items << QString();
            ++p;
            skipBlanks();
        }
    }
    return items;
}

QString toCommaText(const QStringList &items)
{
    // Quotes any item that is empty or holds a blank, control, comma or quote, doubling inner
    // quotes, so parseCommaText reads the same items back. For example, a, empty and b c become
    // a,"","b c".
    QStringList quoted;
    quoted.reserve(items.size());
    for (const QString &item : items) {
        const bool needsQuotes = item.isEmpty() || std::any_of(item.begin(), item.end(), [](QChar c) {
                                     return isSpaceOrControl(c) || c == u',' || c == u'"';
                                 });
        if (!needsQuotes) {
            quoted << item;
            continue;
        }
        QString inner = item;
        inner.replace(QLatin1String("\""), QLatin1String("\"\""));
        quoted << u'"' + inner + u'"';
    }
    return quoted.join(u',');
}

void TranslationTable::addProblem(int line, const QString &message)
{
    const QString where = m_sourceName.isEmpty() ? QStringLiteral("<table>") : m_sourceName;
    m_problems << (line > 0 ? QStringLiteral("%1:%2: %3").arg(where).arg(line).arg(message)
                            : QStringLiteral("%1: %2").arg(where, message));
}

const QList<TranslationEntry> &TranslationTable::entries(TranslationSection section) const
{
    return m_sections[static_cast<int>(section)];
}

const TranslationEntry *TranslationTable::find(TranslationSection section, QStringView key) const
{
    // A linear scan by key. addEntry uses it to refuse repeats, so each section keeps unique keys
    // in insertion order.
    for (const TranslationEntry &e : entries(section)) {
        if (e.key == key)
            return &e;
    }
    return nullptr;
}

bool TranslationTable::addEntry(TranslationSection section, const TranslationEntry &entry)
{
    if (find(section, entry.key))
        return false;
    m_sections[static_cast<int>(section)].append(entry);
    return true;
}

bool TranslationTable::isEmpty() const
{
    return std::all_of(m_sections.begin(), m_sections.end(), [](const auto &s) { return s.isEmpty(); });
}

TranslationTable TranslationTable::fromFile(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty table carrying one problem rather than an exception.
    if (!file.open(QIODevice::ReadOnly)) {
        TranslationTable table;
        table.m_sourceName = path;
        table.addProblem(0, QStringLiteral("cannot read the table: %1").arg(file.errorString()));
        return table;
    }
    return fromBinary(file.readAll(), path);
}

TranslationTable TranslationTable::fromBinary(const QByteArray &data, const QString &sourceName)
{
    TranslationTable table;
    table.m_sourceName = sourceName;

    QByteArray bytes = data;
    if (bytes.size() % 2 != 0) {
        table.addProblem(0, QStringLiteral("odd number of bytes, not UTF-16; the last byte is ignored"));
        bytes.chop(1);
    }
    QStringDecoder decode(QStringDecoder::Utf16LE);
    QString text = decode(bytes);
    bool badEncoding = decode.hasError();
    // A high surrogate followed by a low one is a valid pair, and both are stepped over. Any other
    // surrogate marks the encoding bad, which is reported once while parsing goes on.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            badEncoding = true;
    }
    if (badEncoding)
        table.addProblem(0, QStringLiteral("invalid UTF-16; damaged characters are kept as they are"));

    std::optional<TranslationSection> section;
    bool inUnknownSection = false;
    bool looseLineEnds = false;
    int lineNumber = 0;
    qsizetype pos = 0;
    // A line ends at CR LF or at a lone CR or LF. Lone ends are accepted but reported once after
    // the loop, and the last line may have no ending.
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).mid(pos, end - pos);
        ++lineNumber;
        if (end < text.size()) {
            if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') {
                pos = end + 2;
            } else {
                looseLineEnds = true;
                pos = end + 1;
            }
        } else {
            pos = end;
        }
        if (line.isEmpty())
            continue;

        // A line without the delimiter is a section header. Entries under an unknown header are
        // skipped silently, since the header was reported; only entries before any header are
        // reported one by one.
        if (!line.contains(kDelimiter)) {
            section = translationSectionFromName(line);
            inUnknownSection = !section;
            if (!section)
                table.addProblem(
                    lineNumber, QStringLiteral("unknown section \"%1\"; its entries are skipped").arg(line.toString()));
            continue;
        }
        if (!section) {
            if (!inUnknownSection)
                table.addProblem(lineNumber, QStringLiteral("entry outside any section is skipped"));
            continue;
        }
        const QList<QStringView> cells = line.split(kDelimiter);
        const QString key = cells.front().toString();
        // A well-formed line splits into key, six texts and an empty cell after the final
        // delimiter, so 8 cells give texts = 8 - 2 = 6. Without the final delimiter, 7 cells give
        // 7 - 1 = 6, and the next check rejects it.
        const qsizetype texts = cells.size() - (cells.back().isEmpty() ? 2 : 1);
        if (texts != kLanguageCount) {
            table.addProblem(lineNumber, QStringLiteral("entry \"%1\" has %2 texts instead of %3; skipped")
                                             .arg(key)
                                             .arg(texts)
                                             .arg(kLanguageCount));
            continue;
        }
        if (!cells.back().isEmpty()) {
            table.addProblem(lineNumber, QStringLiteral("entry \"%1\" lacks the final U+0001; skipped").arg(key));
            continue;
        }
        if (keysNameObjects(*section) && !TranslationKey::parse(key)) {
            table.addProblem(lineNumber, QStringLiteral("malformed key \"%1\"; skipped").arg(key));
            continue;
        }
        TranslationEntry entry;
        entry.key = key;
        entry.line = lineNumber;
        for (int i = 0; i < kLanguageCount; ++i)
            entry.texts[i] = storedText(cells[i + 1]);
        // The earlier entry with this key stays, and this one is only reported.
        if (!table.addEntry(*section, entry))
            table.addProblem(lineNumber, QStringLiteral("key \"%1\" repeated in %2; the first one counts")
                                             .arg(key, translationSectionName(*section)));
    }
    if (looseLineEnds)
        table.addProblem(0, QStringLiteral("some lines do not end with CR LF"));
    return table;
}

TranslationTable TranslationTable::fromSource(const QString &text, const QString &sourceName)
{
    // A '#' in the first column makes a comment and "[name]" a section header. Any other line is a
    // key followed by up to six tab-separated texts; fewer texts leave the later languages empty.
    TranslationTable table;
    table.m_sourceName = sourceName;

    // One list written by items: its section, the line of its first item, the texts by index, and
    // per language the empty indexes and the count of filled items, with \e counting as filled.
    struct PendingList
    {
        TranslationSection section;
        int line;
        QMap<int, std::array<QString, kLanguageCount>> items;
        std::array<QList<int>, kLanguageCount> emptyItems;
        std::array<int, kLanguageCount> filledItems{};
    };
    // Lists written one item per line are gathered here and placed where their first item stood.
    QHash<QString, PendingList> lists;
    // order holds each key once, at its first appearance, so a list lands where its first item
    // stood. plain keeps the other entries per section until then.
    QList<std::pair<TranslationSection, QString>> order;
    QHash<QString, TranslationEntry> plain[kTranslationSectionCount];

    // A MultiLines key ending in [n] is one list item: "Memo.Lines[3]" gives list key "Memo.Lines"
    // and index 3.
    static const QRegularExpression listItemPattern(QStringLiteral("^(.+)\\[(\\d+)\\]$"));
    const QString explicitEmpty = QStringLiteral("\\e");

    std::optional<TranslationSection> section;
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNumber = n + 1;
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (n == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const QString name = line.trimmed();
            // The trimmed header must end in ']'. An unknown one clears section, so each line
            // under it is reported until the next known header.
            section = name.endsWith(u']') ? translationSectionFromName(QStringView(name).mid(1, name.size() - 2))
                                          : std::nullopt;
            if (!section)
                table.addProblem(lineNumber, QStringLiteral("unknown section %1").arg(name));
            continue;
        }
        if (!section) {
            table.addProblem(lineNumber, QStringLiteral("entry outside a known section"));
            continue;
        }
        const QStringList cells = line.split(u'\t');
        if (cells.size() > kLanguageCount + 1) {
            table.addProblem(
                lineNumber,
                QStringLiteral("%1 texts; a key takes at most %2").arg(cells.size() - 1).arg(kLanguageCount));
            continue;
        }
        QString key = cells.front();
        // A key is a name; a control character in it (the cell delimiter, a CR) would
        // split or end its line in the compiled form.
        if (std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; })) {
            table.addProblem(lineNumber, QStringLiteral("a control character in the key"));
            continue;
        }
        QString error;
        std::array<QString, kLanguageCount> texts;
        std::array<bool, kLanguageCount> explicitlyEmpty{};
        bool ok = true;
        // \e is caught before unescaping and leaves the text empty but marked. The first escape
        // error drops the whole line and names the text by its number from 1.
        for (int i = 0; i < kLanguageCount && i + 1 < cells.size(); ++i) {
            if (cells[i + 1] == explicitEmpty) {
                explicitlyEmpty[i] = true;
                continue;
            }
            const std::optional<QString> cell = unescapeCell(cells[i + 1], &error);
            if (!cell) {
                table.addProblem(lineNumber, QStringLiteral("text %1 of \"%2\": %3").arg(i + 1).arg(key, error));
                ok = false;
                break;
            }
            texts[i] = *cell;
        }
        if (!ok)
            continue;

        const QRegularExpressionMatch item = listItemPattern.match(key);
        const bool isListItem = *section == TranslationSection::MultiLines && item.hasMatch();
        const bool anyExplicitEmpty =
            std::find(explicitlyEmpty.begin(), explicitlyEmpty.end(), true) != explicitlyEmpty.end();
        // \e is allowed only in MultiLines list items, where it tells an intended empty item from
        // a missing translation.
        if (anyExplicitEmpty && !isListItem) {
            table.addProblem(lineNumber, QStringLiteral("\\e marks empty list items only"));
            continue;
        }
        if (isListItem) {
            const QString listKey = item.captured(1);
            const int index = item.captured(2).toInt();
            if (!TranslationKey::parse(listKey)) {
                table.addProblem(lineNumber, QStringLiteral("malformed key \"%1\"").arg(listKey));
                continue;
            }
            auto it = lists.find(listKey);
            // The first item of a list creates its pending entry and its place in order. A plain
            // entry already written under that key makes the item an error instead.
            if (it == lists.end()) {
                if (plain[static_cast<int>(*section)].contains(listKey)) {
                    table.addProblem(lineNumber,
                                     QStringLiteral("\"%1\" is written both whole and by items").arg(listKey));
                    continue;
                }
                it = lists.insert(listKey, PendingList{*section, lineNumber, {}, {}, {}});
                order.append({*section, listKey});
            }
            if (it->items.contains(index)) {
                table.addProblem(lineNumber, QStringLiteral("item %1 of \"%2\" repeated").arg(index).arg(listKey));
                continue;
            }
            it->items.insert(index, texts);
            // Per language, an item counts as filled when it has text or \e; otherwise its index
            // is noted. German empty in item 2 of three records index 2 under German.
            for (int i = 0; i < kLanguageCount; ++i) {
                if (explicitlyEmpty[i] || !texts[i].isEmpty())
                    ++it->filledItems[i];
                else
                    it->emptyItems[i] << index;
            }
            continue;
        }

        const bool objectKey = keysNameObjects(*section);
        const std::optional<TranslationKey> parsed = TranslationKey::parse(key);
        if (objectKey && !parsed) {
            table.addProblem(lineNumber, QStringLiteral("malformed key \"%1\"").arg(key));
            continue;
        }
        if (*section == TranslationSection::Collections && !parsed->isCollectionItem()) {
            table.addProblem(lineNumber, QStringLiteral("\"%1\" names no collection item").arg(key));
            continue;
        }
        auto &sectionEntries = plain[static_cast<int>(*section)];
        // Together with the check on the first list item, a key cannot be both plain and a list,
        // whichever came first.
        if (sectionEntries.contains(key) || (*section == TranslationSection::MultiLines && lists.contains(key))) {
            table.addProblem(lineNumber, QStringLiteral("key \"%1\" repeated").arg(key));
            continue;
        }
        TranslationEntry entry;
        entry.key = key;
        entry.texts = texts;
        entry.line = lineNumber;
        sectionEntries.insert(key, entry);
        order.append({*section, key});
    }

    // Plain entries go in as they are, and a list becomes one comma text per language. The section
    // test keeps a plain key in another section that shares a list's name from being taken for the
    // list.
    for (const auto &[sec, key] : order) {
        const auto list = lists.constFind(key);
        if (list == lists.constEnd() || list->section != sec) {
            table.addEntry(sec, plain[static_cast<int>(sec)].value(key));
            continue;
        }
        TranslationEntry entry;
        entry.key = key;
        entry.line = list->line;
        const QList<int> indexes = list->items.keys();
        // keys() is ascending, so the items run from 0 without gaps exactly when the last index is
        // the count minus one. Indexes 0, 1, 3 give 3 against 2, and the whole list is dropped.
        if (indexes.back() != indexes.size() - 1) {
            table.addProblem(list->line, QStringLiteral("items of \"%1\" do not run from 0 without gaps").arg(key));
            continue;
        }
        for (int i = 0; i < kLanguageCount; ++i) {
            // A language with no filled item stays empty without a problem. One with some items
            // missing is reported and left empty, while the list's other languages still get their
            // texts.
            if (list->filledItems[i] == 0)
                continue;
            if (!list->emptyItems[i].isEmpty()) {
                QStringList missing;
                for (int index : list->emptyItems[i])
                    missing << QString::number(index);
                table.addProblem(list->line,
                                 QStringLiteral("language %1 of \"%2\" lacks items %3 (write \\e for an empty item)")
                                     .arg(i + 1)
                                     .arg(key, missing.join(QLatin1String(", "))));
                continue;
            }
            QStringList items;
            // QMap iterates by index, so the items come in list order. An \e item adds an empty
            // string, which toCommaText writes as "".
            for (const auto &texts : list->items)
                items << texts[i];
            entry.texts[i] = toCommaText(items);
        }
        table.addEntry(sec, entry);
    }
    return table;
}

// Writes the layout fromBinary reads, with every section header present even when the section has
// no entries.
QByteArray TranslationTable::toBinary() const
{
    QString text;
    const QLatin1String crlf("\r\n");
    for (int s = 0; s < kTranslationSectionCount; ++s) {
        text += QLatin1String(kSectionNames[s]) + crlf;
        for (const TranslationEntry &entry : m_sections[s]) {
            text += entry.key;
            for (const QString &cell : entry.texts) {
                QString stored = cell;
                stored.replace(u'\r', kStoredCr);
                stored.replace(u'\n', kStoredLf);
                text += kDelimiter + stored;
            }
            text += kDelimiter + crlf;
        }
    }
    QStringEncoder encode(QStringEncoder::Utf16LE);
    return encode(text);
}
