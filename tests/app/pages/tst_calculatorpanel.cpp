/*
 * Qt Test suite for CalculatorPanel. Each test builds a panel in a Page fixture, carrying the game
 * page's messages and an AnsweredBoxes record of message requests. It then drives the panel
 * through its edits, buttons, keys and actions, and checks the memo, operation label, result info,
 * history, clipboard and warnings. Action enabled states are read only after
 * ActionUpdater::instance().refreshNow(), so they reflect text just set. Tests set the default
 * locale for the grouping and decimal separators they expect, and cleanup() puts back the C locale
 * after each one.
 */
#include <QtTest>

#include "common/messageboxes.h"
#include "common/accessibilitycheck.h"

#include "core/math/biginteger.h"
#include "app/pages/calculatorpanel.h"
#include "app/pages/gamepage.h"
#include "app/widgets/actionupdater.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/messagedialog.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

// 100! worked out here, grouped with U+0020.
QString hundredFactorial()
{
    // Multiplies 2 through 100 into a BigInteger, then groups the decimal digits in threes from
    // the right.
    BigInteger value(1);
    for (int i = 2; i <= 100; ++i)
        value.multiply(BigInteger(i));
    const QString digits = value.toString();
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A space goes before each digit whose count of digits to its right is a multiple of
        // three. For "1234567", i = 1 and i = 4 qualify, giving "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += u' ';
        text += digits[i];
    }
    return text;
}

// The factorial panel as designed, or the power panel as the Totobola and M1lhão pages have it.
CalculatorPanel::Options panelOptions(bool power)
{
    // The defaults give the factorial variant. The power variant renames the number spinner
    // "UpDown1", and powerPanelFindsItsMessagesByName finds it there next to "UpDown2".
    CalculatorPanel::Options options;
    if (power) {
        options.variant = CalculatorPanel::Variant::Power;
        options.spinnerName = "UpDown1";
    }
    return options;
}

// The window is the parent of the string list, dialog and panel, so Qt deletes them with the Page.
// asked is a read-only name for boxes.requests, the message requests the tests inspect.
struct Page
{
    QWidget window;
    StringListHolder *strList = nullptr;
    MessageDialog *mgDlg = nullptr;
    CalculatorPanel *panel = nullptr;
    AnsweredBoxes boxes;
    const QList<MessageDialog::Request> &asked = boxes.requests;

    explicit Page(const CalculatorPanel::Options &options = {})
    {
        // The panel gets the same texts as the game page, in kGamePageMessages order.
        QStringList messages;
        for (const PageMessageText &m : kGamePageMessages)
            messages << QString::fromUtf8(m.text);
        strList = new StringListHolder(&window, messages);
        mgDlg = new MessageDialog(&window);
        panel = new CalculatorPanel(options, strList, mgDlg, &window);
        panel->resize(776, 180);
        window.show();
    }

    // Refreshes action states before the lookup, so a check made right after setText sees the new
    // state.
    QAction *action(const QString &name) const
    {
        ActionUpdater::instance().refreshNow();
        return panel->findChild<QAction *>(name);
    }
};

} // namespace

class TestCalculatorPanel : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, pass or fail, so a locale set by one test never leaks into
    // the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void operationsAndWarnings_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("number"); // typed into edtNumber before "Calcular !"; empty: no factorial
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("warning"); // the text shown first, if any
        QTest::addColumn<QString>("numberAfter");

        // German groups digits with '.' and uses ',' for decimals; US English does the reverse.
        // Each row picks the locale whose separators its memo text expects.
        const QLocale comma(QLocale::German, QLocale::Germany);
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QString f = QStringLiteral("FactorialAction");
        // clang-format off
        QTest::newRow("0!") << comma << "0" << "" << "" << f << "1" << "" << "" << "0";
        QTest::newRow("1!") << comma << "1" << "" << "" << f << "1" << "" << "" << "1";
        QTest::newRow("100!") << comma << "100" << "" << "" << f << hundredFactorial() << "" << "" << "100";
        // Rows 101 and empty show the clamping in numberAfter: 101 becomes 100 and empty becomes
        // 0, each with its warning.
        QTest::newRow("101 becomes 100") << comma << "101" << "" << "" << f << hundredFactorial() << ""
                                         << "O valor máximo para este programa é 100." << "100";
        QTest::newRow("empty becomes 0") << comma << "" << "" << "" << f << "1" << ""
                                         << "O número não é válido." << "0";
        QTest::newRow("A * B grouped") << comma << "0" << "123456789" << "1000" << "MultAction"
                                       << "123.456.789.000" << "*" << "" << "0";
        // Operands holding spaces and a trailing CRLF still multiply: 19 191 900 × 2 = 38,383,800
        // in the US locale.
        QTest::newRow("A * B past separators") << point << "0" << "19 191 900\r\n" << "2" << "MultAction"
                                               << "38,383,800" << "*" << "" << "0";
        QTest::newRow("0 * B") << comma << "0" << "0" << "987" << "MultAction" << "0" << "*" << "" << "0";
        QTest::newRow("7 / 2") << comma << "0" << "7" << "2" << "DivAction" << "3" << "/" << "" << "0";
        // A / 0 leaves A in the memo (7.000 grouped) and warns, whereas div by 0 empties the memo.
        QTest::newRow("A / 0 shows A") << comma << "0" << "7000" << "0" << "DivAction" << "7.000" << "/"
                                       << "O valor de Y não pode ser 0." << "0";
        QTest::newRow("A div 0 shows nothing") << comma << "0" << "7" << "0" << "DivFloatAction" << "" << "div"
                                               << "Não pode dividir por 0." << "0";
        QTest::newRow("10 div 4, comma") << comma << "0" << "10" << "4" << "DivFloatAction" << "2,5" << "div" << ""
                                         << "0";
        QTest::newRow("10 div 4, point") << point << "0" << "10" << "4" << "DivFloatAction" << "2.5" << "div" << ""
                                         << "0";
        // A grouped operand is refused by div with the fraction-separator warning and an empty
        // memo.
        QTest::newRow("grouped operand for div") << point << "0" << "1 000" << "4" << "DivFloatAction" << "" << "div"
                                                 << "O separador nas fracções tem de ser '',''." << "0";
        // clang-format on
    }

    void operationsAndWarnings()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, number);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, action);
        QLocale::setDefault(locale);
        Page page;
        CalculatorPanel *panel = page.panel;
        // Seeding "old" means a row expecting an empty memo or label proves it was cleared.
        panel->operationLabel()->setText(QStringLiteral("old"));
        panel->memo()->setPlainText(QStringLiteral("old"));

        // Only factorial rows write the number edit. The rest keep its starting text, which those
        // rows expect to read 0.
        if (action == QLatin1String("FactorialAction"))
            panel->numberEdit()->setText(number);
        panel->operandA()->setText(a);
        panel->operandB()->setText(b);
        QVERIFY(page.action(action)->isEnabled());
        const QHash<QString, QString> buttons{{QStringLiteral("FactorialAction"), QStringLiteral("sbCalculate")},
                                              {QStringLiteral("MultAction"), QStringLiteral("sbMult")},
                                              {QStringLiteral("DivAction"), QStringLiteral("sbDiv")},
                                              {QStringLiteral("DivFloatAction"), QStringLiteral("sbDivFloat")}};
        // Clicks the push button mapped to the action, so the button's wiring is tested as well as
        // the action.
        QTest::mouseClick(panel->findChild<QPushButton *>(buttons.value(action)), Qt::LeftButton);

        QTEST(panel->memo()->toPlainText(), "memo");
        QTEST(panel->operationLabel()->text(), "operation");
        QTEST(panel->numberEdit()->text(), "numberAfter");
        QFETCH(QString, warning);
        if (warning.isEmpty()) {
            QVERIFY(page.asked.isEmpty());
        } else {
            // Exactly one dialog is expected: a Warning captioned "Erro" with the row's text.
            QCOMPARE(page.asked.size(), 1);
            QCOMPARE(page.asked.front().kind, MessageDialog::Kind::Warning);
            QCOMPARE(page.asked.front().caption, QStringLiteral("Erro"));
            QCOMPARE(page.asked.front().text, warning);
        }
    }

    // Mult, / and div stay disabled until both operands hold text. Factorial is enabled regardless
    // of them.
    void operationsWaitForBothOperands()
    {
        Page page;
        for (const char *name : {"MultAction", "DivAction", "DivFloatAction"})
            QVERIFY(!page.action(QString::fromLatin1(name))->isEnabled());
        page.panel->operandA()->setText(QStringLiteral("4"));
        QVERIFY(!page.action(QStringLiteral("MultAction"))->isEnabled());
        page.panel->operandB()->setText(QStringLiteral("2"));
        for (const char *name : {"MultAction", "DivAction", "DivFloatAction"})
            QVERIFY(page.action(QString::fromLatin1(name))->isEnabled());
        QVERIFY(page.action(QStringLiteral("FactorialAction"))->isEnabled());
    }

    void operandsTakeTypedDigitsAndAnyPaste()
    {
        Page page;
        QLineEdit *a = page.panel->operandA();
        // keyClicks types one character at a time, and the edit drops the letter, '-', spaces and
        // ',', leaving 12345.
        QTest::keyClicks(a, QStringLiteral("12a-3 4,5"));
        QCOMPARE(a->text(), QStringLiteral("12345"));

        // No length limit: a million digits arrive whole, as a paste inserts them.
        a->clear();
        const QString million(1'000'000, u'7');
        // Text inserted in one go, as a paste, is kept as given: a million digits whole, and
        // spaces too.
        a->insert(million);
        QCOMPARE(a->text().size(), million.size());
        a->clear();
        a->insert(QStringLiteral("19 191 900"));
        QCOMPARE(a->text(), QStringLiteral("19 191 900"));
    }

    void powerPanelFindsItsMessagesByName()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QWidget window;
        // A list without the two delete texts: the names find every warning two places earlier.
        static constexpr PageMessageText kShortList[] = {
            {PageMessage::Confirmation, "Atenção"},       {PageMessage::Error, "Erro"},
            {PageMessage::DivisorIsZero, "zero"},         {PageMessage::DivOverloaded, "div"},
            {PageMessage::CannotDivideByZero, "by zero"}, {PageMessage::FractionSeparator, "separator"},
            {PageMessage::MaximumIs100, "max 100"},       {PageMessage::NumberNotValid, "invalid"},
        };
        auto *strList = new StringListHolder(&window, {QStringLiteral("Atenção"), QStringLiteral("Erro"),
                                                       QStringLiteral("zero"), QStringLiteral("div"),
                                                       QStringLiteral("by zero"), QStringLiteral("separator"),
                                                       QStringLiteral("max 100"), QStringLiteral("invalid")});
        CalculatorPanel::Options options = panelOptions(true);
        options.messages = kShortList;
        auto *panel = new CalculatorPanel(options, strList, new MessageDialog(&window), &window);
        AnsweredBoxes boxes;
        const QList<MessageDialog::Request> &asked = boxes.requests;
        // Power needs both edits: it is disabled with only the number and enabled once the
        // exponent is set. 2^10 shows 1.024 in German.
        auto *power = panel->findChild<QAction *>(QStringLiteral("ExpoenteAction"));
        QVERIFY(panel->findChild<QWidget *>(QStringLiteral("UpDown1")));
        QVERIFY(panel->findChild<QWidget *>(QStringLiteral("UpDown2")));

        panel->numberEdit()->setText(QStringLiteral("2"));
        ActionUpdater::instance().refreshNow();
        QVERIFY(!power->isEnabled());
        panel->exponentEdit()->setText(QStringLiteral("10"));
        ActionUpdater::instance().refreshNow();
        QVERIFY(power->isEnabled());
        power->trigger();
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("1.024"));

        // An exponent above 100 is clamped to 100 at once and raises "max 100" as the first
        // request. Then 7 / 0 adds "zero" as the second.
        panel->exponentEdit()->setText(QStringLiteral("150"));
        QCOMPARE(panel->exponentEdit()->text(), QStringLiteral("100"));
        panel->operandA()->setText(QStringLiteral("7"));
        panel->operandB()->setText(QStringLiteral("0"));
        ActionUpdater::instance().refreshNow();
        panel->findChild<QAction *>(QStringLiteral("DivAction"))->trigger();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].caption, QStringLiteral("Erro"));
        QCOMPARE(asked[0].text, QStringLiteral("max 100"));
        QCOMPARE(asked[1].text, QStringLiteral("zero"));
        QLocale::setDefault(QLocale::c());
    }

    void spinnerFollowsTheNumber()
    {
        Page page;
        QLineEdit *edit = page.panel->numberEdit();
        auto *spinner = page.panel->findChild<QWidget *>(QStringLiteral("UpDown"));
        QVERIFY(spinner);
        // Up in the number edit steps it: two presses from 0 give 2, and 2! is 2. At 100, Up stays
        // at 100 with no warning.
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("2"));
        page.action(QStringLiteral("FactorialAction"))->trigger();
        QCOMPARE(page.panel->memo()->toPlainText(), QStringLiteral("2"));
        edit->setText(QStringLiteral("100"));
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("100"));
        QVERIFY(page.asked.isEmpty());
    }

    // Keyboard: Tab never stays in the memo, each edit comes before its button, and Enter calculates in a
    // number edit and presses the focused button.
    void tabLeavesTheResultMemo()
    {
        Page page;
        page.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        QPlainTextEdit *memo = page.panel->memo();
        // For both directions, focus set on the memo must move elsewhere on Tab without putting
        // text in the memo.
        for (const bool backwards : {false, true}) {
            memo->setFocus(Qt::TabFocusReason);
            QVERIFY(memo->hasFocus());
            QVERIFY(accessibility::tabFrom(memo, backwards) != memo);
            QCOMPARE(memo->toPlainText(), QString());
        }
    }

    void tabOrderPutsEachEditBeforeItsButton_data()
    {
        QTest::addColumn<bool>("power");
        QTest::addColumn<QStringList>("order");
        // The copy and the arrows wait for a result, so Tab passes them by here.
        // clang-format off
        QTest::newRow("factorial") << false << QStringList{"edtNumber", "sbCalculate", "Long1Edt", "Long2Edt",
                                                           "sbMult", "sbDiv", "sbDivFloat", "sbChoose", "sbArrange",
                                                           "sbMod", "mmResult", "cbHistory"};
        QTest::newRow("power") << true << QStringList{"edtNumber", "edtExpoente", "sbCalculate", "Long1Edt",
                                                      "Long2Edt", "sbMult", "sbDiv", "sbDivFloat", "sbChoose",
                                                      "sbArrange", "sbMod", "mmResult", "cbHistory"};
        // clang-format on
    }
    void tabOrderPutsEachEditBeforeItsButton()
    {
        QFETCH(bool, power);
        QFETCH(QStringList, order);
        Page page(panelOptions(power));
        page.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        // Every edit is filled first so the buttons are enabled. Tab is then followed from the
        // number edit, one step per expected name.
        page.panel->numberEdit()->setText(QStringLiteral("2"));
        if (power)
            page.panel->exponentEdit()->setText(QStringLiteral("3"));
        page.panel->operandA()->setText(QStringLiteral("6"));
        page.panel->operandB()->setText(QStringLiteral("7"));
        ActionUpdater::instance().refreshNow();
        QWidget *focused = page.panel->numberEdit();
        focused->setFocus(Qt::TabFocusReason);
        QStringList reached{focused->objectName()};
        while (reached.size() < order.size()) {
            focused = accessibility::tabFrom(focused);
            reached << focused->objectName();
        }
        QCOMPARE(reached, order);
    }

    void enterCalculates_data()
    {
        QTest::addColumn<bool>("power");
        QTest::addColumn<QString>("edit"); // where Enter is pressed
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("factorial") << false << "edtNumber" << "120";
        QTest::newRow("power, in the number") << true << "edtNumber" << "32";
        QTest::newRow("power, in the exponent") << true << "edtExpoente" << "32";
        QTest::newRow("A *  B focused") << false << "sbMult" << "42";
        QTest::newRow("A / B focused") << false << "sbDiv" << "0";
        // clang-format on
    }
    void enterCalculates()
    {
        QFETCH(bool, power);
        QFETCH(QString, edit);
        QFETCH(QString, result);
        Page page(panelOptions(power));
        page.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        page.panel->numberEdit()->setText(power ? QStringLiteral("2") : QStringLiteral("5"));
        if (power)
            page.panel->exponentEdit()->setText(QStringLiteral("5"));
        page.panel->operandA()->setText(QStringLiteral("6"));
        page.panel->operandB()->setText(QStringLiteral("7"));
        ActionUpdater::instance().refreshNow();
        auto *target = page.panel->findChild<QWidget *>(edit);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(page.panel->memo()->toPlainText(), result);
        QVERIFY(page.asked.isEmpty());
    }

    // The counting buttons, and what the line under the memo says after each exact result.
    void countingAndResultInfo_data()
    {
        // info holds the digit count, singular for one digit. These rows add a six-figure
        // approximation from seven digits up, and / adds the remainder as "resto N".
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("warning");
        // clang-format off
        QTest::newRow("C(50, 5)") << "50" << "5" << "sbChoose" << "2.118.760" << "C"
                                  << "7 algarismos ≈ 2,11876 × 10⁶" << "";
        QTest::newRow("C(12, 2)") << "12" << "2" << "sbChoose" << "66" << "C" << "2 algarismos" << "";
        // Out-of-range counts give 0 rather than an error: C(5, 7) and A(3, 5).
        QTest::newRow("C(5, 7) is 0") << "5" << "7" << "sbChoose" << "0" << "C" << "1 algarismo" << "";
        QTest::newRow("A(10, 3)") << "10" << "3" << "sbArrange" << "720" << "A" << "3 algarismos" << "";
        QTest::newRow("A(3, 5) is 0") << "3" << "5" << "sbArrange" << "0" << "A" << "1 algarismo" << "";
        // 139838160 is 2118760 × 66, the EuroMillions count rebuilt in
        // historyFeedsTheNextOperation. It divides by 7 exactly.
        QTest::newRow("139838160 mod 7") << "139838160" << "7" << "sbMod" << "0" << "mod" << "1 algarismo" << "";
        QTest::newRow("7 / 2 keeps the quotient, tells the rest") << "7" << "2" << "sbDiv" << "3" << "/"
                                                                 << "1 algarismo · resto 1" << "";
        QTest::newRow("exact division, rest 0") << "139838160" << "7" << "sbDiv" << "19.976.880" << "/"
                                                << "8 algarismos ≈ 1,99769 × 10⁷ · resto 0" << "";
        QTest::newRow("A * B") << "1000000" << "1000000" << "sbMult" << "1.000.000.000.000" << "*"
                               << "13 algarismos ≈ 1,00000 × 10¹²" << "";
        QTest::newRow("A div B is not exact") << "7" << "2" << "sbDivFloat" << "3,5" << "div" << "" << "";
        QTest::newRow("mod 0") << "7" << "0" << "sbMod" << "" << "mod" << "" << "Não pode dividir por 0.";
        QTest::newRow("A / 0 shows A, no size") << "7" << "0" << "sbDiv" << "7" << "/" << ""
                                                << "O valor de Y não pode ser 0.";
        QTest::newRow("pasted negative") << "-5" << "2" << "sbChoose" << "" << "C" << ""
                                         << "O número não é válido.";
        QTest::newRow("A too large") << "10000001" << "2" << "sbChoose" << "" << "C" << ""
                                     << "Valores grandes demais: A até 10 000 000, resultados até 10 000 000 algarismos.";
        // A is within its limit here, so the refusal comes from the size of the result.
        QTest::newRow("arrangement too long") << "10000000" << "5000000" << "sbArrange" << "" << "A" << ""
                                              << "Valores grandes demais: A até 10 000 000, resultados até 10 000 000 algarismos.";
        // clang-format on
    }

    void countingAndResultInfo()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, button);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Page page;
        CalculatorPanel *panel = page.panel;
        // The label is not seeded, because even failing rows expect it to name the operation.
        panel->memo()->setPlainText(QStringLiteral("old"));
        panel->operandA()->setText(a);
        panel->operandB()->setText(b);
        ActionUpdater::instance().refreshNow();
        auto *pushButton = panel->findChild<QPushButton *>(button);
        QVERIFY(pushButton && pushButton->isEnabled());
        QTest::mouseClick(pushButton, Qt::LeftButton);

        QTEST(panel->memo()->toPlainText(), "memo");
        QTEST(panel->operationLabel()->text(), "operation");
        QTEST(panel->resultInfo()->text(), "info");
        QFETCH(QString, warning);
        QCOMPARE(page.asked.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(page.asked.front().text, warning);
        // Only exact results are kept for reuse.
        QFETCH(QString, info);
        // An empty info, as for the 3,5 quotient or any refusal, means no result() and no history
        // entry.
        QCOMPARE(panel->result().has_value(), !info.isEmpty());
        QCOMPARE(panel->history().entries().size(), info.isEmpty() ? 0 : 1);
    }

    void sizeOfHundredFactorial()
    {
        Page page;
        page.panel->numberEdit()->setText(QStringLiteral("100"));
        page.action(QStringLiteral("FactorialAction"))->trigger();
        // 100! has 158 digits, so the power of ten is 157; only the mantissa's first digit is
        // checked.
        QVERIFY(page.panel->resultInfo()->text().startsWith(QStringLiteral("158 algarismos ≈ 9")));
        QVERIFY(page.panel->resultInfo()->text().endsWith(QStringLiteral(" × 10¹⁵⁷")));
        // A screen reader on the memo hears the size with the number.
        QCOMPARE(page.panel->memo()->accessibleDescription(), page.panel->resultInfo()->text());
        // A prize step empties the memo, and the size goes with it.
        page.panel->clearForStep();
        QVERIFY(page.panel->resultInfo()->text().isEmpty());
        QVERIFY(!page.panel->result());
    }

    // EuroMillions' first prize by hand: C(50, 5) and C(12, 2), then their product taken from the
    // history without typing a digit.
    void historyFeedsTheNextOperation()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Page page;
        CalculatorPanel *panel = page.panel;
        const auto click = [&](const char *name) {
            ActionUpdater::instance().refreshNow();
            auto *button = panel->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button && button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        };
        panel->operandA()->setText(QStringLiteral("50"));
        panel->operandB()->setText(QStringLiteral("5"));
        click("sbChoose");
        panel->operandA()->setText(QStringLiteral("12"));
        panel->operandB()->setText(QStringLiteral("2"));
        click("sbChoose");

        QComboBox *box = panel->historyBox();
        QCOMPARE(box->count(), 2);
        // Index 0 holds the newest entry. An entry's text shows the bare digits, unlike the
        // grouped memo.
        QCOMPARE(box->itemText(0), QStringLiteral("C(A, B): 12, 2 = 66")); // newest first
        QCOMPARE(box->itemText(1), QStringLiteral("C(A, B): 50, 5 = 2118760"));

        // The keyboard walks the closed box; each entry it reaches is back in the memo.
        box->setFocus();
        // Down from the newest reaches 2118760, which sbToA copies into A as bare digits. Up
        // returns to 66, which goes to B.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("2.118.760"));
        click("sbToA");
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("66"));
        click("sbToB");
        QCOMPARE(panel->operandA()->text(), QStringLiteral("2118760"));
        QCOMPARE(panel->operandB()->text(), QStringLiteral("66"));
        QCOMPARE(box->count(), 2); // choosing is not calculating

        // 2118760 × 66 = 139838160, added as the newest entry and selected.
        click("sbMult");
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("139.838.160"));
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), 0);

        // The history keeps the newest hundred.
        for (int i = 0; i < CalculationHistory::kLimit + 5; ++i)
            click("sbMod");
        // Repeating the same mod keeps adding entries, so identical results are not merged; the
        // count stops at kLimit.
        QCOMPARE(box->count(), CalculationHistory::kLimit);
    }

    void copyGivesTheDigitsAlone()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Page page;
        CalculatorPanel *panel = page.panel;
        QAction *copy = page.action(QStringLiteral("CopyAction"));
        QVERIFY(!copy->isEnabled()); // nothing to copy yet
        panel->numberEdit()->setText(QStringLiteral("20"));
        page.action(QStringLiteral("FactorialAction"))->trigger();
        // In German the factorial memo groups with spaces, unlike the dots of A * B, yet the copy
        // action gives bare digits.
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("2 432 902 008 176 640 000"));

        QGuiApplication::clipboard()->clear();
        QVERIFY(page.action(QStringLiteral("CopyAction"))->isEnabled());
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2432902008176640000"));

        // Ctrl+C in the memo: the whole result without a selection, the selection as ever with one.
        QGuiApplication::clipboard()->clear();
        panel->memo()->setFocus();
        QTest::keySequence(panel->memo(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2432902008176640000"));
        QTextCursor cursor = panel->memo()->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        panel->memo()->setTextCursor(cursor);
        QTest::keySequence(panel->memo(), QKeySequence::Copy);
        // With a selection, Ctrl+C copies the characters shown, space included.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2 432"));

        // A floating quotient is no exact value: the copy takes what the memo shows.
        panel->operandA()->setText(QStringLiteral("10"));
        panel->operandB()->setText(QStringLiteral("4"));
        page.action(QStringLiteral("DivFloatAction"))->trigger();
        copy->trigger();
        // 10 div 4 is 2,5 in German, and the copy keeps the comma.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2,5"));
    }

    // Text can arrive without a key: through the accessibility interface, an input method or dictation.
    void textSetWithoutKeysEnablesTheOperations()
    {
        Page page;
        QAction *mult = page.action(QStringLiteral("MultAction"));
        QVERIFY(!mult->isEnabled());
        // Nothing left in the queue that would refresh anyway.
        page.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        QTest::qWait(50);
        // The accessible setText sends no key events, and the test waits up to 2 s without calling
        // refreshNow, so the panel must react to the change on its own.
        for (QLineEdit *edit : {page.panel->operandA(), page.panel->operandB()}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
            QVERIFY(iface);
            iface->setText(QAccessible::Value, QStringLiteral("12"));
        }
        QCOMPARE(page.panel->operandB()->text(), QStringLiteral("12"));
        QTRY_VERIFY_WITH_TIMEOUT(mult->isEnabled(), 2000);
    }
};

// QTEST_MAIN supplies main(), creating the application object and running every private slot as a
// test.
QTEST_MAIN(TestCalculatorPanel)
#include "tst_calculatorpanel.moc"
