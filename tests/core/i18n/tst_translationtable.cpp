/*
 * Exercises TranslationTable, TranslationKey and the comma-text helpers with Qt Test. Fixture
 * tables are built as UTF-16LE bytes by binaryTable, read with fromBinary, queried through find,
 * entries and textOf, and in readsEverySection written back with toBinary and compared byte for
 * byte. Data-driven slots pair each input row with an expected parse result or problem message.
 * Damaged tables and faulty authoring sources must yield problems prefixed with the given file
 * name, while damaged tables must still keep the good entries around the damage. The authoring
 * form is compiled with fromSource, written out and read back, so that test covers the compiler,
 * writer and reader together.
 */
#include <QtTest>

#include <QStringEncoder>

#include "core/i18n/translationtable.h"

namespace {

// Fixture tables are written readably: "¤" stands for U+0001, "↵" for U+0019 (a stored CR)
// and "↓" for U+001A (a stored LF); lines end with CR LF and the bytes are UTF-16LE
// without a byte-order mark, as the program reads them.
QByteArray binaryTable(const QStringList &lines, const QString &lineEnd = QStringLiteral("\r\n"))
{
    // Every line gets lineEnd, the last one included, which matches the writer ending the table
    // with the final section name and CR LF.
    QString text;
    for (const QString &line : lines)
        text += line + lineEnd;
    // The markers are swapped only after joining, so they work in any line, but a fixture can
    // never hold those three characters literally.
    text.replace(QChar(u'¤'), QChar(0x0001));
    text.replace(QChar(u'↵'), QChar(0x0019));
    text.replace(QChar(u'↓'), QChar(0x001A));
    QStringEncoder encode(QStringEncoder::Utf16LE);
    return encode(text);
}

// Lists every section header in the order the writer emits them, including three with no entries,
// so the byte-for-byte round trip only holds if toBinary writes empty sections too. Each entry is
// a key and six delimiter-terminated texts in the order Portuguese, German, English, Spanish,
// French, Italian. For example, "Yes¤&Yes¤¤¤¤¤¤" holds "&Yes" and then five empty texts.
const QStringList kEverySection = {
    QStringLiteral("stCaptions_Unicode"),
    QStringLiteral("TdlgSample¤Amostra¤Muster¤Sample¤Muestra¤Échantillon¤Campione¤"),
    QStringLiteral("lblNote¤Linha 1↵↓Linha 2¤¤Line 1↵↵Line 2¤¤¤¤"),
    QStringLiteral("stHints_Unicode"),
    QStringLiteral("ActionPrint¤imprimir|imprime o relatório¤drucken|druckt den Bericht¤print|prints the report¤¤¤¤"),
    QStringLiteral("stDisplayLabels_Unicode"),
    QStringLiteral("stFonts_Unicode"),
    QStringLiteral("TdlgSample¤Tahoma¤Tahoma¤Tahoma¤¤¤¤"),
    QStringLiteral("stMultiLines_Unicode"),
    QStringLiteral("mgDlg.ButtonTitles¤Sim,Não,Entendi¤Ja,Nein,Verstanden¤Yes,No,Understood¤Sí,No,Entendí¤"
                   "Oui,Non,Compris¤Sì,No,Inteso¤"),
    QStringLiteral("StrList.Items¤Confirmação,\"Vai eliminar, tem a certeza?\",\"diz \"\"sim\"\"\"¤¤¤¤¤¤"),
    QStringLiteral("stDlgsCaptions_Unicode"),
    QStringLiteral("Yes¤&Yes¤¤¤¤¤¤"),
    QStringLiteral("No To All¤No to A&ll¤¤¤¤¤¤"),
    QStringLiteral("stStrings_Unicode"),
    QStringLiteral("stOtherStrings_Unicode"),
    QStringLiteral("JvBalloonHint.DefaultHeader¤Aleatorium¤Aleatorium¤Aleatorium¤Aleatorium¤Aleatorium¤Aleatorium¤"),
    QStringLiteral("stLocales_Unicode"),
    QStringLiteral("stCollections_Unicode"),
    QStringLiteral("JvDBGrid.Columns[3].Title.Caption¤Probabilidades: 1 em¤Gewinnchancen: 1 in¤Odds: 1 in¤"
                   "Probabilidades: 1 en¤Cotes: 1 à¤Probabilità: da 1 a¤"),
    QStringLiteral("stCharSets_Unicode"),
    QStringLiteral("reAbstract¤ANSI_CHARSET¤DEFAULT_CHARSET¤DEFAULT_CHARSET¤DEFAULT_CHARSET¤DEFAULT_CHARSET¤"
                   "DEFAULT_CHARSET¤"),
};

// Returns "<missing>" when find gives null, so an absent entry fails a comparison and cannot be
// mistaken for an entry whose text is empty.
QString textOf(const TranslationTable &table, TranslationSection section, const QString &key, LanguageCode code)
{
    const TranslationEntry *entry = table.find(section, key);
    return entry ? entry->text(code) : QStringLiteral("<missing>");
}

} // namespace

class TestTranslationTable : public QObject
{
    Q_OBJECT
private slots:
    // Checks that the full fixture parses without problems, spot-checks at least one text or empty
    // listing in each section, and then requires an exact round trip.
    void readsEverySection()
    {
        const QByteArray data = binaryTable(kEverySection);
        // Guards the fixture builder itself: the bytes must start with 's',0,'t',0, so they are
        // little-endian with no byte-order mark.
        QCOMPARE(data.left(4), QByteArray("s\0t\0", 4));
        // The name passed here becomes the prefix of any problem message, as
        // damagedTableKeepsTheRest checks.
        const TranslationTable table = TranslationTable::fromBinary(data, QStringLiteral("TdlgSample.lng"));
        QVERIFY2(table.problems().isEmpty(), qPrintable(table.problems().join(u'\n')));

        using S = TranslationSection;
        QCOMPARE(table.entries(S::Captions).size(), 2);
        QCOMPARE(textOf(table, S::Captions, "TdlgSample", LanguageCode::French), "Échantillon");
        // The stored U+0019 U+001A pair comes back as a real CR LF.
        QCOMPARE(textOf(table, S::Captions, "lblNote", LanguageCode::Portuguese), "Linha 1\r\nLinha 2");
        QCOMPARE(textOf(table, S::Captions, "lblNote", LanguageCode::English), "Line 1\r\rLine 2");
        // An empty slot between two delimiters reads as an empty text, not as a missing entry.
        QCOMPARE(textOf(table, S::Captions, "lblNote", LanguageCode::German), QString());
        QCOMPARE(textOf(table, S::Hints, "ActionPrint", LanguageCode::English), "print|prints the report");
        QVERIFY(table.entries(S::DisplayLabels).isEmpty());
        QCOMPARE(textOf(table, S::Fonts, "TdlgSample", LanguageCode::English), "Tahoma");
        QCOMPARE(textOf(table, S::Fonts, "TdlgSample", LanguageCode::Spanish), QString());
        QCOMPARE(textOf(table, S::MultiLines, "mgDlg.ButtonTitles", LanguageCode::Italian), "Sì,No,Inteso");
        // The quoted second item keeps its comma, and the doubled quotes in the third collapse to
        // one.
        QCOMPARE(parseCommaText(textOf(table, S::MultiLines, "StrList.Items", LanguageCode::Portuguese)),
                 QStringList({"Confirmação", "Vai eliminar, tem a certeza?", "diz \"sim\""}));
        // DlgsCaptions accepts "No To All" as a key without any problem, even though keyForms
        // rejects that form, so keys in this section are not held to TranslationKey::parse.
        QCOMPARE(textOf(table, S::DlgsCaptions, "No To All", LanguageCode::Portuguese), "No to A&ll");
        QCOMPARE(textOf(table, S::DlgsCaptions, "Yes", LanguageCode::German), QString());
        QVERIFY(table.entries(S::Strings).isEmpty());
        QCOMPARE(textOf(table, S::OtherStrings, "JvBalloonHint.DefaultHeader", LanguageCode::Italian), "Aleatorium");
        QVERIFY(table.entries(S::Locales).isEmpty());
        QCOMPARE(textOf(table, S::Collections, "JvDBGrid.Columns[3].Title.Caption", LanguageCode::French),
                 "Cotes: 1 à");
        QCOMPARE(textOf(table, S::CharSets, "reAbstract", LanguageCode::Portuguese), "ANSI_CHARSET");

        // Written back, the table is the same bytes.
        QCOMPARE(table.toBinary(), data);
    }

    // Valid keys split into component, an optional collection with an index, and a property. When
    // there is no bracket, collection is empty and index is -1.
    void keyForms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("collection");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("property");
        // clang-format off
        QTest::newRow("caption") << "ActionAbstract" << true << "ActionAbstract" << "" << -1 << "";
        QTest::newRow("window") << "TdlgMain" << true << "TdlgMain" << "" << -1 << "";
        QTest::newRow("property") << "StrList.Items" << true << "StrList" << "" << -1 << "Items";
        QTest::newRow("nested property") << "lbl.Font.Name" << true << "lbl" << "" << -1 << "Font.Name";
        // Only the first bracketed part becomes collection and index, and the property keeps its
        // later dots: "Title.Caption".
        QTest::newRow("grid column") << "JvDBGrid.Columns[3].Title.Caption" << true << "JvDBGrid" << "Columns" << 3
                                     << "Title.Caption";
        QTest::newRow("side-bar item") << "XPBInfo.Items[0].Caption" << true << "XPBInfo" << "Items" << 0 << "Caption";
        // Invalid rows still fill every column, but keyForms returns before reading them.
        QTest::newRow("empty") << "" << false << "" << "" << -1 << "";
        QTest::newRow("leading dot") << ".Caption" << false << "" << "" << -1 << "";
        QTest::newRow("empty part") << "a..b" << false << "" << "" << -1 << "";
        // A collection item must be followed by a property.
        QTest::newRow("item without property") << "XPBInfo.Items[0]" << false << "" << "" << -1 << "";
        QTest::newRow("bad index") << "XPBInfo.Items[x].Caption" << false << "" << "" << -1 << "";
        QTest::newRow("blank") << "No To All" << false << "" << "" << -1 << "";
        // clang-format on
    }
    void keyForms()
    {
        QFETCH(QString, key);
        QFETCH(bool, valid);
        // parse gives std::nullopt for a key that does not match the form.
        const std::optional<TranslationKey> parsed = TranslationKey::parse(key);
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        // QTEST compares against the named column of the current row.
        QTEST(parsed->component, "component");
        QTEST(parsed->collection, "collection");
        QTEST(parsed->index, "index");
        QTEST(parsed->property, "property");
    }

    void commaTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        // clang-format off
        QTest::newRow("plain") << "Sim,Não,Entendi" << QStringList{"Sim", "Não", "Entendi"};
        QTest::newRow("quoted blank") << "\"Olá mundo\",b" << QStringList{"Olá mundo", "b"};
        QTest::newRow("quoted comma") << "\"a,b\",c" << QStringList{"a,b", "c"};
        QTest::newRow("doubled quotes") << "\"diz \"\"sim\"\"\"" << QStringList{"diz \"sim\""};
        // An unquoted blank separates items like a comma, so "a b" gives two items.
        QTest::newRow("unquoted blank separates") << "a b" << QStringList{"a", "b"};
        // Blanks around commas are dropped rather than kept in the items.
        QTest::newRow("blanks around commas") << " a , b " << QStringList{"a", "b"};
        QTest::newRow("empty middle item") << "a,,b" << QStringList{"a", "", "b"};
        // A trailing comma yields a trailing empty item.
        QTest::newRow("trailing comma") << "a," << QStringList{"a", ""};
        QTest::newRow("quoted empty item") << "\"\"" << QStringList{""};
        // Empty text gives no items at all, unlike "\"\"", which gives one empty item.
        QTest::newRow("nothing") << "" << QStringList{};
        QTest::newRow("line break inside quotes") << "\"um\r\rdois\",x" << QStringList{"um\r\rdois", "x"};
        // A quote that never closes takes the rest of the text, commas included.
        QTest::newRow("unclosed quote takes the rest") << "\"a,b" << QStringList{"a,b"};
        // clang-format on
    }
    void commaTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(parseCommaText(text), items);
        // For the round trip, toCommaText must quote whatever parseCommaText would otherwise
        // split, trim or drop. For example, {""} has to come back as "\"\"" because "" parses to
        // no items.
        QCOMPARE(parseCommaText(toCommaText(items)), items);
    }

    // Only items holding a blank, a quote or a comma, or empty items, are quoted, and an inner
    // quote is doubled: x"y becomes "x""y".
    void commaTextQuotesOnlyWhatNeedsIt()
    {
        QCOMPARE(toCommaText({"Sim", "Não", "Entendi"}), "Sim,Não,Entendi");
        QCOMPARE(toCommaText({"a b", "x\"y", "c,d", ""}), "\"a b\",\"x\"\"y\",\"c,d\",\"\"");
    }

    // Each row puts one piece of damage into a table that is otherwise good, so the reader must
    // recover and still read the caption and hint entries that follow.
    void damagedTableKeepsTheRest_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("problem");
        const QString good = QStringLiteral("lblGood¤Bom¤Gut¤Good¤Bueno¤Bon¤Buono¤");
        const QString caption = QStringLiteral("stCaptions_Unicode");
        const QString tail = QStringLiteral("stHints_Unicode");
        const QString hint = QStringLiteral("sbGo¤ir|vai¤¤go|goes¤¤¤¤");
        // Places the damage right after the caption header and before the good entry, so recovery
        // is tested within the same section.
        auto table = [&](const QString &damage) { return binaryTable({caption, damage, good, tail, hint}); };

        // clang-format off
        QTest::newRow("too few texts") << table("lblBad¤a¤b¤") << "\"lblBad\" has 2 texts instead of 6";
        QTest::newRow("too many texts") << table("lblBad¤1¤2¤3¤4¤5¤6¤7¤") << "\"lblBad\" has 7 texts";
        // Six texts, but the line ends without the closing delimiter.
        QTest::newRow("no final delimiter") << table("lblBad¤1¤2¤3¤4¤5¤6") << "\"lblBad\" lacks the final U+0001";
        QTest::newRow("malformed key") << table("lbl..Caption¤1¤2¤3¤4¤5¤6¤") << "malformed key \"lbl..Caption\"";
        // The second lblGood would give "x", yet damagedTableKeepsTheRest expects "Gut", so the
        // first occurrence is kept.
        QTest::newRow("repeated key") << binaryTable({caption, good, "lblGood¤x¤x¤x¤x¤x¤x¤", tail, hint}) << "key \"lblGood\" repeated";
        // lblBad under the unknown header must not fall into Captions; damagedTableKeepsTheRest
        // checks it is absent.
        QTest::newRow("unknown section") << binaryTable({caption, good, "stNonsense", "lblBad¤1¤2¤3¤4¤5¤6¤", tail, hint})
                                         << "unknown section \"stNonsense\"";
        QTest::newRow("entry before any section") << binaryTable({"lblBad¤1¤2¤3¤4¤5¤6¤", caption, good, tail, hint})
                                                  << "entry outside any section";
        // One stray byte after a complete table; all the entries before it must still be read.
        QTest::newRow("odd byte count") << table(QString()) + QByteArray(1, 'x') << "odd number of bytes";
        // clang-format on
        // An encoder would not write a lone surrogate, so "§" (A7 00) becomes one (00 D8) by hand.
        // clang-format off
        QTest::newRow("lone surrogate") << table("lblOdd¤§¤¤¤¤¤¤").replace(QByteArray("\xa7\0", 2), QByteArray("\0\xd8", 2))
                                        << "invalid UTF-16";
        // With LF line ends the whole table is still read, since lblGood and sbGo must be found,
        // but a problem is reported.
        QTest::newRow("bare LF line ends") << binaryTable({caption, good, tail, hint}, "\n") << "do not end with CR LF";
        // clang-format on
    }
    // Checks the expected message, the file-name prefix on the first problem, that the good
    // entries survive, and that lblBad was never stored.
    void damagedTableKeepsTheRest()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, problem);
        const TranslationTable table = TranslationTable::fromBinary(data, QStringLiteral("damaged.lng"));
        QVERIFY2(!table.problems().isEmpty(), "the damage went unnoticed");
        QVERIFY2(table.problems().join(u'\n').contains(problem), qPrintable(table.problems().join(u'\n')));
        QVERIFY(table.problems().front().startsWith(QLatin1String("damaged.lng:")));
        QCOMPARE(textOf(table, TranslationSection::Captions, "lblGood", LanguageCode::German), "Gut");
        QCOMPARE(textOf(table, TranslationSection::Hints, "sbGo", LanguageCode::English), "go|goes");
        QVERIFY(!table.find(TranslationSection::Captions, u"lblBad"));
    }

    // The same table in single-byte text is not valid UTF-16LE content, so it must be reported and
    // left wholly unread rather than misparsed.
    void tableInAnotherEncodingIsReportedNotRead()
    {
        // The literal is split after each \x01 so the next letter is not absorbed into the hex
        // escape; "\x01a" would otherwise be the single character 0x1a.
        const TranslationTable table = TranslationTable::fromBinary(QByteArrayLiteral("stCaptions_Unicode\r\nlblA\x01"
                                                                                      "a\x01"
                                                                                      "b\x01"
                                                                                      "c\x01"
                                                                                      "d\x01"
                                                                                      "e\x01"
                                                                                      "f\x01\r\n"));
        QVERIFY(!table.problems().isEmpty());
        QVERIFY(table.isEmpty());
    }

    // A missing file gives an empty table and exactly one problem that names the file.
    void missingFileIsAProblem()
    {
        const TranslationTable table = TranslationTable::fromFile(QStringLiteral("/nonexistent/TdlgNone.lng"));
        QVERIFY(table.isEmpty());
        QCOMPARE(table.problems().size(), 1);
        QVERIFY(table.problems().front().contains(QLatin1String("TdlgNone.lng")));
    }

    // The authoring form uses [section] headers, # comments, blank lines, tab-separated texts with
    // backslash escapes, and fewer than six texts when the rest are empty.
    void authoringFormCompilesToTheBinaryForm()
    {
        // The source shows several features. The lblNote line ends in CR LF, which is tolerated.
        // Items[0] and Items[1] merge into one comma text per language, and \e marks an empty
        // item. Reopening [stCaptions_Unicode] appends lblLate after the earlier captions.
        const QString source = QStringLiteral("# Sample window\n"
                                              "[stCaptions_Unicode]\n"
                                              "TdlgSample\tAmostra\tMuster\tSample\tMuestra\tÉchantillon\tCampione\n"
                                              "lblNote\tLinha 1\\r\\nLinha 2\t\tback\\\\slash\\ttab\r\n"
                                              "\n"
                                              "[stMultiLines_Unicode]\n"
                                              "StrList.Items[0]\tConfirmação\tBestätigung\tConfirmation\n"
                                              "StrList.Items[1]\tdiz \"sim\"\t\\e\tsays \"yes\"\n"
                                              "mgDlg.ButtonTitles\tSim,Não,Entendi\tJa,Nein,Verstanden\n"
                                              "[stDlgsCaptions_Unicode]\n"
                                              "No To All\tNo to A&ll\n"
                                              "[stCaptions_Unicode]\n"
                                              "lblLate\ttarde\n");
        const TranslationTable table = TranslationTable::fromSource(source, QStringLiteral("TdlgSample.txt"));
        QVERIFY2(table.problems().isEmpty(), qPrintable(table.problems().join(u'\n')));

        // Reading the compiled bytes back makes the assertions below cover both the writer and the
        // reader.
        const QByteArray binary = table.toBinary();
        const TranslationTable read = TranslationTable::fromBinary(binary);
        QVERIFY2(read.problems().isEmpty(), qPrintable(read.problems().join(u'\n')));

        using S = TranslationSection;
        QCOMPARE(textOf(read, S::Captions, "lblNote", LanguageCode::Portuguese), "Linha 1\r\nLinha 2");
        QCOMPARE(textOf(read, S::Captions, "lblNote", LanguageCode::German), QString());
        // The source "back\\\\slash\\ttab" unescapes to one backslash and a tab character.
        QCOMPARE(textOf(read, S::Captions, "lblNote", LanguageCode::English), "back\\slash\ttab");
        QCOMPARE(textOf(read, S::Captions, "lblNote", LanguageCode::Italian), QString());
        QCOMPARE(read.entries(S::Captions).back().key, "lblLate");
        // Items are joined with toCommaText rules: "diz \"sim\"" is quoted with its quotes
        // doubled, while "Confirmação" stays bare.
        QCOMPARE(textOf(read, S::MultiLines, "StrList.Items", LanguageCode::Portuguese),
                 "Confirmação,\"diz \"\"sim\"\"\"");
        // German has "Bestätigung" for item 0 and \e for item 1, giving an empty second item.
        QCOMPARE(parseCommaText(textOf(read, S::MultiLines, "StrList.Items", LanguageCode::German)),
                 QStringList({"Bestätigung", ""}));
        // No row gave a Spanish item, so the merged Spanish text is empty.
        QCOMPARE(textOf(read, S::MultiLines, "StrList.Items", LanguageCode::Spanish), QString());
        QCOMPARE(textOf(read, S::MultiLines, "mgDlg.ButtonTitles", LanguageCode::German), "Ja,Nein,Verstanden");
        QCOMPARE(textOf(read, S::DlgsCaptions, "No To All", LanguageCode::Portuguese), "No to A&ll");

        // Every section is written, in order, even when empty; entries end with U+0001 CR LF.
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(binary.constData()), binary.size() / 2);
        // The text is rebuilt from the raw bytes, half as many code units as bytes, to check the
        // stored layout directly.
        QVERIFY(text.startsWith(QLatin1String("stCaptions_Unicode\r\nTdlgSample\x01"
                                              "Amostra\x01")));
        // The \r\n escapes are stored as U+0019 U+001A, and the empty German slot shows up as two
        // delimiters in a row.
        QVERIFY(text.contains(QStringLiteral("lblNote\x01Linha 1\x19\x1aLinha 2\x01\x01")));
        // Each section name must appear at or after the previous one. A missing name gives -1 and
        // fails the check, so this proves every section is present and in order.
        qsizetype at = 0;
        for (int s = 0; s < kTranslationSectionCount; ++s) {
            const qsizetype next = text.indexOf(translationSectionName(static_cast<S>(s)) + "\r\n", at);
            QVERIFY(next >= at);
            at = next;
        }
        // The last section is empty, so the table ends with its header line.
        QVERIFY(text.endsWith(QLatin1String("stCharSets_Unicode\r\n")));
    }

    // Each row is a source with one mistake and a fragment of the expected problem message.
    void authoringMistakesAreReported_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("problem");
        // clang-format off
        QTest::newRow("unknown section") << "[stFoo]\nlbl\ta\n" << "unknown section [stFoo]";
        QTest::newRow("entry before a section") << "lbl\ta\n" << "entry outside a known section";
        // Seven texts are too many for six languages.
        QTest::newRow("too many texts") << "[stCaptions_Unicode]\nlbl\t1\t2\t3\t4\t5\t6\t7\n" << "7 texts";
        QTest::newRow("unknown escape") << "[stCaptions_Unicode]\nlbl\ta\\qb\n" << "unknown escape \\q";
        QTest::newRow("lone backslash") << "[stCaptions_Unicode]\nlbl\tab\\\n" << "lone backslash";
        // The string is split so "\x01b" is not read as one hex escape; U+0001 is the delimiter
        // and so cannot appear in a text.
        QTest::newRow("control character") << "[stCaptions_Unicode]\nlbl\ta\x01" "b\n" << "cannot be stored";
        QTest::newRow("malformed key") << "[stCaptions_Unicode]\na..b\tx\n" << "malformed key \"a..b\"";
        // clang-format on
        // Found by fuzzing: such a key split its line in the compiled table.
        // clang-format off
        QTest::newRow("delimiter in a key") << "[stStrings_Unicode]\nK\x01" "ey\ta\n" << "a control character in the key";
        // A CR in a key would break its line in the compiled table, so it is rejected like the
        // delimiter.
        QTest::newRow("CR inside a key") << "[stStrings_Unicode]\nK\rey\ta\n" << "a control character in the key";
        QTest::newRow("repeated key") << "[stCaptions_Unicode]\nlbl\ta\nlbl\tb\n" << "key \"lbl\" repeated";
        // \e is only accepted in list entries written item by item.
        QTest::newRow("empty mark outside a list") << "[stCaptions_Unicode]\nlbl\t\\e\n" << "\\e marks empty list items";
        // A Collections key must name an item, such as Columns[3].
        QTest::newRow("collection key without item") << "[stCollections_Unicode]\nJvDBGrid\tx\n" << "names no collection item";
        // Items[0] followed by Items[2] leaves out item 1, so the list does not run from 0.
        QTest::newRow("gap in a list") << "[stMultiLines_Unicode]\nStrList.Items[0]\ta\nStrList.Items[2]\tc\n"
                                       << "do not run from 0";
        // Item 0 has two languages but item 1 only the first. Languages are counted from 1, so the
        // message names language 2 as lacking item 1.
        QTest::newRow("language partly filled")
            << "[stMultiLines_Unicode]\nStrList.Items[0]\ta\tA\nStrList.Items[1]\tb\n" << "language 2 of \"StrList.Items\" lacks items 1";
        // The same list given as one comma text and also by items is rejected.
        QTest::newRow("list written twice") << "[stMultiLines_Unicode]\nStrList.Items\ta,b\nStrList.Items[0]\tc\n"
                                            << "both whole and by items";
        // clang-format on
    }
    // Checks that the message appears somewhere in the problem list and that the first problem
    // carries the "T.txt:" prefix.
    void authoringMistakesAreReported()
    {
        QFETCH(QString, source);
        QFETCH(QString, problem);
        const TranslationTable table = TranslationTable::fromSource(source, QStringLiteral("T.txt"));
        QVERIFY2(table.problems().join(u'\n').contains(problem), qPrintable(table.problems().join(u'\n')));
        QVERIFY(table.problems().front().startsWith(QLatin1String("T.txt:")));
    }
};

// Runs the tests with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestTranslationTable)
#include "tst_translationtable.moc"
