// The EuroMillions documents: present in all six languages, well formed, linked
// to the encyclopedia, and every count they quote equal to the one computed here.
#include "common/documentchecker.h"

#include <QtTest>

#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace documentcheck;

// The encyclopedia article each description links to.
const char *const kLinks[] = {
    "https://pt.wikipedia.org/wiki/Euromilh%C3%B5es", "https://de.wikipedia.org/wiki/EuroMillionen",
    "https://en.wikipedia.org/wiki/EuroMillions",     "https://es.wikipedia.org/wiki/Euromillones",
    "https://fr.wikipedia.org/wiki/EuroMillions",     "https://it.wikipedia.org/wiki/EuroMillions",
};

// One prize tier: how many of the drawn main numbers and stars a ticket matches, and how many step
// rows that tier's document table must hold.
struct Tier
{
    int numbers; // of the 5 drawn
    int stars;   // of the 2 drawn
    int steps;   // rows on its tab
};

// Tiers are listed in order, so entry t-1 is tier t. It is used for row t of the overview table
// and for the document named with "tP"; {5, 2, 11} is tier 1, with eleven step rows.
const Tier kTiers[] = {{5, 2, 11}, {5, 1, 9},  {5, 0, 6},  {4, 2, 8}, {4, 1, 8},  {3, 2, 10}, {4, 0, 11},
                       {2, 2, 10}, {3, 1, 10}, {3, 0, 11}, {1, 2, 8}, {2, 1, 11}, {2, 0, 11}};

// The size of the whole draw: every choice of 5 numbers from 50 times every choice of 2 stars from
// 12. A tier's odds are this divided by its favourable count, using integer division.
const quint64 kNcp = binomial(50, 5) * binomial(12, 2);

// C(5, k) x C(45, 5 - k) x C(2, s) x C(10, 2 - s), in that order.
QList<quint64> countFactors(const Tier &t)
{
    // The factors are returned separately, not multiplied, so tier() can accept each one and each
    // running product when it meets them in the prose.
    return {binomial(5, t.numbers), binomial(45, 5 - t.numbers), binomial(2, t.stars), binomial(10, 2 - t.stars)};
}

// The number of tickets that fall exactly in this tier, found as the product of the four factors.
quint64 favourable(const Tier &t)
{
    quint64 c = 1;
    for (quint64 f : countFactors(t))
        c *= f;
    return c;
}

// Exact values as exponents of the primes up to 50: factorials and their
// products and quotients stay small this way, however many digits they have.
constexpr std::array<int, 15> kPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
using Factored = std::array<int, kPrimes.size()>;

// Returns the exponents of n over the fifteen primes. It gives nullopt for zero, or when a prime
// above 47 is left over. For example, 12 divides by 2 twice and then by 3 once, giving exponents 2
// and 1, while 106 leaves 53 and fails.
std::optional<Factored> factorize(quint64 n)
{
    if (n == 0)
        return std::nullopt;
    Factored f{};
    for (size_t i = 0; i < kPrimes.size(); ++i)
        for (; n % quint64(kPrimes[i]) == 0; n /= quint64(kPrimes[i]))
            ++f[i];
    return n == 1 ? std::optional(f) : std::nullopt;
}

// Adds up the exponents of every factor from 2 to n, so 4! gets 3 for prime 2 and 1 for prime 3.
// The dereference below needs every i up to n to factor over these primes, so n must stay below
// 53.
Factored factorial(int n)
{
    Factored f{};
    for (int i = 2; i <= n; ++i) {
        const Factored g = *factorize(quint64(i));
        for (size_t p = 0; p < f.size(); ++p)
            f[p] += g[p];
    }
    return f;
}

// Decimal digits of a factored value; empty if it is not a whole number.
QString digitsOf(const Factored &f)
{
    // Builds the value by multiplying a big integer, starting at 1, by each prime as many times as
    // its exponent says.
    QList<quint32> limbs{1}; // base 10^9, least significant first
    for (size_t p = 0; p < f.size(); ++p) {
        // A negative exponent means a division left a prime in the denominator, so the value is
        // not a whole number.
        if (f[p] < 0)
            return {};
        for (int e = 0; e < f[p]; ++e) {
            quint64 carry = 0;
            for (quint32 &limb : limbs) {
                // v stays below 47 times 10^9 plus the carry, well inside 64 bits. For example,
                // limb 999999999 times 2 gives 1999999998, which leaves limb 999999998 and carries
                // 1.
                const quint64 v = quint64(limb) * quint64(kPrimes[p]) + carry;
                limb = quint32(v % 1000000000u);
                carry = v / 1000000000u;
            }
            if (carry)
                limbs.append(quint32(carry));
        }
    }
    // The top limb is printed as it is, and each lower limb is padded to nine digits so inner
    // zeros survive. Limbs {5, 7} print as "7000000005".
    QString s = QString::number(limbs.last());
    for (qsizetype i = limbs.size() - 2; i >= 0; --i)
        s += QStringLiteral("%1").arg(limbs[i], 9, 10, QLatin1Char('0'));
    return s;
}

// Evaluates a step caption such as "45 ! / (3 ! * 42 !)" or "A * B * 2 * C".
class CaptionParser
{
public:
    // marks maps the letters A, B and C to the values of earlier tagged rows, so a letter in a
    // caption stands for that row's result.
    CaptionParser(const QString &text, const QHash<QChar, Factored> &marks) : m_text(text), m_marks(marks) {}

    // Succeeds only when the whole caption is used up; any text left over gives nullopt.
    std::optional<Factored> parse()
    {
        auto value = expression();
        skipSpace();
        return m_pos == m_text.size() ? value : std::nullopt;
    }

private:
    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    bool take(QChar c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Reads left to right with * and / at the same precedence. Multiplying adds exponents and
    // dividing subtracts them, so "45 ! / (3 ! * 42 !)" gives exponents that digitsOf turns back
    // into 14190.
    std::optional<Factored> expression()
    {
        auto value = term();
        while (value) {
            // Tries '*' first, then '/'. If neither is next, the sign is 0 and the loop ends,
            // having moved past spaces only.
            const int sign = take(u'*') ? 1 : take(u'/') ? -1 : 0;
            if (!sign)
                break;
            const auto rhs = term();
            if (!rhs)
                return std::nullopt;
            for (size_t p = 0; p < value->size(); ++p)
                (*value)[p] += sign * (*rhs)[p];
        }
        return value;
    }
    std::optional<Factored> term()
    {
        skipSpace();
        if (take(u'(')) {
            auto value = expression();
            return take(u')') ? value : std::nullopt;
        }
        // Mark letters are checked before digits; any other non-digit character makes the term
        // fail.
        if (m_pos < m_text.size() && m_marks.contains(m_text[m_pos]))
            return m_marks.value(m_text[m_pos++]);
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos].isDigit())
            ++m_pos;
        if (start == m_pos)
            return std::nullopt;
        // Because take() skips spaces, "45 !" and "45!" both read as a factorial. A bare 0 fails,
        // since factorize rejects zero.
        const int n = m_text.mid(start, m_pos - start).toInt();
        if (take(u'!'))
            return factorial(n);
        return factorize(quint64(n));
    }

    QString m_text;
    QHash<QChar, Factored> m_marks;
    qsizetype m_pos = 0;
};

// Loads a document and checks the frame every document shares.
bool loadDocument(const QString &name, const Language &lang, QTextDocument &doc)
{
    // On a failed load the fault text is logged, so the failing QVERIFY comes with its reason.
    QString html;
    const QString fault = load(name, lang.html, &html, &doc);
    if (!fault.isEmpty())
        qWarning() << fault;
    return fault.isEmpty();
}

} // namespace

// A data-driven test: description() runs once for each of the six languages, and tier() once for
// each language and tier, 78 rows in all.
class TestDocumentsEuro : public QObject
{
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void tier_data();
    void tier();
};

// The row value indexes both kLanguages and kLinks, so those two tables must list the languages in
// the same order.
void TestDocumentsEuro::description_data()
{
    QTest::addColumn<int>("language");
    for (int l = 0; l < 6; ++l)
        QTest::newRow(kLanguages[l].word) << l;
}

void TestDocumentsEuro::description()
{
    QFETCH(int, language);
    const Language &lang = kLanguages[language];
    QTextDocument doc;
    QVERIFY(loadDocument(QStringLiteral("EUROMILLIONS_%1").arg(QLatin1String(lang.word)), lang, doc));

    // The document must hold exactly one link, and it must be this language's article.
    QCOMPARE(anchors(doc), QStringList{QLatin1String(kLinks[language])});
    QVERIFY(doc.toRawText().contains(grouped(kNcp)));

    // The overview table: one row per tier with its hits, ncf, odds and percentage.
    QTextTable *table = firstTable(doc);
    QVERIFY(table);
    // One header row plus one row for each of the 13 tiers.
    QCOMPARE(table->rows(), 14);
    // The hits cell holds two single digits with non-digits between them, such as "5 + 2".
    static const QRegularExpression hits(QStringLiteral("^(\\d)\\D+(\\d)\\D*$"));
    for (int t = 1; t <= 13; ++t) {
        const Tier &tier = kTiers[t - 1];
        const auto m = hits.match(cellText(table, t, 1));
        QVERIFY2(m.hasMatch(), qPrintable(cellText(table, t, 1)));
        QCOMPARE(m.captured(1).toInt(), tier.numbers);
        QCOMPARE(m.captured(2).toInt(), tier.stars);
        const quint64 odds = kNcp / favourable(tier);
        QCOMPARE(onlyDigits(cellText(table, t, 2)).toULongLong(), favourable(tier));
        QCOMPARE(onlyDigits(cellText(table, t, 3)).toULongLong(), odds);
        // Only the text before the first whitespace is compared with the expected percentage.
        QCOMPARE(cellText(table, t, 4).section(QRegularExpression(QStringLiteral("\\s")), 0, 0),
                 percentText(odds, lang.decimal));
    }
}

void TestDocumentsEuro::tier_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("tier");
    for (int l = 0; l < 6; ++l)
        for (int t = 1; t <= 13; ++t)
            QTest::addRow("%s %dP", kLanguages[l].word, t) << l << t;
}

void TestDocumentsEuro::tier()
{
    QFETCH(int, language);
    QFETCH(int, tier);
    const Language &lang = kLanguages[language];
    const Tier &t = kTiers[tier - 1];
    QTextDocument doc;
    // Tier 3 loads "EUROMILLIONS_3P_" followed by the language's word.
    QVERIFY(loadDocument(QStringLiteral("EUROMILLIONS_%1P_%2").arg(tier).arg(QLatin1String(lang.word)), lang, doc));

    const quint64 ncf = favourable(t);
    const quint64 odds = kNcp / ncf;

    // Every step row: its caption, evaluated here, is the result it quotes.
    QTextTable *table = firstTable(doc);
    QVERIFY(table);
    QCOMPARE(table->rows(), t.steps + 1);
    // The table is the page's: its button captions and the values its result edits show.
    const QStringList faults =
        compareWithPage(table, euromillionsChains()[size_t(tier - 1)], QString::fromUtf8(lang.oddsCaption), 1, 2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // Column 0 holds the step number, optionally followed by a tag in parentheses. A, B and C name
    // a value that later captions reuse, and ncf marks the favourable count.
    static const QRegularExpression stepCell(QStringLiteral("^(\\d+)(?: \\((A|B|C|ncf)\\))?$"));
    QHash<QChar, Factored> marks;
    QSet<quint64> quoted; // the step values that fit, for the prose check below
    quint64 ncfRow = 0;
    for (int row = 1; row <= t.steps; ++row) {
        const auto m = stepCell.match(cellText(table, row, 0));
        QVERIFY2(m.hasMatch(), qPrintable(cellText(table, row, 0)));
        QCOMPARE(m.captured(1).toInt(), row);
        const QString caption = cellText(table, row, 1);
        const QString result = onlyDigits(cellText(table, row, 2));
        // For tiers above 1 the last row is the odds step, not a formula. It must equal kNcp
        // divided by the ncf-tagged row, so that row has to come earlier.
        if (row == t.steps && tier > 1) {
            QCOMPARE(caption, QString::fromUtf8(lang.oddsCaption));
            QVERIFY(ncfRow);
            QCOMPARE(result.toULongLong(), kNcp / ncfRow);
            continue;
        }
        const auto value = CaptionParser(caption, marks).parse();
        QVERIFY2(value, qPrintable(caption));
        QCOMPARE(result, digitsOf(*value));
        // Results of 19 or more digits may not fit in quint64, so they are left out of the allowed
        // set.
        if (result.size() < 19)
            quoted.insert(result.toULongLong());
        const QString mark = m.captured(2);
        if (mark == QLatin1String("ncf"))
            ncfRow = result.toULongLong();
        else if (!mark.isEmpty())
            marks.insert(mark[0], *value);
    }
    // Tier 1 has no odds row, so its last step must show the total count itself.
    if (tier == 1) {
        QCOMPARE(onlyDigits(cellText(table, t.steps, 2)).toULongLong(), kNcp);
    } else {
        QCOMPARE(ncfRow, ncf);
        QCOMPARE(onlyDigits(cellText(table, t.steps, 2)).toULongLong(), odds);
    }

    // Every number of the prose is one this tier's counting produces.
    QSet<quint64> allowed = quoted;
    allowed << kNcp << binomial(50, 5) << binomial(12, 2) << ncf << odds;
    quint64 product = 1;
    // Adds each factor and each running product: factors a, b, c, d allow a, a*b, a*b*c and
    // a*b*c*d.
    for (quint64 f : countFactors(t))
        allowed << f << (product *= f);
    const QString percent = percentText(tier == 1 ? kNcp : odds, lang.decimal);
    const double quotient = double(kNcp) / double(ncf);

    // A whole number is either groups of three digits split by no-break spaces or a plain run of
    // digits. It may be followed by a decimal separator and a fraction.
    static const QRegularExpression number(QStringLiteral("(\\d{1,3}(?:\\x{00A0}\\d{3})+|\\d+)(?:([.,])(\\d+))?"));
    QSet<quint64> integers;
    bool percentQuoted = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor at(block);
        // Skips only the result column of the step table, whose values were already checked. Text
        // in other tables or other columns is still scanned.
        if (QTextTable *inTable = at.currentTable(); inTable == table && table->cellAt(block.position()).column() == 2)
            continue;
        for (const auto &m : number.globalMatch(block.text())) {
            const QString whole = m.captured(1);
            const quint64 value = onlyDigits(whole).toULongLong();
            if (m.capturedLength(3) == 0) {
                // Integers up to 100 are always accepted; larger ones must come from this tier's
                // counting.
                QVERIFY2(value <= 100 || allowed.contains(value), qPrintable(m.captured(0)));
                integers << value;
                continue;
            }
            QCOMPARE(m.captured(2), QString(lang.decimal));
            // A fraction of exactly eleven digits is taken to be the percentage and must match it
            // character for character.
            if (m.capturedLength(3) == 11) {
                QCOMPARE(m.captured(0), percent);
                percentQuoted = true;
            } else {
                // Any other decimal must match kNcp/ncf to within half a unit of its last digit.
                // For example, "3,5" against 3.46 is 0.04 off, which is within 0.05.
                const double v = double(value) + m.captured(3).toDouble() / std::pow(10.0, double(m.capturedLength(3)));
                QVERIFY2(std::abs(v - quotient) <= 0.5 * std::pow(10.0, -m.capturedLength(3)) + 1e-9,
                         qPrintable(m.captured(0)));
            }
        }
    }
    // The prose must quote the percentage and the total count. Tiers above 1 must also quote their
    // favourable count and their odds.
    QVERIFY(percentQuoted);
    QVERIFY(integers.contains(kNcp));
    if (tier > 1) {
        QVERIFY(integers.contains(ncf));
        QVERIFY(integers.contains(odds));
    }
}

QTEST_GUILESS_MAIN(TestDocumentsEuro)
#include "tst_documents_euro.moc"
