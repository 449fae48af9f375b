/*
 * Checks how resource names are formed from a document family or game, an optional tier, and a
 * language. It also checks that documents and pictures are read from a resource root and that
 * anything missing or unreadable throws MissingResource with its name. Each test gets a new
 * ResourceRoot over the test data, made in init and dropped in cleanup.
 */
#include <QtTest>

#include "common/seams.h"
#include "core/i18n/resources.h"
#include "app/widgets/pictures.h"

#include <memory>

using namespace resources;
// Registers LanguageCode so it can travel in QVariant values.
Q_DECLARE_METATYPE(LanguageCode)

class TestResources : public QObject
{
    Q_OBJECT
    std::unique_ptr<ResourceRoot> m_root;

private slots:
    // The root points at the test data under ALEATORIUM_TEST_DATA, where only some documents exist
    // on purpose.
    void init() { m_root = std::make_unique<ResourceRoot>(QStringLiteral(ALEATORIUM_TEST_DATA "/resources")); }
    void cleanup() { m_root.reset(); }

    void namesFollowFamilyAndLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("abstract") << documentName(DocumentFamily::Abstract, LanguageCode::English) << "ABSTRACT_ENGLISH";
        QTest::newRow("about") << documentName(DocumentFamily::Texts, LanguageCode::Portuguese) << "TEXTS_PORTUGUESE";
        QTest::newRow("warning") << documentName(DocumentFamily::Warning, LanguageCode::German) << "WARNING_DE";
        QTest::newRow("warning es") << documentName(DocumentFamily::Warning, LanguageCode::Spanish) << "WARNING_ES";
        QTest::newRow("game") << documentName(Game::Totobola, LanguageCode::Portuguese) << "TOTOBOLA_PORTUGUESE";
        QTest::newRow("milhao") << documentName(Game::Milhao, LanguageCode::French) << "MILHAO_FRENCH";
        // A tier goes between the game and the language as a number followed by P, such as 13P.
        QTest::newRow("tier") << documentName(Game::Euromillions, 13, LanguageCode::Italian) << "EUROMILLIONS_13P_ITALIAN";
        QTest::newRow("dreams tier") << documentName(Game::Eurodreams, 2, LanguageCode::Spanish) << "EURODREAMS_2P_SPANISH";
        QTest::newRow("loto tier") << documentName(Game::Totoloto, 6, LanguageCode::English) << "TOTOLOTO_6P_ENGLISH";
        // clang-format on
    }
    void namesFollowFamilyAndLanguage()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    void wordsAndCodesOfEveryLanguage()
    {
        QStringList words, codes;
        // Follows the order of kAllLanguages, which the expected lists below match.
        for (LanguageCode code : kAllLanguages) {
            words << resourceWord(code);
            codes << shortResourceCode(code);
        }
        QCOMPARE(words, QStringList({"PORTUGUESE", "GERMAN", "ENGLISH", "SPANISH", "FRENCH", "ITALIAN"}));
        QCOMPARE(codes, QStringList({"PT", "DE", "EN", "ES", "FR", "IT"}));
    }

    void documentIsTheHtmlText()
    {
        const QString abstract = document(DocumentFamily::Abstract, LanguageCode::English);
        // Returns the document's HTML text itself, not its name or path.
        QVERIFY(abstract.contains(QStringLiteral("tier — <b>1 in 139 838 160</b>")));
        QVERIFY(
            document(Game::Euromillions, 13, LanguageCode::Italian).contains(QStringLiteral("Probabilità del 13º")));
    }

    void missingDocumentIsAnErrorNamingIt()
    {
        // A German abstract is absent from the test data, so this call must throw before QFAIL is
        // reached.
        try {
            document(DocumentFamily::Abstract, LanguageCode::German);
            QFAIL("no error for a missing document");
        } catch (const MissingResource &e) {
            QCOMPARE(e.name(), "ABSTRACT_GERMAN");
            QVERIFY(QString::fromUtf8(e.what()).contains(QLatin1String("ABSTRACT_GERMAN")));
        }
        // The English one exists, and is not handed out instead.
        QVERIFY_THROWS_EXCEPTION(MissingResource, document(Game::Euromillions, 13, LanguageCode::English));
    }

    void pictureIsDrawnFromItsSvg()
    {
        // Without a size the picture takes the SVG's default size.
        const QPixmap own = picture(QStringLiteral("BMP_SAMPLE"));
        QCOMPARE(own.size(), QSize(77, 5));
        // Reads the colour in the middle of the picture to check that the SVG is actually drawn,
        // not just sized.
        QCOMPARE(own.toImage().pixelColor(40, 2), QColor(0x20, 0x40, 0x80));
        // A requested size is used as given, here exactly twice the default.
        QCOMPARE(picture(QStringLiteral("BMP_SAMPLE"), QSize(154, 10)).size(), QSize(154, 10));
        // pictureData gives the raw SVG bytes, not a drawn image.
        QVERIFY(pictureData(QStringLiteral("BMP_SAMPLE")).startsWith("<svg"));
        QCOMPARE(resourceCursor(QStringLiteral("NEWCURSOR")).pixmap().size(), QSize(32, 32));
    }

    void missingOrDamagedPictureIsAnError_data()
    {
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("missing") << "BMP_NONE";
        QTest::newRow("damaged") << "BMP_DAMAGED";
        // clang-format on
    }
    void missingOrDamagedPictureIsAnError()
    {
        QFETCH(QString, name);
        // A damaged file makes Qt print a warning. It is declared as expected here so it does not
        // count as stray output, and the missing row expects none.
        if (name == QLatin1String("BMP_DAMAGED"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Cannot read file .*BMP_DAMAGED.svg")));
        try {
            picture(name);
            QFAIL("no error");
        } catch (const MissingResource &e) {
            QCOMPARE(e.name(), name);
        }
        // Cursors follow the same rule: a missing one throws instead of giving an empty cursor.
        QVERIFY_THROWS_EXCEPTION(MissingResource, resourceCursor(QStringLiteral("NOCURSOR")));
    }

    void translationTablesLiveUnderLang()
    {
        // Tables are found as ROOT/lang/NAME.lng; here ROOT is the test data folder that init set.
        QCOMPARE(translationTablePath(QStringLiteral("TdlgMain")),
                 QStringLiteral(ALEATORIUM_TEST_DATA "/resources/lang/TdlgMain.lng"));
        // Moves the root to the Qt resource system, after which the same name resolves to
        // :/lang/TdlgMain.lng.
        setRoot(QStringLiteral(":/"));
        QCOMPARE(translationTablePath(QStringLiteral("TdlgMain")), ":/lang/TdlgMain.lng");
        // The tier counts match the banner counts: 13 for Euromillions and 4 for Totobola.
        QCOMPARE(tierCount(Game::Euromillions), 13);
        QCOMPARE(tierCount(Game::Totobola), 4);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
