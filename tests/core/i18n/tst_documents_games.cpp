// Checks the Totoloto, Totobola and M1lhão documents: present and well formed in
// every language, and every count they quote is the count of the tier's formula.

#include "common/documentchecker.h"

#include <QtTest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using documentcheck::binomial;

const QStringList kLanguages = [] {
    QStringList words;
    for (const documentcheck::Language &l : documentcheck::kLanguages)
        words << QLatin1String(l.word);
    return words;
}();
const QString kTotolotoUrl = u"https://www.jogossantacasa.pt/lotarias/totoloto"_qs;

QChar decimalSeparator(const QString &language)
{
    return language == u"ENGLISH"_qs ? u'.' : u',';
}

// Exact arithmetic on decimal digit strings, kept apart from the program's own
// engine so that the documents are checked against an independent count.
QString multiply(const QString &a, const QString &b)
{
    QList<int> digits(a.size() + b.size(), 0);
    for (qsizetype i = a.size() - 1; i >= 0; --i)
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            digits[i + j + 1] += a[i].digitValue() * b[j].digitValue();
    for (qsizetype k = digits.size() - 1; k > 0; --k) {
        digits[k - 1] += digits[k] / 10;
        digits[k] %= 10;
    }
    QString text;
    for (int d : digits)
        if (!text.isEmpty() || d != 0)
            text += QChar(u'0' + d);
    return text.isEmpty() ? u"0"_qs : text;
}

// n! / m!, the product m+1 .. n; with m = 0 it is n!.
QString fallingFactorial(int n, int m)
{
    QString value = u"1"_qs;
    for (int i = m + 1; i <= n; ++i)
        value = multiply(value, QString::number(i));
    return value;
}

QString factorial(int n)
{
    return fallingFactorial(n, 0);
}

QString power(int base, int exponent)
{
    QString value = u"1"_qs;
    for (int i = 0; i < exponent; ++i)
        value = multiply(value, QString::number(base));
    return value;
}

// One factor of a count: the combinations C(n, k) or the power n^k.
struct Term
{
    bool isPower;
    int n;
    int k;
    QString value() const { return isPower ? power(n, k) : QString::number(binomial(n, k)); }
};

Term choose(int n, int k)
{
    return {false, n, k};
}
Term powerOf(int n, int k)
{
    return {true, n, k};
}

QString product(const QList<Term> &terms)
{
    QString value = u"1"_qs;
    for (const Term &t : terms)
        value = multiply(value, t.value());
    return value;
}

// Everything a careful explanation of these terms may quote: the factorials of
// each C(n, k), their quotients n!/m!, the product k!(n-k)!, every term and the
// products of any of them.
QSet<QString> quotableNumbers(const QList<Term> &terms)
{
    QSet<QString> numbers;
    for (const Term &t : terms) {
        numbers << t.value();
        if (t.isPower)
            continue;
        for (int m = 0; m <= t.n; ++m)
            numbers << fallingFactorial(t.n, m);
        numbers << factorial(t.k) << factorial(t.n - t.k) << multiply(factorial(t.k), factorial(t.n - t.k));
    }
    for (int mask = 1; mask < (1 << terms.size()); ++mask) {
        QList<Term> chosen;
        for (int i = 0; i < terms.size(); ++i)
            if (mask & (1 << i))
                chosen << terms[i];
        numbers << product(chosen);
    }
    return numbers;
}

struct Tier
{
    QString name;        // document name without the language
    QList<Term> count;   // the tier's ncf, or its ncp when the tier is the whole game
    QList<Term> gameNcp; // empty when the odds are the count itself
    quint64 odds;        // what the tier's last step shows, 1 in this

    quint64 oddsFromFormula() const
    {
        const quint64 c = product(count).toULongLong();
        return gameNcp.isEmpty() ? c : product(gameNcp).toULongLong() / c;
    }
};

const QList<Term> kLotoNcp = {choose(49, 5), choose(13, 1)};
const QList<Term> kBolaNcp = {powerOf(3, 14)};

const QList<Tier> kTotolotoTiers = {
    {u"TOTOLOTO_1P"_qs, kLotoNcp, {}, 24789492},
    {u"TOTOLOTO_2P"_qs, {choose(5, 5), choose(12, 1)}, kLotoNcp, 2065791},
    {u"TOTOLOTO_3P"_qs, {choose(5, 4), choose(44, 1), choose(13, 1)}, kLotoNcp, 8667},
    {u"TOTOLOTO_4P"_qs, {choose(5, 3), choose(44, 2), choose(13, 1)}, kLotoNcp, 201},
    {u"TOTOLOTO_5P"_qs, {choose(5, 2), choose(44, 3), choose(13, 1)}, kLotoNcp, 14},
    {u"TOTOLOTO_6P"_qs, {choose(13, 1)}, {}, 13},
};
const QList<Tier> kTotobolaTiers = {
    {u"TOTOBOLA_1P"_qs, kBolaNcp, {}, 4782969},
    {u"TOTOBOLA_2P"_qs, {choose(14, 13), powerOf(1, 13), powerOf(2, 1)}, kBolaNcp, 170820},
    {u"TOTOBOLA_3P"_qs, {choose(14, 12), powerOf(1, 12), powerOf(2, 2)}, kBolaNcp, 13140},
    {u"TOTOBOLA_4P"_qs, {choose(14, 11), powerOf(1, 11), powerOf(2, 3)}, kBolaNcp, 1642},
};

QSet<QString> quotableNumbers(const Tier &tier)
{
    QSet<QString> numbers = quotableNumbers(tier.count);
    numbers << QString::number(tier.odds);
    if (!tier.gameNcp.isEmpty())
        numbers << product(tier.gameNcp);
    return numbers;
}

// a / b with `decimals` digits after the separator, rounded or truncated, as
// the digits before and after the separator.
std::pair<QString, QString> decimalText(quint64 a, quint64 b, int decimals, bool rounded)
{
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const quint64 value = rounded ? (2 * a * scale / b + 1) / 2 : a * scale / b;
    return {QString::number(value / scale), QString::number(value % scale).rightJustified(decimals, u'0')};
}

struct Number
{
    QString digits;   // integer part without separators
    QString fraction; // empty for an integer
    QChar separator;  // the decimal separator, when there is a fraction
};

// The document's text with every fragment and block on a line of its own, so
// that a superscript exponent never runs into its base.
QString flattened(const QTextDocument &doc)
{
    QString text;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            text += it.fragment().text() + u'\n';
        text += u'\n';
    }
    return text;
}

// Thousands are grouped with no-break or thin spaces in the documents, so a
// group never belongs to a neighbouring number.
QList<Number> numbersIn(const QString &text)
{
    static const QRegularExpression number(uR"((\d{1,3}(?:[\x{00A0}\x{202F}\x{2009}]\d{3})+|\d+)(?:([.,])(\d+))?)"_qs);
    QList<Number> numbers;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString digits = m.captured(1);
        digits.remove(QRegularExpression(uR"(\D)"_qs));
        numbers.append({digits, m.captured(3), m.captured(2).isEmpty() ? QChar() : m.captured(2).at(0)});
    }
    return numbers;
}

bool isSmall(const QString &digits)
{
    return digits.size() <= 3 && digits.toInt() <= 100;
}

struct Loaded
{
    QString source;
    QString text;
    QStringList anchors; // hrefs, each checked to read as its own address
};

// Loads and parses a document; failures are reported through QtTest.
bool load(const QString &name, Loaded *doc)
{
    const int language = int(kLanguages.indexOf(name.section(u'_', -1)));
    QTextDocument parsed;
    const QString fault = documentcheck::load(name, documentcheck::kLanguages[language].html, &doc->source, &parsed);
    if (!fault.isEmpty()) {
        qWarning("%s", qPrintable(fault));
        return false;
    }
    doc->text = flattened(parsed);
    for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            if (format.anchorHref() != it.fragment().text()) {
                qWarning("%s: link text differs from its address %s", qPrintable(name),
                         qPrintable(format.anchorHref()));
                return false;
            }
            doc->anchors << format.anchorHref();
        }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Tier)

class TestDocumentsGames : public QObject
{
    Q_OBJECT

private slots:
    void documentIsWellFormed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QStringList bases = {u"TOTOLOTO"_qs, u"TOTOBOLA"_qs, u"MILHAO"_qs};
        for (const Tier &t : kTotolotoTiers + kTotobolaTiers)
            bases << t.name;
        for (int l = 0; l < kLanguages.size(); ++l)
            for (const QString &base : bases) {
                const QString name = base + u'_' + kLanguages[l];
                QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(documentcheck::kLanguages[l].html);
            }
    }

    void documentIsWellFormed()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        Loaded doc;
        QVERIFY(load(name, &doc));
        const QString head = u"<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\"><title>"_qs.arg(code);
        QVERIFY2(doc.source.startsWith(head), "unexpected document head or language");
        QVERIFY(doc.source.trimmed().endsWith(u"</body></html>"_qs));
        for (const char *tag : {"<script", "<img", "<style", "<iframe"})
            QVERIFY2(!doc.source.contains(QLatin1String(tag), Qt::CaseInsensitive), tag);
        QVERIFY2(!doc.text.contains(u'{') && !doc.text.contains(u'}'), "unfilled placeholder");
        QVERIFY(doc.text.trimmed().size() > 200);
        const bool isTotoloto = name.startsWith(u"TOTOLOTO_"_qs) && !name.contains(u"P_"_qs);
        QCOMPARE(doc.anchors, isTotoloto ? QStringList{kTotolotoUrl} : QStringList{});
    }

    void tierCountsAreRight_data()
    {
        QTest::addColumn<Tier>("tier");
        QTest::addColumn<QString>("language");
        for (const Tier &t : kTotolotoTiers + kTotobolaTiers)
            for (const QString &language : kLanguages)
                QTest::newRow(qPrintable(t.name + u'_' + language)) << t << language;
    }

    // The count, the odds and the percentage are quoted; every other number
    // above 100 is one of the tier's factorials, quotients or products, and
    // every decimal is the percentage or the exact quotient ncp / ncf.
    void tierCountsAreRight()
    {
        QFETCH(Tier, tier);
        QFETCH(QString, language);
        QCOMPARE(tier.oddsFromFormula(), tier.odds);

        Loaded doc;
        QVERIFY(load(tier.name + u'_' + language, &doc));
        const QList<Number> numbers = numbersIn(doc.text);
        QStringList integers;
        for (const Number &n : numbers)
            integers << n.digits;

        const QString count = product(tier.count);
        QVERIFY2(integers.contains(count), qPrintable(u"count %1 not quoted"_qs.arg(count)));
        QVERIFY2(integers.contains(QString::number(tier.odds)), "odds not quoted");
        QVERIFY(doc.text.contains(tier.gameNcp.isEmpty() ? u"ncp"_qs : u"ncf"_qs));

        const auto percent = decimalText(100, tier.odds, 11, true);
        bool percentQuoted = false;
        const QSet<QString> quotable = quotableNumbers(tier);
        for (const Number &n : numbers) {
            if (n.fraction.isEmpty()) {
                QVERIFY2(isSmall(n.digits) || quotable.contains(n.digits),
                         qPrintable(u"unexpected number %1"_qs.arg(n.digits)));
                continue;
            }
            QCOMPARE(n.separator, decimalSeparator(language));
            QVERIFY(n.fraction.size() <= 11);
            const std::pair<QString, QString> quoted{n.digits, n.fraction};
            const int d = int(n.fraction.size());
            if (quoted == percent) {
                percentQuoted = true;
                continue;
            }
            QVERIFY2(!tier.gameNcp.isEmpty(), "unexpected decimal");
            const quint64 ncp = product(tier.gameNcp).toULongLong();
            const quint64 ncf = count.toULongLong();
            QVERIFY2(quoted == decimalText(ncp, ncf, d, false) || quoted == decimalText(ncp, ncf, d, true),
                     qPrintable(u"unexpected decimal %1.%2"_qs.arg(n.digits, n.fraction)));
        }
        QVERIFY2(percentQuoted, qPrintable(u"percentage %1.%2 not quoted"_qs.arg(percent.first, percent.second)));
    }

    void descriptionCountsAreRight_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QList<Tier>>("tiers");
        QTest::addColumn<QStringList>("required");
        const QStringList loto = {product(kLotoNcp), QString::number(binomial(49, 5)),
                                  QString::number(binomial(49, 6))};
        const QStringList bola = {product(kBolaNcp)};
        const QStringList milhao = {power(26, 3), power(10, 5), product({powerOf(26, 3), powerOf(10, 5)})};
        for (const QString &language : kLanguages) {
            QTest::newRow(qPrintable(u"TOTOLOTO_"_qs + language))
                << u"TOTOLOTO_"_qs + language << kTotolotoTiers << loto;
            QTest::newRow(qPrintable(u"TOTOBOLA_"_qs + language))
                << u"TOTOBOLA_"_qs + language << kTotobolaTiers << bola;
            QTest::newRow(qPrintable(u"MILHAO_"_qs + language)) << u"MILHAO_"_qs + language << QList<Tier>{} << milhao;
        }
    }

    // The descriptions quote the game's counts; besides small numbers and the
    // years of its history, nothing else.
    void descriptionCountsAreRight()
    {
        QFETCH(QString, game);
        QFETCH(QList<Tier>, tiers);
        QFETCH(QStringList, required);

        Loaded doc;
        QVERIFY(load(game, &doc));
        const QList<Number> numbers = numbersIn(doc.text);
        QSet<QString> quotable(required.cbegin(), required.cend());
        for (const Tier &t : tiers)
            quotable += quotableNumbers(t);
        QStringList integers;
        for (const Number &n : numbers) {
            QVERIFY2(n.fraction.isEmpty(), "unexpected decimal");
            integers << n.digits;
            const bool isYear =
                n.digits.size() == 4 && (n.digits.startsWith(u"19"_qs) || n.digits.startsWith(u"20"_qs));
            QVERIFY2(isSmall(n.digits) || isYear || quotable.contains(n.digits),
                     qPrintable(u"unexpected number %1"_qs.arg(n.digits)));
        }
        for (const QString &r : required)
            QVERIFY2(integers.contains(r), qPrintable(u"%1 not quoted"_qs.arg(r)));
        QVERIFY(doc.text.contains(u"ncp"_qs) && doc.text.contains(u"ncf"_qs));
    }

    void tablesShowWhatThePageShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("tier");
        QTest::addColumn<int>("language");
        for (int l = 0; l < kLanguages.size(); ++l) {
            for (int t = 1; t <= 6; ++t)
                QTest::addRow("TOTOLOTO_%dP_%s", t, documentcheck::kLanguages[l].word)
                    << u"TOTOLOTO_%1P_"_qs.arg(t) + kLanguages[l] << 0 << t << l;
            for (int t = 1; t <= 4; ++t)
                QTest::addRow("TOTOBOLA_%dP_%s", t, documentcheck::kLanguages[l].word)
                    << u"TOTOBOLA_%1P_"_qs.arg(t) + kLanguages[l] << 1 << t << l;
        }
    }

    // Each step row quotes the button and the value the page shows, ungrouped where the page
    // writes a value as it stands (Totoloto's 5th prize, step 2: "13244").
    void tablesShowWhatThePageShows()
    {
        QFETCH(QString, name);
        QFETCH(int, game);
        QFETCH(int, tier);
        QFETCH(int, language);
        const documentcheck::Language &lang = documentcheck::kLanguages[language];
        QString html;
        QTextDocument doc;
        const QString fault = documentcheck::load(name, lang.html, &html, &doc);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const PrizeStepChain &chain = (game == 0 ? totolotoChains() : totobolaChains())[size_t(tier - 1)];
        // Totobola's Italian page reads its odds button "da 1 a".
        const QString oddsCaption = game == 1 && language == 5 ? u"da 1 a"_qs : QString::fromUtf8(lang.oddsCaption);
        const QStringList faults =
            documentcheck::compareWithPage(documentcheck::firstTable(doc), chain, oddsCaption, 1, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The checks above must be able to fail: a misquoted count is caught.
    void numberScanCatchesMisquotes()
    {
        QString text = u"ncf = 2_860, 1 em 8_667 (0,01153801777 %), C(49, 5) = 1_906_885"_qs;
        const QList<Number> numbers = numbersIn(text.replace(u'_', QChar::Nbsp));
        QStringList digits;
        for (const Number &n : numbers)
            digits << n.digits + (n.fraction.isEmpty() ? QString() : u"|"_qs + n.fraction);
        QCOMPARE(digits,
                 QStringList({u"2860"_qs, u"1"_qs, u"8667"_qs, u"0|01153801777"_qs, u"49"_qs, u"5"_qs, u"1906885"_qs}));
        QVERIFY(!quotableNumbers(kTotolotoTiers[0]).contains(u"1906885"_qs));
        QVERIFY(quotableNumbers(kTotolotoTiers[0]).contains(u"1906884"_qs));
        QVERIFY(quotableNumbers(kTotolotoTiers[0]).contains(factorial(49)));
        QCOMPARE(factorial(20), u"2432902008176640000"_qs);
        QCOMPARE(decimalText(100, 8667, 11, true), std::make_pair(u"0"_qs, u"01153801777"_qs));
        QCOMPARE(decimalText(24789492, 1721720, 2, false), std::make_pair(u"14"_qs, u"39"_qs));
    }
};

QTEST_GUILESS_MAIN(TestDocumentsGames)
#include "tst_documents_games.moc"
