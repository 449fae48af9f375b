/*
 * Checks that QtTranslations installs Qt's own catalogues for the language a LanguageDispatcher
 * holds. The catalogues change when the dispatcher switches, are installed at once when the
 * dispatcher already has a language, and are removed again when QtTranslations is destroyed. For
 * Portuguese the catalogue locales are pt_PT then pt_BR, and a folder set with setFolder can
 * replace the system folder.
 */
#include <QtTest>

#include "app/widgets/qttranslations.h"
#include "core/i18n/languagedispatcher.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QWizard>

namespace {

// The button texts the user sees in the language asked for.
QString closeButtonText()
{
    // Builds a temporary box and reads its translated Close caption, so the text reflects the
    // translators installed at that moment.
    QDialogButtonBox box(QDialogButtonBox::Close);
    return box.button(QDialogButtonBox::Close)->text();
}

QString wizardBackText()
{
    // The Back caption comes from a different Qt catalogue than Close, so each language is checked
    // in two catalogues.
    QWizard wizard;
    return wizard.buttonText(QWizard::BackButton);
}

} // namespace

class TestQtTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Stops the whole run with a hint about the missing package when the system has no Qt
        // catalogues, instead of failing every row.
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY2(QFileInfo::exists(folder + QStringLiteral("/qt_de.qm")),
                 qPrintable(
                     QStringLiteral("Qt's catalogues are missing in %1 (package qt6-translations-l10n)").arg(folder)));
    }

    void standardButtonsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("back");
        // The numbers are the stored language numbers: 1 Portuguese, 2 German, 3 English, 4
        // Spanish, 5 French, 6 Italian.
        QTest::newRow("Portuguese") << 1 << QStringLiteral("Fechar") << QStringLiteral("< &Recuar");
        QTest::newRow("German") << 2 << QStringLiteral("Schließen") << QStringLiteral("< &Zurück");
        QTest::newRow("English") << 3 << QStringLiteral("Close") << QStringLiteral("< &Back");
        QTest::newRow("Spanish") << 4 << QStringLiteral("Cerrar") << QStringLiteral("< &Atrás");
        QTest::newRow("French") << 5 << QStringLiteral("Fermer") << QStringLiteral("< &Précédent");
        QTest::newRow("Italian") << 6 << QStringLiteral("Chiudi") << QStringLiteral("< &Precedente");
    }

    void standardButtonsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, close);
        QFETCH(QString, back);

        LanguageDispatcher dispatcher;
        // Depends on the dispatcher, which is declared first so it is destroyed last.
        QtTranslations translations(&dispatcher);
        // From another language, so the switch itself is what brings the texts.
        dispatcher.setLanguageCode(language == 3 ? LanguageCode::German : LanguageCode::English);
        // The number comes from the data table and is always 1 to 6, so the dereferenced result is
        // always set.
        dispatcher.setLanguageCode(*languageFromNumber(language));
        QCOMPARE(closeButtonText(), close);
        QCOMPARE(wizardBackText(), back);
    }

    void startsInTheActiveLanguageAndLeavesNoTraceBehind()
    {
        LanguageDispatcher dispatcher;
        dispatcher.setLanguageCode(LanguageCode::French);
        {
            // The dispatcher is already French when this is built, so the French texts must appear
            // without any language change.
            QtTranslations translations(&dispatcher);
            QCOMPARE(closeButtonText(), QStringLiteral("Fermer"));
        }
        // Once translations has been destroyed, the Close caption is back to the untranslated
        // English text.
        QCOMPARE(closeButtonText(), QStringLiteral("Close"));
    }

    void portugueseTakesEitherVariant()
    {
        // The order matters: pt_PT is tried first, and pt_BR serves when pt_PT is missing.
        const QStringList locales = QtTranslations::catalogueLocales(LanguageCode::Portuguese);
        QCOMPARE(locales, (QStringList{QStringLiteral("pt_PT"), QStringLiteral("pt_BR")}));

        // Only the Brazilian catalogue in the folder: it serves alone.
        QTemporaryDir folder;
        const QString source = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY(QFile::copy(source + QStringLiteral("/qtbase_pt_BR.qm"),
                            folder.filePath(QStringLiteral("qtbase_pt_BR.qm"))));
        // The folder is static state shared by every instance, so it must be cleared again at the
        // end or later tests would read from the removed temporary folder.
        QtTranslations::setFolder(folder.path());
        LanguageDispatcher dispatcher;
        dispatcher.setLanguageCode(LanguageCode::Portuguese);
        {
            QtTranslations translations(&dispatcher);
            // Only qtbase_pt_BR.qm exists in the folder, so exactly one file is installed.
            QCOMPARE(translations.installedFiles().size(), 1);
            QVERIFY(translations.installedFiles().first().endsWith(QLatin1String("qtbase_pt_BR.qm")));
            QCOMPARE(closeButtonText(), QStringLiteral("Fechar"));
        }
        QtTranslations::setFolder({});
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
