/*
 * Checks every way a prepared Totoloto report leaves the program: a PDF with embedded, selectable
 * fonts, a BIFF8 spreadsheet, a single HTML document, CSV text, printing of page ranges and
 * copies, and the report's own saved format, including the rejection of damaged files.
 * initTestCase builds one two-page report and its saved bytes, and every later slot reads
 * m_report, m_dir or m_savedReport, so it must run first, which QTest guarantees. Output is read
 * back with outside tools where they are installed, and a slot that needs a missing tool is
 * skipped. HTML, text and the saved format are checked in-process. Most expected texts come from
 * the report itself through allLines and pageTexts.
 */
#include "common/reportfixture.h"

#include "app/preview/printing.h"
#include "core/reports/printlayouts.h"
#include "core/reports/reportwriters.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Every printed line of the report, pages one after the other.
QList<QStringList> allLines(const PreparedReport &report, bool emptyLineBetweenPages)
{
    // Pages are joined in order; with emptyLineBetweenPages an empty row separates them, as the
    // spreadsheet expects, while the text file has none.
    QList<QStringList> lines;
    for (int page = 1; page <= report.pageCount(); ++page) {
        if (page > 1 && emptyLineBetweenPages)
            lines << QStringList();
        lines += report.pageLines(page);
    }
    return lines;
}

QStringList withoutTrailingEmptyCells(QStringList cells)
{
    // xlrd pads each row to the sheet's width and printed lines can end in blank cells, so both
    // sides are trimmed before comparing; an all-empty row becomes an empty list.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    // On the two-minute timeout the output is dropped and exitCode keeps the value the caller set,
    // which is why callers start it at -1.
    if (!process.waitForFinished(120000))
        return {};
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPageCount(const QString &fileName)
{
    // Reads the count from pdfinfo's "Pages:" line; returns -1 when the tool gives no such line,
    // including when it cannot be started.
    const QString info = run(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// RFC 4180 fields: quoted fields may hold commas, quotes (doubled) and line breaks.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // A character-by-character state machine: quoted tracks whether the parser is inside quotes,
    // where commas and line breaks belong to the field.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote, so the field """2N"", 1S" yields
            // "2N", 1S.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // An opening quote switches to quoted mode, and the quote itself is not kept.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            // Only CRLF ends a row, so a lone CR or LF stays in the field, and text after the last
            // CRLF is never added as a row.
            row << field;
            rows << row;
            row.clear();
            field.clear();
            // Skips the LF of the pair.
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

// Replaces the trailing 32-byte SHA-256 of an edited file with the hash of the bytes before it, so
// a load passes the checksum and reaches the edited field.
QByteArray resealed(QByteArray bytes)
{
    bytes.chop(32);
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Writes value big-endian at offset into the copy taken by value, leaving the caller's bytes
// untouched.
QByteArray withU32(QByteArray bytes, qsizetype offset, quint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

} // namespace

class TestReportWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHoldsEveryPageAsSelectableTextWithEmbeddedFonts();
    void spreadsheetReadsBackAsThePrintedLines();
    void spreadsheetOpensInLibreOffice();
    void htmlIsOneWellFormedDocumentOfAllPages();
    void textHasOneCsvLinePerPrintedLine();
    void printingSendsTheChosenPagesAndCopies_data();
    void printingSendsTheChosenPagesAndCopies();
    void savedReportLoadsBackIdentical();
    void damagedSavedReportsAreRefused_data();
    void damagedSavedReportsAreRefused();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Holds every file the slots write.
    QTemporaryDir m_dir;
    // The report every slot compares against, built once in initTestCase.
    PreparedReport m_report;
    // The saved report's bytes, the base that each damaged-file row edits.
    QByteArray m_savedReport;
};

void TestReportWriters::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Two pages: the Totoloto rows (one with quotes and a comma) and more
    // rows with a text outside Latin-1 and blank odds.
    auto model = lotoModel();
    // Rows 7 to 40 push the report onto a second page. Odd rows get a single-space odds and no
    // percentage; even rows get odds ending in CRLF, so row 8 has "8 000" plus CRLF and "0,8 %".
    // Row 7's label is "≥ 2N" because 7 % 5 = 2.
    for (int i = 7; i <= 40; ++i) {
        model->appendRow({new QStandardItem(QString::number(i)), new QStandardItem(QStringLiteral("%1º prémio").arg(i)),
                          new QStandardItem(QStringLiteral("≥ %1N").arg(i % 5)),
                          new QStandardItem(i % 2 ? QStringLiteral(" ") : QStringLiteral("%1 000\r\n").arg(i)),
                          new QStandardItem(i % 2 ? QString() : QStringLiteral("0,%1 %").arg(i))});
    }
    // A fixed print time and locale make every output the same on each run.
    TPrintLoto(1).prepare(model.get(), &m_report, fixedPrintTime(), fixedLocale());
    QCOMPARE(m_report.pageCount(), 2);

    QString error;
    // Saved now, so later slots can load the file and edit its bytes.
    QVERIFY2(m_report.save(path(QStringLiteral("saved.qrp")), &error), qPrintable(error));
    QFile saved(path(QStringLiteral("saved.qrp")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    m_savedReport = saved.readAll();
}

void TestReportWriters::pdfHoldsEveryPageAsSelectableTextWithEmbeddedFonts()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("poppler-utils are not installed");
    const QString file = path(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(m_report, file, &error), qPrintable(error));

    QCOMPARE(pdfPageCount(file), 2);
    // pdfinfo reports the page size, and A4 is 595 x 842 points.
    QVERIFY(run(QStringLiteral("pdfinfo"), {file}).contains(QLatin1String("595 x 842 pts (A4)")));
    for (int page = 1; page <= 2; ++page) {
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), QStringLiteral("-layout"), file, QStringLiteral("-")});
        // Each text item of the page must come out of text extraction, which it only does if it
        // was written as text rather than drawn.
        for (const ReportPageItem &item : m_report.pageTexts(page))
            QVERIFY2(text.contains(item.text), qPrintable(QStringLiteral("page %1 lacks %2").arg(page).arg(item.text)));
    }

    // The caption "Prémios" starts 50.48 mm from the left and 31.17 mm from the top.
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                            QStringLiteral("1"), file, QStringLiteral("-")});
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Prémios</word>"))
            .match(boxes);
    QVERIFY2(word.hasMatch(), qPrintable(boxes.left(2000)));
    // 72 points per inch over 25.4 mm per inch: 50.48 mm is about 143.1 pt and 31.17 mm about 88.4
    // pt.
    const qreal pointsPerMm = 72 / 25.4;
    QVERIFY2(qAbs(word.captured(1).toDouble() - 50.48 * pointsPerMm) < 1.5, qPrintable(word.captured(0)));
    QVERIFY2(qAbs(word.captured(2).toDouble() - 31.17 * pointsPerMm) < 3, qPrintable(word.captured(0)));

    // pdffonts prints a header line and a dashed rule before the font rows; mid(2) drops both.
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &font : fonts) {
        // name type encoding emb sub uni object ID: "emb" is the fourth column from the right.
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Font names and types can hold spaces, so columns are counted from the right; the object
        // ID is two numbers, which puts emb at size() - 5.
        QVERIFY(columns.size() >= 7);
        QVERIFY2(columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(font));
    }
}

void TestReportWriters::spreadsheetReadsBackAsThePrintedLines()
{
    const QString python = pythonWith(QStringLiteral("xlrd"));
    if (python.isEmpty())
        QSKIP("python3 with xlrd is not installed");
    const QString file = path(QStringLiteral("report.xls"));
    QString error;
    QVERIFY2(writeReportXls(m_report, file, &error), qPrintable(error));

    // The script prints the BIFF version, the sheet count and every cell value as JSON on standard
    // output.
    const char script[] = "import json, sys, xlrd\n"
                          "book = xlrd.open_workbook(sys.argv[1])\n"
                          "sheet = book.sheet_by_index(0)\n"
                          "rows = [[sheet.cell_value(r, c) for c in range(sheet.ncols)] for r in range(sheet.nrows)]\n"
                          "print(json.dumps({'biff': book.biff_version, 'sheets': book.nsheets, 'rows': rows}))\n";
    int exitCode = -1;
    const QString output = run(python, {QStringLiteral("-c"), QLatin1String(script), file}, &exitCode);
    QCOMPARE(exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(output.toUtf8()).object();
    // xlrd reports 80 for a BIFF8 workbook.
    QCOMPARE(json.value(QLatin1String("biff")).toInt(), 80);
    QCOMPARE(json.value(QLatin1String("sheets")).toInt(), 1);

    QList<QStringList> rows;
    for (const QJsonValue &row : json.value(QLatin1String("rows")).toArray()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray()) {
            QVERIFY2(cell.isString(), "every cell is text, numbers as shown");
            cells << cell.toString();
        }
        rows << withoutTrailingEmptyCells(cells);
    }
    QList<QStringList> expected;
    // The spreadsheet keeps an empty row between pages, hence true.
    for (const QStringList &line : allLines(m_report, true))
        expected << withoutTrailingEmptyCells(line);
    QCOMPARE(rows, expected);
    // The third row is the first prize, with its odds as printed text rather than as a number.
    QCOMPARE(rows.at(2), QStringList({"1º prémio", "5N + 1S", "13 983 816", "0,0000071511 %"}));
}

void TestReportWriters::spreadsheetOpensInLibreOffice()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString file = path(QStringLiteral("calc.xls"));
    QVERIFY(writeReportXls(m_report, file));
    // A throwaway user profile keeps the headless run apart from any profile already in use.
    QTemporaryDir profile;
    int exitCode = -1;
    // Converts the workbook to calc.csv in m_dir, the same base name with a csv extension.
    run(soffice,
        {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
         QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
         QStringLiteral("--outdir"), m_dir.path(), file},
        &exitCode);
    QCOMPARE(exitCode, 0);
    QFile csv(path(QStringLiteral("calc.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    QVERIFY(text.contains(QLatin1String("Probabilidades de acerto no Totoloto")));
    QVERIFY(text.contains(QLatin1String("13 983 816")));
    // Text outside Latin-1 must survive the round trip through the spreadsheet.
    QVERIFY(text.contains(QStringLiteral("≥ 2N")));
}

void TestReportWriters::htmlIsOneWellFormedDocumentOfAllPages()
{
    const QString file = path(QStringLiteral("report.html"));
    QString error;
    QVERIFY2(writeReportHtml(m_report, file, &error), qPrintable(error));
    QFile html(file);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QByteArray bytes = html.readAll();
    QVERIFY(bytes.startsWith("<!DOCTYPE html>"));

    // Parsing the file as XML proves it is well formed; an unclosed or stray tag sets the error
    // checked after the loop.
    QXmlStreamReader xml(bytes);
    QList<QStringList> pages;
    QString charset;
    QString prizesStyle;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("meta") && attributes.hasAttribute(QLatin1String("charset")))
            charset = attributes.value(QLatin1String("charset")).toString();
        else if (xml.name() == QLatin1String("div")
                 && attributes.value(QLatin1String("class")) == QLatin1String("page"))
            pages << QStringList();
        else if (xml.name() == QLatin1String("p") && !pages.isEmpty()) {
            // Paragraphs before the first page div are skipped; each later paragraph's text is
            // appended to the current page.
            const QString style = attributes.value(QLatin1String("style")).toString();
            // readElementText consumes the paragraph up to its end tag, so the loop resumes after
            // it.
            const QString text = xml.readElementText();
            // Only the style of the first "Prémios" paragraph is kept.
            if (text == QStringLiteral("Prémios") && prizesStyle.isEmpty())
                prizesStyle = style;
            pages.last() << text;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(charset, QStringLiteral("utf-8"));
    QCOMPARE(pages.size(), m_report.pageCount());
    for (int page = 1; page <= m_report.pageCount(); ++page) {
        QStringList expected;
        for (const ReportPageItem &item : m_report.pageTexts(page))
            expected << item.text;
        QCOMPARE(pages.at(page - 1), expected);
    }
    // The HTML places items in millimetres, at the same position the PDF check measures in points.
    QVERIFY2(prizesStyle.contains(QLatin1String("left: 50.48mm; top: 31.17mm;")), qPrintable(prizesStyle));
    QVERIFY(prizesStyle.contains(QLatin1String("text-decoration: underline")));
}

void TestReportWriters::textHasOneCsvLinePerPrintedLine()
{
    const QString file = path(QStringLiteral("report.txt"));
    QString error;
    QVERIFY2(writeReportText(m_report, file, &error), qPrintable(error));
    QFile text(file);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(text.readAll());

    // The text file has no separating line between pages, hence false.
    QCOMPARE(parseCsv(content), allLines(m_report, false));
    // Fields holding quotes or commas are quoted with inner quotes doubled; 104 has neither and
    // stays bare.
    QVERIFY(content.contains(QStringLiteral("6º prémio,\"\"\"2N\"\", 1S\",104,\"0,9615384615 %\"\r\n")));
    // Row 7's single-space odds and missing percentage come out as two empty fields.
    QVERIFY(content.contains(QStringLiteral("7º prémio,≥ 2N,,\r\n")));
}

// A to of 0 prints through the last page; a range past the end prints only the pages that exist,
// and a range with no pages makes printReport fail.
void TestReportWriters::printingSendsTheChosenPagesAndCopies_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("firstText");

    // clang-format off
    QTest::newRow("whole report") << 1 << 0 << 1 << 2 << "1º prémio";
    QTest::newRow("second page only") << 2 << 2 << 1 << 1 << "33º prémio";
    QTest::newRow("first page three times") << 1 << 1 << 3 << 3 << "1º prémio";
    QTest::newRow("range beyond the end") << 2 << 9 << 2 << 2 << "33º prémio";
    QTest::newRow("range without pages") << 3 << 4 << 1 << 0 << "";
    // clang-format on
}

void TestReportWriters::printingSendsTheChosenPagesAndCopies()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(int, sheets);
    QFETCH(QString, firstText);

    // The file name comes from the data tag, with spaces turned into hyphens.
    const QString file =
        path(QStringLiteral("printed-%1.pdf").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QString error;
    const bool printed = printReport(m_report, &printer, from, to, copies, &error);
    // printReport succeeds exactly when at least one sheet is expected, and on failure it must
    // give a reason.
    QCOMPARE(printed, sheets > 0);
    if (!printed) {
        QVERIFY(!error.isEmpty());
        return;
    }
    // The checks that need poppler come after the failure branch, so refused ranges are still
    // tested when it is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    // Copies multiply sheets: page 1 printed three times gives three PDF pages.
    QCOMPARE(pdfPageCount(file), sheets);
    QVERIFY(run(QStringLiteral("pdfinfo"), {file}).contains(QLatin1String("595 x 842 pts (A4)")));
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    QVERIFY2(text.contains(firstText), qPrintable(text));
}

void TestReportWriters::savedReportLoadsBackIdentical()
{
    PreparedReport loaded;
    QString error;
    QVERIFY2(loaded.load(path(QStringLiteral("saved.qrp")), &error), qPrintable(error));
    QVERIFY(loaded.isFinished());
    // Content must match item by item, and the text and HTML renderings of both reports must match
    // as well.
    QVERIFY(loaded.isSameContent(m_report));
    QCOMPARE(loaded.pageCount(), 2);
    QCOMPARE(loaded.pageLayout().orientation(), QPageLayout::Portrait);
    // A4 portrait, in millimetres.
    QCOMPARE(loaded.paperSizeMm(), QSizeF(210, 297));
    QCOMPARE(reportText(loaded), reportText(m_report));
    QCOMPARE(reportHtml(loaded), reportHtml(m_report));
    QVERIFY(loaded.pageContainsText(2, QStringLiteral("40º prémio")));
}

void TestReportWriters::damagedSavedReportsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray good = m_savedReport;
    // Offsets: magic 0, version 8, payload length 12, payload 16: paper id, width,
    // height, orientation, four margins, title (empty), page count at 73,
    // first page's item count at 77, first item's kind at 81 and name length at 82.
    // clang-format off
    QTest::newRow("empty file") << QByteArray() << "is not a saved report";
    // Files that do not start with the magic are refused before anything else is read.
    QTest::newRow("other format") << QByteArray("%PDF-1.4\n") << "is not a saved report";
    QTest::newRow("bad magic") << QByteArray("XQRP").append(good.mid(4)) << "is not a saved report";
    // Twelve bytes hold the magic and the version but end right before the payload length.
    QTest::newRow("header only") << good.left(12) << "truncated";
    QTest::newRow("cut in half") << good.left(good.size() / 2) << "truncated";
    // One byte short leaves the 32-byte checksum incomplete.
    QTest::newRow("checksum cut off") << good.left(good.size() - 1) << "truncated";
    // A byte after the checksum is reported as unexpected data rather than ignored.
    QTest::newRow("trailing data") << good + "x" << "unexpected data";
    // Version 2 written at offset 8 is refused, and the message names the version.
    QTest::newRow("newer version") << withU32(good, 8, 2) << "version 2";
    // A payload length far beyond the file's size is reported as truncation.
    QTest::newRow("absurd payload length") << withU32(good, 12, 0xFFFFFFF0) << "truncated";
    // clang-format on
    QByteArray flipped = good;
    // One flipped bit at byte 200, without resealing, must fail the checksum.
    flipped[200] = char(flipped.at(200) ^ 0x40);
    // clang-format off
    QTest::newRow("bad checksum") << flipped << "checksum";
    // The remaining rows are resealed, so the checksum passes and the parser reaches the edited
    // field.
    QTest::newRow("absurd page count") << resealed(withU32(good, 73, 0xFFFFFFFF)) << "too many pages";
    // A page count of 1 stops the parse after the first page, so the second page's bytes are left
    // over.
    QTest::newRow("fewer pages than stored") << resealed(withU32(good, 73, 1)) << "unexpected data";
    QTest::newRow("absurd item count") << resealed(withU32(good, 77, 0x7FFFFFFF)) << "too many items";
    QTest::newRow("absurd name length") << resealed(withU32(good, 82, 0xFFFFFFF0)) << "a name too long";
    // clang-format on
    QByteArray badKind = good;
    // The kind byte at offset 81 is set to 7, which the loader must reject as unknown.
    badKind[81] = 7;
    // clang-format off
    QTest::newRow("unknown item kind") << resealed(badKind) << "unknown item kind";
    // clang-format on
    QByteArray nanWidth = good;
    // Offset 20 is the paper width, right after the paper id at 16; a quiet NaN is written there
    // as a big-endian double.
    qToBigEndian(quint64(0x7FF8000000000000ULL), nanWidth.data() + 20);
    // clang-format off
    QTest::newRow("paper width not a number") << resealed(nanWidth) << "out of range";
    // clang-format on
}

void TestReportWriters::damagedSavedReportsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const QString file = path(QStringLiteral("damaged.qrp"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();

    PreparedReport report;
    // A good report is loaded first, so the last check can show that a refused load leaves the
    // previous content in place.
    QVERIFY(report.load(path(QStringLiteral("saved.qrp"))));
    QString error;
    QVERIFY(!report.load(file, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY2(report.isSameContent(m_report), "a refused file leaves the report as it was");
}

QTEST_MAIN(TestReportWriters)
#include "tst_reportwriters.moc"
