// Checks the rich-text documents of the main window and the Eurodreams page:
// present in every language, readable, linking only where the windows expect,
// and every equation they print arithmetically true.

#include "common/documentchecker.h"

#include <QtTest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

using documentcheck::binomial;
using documentcheck::grouped;
using documentcheck::kLanguages;
using documentcheck::Language;

// The encyclopedia article on the letter omega, per language.
const char *const kOmega[] = {
    "https://pt.wikipedia.org/wiki/%C3%94mega", "https://de.wikipedia.org/wiki/Omega",
    "https://en.wikipedia.org/wiki/Omega",      "https://es.wikipedia.org/wiki/Omega",
    "https://fr.wikipedia.org/wiki/Om%C3%A9ga", "https://it.wikipedia.org/wiki/Omega",
};

// The about texts link the games' sites, and the maker's when the build names one.
QStringList aboutSites(const QString &webSite)
{
    // The two game sites are always present; the maker's address is appended only when the build
    // supplies a non-empty one, so the expected list has two or three entries. Callers sort it
    // before comparing, so the order here does not matter.
    QStringList sites{QStringLiteral("https://www.jogossantacasa.pt"), QStringLiteral("https://www.eurodreams.com")};
    if (!webSite.isEmpty())
        sites << webSite;
    return sites;
}
// The only link the Eurodreams description may carry; it is also the second entry of aboutSites.
const QString kDreamsSite = QStringLiteral("https://www.eurodreams.com");

// Eurodreams: 6 of 40 and 1 dream number of 5.
quint64 dreamsNcp()
{
    // C(40, 6) = 3 838 380 ways for the numbers times 5 for the dream number, giving 19 191 900;
    // the checker's own test rows quote both values.
    return binomial(40, 6) * binomial(5, 1);
}

// Tier t: hits among the 6 drawn numbers, and whether the dream number must be
// right (1 way), wrong (4 ways) or may be anything (5 ways).
quint64 dreamsNcf(int tier)
{
    // Indexed by tier - 1, so tier must be 1..6. Tiers 1 and 2 both need all 6 hits and differ
    // only in the dream number's ways.
    const int hits[] = {6, 6, 5, 4, 3, 2};
    const quint64 dreamWays[] = {binomial(1, 1), binomial(4, 1), binomial(5, 1),
                                 binomial(5, 1), binomial(5, 1), binomial(5, 1)};
    const int k = hits[tier - 1];
    // Tier 3 as an example: k = 5, so C(6,5) × C(34,1) × 5 = 6 × 34 × 5 = 1 020. Tier 6 gives 15 ×
    // 46 376 × 5 = 3 478 200, so ncp / ncf is about 5.52 and not a whole number.
    return binomial(6, k) * binomial(34, 6 - k) * dreamWays[tier - 1];
}

// QString::number with 'f' always writes '.', so splitting there is reliable; the integer part is
// regrouped with plain spaces and the page's separator is put back. Example: 19 191 900 / 3 478
// 200 with 2 places and ',' gives "5,52".
QString decimalText(double x, int places, QChar sep)
{
    QString s = QString::number(x, 'f', places);
    const int dot = s.indexOf(QLatin1Char('.'));
    return grouped(s.left(dot).toULongLong(), u' ') + sep + s.mid(dot + 1);
}

// ---- exact arithmetic on products of prime powers -------------------------
// Every value the texts print is a quotient of factorials, small integers and
// decimal fractions, so prime exponents represent them exactly, and a long
// literal (40!) is reduced by trial division of its decimal digits.

using Factors = std::map<quint64, int>;

// Sieve of Eratosthenes up to 100 000, built once on first use. Every factorisation below depends
// on this list, so its largest prime bounds which cofactors can be recognised as prime.
const std::vector<quint32> &primes()
{
    static const std::vector<quint32> list = [] {
        const quint32 limit = 100000;
        std::vector<bool> composite(limit + 1);
        std::vector<quint32> out;
        for (quint32 i = 2; i <= limit; ++i) {
            if (composite[i])
                continue;
            out.push_back(i);
            // Crossing out starts at i², because smaller multiples were already marked by smaller
            // primes. The 64-bit type is needed because i² reaches 10^10, which does not fit in 32
            // bits.
            for (quint64 j = quint64(i) * i; j <= limit; j += i)
                composite[j] = true;
        }
        return out;
    }();
    return list;
}

// A sign of +1 multiplies the values and -1 divides them. Exponents that cancel are erased, so
// equal numbers always give equal maps, and checkEquations relies on that for its exact == test.
void addFactors(Factors &into, const Factors &from, int sign)
{
    for (const auto &[p, e] : from) {
        into[p] += sign * e;
        if (into[p] == 0)
            into.erase(p);
    }
}

// Legendre's formula: the exponent of p in n! is n/p + n/p² + … with integer division. Example:
// for n = 6 and p = 2 it is 3 + 1 = 4, matching 720 = 2⁴·3²·5. For n of 0 or 1 the map stays
// empty, which stands for 1.
Factors factorialFactors(quint64 n)
{
    Factors f;
    for (quint32 p : primes()) {
        if (p > n)
            break;
        int e = 0;
        for (quint64 q = p; q <= n; q *= p)
            e += int(n / q);
        f[p] = e;
    }
    return f;
}

// Digits, most significant first, into prime exponents.
std::optional<Factors> factorDigits(const QString &digits)
{
    // The decimal string is cut into 9-digit chunks from the right, so "1906885" becomes one limb
    // and a 40-digit factorial becomes five.
    std::vector<quint32> limbs; // base 1e9, least significant first
    for (qsizetype end = digits.size(); end > 0; end -= 9) {
        const qsizetype start = std::max<qsizetype>(0, end - 9);
        limbs.push_back(digits.mid(start, end - start).toUInt());
    }
    auto trim = [&] {
        while (limbs.size() > 1 && limbs.back() == 0)
            limbs.pop_back();
    };
    // High zero limbs are removed here and after each division, so the "equals 1" and "equals 0"
    // tests below only need to look at a single limb.
    trim();
    // This is schoolbook long division from the most significant limb. Since d ≤ 100 000, rem ×
    // 10^9 + limb stays below 10^15 and fits in 64 bits. It returns the remainder and leaves the
    // quotient in q.
    auto divideBy = [&](quint32 d, std::vector<quint32> &q) {
        quint64 rem = 0;
        q.assign(limbs.size(), 0);
        for (size_t i = limbs.size(); i-- > 0;) {
            const quint64 cur = rem * 1000000000ULL + limbs[i];
            q[i] = quint32(cur / d);
            rem = cur % d;
        }
        return rem;
    };
    Factors f;
    std::vector<quint32> q;
    // Each prime is divided out for as long as it divides exactly, and the loop stops early once
    // the value is reduced to 1. A product of factorials such as 34! reduces fully this way.
    for (quint32 p : primes()) {
        if (limbs.size() == 1 && limbs[0] == 1)
            break;
        while (divideBy(p, q) == 0) {
            limbs = q;
            trim();
            ++f[p];
        }
    }
    if (limbs.size() == 1 && limbs[0] == 0)
        return std::nullopt; // zero has no factors; the texts never print it
    // What is left has no prime factor up to 100 000. If it still spans three or more limbs, it
    // cannot be shown to be prime here, so the literal is reported as unreadable.
    if (limbs.size() > 2)
        return std::nullopt;
    const quint64 rest = limbs.size() == 2 ? limbs[1] * 1000000000ULL + limbs[0] : limbs[0];
    const quint64 bound = quint64(primes().back()) * primes().back();
    // Below the square of the largest sieved prime, a composite number would need a factor no
    // larger than that prime. None is left, so any remainder above 1 must itself be prime.
    if (rest >= bound)
        return std::nullopt;
    if (rest > 1)
        ++f[rest]; // no factor below its square root: prime
    return f;
}

// Numerator and denominator are built apart in long double. This is used only for "≈" comparisons,
// so its rounding error is covered by the relative slack in the tolerance.
long double toReal(const Factors &f)
{
    long double num = 1, den = 1;
    for (const auto &[p, e] : f) {
        if (e > 0)
            num *= std::pow((long double)p, e);
        else
            den *= std::pow((long double)p, -e);
    }
    return num / den;
}

// Returns nullopt for a true fraction (any negative exponent) or when the value would exceed 2⁶⁴ -
// 1. The check before each multiplication stops the value from wrapping around.
std::optional<quint64> toInteger(const Factors &f)
{
    quint64 v = 1;
    for (const auto &[p, e] : f) {
        if (e < 0)
            return std::nullopt;
        for (int i = 0; i < e; ++i) {
            if (v > std::numeric_limits<quint64>::max() / p)
                return std::nullopt;
            v *= p;
        }
    }
    return v;
}

// ---- the equations of a text -----------------------------------------------

enum class Tok { Number, Binom, Known, Unknown, Fact, Plus, Mul, Div, Open, Close, Percent, Eq, Approx, Break };

// For a decimal literal, digits holds the whole and fractional digits together and decimals counts
// the fractional ones: "18 815,59" gives "1881559" and 2. The fields n and k are set only for
// Binom.
struct Token
{
    Tok kind;
    QString digits; // Number: all digits; Known: the name
    int decimals = 0;
    quint64 n = 0, k = 0;
};

// A plain space counts too, so "3 838 380" joins into one number just like the no-break and
// thin-space forms.
bool isGroupSpace(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// Turns one line into tokens. Any character or word that is not arithmetic becomes Break, and
// checkEquations treats each Break as the edge of an independent chain.
QList<Token> tokenize(const QString &line, QChar decimal)
{
    static const QRegularExpression binom(QStringLiteral(R"(C\(\s*(\d+)\s*,\s*(\d+)\s*\))"));
    QList<Token> out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const QChar c = line[i];
        if (c.isSpace() || isGroupSpace(c)) {
            ++i;
        } else if (c.isDigit()) {
            Token t{Tok::Number, {}};
            while (i < n && line[i].isDigit())
                t.digits += line[i++];
            // A blank followed by exactly three digits continues the number.
            while (i + 3 < n && isGroupSpace(line[i]) && line[i + 1].isDigit() && line[i + 2].isDigit()
                   && line[i + 3].isDigit() && (i + 4 >= n || !line[i + 4].isDigit())) {
                t.digits += line.mid(i + 1, 3);
                i += 4;
            }
            // The separator joins a fraction only when a digit follows it. A sentence-ending
            // "900." or a list comma therefore stays outside the number and becomes a Break.
            if (i + 1 < n && line[i] == decimal && line[i + 1].isDigit()) {
                ++i;
                while (i < n && line[i].isDigit()) {
                    t.digits += line[i++];
                    ++t.decimals;
                }
            }
            out << t;
        } else if (c == u'C'
                   && binom
                          .match(line, i, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption)
                          .hasMatch()) {
            // The match is anchored at i, so only a "C(n, k)" starting exactly here is read as a
            // binomial. A bare C falls through to the letter branch and becomes an Unknown.
            const auto m =
                binom.match(line, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            Token t{Tok::Binom, {}};
            t.n = m.captured(1).toULongLong();
            t.k = m.captured(2).toULongLong();
            out << t;
            i = m.capturedEnd();
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < n && line[j].isLetter())
                ++j;
            const QString word = line.mid(i, j - i);
            if (word == u"ncp" || word == u"ncf")
                out << Token{Tok::Known, word};
            else if (word.size() == 1 && QStringLiteral("ABC").contains(word))
                out << Token{Tok::Unknown, word};
            else
                out << Token{Tok::Break, {}};
            i = j;
        } else {
            // There is no minus sign. Characters such as '-', ',' or '→' end the chain, so "≈ 18
            // 815,59 → 18 815" checks only what comes before the arrow.
            Tok kind = Tok::Break;
            switch (c.unicode()) {
            case u'!': kind = Tok::Fact; break;
            case u'+': kind = Tok::Plus; break;
            case u'×':
            case u'·':
            case u'*': kind = Tok::Mul; break;
            case u'/':
            case u'÷': kind = Tok::Div; break;
            case u'(': kind = Tok::Open; break;
            case u')': kind = Tok::Close; break;
            case u'%': kind = Tok::Percent; break;
            case u'=': kind = Tok::Eq; break;
            case u'≈': kind = Tok::Approx; break;
            default: break;
            }
            out << Token{kind, {}};
            ++i;
        }
    }
    return out;
}

// decimals is set only on a bare decimal literal, optionally followed by %. Any operation or
// parentheses reset it to -1, so the rounding tolerance always comes from a number shown as it
// stands. names gathers every ncp or ncf the value depends on.
struct Value
{
    Factors f;
    bool unknown = false;
    int decimals = -1; // a rounded literal: its shown decimals (per cent included)
    QStringList names; // ncp / ncf used
};

// A recursive-descent parser with precedence going from + down to × and /, then postfix ! and %,
// then operands. m_ok sticks at false after the first error. It holds references to the tokens and
// the map, which must outlive it.
class Parser
{
public:
    Parser(const QList<Token> &toks, const std::map<QString, quint64> &known) : m_toks(toks), m_known(known) {}

    // Parses an expression from the first token; nullopt on a syntax error.
    std::optional<Value> parse(qsizetype &used)
    {
        // Only the position is reset, not m_ok, so each Parser serves one parse. used tells the
        // caller how many tokens the expression took, letting it check that a whole member was
        // read.
        m_pos = 0;
        auto v = expr();
        used = m_pos;
        return m_ok ? v : std::nullopt;
    }

private:
    const Token *peek() const { return m_pos < m_toks.size() ? &m_toks[m_pos] : nullptr; }

    std::optional<Value> expr()
    {
        auto left = product();
        // A sum cannot be formed on prime exponents, so both sides are turned into integers, added
        // and factored again. Example: 1 + 4 + 1 020 becomes 1 025 = 5²·41. A sum involving a
        // fraction is treated as a syntax error.
        while (m_ok && peek() && peek()->kind == Tok::Plus) {
            ++m_pos;
            auto right = product();
            if (!m_ok)
                break;
            left->unknown = left->unknown || right->unknown;
            left->names += right->names;
            left->decimals = -1;
            if (left->unknown)
                continue;
            const auto a = toInteger(left->f), b = toInteger(right->f);
            if (!a || !b) {
                m_ok = false;
                break;
            }
            left->f = *factorDigits(QString::number(*a + *b));
        }
        return left;
    }

    std::optional<Value> product()
    {
        auto left = unary();
        // Multiplying and dividing only add or subtract exponents, so 40! / (6! × 34!) stays exact
        // however large the factorials are.
        while (m_ok && peek() && (peek()->kind == Tok::Mul || peek()->kind == Tok::Div)) {
            const bool mul = m_toks[m_pos++].kind == Tok::Mul;
            auto right = unary();
            if (!m_ok)
                break;
            left->unknown = left->unknown || right->unknown;
            left->names += right->names;
            left->decimals = -1;
            addFactors(left->f, right->f, mul ? 1 : -1);
        }
        return left;
    }

    std::optional<Value> unary()
    {
        auto v = primary();
        // % divides by 100 = 2²·5² and adds two shown decimals. For example, "0,00000521053 %" is
        // judged to 13 decimal places.
        while (m_ok && peek() && (peek()->kind == Tok::Fact || peek()->kind == Tok::Percent)) {
            if (m_toks[m_pos++].kind == Tok::Percent) {
                addFactors(v->f, {{2, -2}, {5, -2}}, 1);
                if (v->decimals >= 0)
                    v->decimals += 2;
                continue;
            }
            v->decimals = -1;
            if (v->unknown)
                continue;
            // The operand of ! must be a whole number up to 1000; anything else makes the
            // expression unreadable.
            const auto n = toInteger(v->f);
            if (!n || *n > 1000) {
                m_ok = false;
                break;
            }
            v->f = factorialFactors(*n);
        }
        return v;
    }

    // A decimal literal is stored as its digits divided by 10^decimals, so "18 815,59" is 1881559
    // / 10². C(n, k) is built as n! / (k!·(n-k)!), and k > n is rejected.
    std::optional<Value> primary()
    {
        const Token *t = peek();
        if (!t) {
            m_ok = false;
            return std::nullopt;
        }
        ++m_pos;
        Value v;
        switch (t->kind) {
        case Tok::Number: {
            const auto f = factorDigits(t->digits);
            if (!f) {
                m_ok = false;
                return std::nullopt;
            }
            v.f = *f;
            if (t->decimals > 0) {
                addFactors(v.f, {{2, -t->decimals}, {5, -t->decimals}}, 1);
                v.decimals = t->decimals;
            }
            return v;
        }
        case Tok::Binom:
            if (t->k > t->n) {
                m_ok = false;
                return std::nullopt;
            }
            v.f = factorialFactors(t->n);
            addFactors(v.f, factorialFactors(t->k), -1);
            addFactors(v.f, factorialFactors(t->n - t->k), -1);
            return v;
        case Tok::Known: {
            v.names << t->digits;
            // A name missing from the map, such as ncf in the description test, becomes unknown
            // rather than an error.
            const auto it = m_known.find(t->digits);
            if (it == m_known.end())
                v.unknown = true;
            else
                v.f = *factorDigits(QString::number(it->second));
            return v;
        }
        case Tok::Unknown: v.unknown = true; return v;
        case Tok::Open: {
            auto inner = expr();
            if (!m_ok || !peek() || peek()->kind != Tok::Close) {
                m_ok = false;
                return std::nullopt;
            }
            ++m_pos;
            inner->decimals = -1;
            return inner;
        }
        // An operator, relation or closing parenthesis where an operand is expected is a syntax
        // error.
        default: m_ok = false; return std::nullopt;
        }
    }

    const QList<Token> &m_toks;
    const std::map<QString, quint64> &m_known;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// relations counts every pair compared, whether true or false. namesChecked grows only from pairs
// that held.
struct Verdict
{
    QStringList errors;
    QStringList namesChecked; // ncp / ncf that took part in a true relation
    int relations = 0;
};

// Every chain "e0 = e1 ≈ e2 …" found on a line is checked: each pair of
// neighbouring evaluable members must be equal, or within the rounding of the
// decimal literal on one side when an "≈" stands between them. Members with
// A, B, C or an unset ncf are skipped. Where prose cuts into a chain at its
// ends, the longest expression next to the relation is taken.
Verdict checkEquations(const QString &text, QChar decimal, const std::map<QString, quint64> &known)
{
    Verdict verdict;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QList<Token> toks = tokenize(line, decimal);
        qsizetype start = 0;
        while (start < toks.size()) {
            qsizetype end = start;
            while (end < toks.size() && toks[end].kind != Tok::Break)
                ++end;
            // Members of this segment, split at the relations.
            QList<QList<Token>> members{{}};
            QList<Tok> rels;
            for (qsizetype i = start; i < end; ++i) {
                if (toks[i].kind == Tok::Eq || toks[i].kind == Tok::Approx) {
                    rels << toks[i].kind;
                    members << QList<Token>{};
                } else {
                    members.last() << toks[i];
                }
            }
            // A Break before the segment means prose may have left tokens at the front of the
            // first member. A Break after it means the last member may be followed by unrelated
            // tokens.
            const bool cutAtStart = start > 0;
            const bool cutAtEnd = end < toks.size();
            if (!rels.isEmpty()) {
                std::vector<std::optional<Value>> values;
                for (qsizetype m = 0; m < members.size(); ++m) {
                    const QList<Token> &mt = members[m];
                    std::optional<Value> v;
                    const bool first = m == 0, last = m == members.size() - 1;
                    // Suffixes are tried from the longest to the shortest, and the first one that
                    // parses completely is kept. If none parses, the member is simply left out.
                    if (first && cutAtStart) {
                        for (qsizetype skip = 0; skip < mt.size() && !v; ++skip) {
                            qsizetype used = 0;
                            const QList<Token> rest = mt.mid(skip);
                            auto w = Parser(rest, known).parse(used);
                            if (w && used == rest.size())
                                v = w;
                        }
                    } else if (!mt.isEmpty()) {
                        qsizetype used = 0;
                        auto w = Parser(mt, known).parse(used);
                        // A cut last member may keep a readable prefix. In "são ncp = 19 191 900
                        // (ver)", "19 191 900 (" is read as 19 191 900 and the '(' is ignored. A
                        // member elsewhere that does not parse fully is an error.
                        if (w && (used == mt.size() || (last && cutAtEnd)))
                            v = w;
                        else if (!(last && cutAtEnd))
                            verdict.errors << QStringLiteral("unreadable member %1 in: %2").arg(m).arg(line.trimmed());
                    }
                    // Members that depend on A, B, C or an unset name become gaps that the
                    // comparison skips.
                    if (v && v->unknown)
                        v.reset();
                    values.push_back(v);
                }
                qsizetype prev = -1;
                bool approx = false;
                // Each value is compared with the nearest earlier value that was worked out. An
                // "≈" anywhere between them makes the pair approximate. In "A × B = 6 × 34 = 204",
                // only 204 = 204 is compared.
                for (qsizetype m = 0; m < qsizetype(values.size()); ++m) {
                    if (m > 0 && rels[m - 1] == Tok::Approx)
                        approx = true;
                    if (!values[m])
                        continue;
                    if (prev >= 0) {
                        const Value &a = *values[prev];
                        const Value &b = *values[m];
                        bool ok;
                        if (approx) {
                            // The decimals of the right member decide the tolerance, and if it has
                            // none, those of the left. Half a unit in the last shown place is
                            // allowed. Example: 19 191 900 / 1 020 = 18 815,588…, which is within
                            // 0.005 of 18 815,59 but not of 18 815,58. With no rounded literal on
                            // either side, d is -1 and the pair fails.
                            const int d = b.decimals >= 0 ? b.decimals : a.decimals;
                            const long double x = toReal(a.f), y = toReal(b.f);
                            const long double tol = 0.5L * std::pow(10.0L, -d) * (1 + 1e-9L)
                                                    + 1e-15L * std::max(std::fabs(x), std::fabs(y));
                            ok = d >= 0 && std::fabs(x - y) <= tol;
                        } else {
                            ok = a.f == b.f;
                        }
                        ++verdict.relations;
                        // Only names that took part in a relation that held are recorded.
                        // tierArithmetic needs both ncp and ncf to show up here.
                        if (ok)
                            verdict.namesChecked << a.names << b.names;
                        else
                            verdict.errors << QStringLiteral("false relation in: %1").arg(line.trimmed());
                    }
                    prev = m;
                    approx = false;
                }
            }
            // The + 1 steps over the Break that ended this segment.
            start = end + 1;
        }
    }
    return verdict;
}

// The text of a document as a window gets it, after the frame checks every document shares.
QString loadText(const QString &name, const Language &l, QString *error, QTextDocument *doc)
{
    // The HTML source is not needed here. toPlainText separates blocks with '\n', which
    // checkEquations splits on.
    QString html;
    *error = documentcheck::load(name, l.html, &html, doc);
    return doc->toPlainText();
}

} // namespace

class TestDocumentsMain : public QObject
{
    Q_OBJECT
private slots:
    void documentReadsAndLinks_data();
    void documentReadsAndLinks();
    void tierArithmetic_data();
    void tierArithmetic();
    void descriptionArithmetic_data();
    void descriptionArithmetic();
    void tierTableIsThePage_data();
    void tierTableIsThePage();
    void webSiteIsTheBuildSetting_data();
    void webSiteIsTheBuildSetting();
    void checkerRejectsFalseEquations_data();
    void checkerRejectsFalseEquations();
};

void TestDocumentsMain::documentReadsAndLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("links");

    // Index i pairs kLanguages[i] with kOmega[i], both of which list six languages.
    for (int i = 0; i < 6; ++i) {
        const Language &l = kLanguages[i];
        const QString word = QLatin1String(l.word);
        auto row = [&](const QString &name, QStringList links) {
            links.sort();
            QTest::newRow(qPrintable(name)) << name << i << links;
        };
        row(QStringLiteral("ABSTRACT_") + word, {QLatin1String(kOmega[i])});
        row(QStringLiteral("TEXTS_") + word, aboutSites(makerWebSite()));
        // The warning documents are named with the language's short code, not its word.
        row(QStringLiteral("WARNING_") + QLatin1String(l.shortCode), {});
        row(QStringLiteral("EURODREAMS_") + word, {kDreamsSite});
        for (int t = 1; t <= 6; ++t)
            row(QStringLiteral("EURODREAMS_%1P_").arg(t) + word, {});
    }
}

void TestDocumentsMain::documentReadsAndLinks()
{
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QStringList, links);

    QString error;
    QTextDocument doc;
    const QString text = loadText(name, kLanguages[language], &error, &doc);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(documentcheck::anchors(doc), links);

    // Whatever the text works out with plain numbers must hold.
    const Verdict v = checkEquations(text, kLanguages[language].decimal, {});
    QVERIFY2(v.errors.isEmpty(), qPrintable(v.errors.join(QLatin1Char('\n'))));

    // Addresses written as plain text get linked automatically by the windows,
    // so they too must be ones the window opens.
    static const QRegularExpression url(QStringLiteral(R"(https?://[^\s<>"«»“”]+)"));
    for (auto it = url.globalMatch(text); it.hasNext();) {
        QString address = it.next().captured();
        // Trailing punctuation from the sentence is stripped before the address is compared with
        // the expected links.
        while (address.endsWith(u'.') || address.endsWith(u',') || address.endsWith(u')') || address.endsWith(u';'))
            address.chop(1);
        QVERIFY2(links.contains(address), qPrintable(QStringLiteral("unexpected address ") + address));
    }
}

void TestDocumentsMain::tierArithmetic_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("tier");
    for (int l = 0; l < 6; ++l)
        for (int t = 1; t <= 6; ++t)
            QTest::addRow("%s tier %d", kLanguages[l].word, t) << l << t;
}

void TestDocumentsMain::tierArithmetic()
{
    QFETCH(int, language);
    QFETCH(int, tier);
    const Language &l = kLanguages[language];

    QString error;
    QTextDocument doc;
    const QString text =
        loadText(QStringLiteral("EURODREAMS_%1P_%2").arg(tier).arg(QLatin1String(l.word)), l, &error, &doc);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const quint64 ncp = dreamsNcp();
    const quint64 ncf = dreamsNcf(tier);
    const Verdict v = checkEquations(text, l.decimal, {{QStringLiteral("ncp"), ncp}, {QStringLiteral("ncf"), ncf}});
    QVERIFY2(v.errors.isEmpty(), qPrintable(v.errors.join(QLatin1Char('\n'))));
    QVERIFY2(v.namesChecked.contains(QLatin1String("ncf")), "the tier's ncf is never worked out");
    QVERIFY2(v.namesChecked.contains(QLatin1String("ncp")), "ncp is never worked out");

    // The odds and the percentage exactly as the page shows them: a whole
    // quotient and 100 / N, except the floating quotient of the last tier.
    QString odds;
    double percent;
    // For the last tier the quotient is about 5.52, so the page shows two decimals. For the other
    // tiers the page shows the truncated quotient, and the percentage is computed from that
    // integer: tier 3 gives 18 815 and 100 / 18 815.
    if (tier == 6) {
        const double g = double(ncp) / double(ncf);
        odds = decimalText(g, 2, l.decimal);
        percent = 100.0 / g;
    } else {
        odds = grouped(ncp / ncf, u' ');
        percent = 100.0 / double(ncp / ncf);
    }
    // Eleven decimals with the language's separator, followed by a plain space and "%".
    const QString percentText = QString::number(percent, 'f', 11).replace(u'.', l.decimal) + QStringLiteral(" %");
    // The lookarounds stop the odds from matching inside a longer number. For tier 3, "18 815"
    // does not match inside "18 815,59", because ",5" follows it.
    const QRegularExpression oddsQuoted(
        QStringLiteral(R"((?<![\d,.])%1(?![\d]|[ ,.]\d))").arg(QRegularExpression::escape(odds)));
    QVERIFY2(text.contains(oddsQuoted), qPrintable(QStringLiteral("odds %1 not quoted").arg(odds)));
    QVERIFY2(text.contains(percentText), qPrintable(QStringLiteral("percentage %1 not quoted").arg(percentText)));
}

void TestDocumentsMain::descriptionArithmetic_data()
{
    QTest::addColumn<int>("language");
    for (int l = 0; l < 6; ++l)
        QTest::newRow(kLanguages[l].word) << l;
}

void TestDocumentsMain::descriptionArithmetic()
{
    QFETCH(int, language);
    const Language &l = kLanguages[language];
    QString error;
    QTextDocument doc;
    const QString text = loadText(QStringLiteral("EURODREAMS_") + QLatin1String(l.word), l, &error, &doc);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const quint64 ncp = dreamsNcp();
    const Verdict v = checkEquations(text, l.decimal, {{QStringLiteral("ncp"), ncp}});
    QVERIFY2(v.errors.isEmpty(), qPrintable(v.errors.join(QLatin1Char('\n'))));
    QVERIFY2(v.namesChecked.contains(QLatin1String("ncp")), "ncp is never worked out");

    // Every tier's odds, and those of winning any prize.
    quint64 anyPrize = 0;
    for (int t = 1; t <= 6; ++t) {
        anyPrize += dreamsNcf(t);
        const QString odds =
            t == 6 ? decimalText(double(ncp) / dreamsNcf(t), 2, l.decimal) : grouped(ncp / dreamsNcf(t), u' ');
        QVERIFY2(text.contains(odds), qPrintable(QStringLiteral("odds of tier %1 missing").arg(t)));
    }
    QVERIFY(text.contains(decimalText(double(ncp) / anyPrize, 2, l.decimal)));
}

void TestDocumentsMain::tierTableIsThePage_data()
{
    // The same language × tier rows as tierArithmetic.
    tierArithmetic_data();
}

// The step table quotes each button and the value its result edit shows (the last tier's floating
// quotient is the odds text itself, checked above).
void TestDocumentsMain::tierTableIsThePage()
{
    QFETCH(int, language);
    QFETCH(int, tier);
    const Language &l = kLanguages[language];
    QString error;
    QTextDocument doc;
    loadText(QStringLiteral("EURODREAMS_%1P_%2").arg(tier).arg(QLatin1String(l.word)), l, &error, &doc);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList faults =
        documentcheck::compareWithPage(documentcheck::firstTable(doc), eurodreamsChains()[size_t(tier - 1)],
                                       QString::fromUtf8(l.oddsCaption), 1, 2, tier == 6);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestDocumentsMain::webSiteIsTheBuildSetting_data()
{
    QTest::addColumn<QString>("site");
    QTest::newRow("set") << QStringLiteral("https://maker.test/a?b=1&c=2");
    QTest::newRow("unset") << QString();
}

// The about texts name the maker's site only through the build setting: a set address is the
// link and its text; an empty one leaves no line and no link behind, only the games' sites.
void TestDocumentsMain::webSiteIsTheBuildSetting()
{
    QFETCH(QString, site);
    for (const Language &l : kLanguages) {
        // The raw resource is read directly so the placeholder can be counted before it is
        // substituted.
        QFile file(QStringLiteral(":/texts/TEXTS_%1.html").arg(QLatin1String(l.word)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString raw = QString::fromUtf8(file.readAll());
        QVERIFY2(raw.count(QLatin1String(resources::kWebSitePlaceholder)) == 2, l.word);
        QVERIFY2(!raw.contains(QLatin1String("example.org")), l.word);
        const QString html = resources::withWebSite(raw, site);
        // An empty site removes exactly one line, while a set site keeps the line count unchanged.
        QCOMPARE(html.count(u'\n'), raw.count(u'\n') - (site.isEmpty() ? 1 : 0));
        QTextDocument doc;
        doc.setHtml(html);
        QStringList expected = aboutSites(site);
        expected.sort();
        QCOMPARE(documentcheck::anchors(doc), expected);
        QCOMPARE(doc.toPlainText().contains(site), true);
        QVERIFY(!html.contains(QLatin1String(resources::kWebSitePlaceholder)));
        // Two game addresses, plus the maker's address when one is set.
        QCOMPARE(doc.toPlainText().count(QLatin1String("https://")), site.isEmpty() ? 2 : 3);
    }
}

// The checker itself must catch a wrong digit anywhere in a chain.
void TestDocumentsMain::checkerRejectsFalseEquations_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("holds");
    QTest::newRow("binomial") << QStringLiteral("C(40,6) = 3 838 380") << true;
    QTest::newRow("binomial off by one") << QStringLiteral("C(40,6) = 3 838 381") << false;
    QTest::newRow("factorial quotient") << QStringLiteral("40! / (6! × 34!) = 3 838 380 maneiras") << true;
    QTest::newRow("long factorial") << QStringLiteral("34! = 295 232 799 039 604 140 847 618 609 643 520 000 000")
                                    << true;
    QTest::newRow("long factorial wrong")
        << QStringLiteral("34! = 295 232 799 039 604 140 847 618 609 643 520 000 001") << false;
    QTest::newRow("ncp chain") << QStringLiteral("ncp = C(40,6) × C(5,1) = 3 838 380 × 5 = 19 191 900.") << true;
    QTest::newRow("ncp chain wrong end") << QStringLiteral("ncp = 3 838 380 × 5 = 19 191 901") << false;
    // The arrow is a Break, so the "18 815" after it forms a segment with no relation and is not
    // compared.
    QTest::newRow("rounded quotient") << QStringLiteral("19 191 900 / 1 020 ≈ 18 815,59 → 18 815") << true;
    QTest::newRow("badly rounded") << QStringLiteral("19 191 900 / 1 020 ≈ 18 815,58") << false;
    QTest::newRow("percentage") << QStringLiteral("1 / 19 191 900 ≈ 0,00000521053 %.") << true;
    // This percent literal is about 5.2 × 10⁻¹⁰, while 1 / 19 191 900 is about 5.2 × 10⁻⁸, so the
    // pair is far outside the tolerance.
    QTest::newRow("percentage of 1/N") << QStringLiteral("1 / 19 191 900 ≈ 0,00000005211 %") << false;
    QTest::newRow("sum") << QStringLiteral("1 + 4 + 1 020 = 1 025 casos") << true;
    QTest::newRow("wrong sum") << QStringLiteral("1 + 4 + 1 020 = 1 026 casos") << false;
    QTest::newRow("unknown operand skipped") << QStringLiteral("A × B = 6 × 34 = 204") << true;
    // "são" and "ver" are prose words that become Breaks; see the cut handling in checkEquations.
    QTest::newRow("prose cuts the chain") << QStringLiteral("são ncp = 19 191 900 (ver)") << true;
    QTest::newRow("prose cuts a wrong chain") << QStringLiteral("são ncp = 19 191 901 (ver)") << false;
}

void TestDocumentsMain::checkerRejectsFalseEquations()
{
    QFETCH(QString, line);
    QFETCH(bool, holds);
    // Every row is written with ',' as the decimal separator, and only ncp is known.
    const Verdict v = checkEquations(line, u',', {{QStringLiteral("ncp"), dreamsNcp()}});
    // This makes sure each line was actually examined. A line that yielded no relation and no
    // error would otherwise pass as "holds".
    QVERIFY(v.relations > 0 || !v.errors.isEmpty());
    QCOMPARE(v.errors.isEmpty(), holds);
}

// QTextDocument lays out text with fonts, which needs the GUI application.
QTEST_MAIN(TestDocumentsMain)
#include "tst_documents_main.moc"
