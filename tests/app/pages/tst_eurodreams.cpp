/*
 * Tests the Eurodreams prize page by pressing each tier's chain of calculation steps through
 * fixture helpers. Every edit must match values worked out separately in expectations(), and each
 * tier's row in the dreams table must end up holding that tier's odds and percentage. A new
 * PageTestDatabase is made before each test and dropped after it, so each test opens the page over
 * its own rows. Other tests check when steps become enabled, that rerunning a step touches only
 * its own edit, the confirmed delete, silence when SQL fails, texts in six languages, the
 * description's link and creation through the page registry.
 */
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/gamepages.h"
#include "app/pages/tdlgeurodreams.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/linkbrowser.h"
#include "app/widgets/pageregistry.h"
#include "app/widgets/translator.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

namespace {

// Expected results for one tier: the texts its steps write, in pressing order, and the percentage
// stored for it.
struct TierExpectation
{
    // Tier number from 1 to 6; the same number picks the chain to press and the row id read back
    // from the dreams table.
    int tier;
    // The last entry is the odds, which is also the exact text expected in the provavel column.
    QStringList edits; // step 1 first
    // Text expected in the percent column, as exact::percent formats it for the locale.
    QString percent;
};

// Every edit of every tier, worked out from the counting: ncp = C(40,6) C(5,1); tier t >= 3 hits m = 8 - t
// numbers, ncf = C(6,m) C(34,6-m) C(5,1).
QList<TierExpectation> expectations(const QLocale &locale)
{
    using namespace exact;
    // Factorial text as a factorial step writes it, with no line break: f(4) is "24".
    const auto f = [](int n) { return factorialText(n); };
    // Value as a computed step writes it, in the locale's format and ending in "\r\n", so the text
    // can be compared to an edit as it stands.
    const auto c = [&locale](auto value) { return computed(value, locale); };
    // ncp = 3 838 380 x 5 = 19 191 900 possible tickets; every tier's odds divide this.
    const std::int64_t ncp = binomial(40, 6) * binomial(5, 1);

    QList<TierExpectation> tiers;
    // 6! x 34! is far beyond 64 bits, so it is built as a BigInteger; it is tier 1's fourth edit,
    // the denominator of C(40,6).
    BigInteger sixAndThirtyFour = factorial(6);
    sixAndThirtyFour.multiply(factorial(34));
    // Tier 1: 40!, 6!, 34! and their product, then 5!, 1!, 4! and their product, then C(40,6),
    // C(5,1) and ncp itself; its percentage is 100 / ncp.
    tiers.append({1,
                  {f(40), f(6), f(34), c(sixAndThirtyFour), f(5), f(1), f(4), c(factorial(1).multiplied(factorial(4))),
                   c(binomial(40, 6)), c(binomial(5, 1)), c(ncp)},
                  percent(ncp, 1, locale)});

    // All six numbers plus one of the four other dream numbers gives 1 x 4 = 4 matching tickets.
    const std::int64_t ncf2 = binomial(6, 6) * binomial(4, 1);
    // The third edit is QString::number and not c() because that step writes its literal text
    // unchanged; the odds are 19 191 900 / 4 = 4 797 975.
    tiers.append({2, {f(4), f(3), QString::number(ncf2), c(ncp / ncf2)}, percent(ncp / ncf2, 1, locale)});

    // Tiers 3 to 6 all take eleven steps in the same order; only the matched count m changes.
    for (int tier = 3; tier <= 6; ++tier) {
        // Tier 3 matches 5 numbers and tier 6 matches 2.
        const int m = 8 - tier;
        const std::int64_t a = binomial(6, m);
        const std::int64_t b = binomial(34, 6 - m);
        const std::int64_t ncf = a * b * binomial(5, 1);
        // Tier 3's second edit is 5! in the computed form rather than as factorial text; the other
        // tiers show m! as a factorial step.
        const QString step2 = tier == 3 ? c(factorial(5)) : f(m);
        // (28 + m)! equals (34 - (6 - m))!, the larger factorial under C(34, 6 - m); tier 3 again
        // expects 33! in the computed form.
        const QString step5 = tier == 3 ? c(factorial(33)) : f(28 + m);
        // Tier 6 shows its odds ncp / ncf = 5.517... with two decimals; its percentage is 100 ncf / ncp.
        const QString odds =
            tier == 6 ? QStringLiteral("5") + locale.decimalPoint() + QStringLiteral("52\r\n") : c(ncp / ncf);
        // Tiers 3 to 5 store the percentage of their truncated whole odds; tier 6 uses ncp and ncf
        // directly: 100 x 3 478 200 / 19 191 900 = 18.123...%.
        const QString oddsPercent = tier == 6 ? percent(ncp, ncf, locale) : percent(ncp / ncf, 1, locale);
        // Edits in order: 6!, m!, A = C(6,m), 34!, (28+m)!, B = C(34,6-m), 5!, 4!, C(5,1), ncf = A
        // x B x 5, then the odds.
        tiers.append(
            {tier, {f(6), step2, c(a), f(34), step5, c(b), f(5), f(4), c(binomial(5, 1)), c(ncf), odds}, oddsPercent});
    }
    // Six entries in all, one per tier in tier order, so tiers[3] below is tier 4.
    return tiers;
}

} // namespace

class TestEurodreams : public QObject
{
    Q_OBJECT

private:
    // Database the page reads and writes; value(table, id, column) reads one stored cell back.
    std::unique_ptr<PageTestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    // The full check runs under a comma locale and a point locale; the tier 1 and tier 6
    // percentages are also given as literal text besides the computed expectations.
    void everyStepOfEveryTierGivesTheExactValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tier1Percent");
        QTest::addColumn<QString>("tier6Percent");
        // 100 / 19 191 900 and 100 x 3 478 200 / 19 191 900 shown with eleven decimals in each
        // locale.
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("0,00000521053 %")
                               << QStringLiteral("18,12327075485 %");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("0.00000521053 %")
                               << QStringLiteral("18.12327075485 %");
    }

    void everyStepOfEveryTierGivesTheExactValues()
    {
        QFETCH(QLocale, locale);
        // Set before showPage so the page is made under that locale.
        QLocale::setDefault(locale);
        // Records every message box the page asks for; none may appear during the calculation.
        AnsweredBoxes boxes;
        auto page = showPage<TdlgEurodreams>();
        const QList<TierExpectation> tiers = expectations(locale);

        for (const TierExpectation &tier : tiers) {
            // Presses the tier's steps in order and compares each edit; a failure inside the
            // helper does not stop this function, so the loop checks and returns itself.
            pressTierChecking(page.get(), tier.tier, tier.edits);
            if (QTest::currentTestFailed())
                return;
            // The row holds the odds edit's text unchanged, its line break included.
            QCOMPARE(m_db->value(QStringLiteral("dreams"), tier.tier, QStringLiteral("provavel")), tier.edits.back());
            // Tier 6's odds, built by hand in expectations(), end with the same line break.
            QVERIFY(tier.edits.back().endsWith(QLatin1String("\r\n")));
            QCOMPARE(m_db->value(QStringLiteral("dreams"), tier.tier, QStringLiteral("percent")), tier.percent);
        }
        // Checked against the literal columns as well as against the computed expectations.
        QTEST(m_db->value(QStringLiteral("dreams"), 1, QStringLiteral("percent")), "tier1Percent");
        QTEST(m_db->value(QStringLiteral("dreams"), 6, QStringLiteral("percent")), "tier6Percent");
        QVERIFY(boxes.requests.isEmpty());

        // The grid shows what was stored.
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QVERIFY(grid && grid->model());
        // One grid row per tier.
        QCOMPARE(grid->model()->rowCount(), 6);
        // Row 3, column 4 is tier 4's stored percentage.
        QCOMPARE(grid->model()->index(3, 4).data().toString(), tiers[3].percent);
        // notEmpty reports true once values have been stored.
        QVERIFY(page->notEmpty());
    }

    void storedOddsKeepTheLineBreak()
    {
        auto page = showPage<TdlgEurodreams>();
        for (int step = 1; step <= 11; ++step)
            QVERIFY(pressStep(page.get(), 5, step));
        // Tier 5 matches 3 numbers: ncf = 20 x 5 984 x 5 = 598 400, and 19 191 900 / 598 400
        // truncates to 32; 100 / 32 gives 3.125%.
        QCOMPARE(m_db->value(QStringLiteral("dreams"), 5, QStringLiteral("provavel")), QStringLiteral("32\r\n"));
        QCOMPARE(m_db->value(QStringLiteral("dreams"), 5, QStringLiteral("percent")),
                 QStringLiteral("3,12500000000 %"));
        // A literal step writes its text as it is, a factorial step without a line break.
        for (int step = 1; step <= 3; ++step)
            QVERIFY(pressStep(page.get(), 2, step));
        // Tier 2's third step is the literal 4, with no line break.
        QCOMPARE(stepText(page.get(), 2, 3), QStringLiteral("4"));
        // Tier 2's first step is 4! = 24.
        QCOMPARE(stepText(page.get(), 2, 1), QStringLiteral("24"));
    }

    void stepsLightUpAsTheirEditsFill()
    {
        auto page = showPage<TdlgEurodreams>();

        // The enabling follows the idle-time refresh alone.
        auto *step2 = page->findChild<QAction *>(QStringLiteral("Act1_2P"));
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("sb1_1P")), Qt::LeftButton);
        // Step 2's action is enabled only by the idle-time refresh, so the check waits with
        // QTRY_VERIFY rather than testing at once.
        QTRY_VERIFY(step2->isEnabled());

        // "40 ! / (6 ! * 34 !)" needs both 40! and 6! * 34!.
        QVERIFY(pressStep(page.get(), 1, 2));
        QVERIFY(pressStep(page.get(), 1, 3));
        // Steps 2 and 3 alone leave step 9 disabled; step 4 is still empty.
        QVERIFY(!stepEnabled(page.get(), 1, 9));
        QVERIFY(pressStep(page.get(), 1, 4));
        QVERIFY(stepEnabled(page.get(), 1, 9));

        // The odds of tier 2 wait for the ncf.
        QVERIFY(pressStep(page.get(), 2, 1));
        QVERIFY(pressStep(page.get(), 2, 2));
        // The odds step stays off while step 3, the ncf, is empty.
        QVERIFY(!stepEnabled(page.get(), 2, 4));
        QVERIFY(pressStep(page.get(), 2, 3));
        QVERIFY(stepEnabled(page.get(), 2, 4));

        // "A * B * C" waits for C although it multiplies by the fixed 5.
        for (int tier = 3; tier <= 6; ++tier) {
            for (int step = 1; step <= 8; ++step)
                QVERIFY(pressStep(page.get(), tier, step));
            // A and B are both filled, yet step 10 stays disabled until step 9, C, is pressed.
            QVERIFY(!stepText(page.get(), tier, 3).isEmpty() && !stepText(page.get(), tier, 6).isEmpty());
            QVERIFY(!stepEnabled(page.get(), tier, 10));
            QVERIFY(pressStep(page.get(), tier, 9));
            QVERIFY(stepEnabled(page.get(), tier, 10));
            // The odds stay disabled until step 10 has a value.
            QVERIFY(!stepEnabled(page.get(), tier, 11));
        }
    }

    void rerunningAStepChangesOnlyItsOwnEdit()
    {
        auto page = showPage<TdlgEurodreams>();
        for (int step = 1; step <= 11; ++step)
            QVERIFY(pressStep(page.get(), 1, step));
        for (int step = 1; step <= 9; ++step)
            QVERIFY(pressStep(page.get(), 3, step));
        QStringList before;
        for (int tier : {1, 3})
            for (int step = 1; step <= 11; ++step)
                before << stepText(page.get(), tier, step);

        CalculatorPanel *panel = page->panel();
        // Leftover memo text and an operator label stand for a calculator in use; pressing a prize
        // step must clear both.
        panel->memo()->setPlainText(QStringLiteral("left over"));
        panel->operationLabel()->setText(QStringLiteral("*"));
        QVERIFY(pressStep(page.get(), 1, 2));
        QVERIFY(pressStep(page.get(), 3, 9));
        QVERIFY(panel->memo()->toPlainText().isEmpty());
        QVERIFY(panel->operationLabel()->text().isEmpty());

        QStringList after;
        for (int tier : {1, 3})
            for (int step = 1; step <= 11; ++step)
                after << stepText(page.get(), tier, step);
        // Pressing steps 2 and 9 again leaves all 22 edits of tiers 1 and 3 as they were.
        QCOMPARE(after, before);
        // Steps after the rerun ones stay enabled.
        QVERIFY(stepEnabled(page.get(), 1, 11));
        QVERIFY(stepEnabled(page.get(), 3, 10));
    }

    void deleteAsksThenBlanksTheTable()
    {
        auto page = showPage<TdlgEurodreams>();
        // The new database holds only blank rows, so delete starts disabled.
        QVERIFY(!pageAction(page.get(), "DeleteAction")->isEnabled());
        for (int step = 1; step <= 4; ++step)
            QVERIFY(pressStep(page.get(), 2, step));
        QVERIFY(pageAction(page.get(), "DeleteAction")->isEnabled());
        const QString stored = m_db->value(QStringLiteral("dreams"), 2, QStringLiteral("provavel"));
        QVERIFY(!stored.trimmed().isEmpty());

        {
            // Answering No: exactly one confirmation is asked and the stored odds stay as they
            // were.
            AnsweredBoxes no(MessageDialog::Button::No);
            pageAction(page.get(), "DeleteAction")->trigger();
            QCOMPARE(no.requests.size(), 1);
            const MessageDialog::Request &asked = no.requests.front();
            QCOMPARE(asked.kind, MessageDialog::Kind::Confirmation);
            QCOMPARE(asked.caption, QStringLiteral("Confirmação"));
            QCOMPARE(asked.text, QStringLiteral("Vai eliminar os valores calculados.\r\rTem a certeza?"));
            QCOMPARE(asked.buttons,
                     (QList<MessageDialog::Button>{MessageDialog::Button::Yes, MessageDialog::Button::No}));
        }
        QCOMPARE(m_db->value(QStringLiteral("dreams"), 2, QStringLiteral("provavel")), stored);
        QVERIFY(pageAction(page.get(), "DeleteAction")->isEnabled());

        {
            // Answering Yes blanks all six rows.
            AnsweredBoxes yes(MessageDialog::Button::Yes);
            pageAction(page.get(), "DeleteAction")->trigger();
        }
        for (int id = 1; id <= 6; ++id) {
            // A blanked cell holds a single space, not an empty string.
            QCOMPARE(m_db->value(QStringLiteral("dreams"), id, QStringLiteral("provavel")), QStringLiteral(" "));
            QCOMPARE(m_db->value(QStringLiteral("dreams"), id, QStringLiteral("percent")), QStringLiteral(" "));
        }
        QVERIFY(!pageAction(page.get(), "DeleteAction")->isEnabled());
        // Only the table is blanked: the open page's edits and step states are unchanged.
        QCOMPARE(stepText(page.get(), 2, 4), stored);
        QVERIFY(stepEnabled(page.get(), 2, 4));

        // A page opened after the delete finds only blanks.
        page.reset();
        auto reopened = showPage<TdlgEurodreams>();
        // A page opened over blanked rows counts as empty, so delete is off.
        QVERIFY(!reopened->notEmpty());
        QVERIFY(!pageAction(reopened.get(), "DeleteAction")->isEnabled());

        // ...and one opened over stored odds may delete them.
        for (int step = 1; step <= 4; ++step)
            QVERIFY(pressStep(reopened.get(), 2, step));
        reopened.reset();
        auto third = showPage<TdlgEurodreams>();
        // Delete is enabled at opening when the table already holds values.
        QVERIFY(pageAction(third.get(), "DeleteAction")->isEnabled());
    }

    void aFailingStatementIsSilent()
    {
        AnsweredBoxes boxes;
        auto page = showPage<TdlgEurodreams>();
        // With the table gone every statement the page runs fails; the steps still compute, and no
        // message box is shown.
        QVERIFY(m_db->exec(QStringLiteral("DROP TABLE dreams")));
        for (int step = 1; step <= 4; ++step)
            QVERIFY(pressStep(page.get(), 2, step));
        // 19 191 900 / 4 in the computed form, even though nothing could be stored.
        QCOMPARE(stepText(page.get(), 2, 4), QStringLiteral("4.797.975\r\n"));
        QVERIFY(page->notEmpty());
        QVERIFY(pressStep(page.get(), 3, 1));
        QVERIFY(boxes.requests.isEmpty());
    }

    void everyTextFollowsTheLanguage_data()
    {
        // Language codes 1 to 6 go to switchLanguage; each row gives the texts expected after
        // switching.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ncfLabel");
        QTest::addColumn<QString>("oddsLabel");
        QTest::addColumn<QString>("oneIn");
        QTest::addColumn<QString>("tab1");
        QTest::addColumn<QString>("oddsTitle");
        QTest::addColumn<QString>("deleteCaption");
        QTest::addColumn<QString>("yes");

        // clang-format off
        QTest::newRow("pt") << 1 << "Passo 10 (ncf):" << "Probabilidade:" << "1 em" << "6 N + 1 NS"
                            << "Probabilidades: 1 em" << "Eliminar" << "Sim";
        QTest::newRow("de") << 2 << "Schritt 10 (ncf):" << "Wahrscheinlichkeit:" << "1 in" << "6 Z + 1 TR"
                            << "Gewinnchancen: 1 in" << "Eliminieren" << "Ja";
        QTest::newRow("en") << 3 << "Step 10 (ncf):" << "Odd:" << "1 in" << "6 N + 1 DN" << "Odds: 1 in" << "Delete"
                            << "Yes";
        QTest::newRow("es") << 4 << "Paso 10 (ncf):" << "Probabilidad:" << "1 en" << "6 N + 1 NS"
                            << "Probabilidades: 1 en" << "Eliminar" << "Sí";
        QTest::newRow("fr") << 5 << "Étape 10  (ncf):" << "Probabilité:" << "1 à" << "6 N + 1 NR" << "Cotes: 1 à"
                            << "Éliminer" << "Oui";
        QTest::newRow("it") << 6 << "Passo 10  (ncf):" << "Probabilità:" << "1 a" << "6 N + 1 NS"
                            << "Probabilità: da 1 a" << "Eliminare" << "Sì";
        // clang-format on
    }

    void everyTextFollowsTheLanguage()
    {
        QFETCH(int, code);
        // Any translation warning for this page fails the test.
        failOnTranslationWarnings("TdlgEurodreams");
        auto page = showPage<TdlgEurodreams>();
        // Read while still in Portuguese, to compare after switching.
        const QString portugueseText = page->findChild<QTextBrowser *>(QStringLiteral("re3P"))->toPlainText();
        auto *translator = switchLanguage(page.get(), m_db->dm(), code);
        QVERIFY(translator);
        QVERIFY2(translator->problems().isEmpty(), qPrintable(translator->problems().join(u'\n')));
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl3_10P"))->text(), "ncfLabel");
        QTEST(page->findChild<QLabel *>(QStringLiteral("lbl6_11P"))->text(), "oddsLabel");
        QTEST(page->findChild<QPushButton *>(QStringLiteral("sb2_4P"))->text(), "oneIn");
        // The operation caption on a step button is the same in every language.
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("sb1_11P"))->text(), QStringLiteral("A * B"));
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcEurodreams"));
        QTEST(tabs->tabText(1), "tab1");
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        QTEST(grid->model()->headerData(3, Qt::Horizontal).toString(), "oddsTitle");
        // A translated title is never cut.
        QVERIFY(grid->columnWidth(3) >= grid->horizontalHeader()->sectionSizeHint(3));
        QTEST(page->findChild<QPushButton *>(QStringLiteral("sbDelete"))->text(), "deleteCaption");
        QTEST(page->mgDlg()->buttonTitle(MessageDialog::Button::Yes), "yes");

        QFETCH(QString, oddsLabel);
        QFETCH(QString, oneIn);
        // Accessible names are built from the translated label and button texts, so they follow
        // the language too.
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("edt2_4P"))->accessibleName(), oddsLabel + u' ' + oneIn);
        const QString stepWord = page->findChild<QLabel *>(QStringLiteral("lbl1_4P"))->text();
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("edt1_4P"))->accessibleName(),
                 stepWord + QStringLiteral(" 6 ! * 34 !"));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("edt1_9P"))->accessibleName(),
                 page->findChild<QLabel *>(QStringLiteral("lbl1_9P"))->text()
                     + QStringLiteral(" (A): 40 ! / (6 ! * 34 !)"));

        // The documents follow the language; the description links to the game's page.
        const QString tierText = page->findChild<QTextBrowser *>(QStringLiteral("re3P"))->toPlainText();
        QVERIFY(!tierText.isEmpty());
        // The tier document changes with the language: it equals the Portuguese one only for code
        // 1.
        QCOMPARE(tierText == portugueseText, code == 1);
        auto *description = page->findChild<QTextBrowser *>(QStringLiteral("reDescription"));
        QVERIFY(description->toHtml().contains(QLatin1String(TdlgEurodreams::referenceAddress())));
    }

    void descriptionOpensOnlyTheGamesAddress()
    {
        RecordedLinks links;
        auto page = showPage<TdlgEurodreams>();
        auto *description = page->findChild<LinkBrowser *>(QStringLiteral("reDescription"));
        // followLink accepts only the game's own address and passes it on to be opened.
        QVERIFY(description->followLink(QUrl(QString::fromLatin1(TdlgEurodreams::referenceAddress()))));
        QVERIFY(!description->followLink(QUrl(QStringLiteral("https://example.com"))));
        // The other link was refused, so RecordedLinks holds exactly one URL.
        QCOMPARE(links.opened, QList<QUrl>{QUrl(QString::fromLatin1(TdlgEurodreams::referenceAddress()))});
    }

    void theMainWindowsEntryOpensThePageOnTierOne()
    {
        // Fills the registry, after which the page is made by class name with no parent.
        registerGamePages();
        QVERIFY(PageRegistry::instance().contains(QStringLiteral("TdlgEurodreams")));
        std::unique_ptr<QWidget> page(PageRegistry::instance().create(QStringLiteral("TdlgEurodreams"), nullptr));
        QVERIFY(qobject_cast<TdlgEurodreams *>(page.get()));
        QCOMPARE(page->objectName(), QStringLiteral("TdlgEurodreams"));
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("pcEurodreams"));
        // The page opens on tier 1's tab, not on the description.
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("Prize_1"));
        QCOMPARE(tabs->count(), 7);
        auto *grid = page->findChild<QTableView *>(QStringLiteral("JvDBGrid"));
        // Column 0 of the grid is hidden.
        QVERIFY(grid->isColumnHidden(0));
        QCOMPARE(page->findChild<StringListHolder *>(QStringLiteral("StrList"))->count(), 10);
    }
};

QTEST_MAIN(TestEurodreams)
#include "tst_eurodreams.moc"
