/*
 * Tests the per-window translator against a small window whose designed texts are Portuguese. A
 * translation table, either parsed from the tab-separated source below or read from
 * lang/<class>.lng, is handed with a LanguageDispatcher to a Translator built after every named
 * child of the window. The tests switch the dispatcher's language and then read back the window's
 * texts, tips, fonts, collection items, string lists and message-dialog button titles. Further
 * tests cover how table problems are reported and how real message boxes behave. init makes any
 * unexpected warning fail the test, so each expected warning has to be declared with
 * ignoreMessage.
 */
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

#include "common/messageboxes.h"
#include "core/i18n/languagedispatcher.h"
#include "core/i18n/resources.h"
#include "core/i18n/stringlistholder.h"
#include "core/i18n/translatablecollection.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/translator.h"

// Lets QSignalSpy's stored QVariant arguments be read back with value<LanguageCode>() in
// dispatcherHoldsTheActiveLanguage.
Q_DECLARE_METATYPE(LanguageCode)

namespace {

// A side bar of the kind the main window builds, translated through the collection hook.
class SampleSideBar : public QWidget, public TranslatableCollection
{
public:
    // The object name is what the table's key XPBInfo.Items[1].Caption addresses.
    explicit SampleSideBar(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("XPBInfo")); }
    // Only index 1 has a table row, so index 0 keeps "O programa" in every language, as
    // verifyWindow checks.
    QStringList items{QStringLiteral("O programa"), QStringLiteral("Sobre")};

    // Answers only the Items collection with the Caption property; any other pair, or an index
    // outside the list (QStringList::value), gives an empty QString.
    QString collectionText(const QString &collection, int index, const QString &property) const override
    {
        return collection == QLatin1String("Items") && property == QLatin1String("Caption") ? items.value(index)
                                                                                            : QString();
    }
    // Returning false tells the caller that nothing was written: another collection or property,
    // or an index at or past the end of the list.
    bool setCollectionText(const QString &collection, int index, const QString &property, const QString &text) override
    {
        if (collection != QLatin1String("Items") || property != QLatin1String("Caption") || index >= items.size())
            return false;
        items[index] = text;
        return true;
    }
};

// A small window with the designed (Portuguese) texts; its siLang comes last, as in the program.
class SampleWindow : public QWidget
{
public:
    // Without a table the window loads its own, lang/TdlgSample.lng, as the program's windows do.
    explicit SampleWindow(const std::optional<TranslationTable> &table, LanguageDispatcher *dispatcher,
                          QWidget *embedded = nullptr)
    {
        // The designed title; the table row keyed by the class name TdlgSample replaces it.
        setWindowTitle(QStringLiteral("Amostra"));
        auto *layout = new QVBoxLayout(this);
        // The embedded widget becomes a child of this window, so its own children fall inside this
        // window's tree as well; embeddedWindowIsLeftToItsOwnTranslator relies on this with a
        // label that has the same name, lblTitle.
        if (embedded) {
            embedded->setParent(this);
            layout->addWidget(embedded);
        }
        // The table's Portuguese cell for gbOptions is empty, so in Portuguese the designed
        // "Opções" is what remains.
        gbOptions = named(new QGroupBox(QStringLiteral("Opções"), this), "gbOptions");
        auto *inner = new QVBoxLayout(gbOptions);
        lblTitle = named(new QLabel(QStringLiteral("Título"), gbOptions), "lblTitle");
        // The German cell for sbGo is empty, so German keeps "Ir" (see kExpected).
        sbGo = named(new QPushButton(QStringLiteral("Ir"), gbOptions), "sbGo");
        // Has no designed text; its tool tip and status tip come from stHints_Unicode and its
        // placeholder from stOtherStrings_Unicode.
        edtValue = named(new QLineEdit(gbOptions), "edtValue");
        inner->addWidget(lblTitle);
        inner->addWidget(sbGo);
        inner->addWidget(edtValue);
        layout->addWidget(gbOptions);

        pcPages = named(new QTabWidget(this), "pcPages");
        tsFirst = named(new QWidget, "tsFirst");
        pcPages->addTab(tsFirst, QStringLiteral("Primeiro"));
        // This tab's page has no object name, so no row reaches it and it stays "Segundo" in every
        // language.
        pcPages->addTab(new QWidget, QStringLiteral("Segundo"));
        layout->addWidget(pcPages);

        // The hint cell "executar|executa o passo" is split at the bar into the tool tip and the
        // status tip. The Spanish, French and Italian cells are empty, so those languages keep
        // these designed tips.
        ActGo = named(new QAction(QStringLiteral("Executar"), this), "ActGo");
        ActGo->setToolTip(QStringLiteral("executar"));
        ActGo->setStatusTip(QStringLiteral("executa o passo"));
        addAction(ActGo);

        // Five columns. The table addresses only Columns[1] and Columns[3], so column 4,
        // "Percentagem", is never changed.
        model = new QStandardItemModel(0, 5, this);
        model->setHorizontalHeaderLabels({"ID", "Prémios", "Acertos", "Probabilidades: 1 em", "Percentagem"});
        JvDBGrid = named(new QTableView(this), "JvDBGrid");
        JvDBGrid->setModel(model);
        layout->addWidget(JvDBGrid);

        JvStatusBar = named(new QStatusBar(this), "JvStatusBar");
        // Panels[1] is this second label; its Spanish and Italian cells are empty, so those
        // languages keep "Sem dados".
        JvStatusBar->addWidget(new QLabel(QStringLiteral("Pronto")));
        JvStatusBar->addWidget(new QLabel(QStringLiteral("Sem dados")));
        layout->addWidget(JvStatusBar);

        XPBInfo = new SampleSideBar(this);
        // The two designed items match the rows StrList.Items[0] and StrList.Items[1] in
        // stMultiLines_Unicode.
        StrList = new StringListHolder(this, {QStringLiteral("Confirmação"), QStringLiteral("Aviso")});
        mgDlg = new MessageDialog(this);
        // "TdlgSample" keys both the window-title row and, when no table is given, the file the
        // translator reads, lang/TdlgSample.lng.
        siLang = table ? new Translator(this, QStringLiteral("TdlgSample"), *table, dispatcher)
                       : new Translator(this, QStringLiteral("TdlgSample"), dispatcher);
    }

    // Sets the object name and returns the same pointer with its own type, so a child is built and
    // named in one expression; these names are the keys of the table rows.
    template<typename T>
    T *named(T *object, const char *name)
    {
        object->setObjectName(QLatin1String(name));
        return object;
    }

    QGroupBox *gbOptions;
    QLabel *lblTitle;
    QPushButton *sbGo;
    QLineEdit *edtValue;
    QTabWidget *pcPages;
    QWidget *tsFirst;
    QAction *ActGo;
    QStandardItemModel *model;
    QTableView *JvDBGrid;
    QStatusBar *JvStatusBar;
    SampleSideBar *XPBInfo;
    StringListHolder *StrList;
    MessageDialog *mgDlg;
    Translator *siLang;
};

// Each row is a key followed by one cell per language, in the order Portuguese, German, English,
// Spanish, French, Italian, matching kExpected. Rows with fewer cells leave the later languages
// unset. stFonts_Unicode names fonts for three languages only, hence the null fonts in kExpected.
// stDlgsCaptions_Unicode has a Portuguese cell only. The cell of mgDlg.ButtonTitles is a
// comma-separated list of three titles.
const QString kSampleTable = QStringLiteral(
    "[stCaptions_Unicode]\n"
    "TdlgSample\tAmostra\tMuster\tSample\tMuestra\tÉchantillon\tCampione\n"
    "lblTitle\tTítulo\tTitel\tTitle\tTítulo ES\tTitre\tTitolo\n"
    "sbGo\tIr\t\tGo\tIr ES\tAller\tVai\n"
    "gbOptions\t\tOptionen\tOptions\tOpciones\tOptions FR\tOpzioni\n"
    "tsFirst\tPrimeiro\tErste\tFirst\tPrimero\tPremier\tPrimo\n"
    "ActGo\tExecutar\tAusführen\tRun\tEjecutar\tExécuter\tEsegui\n"
    "[stHints_Unicode]\n"
    "ActGo\texecutar|executa o passo\tausführen|führt den Schritt aus\trun|runs the step\t\t\t\n"
    "edtValue\tvalor\tWert\tvalue\tvalor ES\tvaleur\tvalore\n"
    "[stFonts_Unicode]\n"
    "TdlgSample\tDejaVu Sans\tDejaVu Sans\tLiberation Sans\n"
    "[stMultiLines_Unicode]\n"
    "mgDlg.ButtonTitles\tSim,Não,Entendi\tJa,Nein,Verstanden\tYes,No,Understood\tSí,No,Entendí\tOui,Non,Compris\tSì,No,"
    "Inteso\n"
    "StrList.Items[0]\tConfirmação\tBestätigung\tConfirmation\tConfirmación\tConfirmation FR\tConferma\n"
    "StrList.Items[1]\tAviso\tWarnung\tWarning\tAviso ES\tAvertissement\tAvviso\n"
    "[stDlgsCaptions_Unicode]\n"
    "Yes\t&Yes\n"
    "[stOtherStrings_Unicode]\n"
    "edtValue.PlaceholderText\tnúmero\tZahl\tnumber\tnúmero ES\tnombre\tnumero\n"
    "edtValue.DisplayFormat\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\n"
    "[stCollections_Unicode]\n"
    "JvDBGrid.Columns[1].Title.Caption\tPrémios\tAuszeichnungen\tAwards\tPremios\tPrix\tPremi\n"
    "JvDBGrid.Columns[3].Title.Caption\tProbabilidades: 1 em\tGewinnchancen: 1 in\tOdds: 1 in\t"
    "Probabilidades: 1 en\tCotes: 1 à\tProbabilità: da 1 a\n"
    "JvStatusBar.Panels[1].Text\tSem dados\tKeine Daten\tNo data\t\tPas de données\t\n"
    "XPBInfo.Items[1].Caption\tSobre\tÜber\tAbout\tAcerca de\tÀ propos\tInformazioni\n"
    "[stCharSets_Unicode]\n"
    "lblTitle\tANSI_CHARSET\tDEFAULT_CHARSET\tDEFAULT_CHARSET\tDEFAULT_CHARSET\tDEFAULT_CHARSET\tDEFAULT_CHARSET\n");

// Aborts the whole run with qFatal if the source has any problem, because every test that uses
// this table expects it to parse cleanly; the second argument labels the source.
TranslationTable sampleTable()
{
    const TranslationTable table = TranslationTable::fromSource(kSampleTable, QStringLiteral("TdlgSample.txt"));
    if (!table.problems().isEmpty())
        qFatal("sample table: %s", qPrintable(table.problems().join(u'\n')));
    return table;
}

// What the window shows in each language; empty cells show the designed value.
struct Expected
{
    // One field per check in verifyWindow; a null font means the table sets no font for that
    // language.
    const char *title, *label, *button, *group, *tab, *action, *actionTip, *actionStatus, *edtTip, *placeholder;
    const char *item0, *yes, *header3, *panel1, *sideItem1, *font;
};
// Indexed by languageIndex. Example: the German button stays "Ir" because the sbGo row's German
// cell is empty, and the Spanish action tip is "executar" because the ActGo hint cells are empty
// from Spanish onwards.
const Expected kExpected[kLanguageCount] = {
    {"Amostra", "Título", "Ir", "Opções", "Primeiro", "Executar", "executar", "executa o passo", "valor", "número",
     "Confirmação", "Sim", "Probabilidades: 1 em", "Sem dados", "Sobre", "DejaVu Sans"},
    {"Muster", "Titel", "Ir", "Optionen", "Erste", "Ausführen", "ausführen", "führt den Schritt aus", "Wert", "Zahl",
     "Bestätigung", "Ja", "Gewinnchancen: 1 in", "Keine Daten", "Über", "DejaVu Sans"},
    {"Sample", "Title", "Go", "Options", "First", "Run", "run", "runs the step", "value", "number", "Confirmation",
     "Yes", "Odds: 1 in", "No data", "About", "Liberation Sans"},
    {"Muestra", "Título ES", "Ir ES", "Opciones", "Primero", "Ejecutar", "executar", "executa o passo", "valor ES",
     "número ES", "Confirmación", "Sí", "Probabilidades: 1 en", "Sem dados", "Acerca de", nullptr},
    {"Échantillon", "Titre", "Aller", "Options FR", "Premier", "Exécuter", "executar", "executa o passo", "valeur",
     "nombre", "Confirmation FR", "Oui", "Cotes: 1 à", "Pas de données", "À propos", nullptr},
    {"Campione", "Titolo", "Vai", "Opzioni", "Primo", "Esegui", "executar", "executa o passo", "valore", "numero",
     "Conferma", "Sì", "Probabilità: da 1 a", "Sem dados", "Informazioni", nullptr},
};

// Values that no row reaches (tab 1, column 4, status panel 0, side-bar item 0) are checked to
// stay as designed in every language. A failing QCOMPARE only returns from this helper, which is
// why the caller checks QTest::currentTestFailed.
void verifyWindow(const SampleWindow &w, LanguageCode code)
{
    const Expected &e = kExpected[languageIndex(code)];
    QCOMPARE(w.windowTitle(), QString::fromUtf8(e.title));
    QCOMPARE(w.lblTitle->text(), QString::fromUtf8(e.label));
    QCOMPARE(w.sbGo->text(), QString::fromUtf8(e.button));
    QCOMPARE(w.gbOptions->title(), QString::fromUtf8(e.group));
    QCOMPARE(w.pcPages->tabText(0), QString::fromUtf8(e.tab));
    QCOMPARE(w.pcPages->tabText(1), "Segundo");
    QCOMPARE(w.ActGo->text(), QString::fromUtf8(e.action));
    QCOMPARE(w.ActGo->toolTip(), QString::fromUtf8(e.actionTip));
    QCOMPARE(w.ActGo->statusTip(), QString::fromUtf8(e.actionStatus));
    QCOMPARE(w.edtValue->toolTip(), QString::fromUtf8(e.edtTip));
    QCOMPARE(w.edtValue->statusTip(), QString::fromUtf8(e.edtTip));
    QCOMPARE(w.edtValue->placeholderText(), QString::fromUtf8(e.placeholder));
    QCOMPARE(w.StrList->item(0), QString::fromUtf8(e.item0));
    QCOMPARE(w.StrList->count(), 2);
    QCOMPARE(w.mgDlg->buttonTitle(MessageDialog::Button::Yes), QString::fromUtf8(e.yes));
    // Three titles, from the comma-separated cell.
    QCOMPARE(w.mgDlg->buttonTitles().size(), 3);
    QCOMPARE(w.JvDBGrid->model()->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8(e.header3));
    QCOMPARE(w.JvDBGrid->model()->headerData(4, Qt::Horizontal).toString(), "Percentagem");
    // Relies on findChildren listing the two labels in the order they were added to the status
    // bar.
    QCOMPARE(w.JvStatusBar->findChildren<QLabel *>().at(1)->text(), QString::fromUtf8(e.panel1));
    QCOMPARE(w.JvStatusBar->findChildren<QLabel *>().at(0)->text(), "Pronto");
    QCOMPARE(w.XPBInfo->items, QStringList({"O programa", QString::fromUtf8(e.sideItem1)}));
    // For a language without a font, the window must not keep an explicitly set font; the
    // German-to-Italian step in windowFollowsTheDispatcherThroughEveryLanguage checks that the
    // earlier font is cleared.
    if (e.font) {
        QCOMPARE(w.font().family(), QString::fromLatin1(e.font));
        QCOMPARE(w.lblTitle->font().family(), QString::fromLatin1(e.font)); // children inherit it
    } else {
        QVERIFY(!w.testAttribute(Qt::WA_SetFont));
    }
    QCOMPARE(w.siLang->languageCode(), code);
}

// Acts on the next message box once it is up, polling so that a slow start cannot hang the test.
void whenBoxShows(const std::function<void(QMessageBox *)> &act)
{
    // The timer has no parent and deletes itself once a box is found. It fires every 10 ms inside
    // the event loop that the modal box runs. After act, a box that is still visible is closed
    // with done(-1), so the call that opened it returns.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(box);
        if (box->isVisible())
            box->done(-1); // the test has failed; do not hang
    });
    timer->start();
}

} // namespace

class TestTranslator : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test. The negative lookahead turns every warning into a failure except the
    // ones starting with "This plugin does not support".
    void init()
    {
        // The offscreen platform's note about size hints is not ours.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    }
    // The first dispatcher built stays the instance even when a second one exists. Setting the
    // same language twice must emit languageChanged only once.
    void dispatcherHoldsTheActiveLanguage()
    {
        QCOMPARE(LanguageDispatcher::instance(), nullptr);
        LanguageDispatcher first;
        LanguageDispatcher second;
        QCOMPARE(LanguageDispatcher::instance(), &first);
        QCOMPARE(first.objectName(), "siLangDispatcher");
        QCOMPARE(first.languageCode(), LanguageCode::Portuguese);
        QCOMPARE(first.languageCount(), 6);
        QCOMPARE(LanguageDispatcher::languageNames(),
                 QStringList({"PORTUGUÊS", "DEUTSCH", "ENGLISH", "ESPANHOL", "FRANÇAIS", "ITALIANO"}));
        QSignalSpy changed(&first, &LanguageDispatcher::languageChanged);
        first.setLanguageCode(LanguageCode::French);
        first.setLanguageCode(LanguageCode::French);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.front().front().value<LanguageCode>(), LanguageCode::French);
    }

    // The order covers every forward step, every backward step, and the jumps English to German,
    // German to Italian and Italian to Portuguese, so a text left over from the previous language
    // would show.
    void windowFollowsTheDispatcherThroughEveryLanguage()
    {
        LanguageDispatcher dispatcher;
        SampleWindow w(sampleTable(), &dispatcher);
        verifyWindow(w, LanguageCode::Portuguese);
        QCOMPARE(w.siLang->objectName(), "siLang");
        QCOMPARE(w.siLang->parent(), &w);

        QList<LanguageCode> order(kAllLanguages.begin(), kAllLanguages.end());
        order += QList<LanguageCode>(kAllLanguages.rbegin(), kAllLanguages.rend());
        order += {LanguageCode::English, LanguageCode::German, LanguageCode::Italian, LanguageCode::Portuguese};
        for (LanguageCode code : order) {
            dispatcher.setLanguageCode(code);
            verifyWindow(w, code);
            // Stops at the first language that fails and names it by its number in the failure
            // message.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("in language %1").arg(languageNumber(code))));
        }
    }

    // A window built after the dispatcher is already set to Spanish must start in Spanish, without
    // a change signal. dialogCaption is empty in Spanish because the Yes row has only a Portuguese
    // cell.
    void laterWindowStartsInTheActiveLanguage()
    {
        LanguageDispatcher dispatcher;
        dispatcher.setLanguageCode(LanguageCode::Spanish);
        SampleWindow w(sampleTable(), &dispatcher);
        verifyWindow(w, LanguageCode::Spanish);
        QCOMPARE(w.siLang->dialogCaption(QStringLiteral("Yes")), QString());
        dispatcher.setLanguageCode(LanguageCode::Portuguese);
        QCOMPARE(w.siLang->dialogCaption(QStringLiteral("Yes")), "&Yes");
    }

    // The page has its own Translator, whose table has three languages. In German its label reads
    // "Seite". In Italian that table has no cell, so the label returns to its designed "Página"
    // while the window's own label reads "Titolo".
    void embeddedWindowIsLeftToItsOwnTranslator()
    {
        LanguageDispatcher dispatcher;
        auto *page = new QWidget;
        auto *pageLabel = new QLabel(QStringLiteral("Página"), page);
        pageLabel->setObjectName(QStringLiteral("lblTitle"));
        TranslationTable pageTable =
            TranslationTable::fromSource(QStringLiteral("[stCaptions_Unicode]\nlblTitle\tPágina\tSeite\tPage\n"));
        new Translator(page, QStringLiteral("TdlgPage"), pageTable, &dispatcher);

        SampleWindow w(sampleTable(), &dispatcher, page);
        dispatcher.setLanguageCode(LanguageCode::German);
        QCOMPARE(w.lblTitle->text(), "Titel");
        QCOMPARE(pageLabel->text(), "Seite");
        dispatcher.setLanguageCode(LanguageCode::Italian);
        QCOMPARE(w.lblTitle->text(), "Titolo");
        QCOMPARE(pageLabel->text(), "Página");
    }

    // The added rows name a missing object, a key that takes no text and an unknown property; the
    // source parses without problems, so these are found only when the table is applied to a
    // window.
    void damagedTableIsReportedAndTheRestApplies()
    {
        const QString source = kSampleTable
                               + QStringLiteral("[stCaptions_Unicode]\n"
                                                "lblMissing\tnada\tnichts\tnothing\n"
                                                "lblTitle.Alignment\tx\n"
                                                "lblTitle.Bogus\tx\n");
        TranslationTable table = TranslationTable::fromSource(source);
        QVERIFY(table.problems().isEmpty());
        // One line is damaged on its way to the program.
        QByteArray binary = table.toBinary();
        QStringEncoder encode(QStringEncoder::Utf16LE);
        // The needle shows the binary form: UTF-16LE cells separated by \x01. The replacement
        // leaves the sbGo row with only two texts.
        const QByteArray damaged = encode(QStringLiteral("sbGo\x01Ir\x01\x01Go\x01Ir ES\x01"
                                                         "Aller\x01Vai\x01"));
        QVERIFY(binary.contains(damaged));
        binary.replace(damaged, QByteArray(encode(QStringLiteral("sbGo\x01Ir\x01Go\x01"))));

        LanguageDispatcher dispatcher;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^broken.lng:\\d+: entry \"sbGo\" has 2 texts")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no object \"lblMissing\"")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("key \"lblTitle.Alignment\" takes no text")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "\"lblTitle\" has no property for key \"lblTitle.Bogus\"")));
        SampleWindow w(TranslationTable::fromBinary(binary, QStringLiteral("broken.lng")), &dispatcher);
        // One problem each for sbGo, lblMissing, lblTitle.Alignment and lblTitle.Bogus.
        QCOMPARE(w.siLang->problems().size(), 4);
        // Each problem is reported once, not again on every switch.
        for (LanguageCode code : kAllLanguages) {
            dispatcher.setLanguageCode(code);
            QCOMPARE(w.sbGo->text(), "Ir");
            // The damaged row is dropped, so sbGo keeps "Ir", while lblTitle still follows every
            // language.
            QCOMPARE(w.lblTitle->text(), QString::fromUtf8(kExpected[languageIndex(code)].label));
        }
        // Still four after six switches; each ignoreMessage above allows one warning, and init's
        // failOnWarning fails on any repeat.
        QCOMPARE(w.siLang->problems().size(), 4);
    }

    // The window, built without a table, must find the file written here through root and start in
    // French.
    void tableIsLoadedFromTheResourcesByClassName()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("lang")));
        QFile file(dir.filePath(QStringLiteral("lang/TdlgSample.lng")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sampleTable().toBinary());
        file.close();
        ResourceRoot root(dir.path());

        LanguageDispatcher dispatcher;
        dispatcher.setLanguageCode(LanguageCode::French);
        SampleWindow w(std::nullopt, &dispatcher);
        verifyWindow(w, LanguageCode::French);

        // A missing file gives a warning and an empty table instead of a failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("TdlgNone.lng: cannot read the table")));
        QWidget other;
        Translator none(&other, QStringLiteral("TdlgNone"), &dispatcher);
        QVERIFY(none.table().isEmpty());
    }

    // boxes records each request instead of showing a box, and answers Yes. In English, the
    // caption is StrList's item 1 ("Warning") and the button titles are the table's English list.
    void messageDialogAsksInTheActiveLanguage()
    {
        LanguageDispatcher dispatcher;
        SampleWindow w(sampleTable(), &dispatcher);
        dispatcher.setLanguageCode(LanguageCode::English);
        AnsweredBoxes boxes(MessageDialog::Button::Yes);
        const QList<MessageDialog::Request> &asked = boxes.requests;
        const QString question =
            QStringLiteral("Do you want to change the language to English?\r\rThe program will restart.");
        QCOMPARE(w.mgDlg->confirmation(w.StrList->item(1), question), MessageDialog::Button::Yes);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, MessageDialog::Kind::Confirmation);
        QCOMPARE(asked[0].caption, "Warning");
        QCOMPARE(asked[0].text, question);
        QCOMPARE(asked[0].buttons,
                 QList<MessageDialog::Button>({MessageDialog::Button::Yes, MessageDialog::Button::No}));
        QCOMPARE(asked[0].buttonTitles, QStringList({"Yes", "No", "Understood"}));
        w.mgDlg->information(QStringLiteral("c"), QStringLiteral("t"));
        // information offers Ok only.
        QCOMPARE(asked[1].buttons, QList<MessageDialog::Button>{MessageDialog::Button::Ok});
    }

    // No translator is involved, so the dialog uses its designed Portuguese titles and shows a
    // real QMessageBox. The \r\r in the text must appear as a blank line (\n\n), and clicking
    // "Não" must return No.
    void messageBoxShowsTheTitledButtons()
    {
        QWidget parent;
        MessageDialog dialog(&parent);
        QStringList seen;
        whenBoxShows([&](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                seen << b->text();
            seen << box->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == QStringLiteral("Não"))
                    b->click();
            }
        });
        QCOMPARE(dialog.confirmation(QStringLiteral("Confirmação"), QStringLiteral("Vai eliminar.\r\rTem a certeza?")),
                 MessageDialog::Button::No);
        QVERIFY(seen.contains(QStringLiteral("Sim")));
        QVERIFY(seen.contains(QStringLiteral("Não")));
        QVERIFY(seen.contains(QStringLiteral("Vai eliminar.\n\nTem a certeza?")));

        // Escape on a box whose only button is OK must still give Ok.
        whenBoxShows([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(dialog.warning(QStringLiteral("Aviso"), QStringLiteral("x")), MessageDialog::Button::Ok);
    }
};

QTEST_MAIN(TestTranslator)
#include "tst_translator.moc"
