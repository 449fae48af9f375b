// The checks every test of the rich-text documents shares: the six languages, loading a document as a
// window gets it (UTF-8, the maker's web site filled in), its frame, its links and step table, and the
// comparison of that table with the steps the game's page really runs. The arithmetic each test does on
// the prose stays in that test, independent of the generators and of the program's own engine.
#pragma once

#include "core/base/buildinfo.h"
#include "core/chains/gamechains.h"
#include "core/i18n/resources.h"

#include <QFile>
#include <QFont>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace documentcheck {

struct Language
{
    const char *word;        // resource word: "PORTUGUESE"
    const char *shortCode;   // "PT", as the warnings are named
    const char *html;        // value of <html lang>
    QChar decimal;           // decimal separator of the prose
    const char *oddsCaption; // the odds button's caption on the pages
};

inline constexpr Language kLanguages[] = {
    {"PORTUGUESE", "PT", "pt", u',', "1 em"}, {"GERMAN", "DE", "de", u',', "1 in"},
    {"ENGLISH", "EN", "en", u'.', "1 in"},    {"SPANISH", "ES", "es", u',', "1 en"},
    {"FRENCH", "FR", "fr", u',', "1 à"},      {"ITALIAN", "IT", "it", u',', "1 a"},
};

// C(n, k), exact for every value these games need.
inline quint64 binomial(quint64 n, quint64 k)
{
    if (k > n)
        return 0;
    quint64 r = 1;
    for (quint64 i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// Groups of three digits joined by `space`, as the documents write whole numbers.
inline QString grouped(quint64 n, QChar space = QChar::Nbsp)
{
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, space);
    return s;
}

// 100 / N with 11 decimals, as the pages show the percentage of "1 in N".
inline QString percentText(quint64 odds, QChar decimal)
{
    return QString::number(100.0 / double(odds), 'f', 11).replace(u'.', decimal);
}

inline QString onlyDigits(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

struct Document
{
    QString html;        // the text as the windows get it
    QTextDocument *text; // parsed, owned by the caller
};

// Loads texts/<name>.html as the windows get it and checks the frame every document shares: valid
// UTF-8, <!DOCTYPE html>, the language, the charset, a title, no pictures, scripts or styles, and no
// placeholder left. An empty answer means success; otherwise it says what is wrong.
inline QString load(const QString &name, const char *htmlLang, QString *html, QTextDocument *doc)
{
    QFile file(QStringLiteral(":/texts/%1.html").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing %1").arg(file.fileName());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString raw = decoder(file.readAll());
    if (decoder.hasError())
        return name + QStringLiteral(" is not UTF-8");
    *html = resources::withWebSite(raw, makerWebSite());
    if (!html->startsWith(QLatin1String("<!DOCTYPE html>"))
        || !html->contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(htmlLang)))
        || !html->contains(QLatin1String("<meta charset=\"utf-8\">"))
        || !html->trimmed().endsWith(QLatin1String("</html>")))
        return name + QStringLiteral(": wrong head, language or end");
    static const QRegularExpression unsupported(QStringLiteral("<(script|img|style|iframe)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (html->contains(unsupported))
        return name + QStringLiteral(" carries a picture, script or style");
    if (html->contains(QLatin1String(resources::kWebSitePlaceholder)))
        return name + QStringLiteral(": the web-site placeholder is left");
    // Headings scale from the default font, which has no size without a GUI.
    doc->setDefaultFont(QFont(QStringLiteral("Sans"), 9));
    doc->setHtml(*html);
    if (doc->metaInformation(QTextDocument::DocumentTitle).trimmed().isEmpty())
        return name + QStringLiteral(" has no title");
    if (doc->toPlainText().trimmed().size() < 200)
        return name + QStringLiteral(" has almost no text");
    return {};
}

// The link targets, sorted and each once.
inline QStringList anchors(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat fmt = it.fragment().charFormat();
            if (fmt.isAnchor() && !fmt.anchorHref().isEmpty() && !out.contains(fmt.anchorHref()))
                out << fmt.anchorHref();
        }
    out.sort();
    return out;
}

inline QTextTable *firstTable(const QTextDocument &doc)
{
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            return table;
    return nullptr;
}

// A cell's text with its blanks simplified to single spaces.
inline QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().simplified();
}

// What the page's result edits show after every step of a tier ran in order, line ends removed.
inline QStringList pageResults(const PrizeStepChain &chain)
{
    QStringList results;
    for (const CalcStep &step : chain.steps) {
        const stepchain::Result r = stepchain::run(
            step, [&](int s) { return s >= 1 && s <= results.size() ? results[s - 1] : QString(); }, QLocale::c());
        results << r.text.trimmed();
    }
    return results;
}

// The document's step table against the page: one row per step below the heading row, each button
// caption as the page shows it (`oddsCaption` for the odds step), and each result the page's value.
// `resultColumn` is the cell that quotes it; when that cell explains the step ("40! = …"), the value is
// the number after its last "=" or "→". A value the page writes ungrouped must be quoted ungrouped.
// Returns the faults, empty when the table agrees.
inline QStringList compareWithPage(QTextTable *table, const PrizeStepChain &chain, const QString &oddsCaption,
                                   int buttonColumn, int resultColumn, bool skipOddsValue = false)
{
    QStringList faults;
    if (!table)
        return {QStringLiteral("no step table")};
    if (table->rows() != int(chain.steps.size()) + 1)
        return {QStringLiteral("%1 rows for %2 steps").arg(table->rows() - 1).arg(chain.steps.size())};
    const QStringList page = pageResults(chain);
    static const QRegularExpression lastValue(QStringLiteral("(?:=|→)\\s*([\\d\\x{00A0}\\x{202F} ]+)$"));
    for (int i = 0; i < int(chain.steps.size()); ++i) {
        const CalcStep &step = chain.steps[size_t(i)];
        const bool odds = step.kind == StepKind::OddsStep;
        // "1 em" and its translations are a word of the page's table; every other caption is a formula.
        const QString expectedCaption = step.captionKey ? oddsCaption : stepchain::buttonCaption(step, {});
        const QString caption = cellText(table, i + 1, buttonColumn);
        if (caption.simplified() != expectedCaption.simplified())
            faults << QStringLiteral("step %1: button \"%2\", the page shows \"%3\"")
                          .arg(i + 1)
                          .arg(caption, expectedCaption);
        if (odds && skipOddsValue)
            continue;
        QString quoted = cellText(table, i + 1, resultColumn);
        if (const auto m = lastValue.match(quoted); m.hasMatch())
            quoted = m.captured(1).trimmed();
        const QString shown = page[i];
        if (onlyDigits(quoted) != onlyDigits(shown))
            faults << QStringLiteral("step %1: result %2, the page shows %3").arg(i + 1).arg(quoted, shown);
        else if (shown.size() >= 4 && onlyDigits(shown) == shown && quoted != shown)
            faults << QStringLiteral("step %1: the page shows %2 ungrouped, the text %3").arg(i + 1).arg(shown, quoted);
    }
    return faults;
}

} // namespace documentcheck
