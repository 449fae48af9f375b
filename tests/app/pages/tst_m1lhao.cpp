/*
 * Checks the page that counts M1lhão codes. Its single chain enables step 2 only after step 1 has
 * run. Step 3 multiplies 26^3 letter choices by 10^5 digit choices and writes the result with the
 * current locale's grouping. The page has nothing to store, delete or print, and it has no table
 * or tabs. Its power panel raises large powers and shows its error messages from the page's own
 * list. Every visible text follows the chosen language, and the main window's menu entry opens the
 * page with the right title.
 */
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/tdlgm1lhao.h"
#include "core/i18n/stringlistholder.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/translator.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

namespace {

// The single chain is tier 0: its names have no tier number (edt_1P, sb_1P, lbl_1P).
bool press(QWidget *page, int step)
{
    return pressStep(page, 0, step);
}
bool enabled(QWidget *page, int step)
{
    return stepEnabled(page, 0, step);
}
QString text(QWidget *page, int step)
{
    return stepText(page, 0, step);
}

} // namespace

class TestM1lhao : public QObject
{
    Q_OBJECT

private:
    // A fresh database is made per test function. Only the language test uses it, to switch
    // languages.
    std::unique_ptr<PageTestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void theChainCountsTheCodes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("codes");
        // Germany groups with "." and the United States with ",". The expected step 3 text ends in
        // a CR LF pair, so the edit is compared including its line ending.
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("1.757.600.000\r\n");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QStringLiteral("1,757,600,000\r\n");
    }

    void theChainCountsTheCodes()
    {
        QFETCH(QLocale, locale);
        // The default locale is set before the page is shown, so the page formats with it.
        QLocale::setDefault(locale);
        AnsweredBoxes boxes;
        auto page = showPage<TdlgM1lhao>();
        const QString separator = locale.groupSeparator();
        // 3 letters of 26 and 5 digits of 10, repetition allowed: 26^3 x 10^5 arrangements.
        const std::int64_t letters = exact::power(26, 3);
        const std::int64_t digits = exact::power(10, 5);

        // On a fresh page only step 1 can be pressed.
        QVERIFY(enabled(page.get(), 1));
        QVERIFY(!enabled(page.get(), 2));
        QVERIFY(!enabled(page.get(), 3));
        QVERIFY(press(page.get(), 1));
        QCOMPARE(text(page.get(), 1), exact::grouped(QString::number(letters), separator));
        // Step 3 stays disabled after step 1 alone, because it needs both counts.
        QVERIFY(!enabled(page.get(), 3));
        QVERIFY(press(page.get(), 2));
        // 10^5 = 100000, shown as "100.000" under the German row.
        QCOMPARE(text(page.get(), 2), exact::grouped(QString::number(digits), separator));
        QVERIFY(press(page.get(), 3));
        // Checked twice: against the helper's formatting of 17576 x 100000 = 1757600000, and
        // against the literal data row.
        QCOMPARE(text(page.get(), 3), exact::computed(letters * digits, locale));
        QTEST(text(page.get(), 3), "codes");
        // Walking the chain writes nothing to the memo and raises no message box.
        QVERIFY(page->panel()->memo()->toPlainText().isEmpty());
        QVERIFY(boxes.requests.isEmpty());

        // Step labels and markers; the edits are the program's own.
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl_1P"))->text(), QStringLiteral("Passo 1"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblA"))->text(), QStringLiteral("(A):"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl_2P"))->text(), QStringLiteral("Passo 2"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblB"))->text(), QStringLiteral("(B):"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl_3P"))->text(), QStringLiteral("Passo 3:"));
        // The result of step 3 can only be read, not typed over.
        QVERIFY(page->findChild<QLineEdit *>(QStringLiteral("edt_3P"))->isReadOnly());
    }

    void nothingToStoreDeleteOrPrint()
    {
        auto page = showPage<TdlgM1lhao>();
        // With nothing stored there is no delete or print action or button, and no table view or
        // tabs.
        QVERIFY(!page->findChild<QAction *>(QStringLiteral("DeleteAction")));
        QVERIFY(!page->findChild<QAction *>(QStringLiteral("PrintAction")));
        QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("sbDelete")));
        QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("sbPrint")));
        QVERIFY(!page->findChild<QTableView *>());
        QVERIFY(!page->findChild<QTabWidget *>());
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("imgArranjos")));
        QVERIFY(!page->findChild<QAction *>(QStringLiteral("FactorialAction")));
        // The page carries eight strings of its own. Item 6 is the maximum-value warning that the
        // language test checks.
        QCOMPARE(page->findChild<StringListHolder *>(QStringLiteral("StrList"))->count(), 8);
    }

    void powerPanelRules()
    {
        AnsweredBoxes boxes;
        auto page = showPage<TdlgM1lhao>();
        CalculatorPanel *panel = page->panel();
        // The power action's enabled state is recomputed only on an ActionUpdater refresh, so the
        // lambda refreshes before it reads the state.
        auto *action = page->findChild<QAction *>(QStringLiteral("ExpoenteAction"));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("UpDown1")));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("UpDown2")));
        const auto actionEnabled = [action] {
            ActionUpdater::instance().refreshNow();
            return action->isEnabled();
        };
        // With both inputs empty, the power action stays disabled.
        QVERIFY(!actionEnabled());

        panel->numberEdit()->setText(QStringLiteral("2"));
        // A base alone is not enough; an exponent must also be given.
        QVERIFY(!actionEnabled());
        panel->exponentEdit()->setText(QStringLiteral("10"));
        QVERIFY(actionEnabled());
        action->trigger();
        // 2^10 = 1024, written with a dot as the group separator.
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("1.024"));

        panel->numberEdit()->setText(QStringLiteral("100"));
        panel->exponentEdit()->setText(QStringLiteral("100"));
        action->trigger();
        const QString hundred = panel->memo()->toPlainText();
        // 100^100 = 10^200, which has 201 digits and so 66 group separators, the same as 200 / 3
        // in integer division.
        QCOMPARE(BigInteger::parse(hundred), BigInteger(10).powered(200));
        QCOMPARE(hundred.count(QLocale().groupSeparator()), 200 / 3);
        QVERIFY(boxes.requests.isEmpty());

        // A negative exponent is an integer no greater than 100: kept without a word, and nothing to raise.
        panel->exponentEdit()->setText(QStringLiteral("-5"));
        // The text is left as typed, with no correction and no box.
        QCOMPARE(panel->exponentEdit()->text(), QStringLiteral("-5"));
        QVERIFY(!actionEnabled());
        QVERIFY(boxes.requests.isEmpty());

        // The page's own list: the warnings stand two places earlier than on the other pages.
        panel->exponentEdit()->selectAll();
        // Typing "150" over the selection is clamped to 100.
        QTest::keyClicks(panel->exponentEdit(), QStringLiteral("150"));
        QCOMPARE(panel->exponentEdit()->text(), QStringLiteral("100"));
        panel->numberEdit()->clear();
        // A cleared base edit shows "0" rather than staying empty.
        QCOMPARE(panel->numberEdit()->text(), QStringLiteral("0"));
        panel->operandA()->setText(QStringLiteral("7"));
        panel->operandB()->setText(QStringLiteral("0"));
        // Refreshed so the division actions see the new operands before they are triggered.
        ActionUpdater::instance().refreshNow();
        page->findChild<QAction *>(QStringLiteral("DivAction"))->trigger();
        page->findChild<QAction *>(QStringLiteral("DivFloatAction"))->trigger();
        panel->operandA()->setText(QStringLiteral("1x"));
        page->findChild<QAction *>(QStringLiteral("DivFloatAction"))->trigger();

        // Every box must carry the caption "Erro", and the five texts must come in exactly this
        // order.
        QStringList texts;
        for (const MessageDialog::Request &request : boxes.requests) {
            QCOMPARE(request.caption, QStringLiteral("Erro"));
            texts << request.text;
        }
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("O valor máximo para este programa é 100."),
                              QStringLiteral("O número não é válido."), QStringLiteral("O valor de Y não pode ser 0."),
                              QStringLiteral("Não pode dividir por 0."),
                              QStringLiteral("O separador nas fracções tem de ser '',''.")}));
    }

    // One row per language code from 1 to 6, with the expected step 3 label, power group title and
    // maximum warning.
    void everyTextFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("step3");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("maximum");

        // clang-format off
        QTest::newRow("pt") << 1 << "Passo 3:" << "Cálculo do expoente:" << "O valor máximo para este programa é 100.";
        QTest::newRow("de") << 2 << "Schritt 3:" << "Berechnung des Exponenten:"
                            << "Der Maximalwert für dieses Programm beträgt 100.";
        QTest::newRow("en") << 3 << "Step 3:" << "Calculation of the exponent:"
                            << "The maximum value for this program is 100.";
        QTest::newRow("es") << 4 << "Paso 3:" << "Cálculo del exponente:"
                            << "El valor máximo para este programa es 100.";
        QTest::newRow("fr") << 5 << "Étape 3:" << "Calcul de l'exposant:"
                            << "La valeur maximale de ce programme est de 100.";
        QTest::newRow("it") << 6 << "Passo 3:" << "Calcolo dell'esponente:"
                            << "Il valore massimo per questo programma è 100.";
        // clang-format on
    }

    void everyTextFollowsTheLanguage()
    {
        QFETCH(int, code);
        failOnTranslationWarnings("TdlgM1lhao");
        auto page = showPage<TdlgM1lhao>();
        // The Portuguese description is captured before switching, so the language change can be
        // seen.
        const QString portuguese = page->findChild<QTextBrowser *>(QStringLiteral("reDescription"))->toPlainText();
        auto *translator = switchLanguage(page.get(), m_db->dm(), code);
        QVERIFY(translator);
        QVERIFY2(translator->problems().isEmpty(), qPrintable(translator->problems().join(u'\n')));
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl_3P"))->text(), "step3");
        QTEST(page->findChild<QGroupBox *>(QStringLiteral("gbExpoente"))->title(), "power");
        QTEST(page->strList()->item(6), "maximum");
        // The step 1 button shows a formula that stays the same in every language.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb_1P"))->text(), QStringLiteral("26 ^ 3"));
        const QString description = page->findChild<QTextBrowser *>(QStringLiteral("reDescription"))->toPlainText();
        QVERIFY(!description.isEmpty());
        // The description differs from the Portuguese one exactly when the code is not 1.
        QCOMPARE(description == portuguese, code == 1);
    }

    void theMainWindowsEntryOpensThePage()
    {
        MainWindowFixture main;
        QVERIFY(main.isReady());
        // Opens the page through the main window's action of that name.
        QVERIFY(main.open<TdlgM1lhao>("ActionM1lhao"));
        // The title matches the caption for the page's title string, and it ends with the
        // Portuguese page name.
        QCOMPARE(main->windowTitle(), main->captionFor(TdlgMain::StrTitleM1lhao));
        QVERIFY(main->windowTitle().endsWith(QStringLiteral(" - Cálculo de códigos possíveis no M1lhão")));
        // Leaving the page through the main window must succeed.
        QVERIFY(main.leave());
    }
};

QTEST_MAIN(TestM1lhao)
#include "tst_m1lhao.moc"
