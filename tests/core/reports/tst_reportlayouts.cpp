/*
 * Prepares the four games' print layouts into PreparedReport pages from fixture models and checks
 * what lands on them. Each named element must sit at its millimetre position on a 210 × 297 mm
 * sheet, and captions follow a language number, with unknown numbers falling back to Portuguese.
 * Blank and multi-line stored odds must print as one line, long tables must continue on a second
 * page with header and footer, and text search is checked. The footer's date and time must not
 * overlap in any language and locale, both in the items and in the words a text extractor reads
 * from the written PDF. A last test checks the font fallback list of the HTML export.
 */
#include "common/reportfixture.h"

#include "core/reports/printlayouts.h"
#include "core/reports/reportengine.h"
#include "core/reports/reportfonts.h"
#include "core/reports/reportwriters.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// Lets ReportGame serve as a QTest data column.
Q_DECLARE_METATYPE(ReportGame)

class TestReportLayouts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in the order declared here and pairs each with its namesake ending
    // in _data, so the definitions below may come in any order.
    void elementsSitWhereTheLayoutPlacesThem_data();
    void elementsSitWhereTheLayoutPlacesThem();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void emptyTableStillPrintsOnePageWithHeaderAndFooter();
    void blankOddsPrintAsEmptyColumns();
    void storedOddsPrintOnOneLine_data();
    void storedOddsPrintOnOneLine();
    void longTableFlowsOntoFurtherPages();
    void searchMatchesCaseUnlessAskedNotTo();
    void footerDateAndTimeNeverOverlap_data();
    void htmlFallsBackToFontsOfTahomasWidths();
    void footerDateAndTimeNeverOverlap();
};

void TestReportLayouts::elementsSitWhereTheLayoutPlacesThem_data()
{
    QTest::addColumn<ReportGame>("game");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("row");        // occurrence on the page: detail row number
    QTest::addColumn<bool>("rightEdge"); // true: x is the right edge
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("height"); // 0: not checked

    // Page millimetres: 10 mm margins, header 26.46, detail 7.41, footer 8.47 at the page bottom.
    const auto loto = ReportGame::Loto, bola = ReportGame::Bola, euro = ReportGame::Euro, dreams = ReportGame::Dreams;
    // clang-format off
    QTest::newRow("loto icon") << loto << "QRImage1" << 0 << false << 56.83 << 13.44 << 8.47;
    QTest::newRow("loto title") << loto << "QRlblLoto" << 0 << false << 69.53 << 14.50 << 6.09;
    QTest::newRow("dreams title") << dreams << "QRlblLoto" << 0 << false << 69.53 << 14.50 << 6.09;
    QTest::newRow("bola title") << bola << "QRlblBola" << 0 << false << 69.53 << 14.50 << 6.09;
    QTest::newRow("euro title") << euro << "QRlblEuro" << 0 << false << 69.53 << 14.50 << 6.09;
    QTest::newRow("prizes caption") << loto << "QRlblPrizes" << 0 << false << 50.48 << 31.17 << 4.50;
    QTest::newRow("hits caption") << euro << "QRlblHits" << 0 << false << 75.88 << 31.17 << 4.50;
    QTest::newRow("loto odds caption") << loto << "QRlblProbable" << 0 << false << 104.72 << 31.17 << 4.50;
    QTest::newRow("bola odds caption") << bola << "QRlblProbable" << 0 << false << 100.75 << 31.17 << 4.50;
    QTest::newRow("dreams percent caption") << dreams << "QRlblPercent" << 0 << false << 148.11 << 31.17 << 4.50;
    QTest::newRow("euro percent caption") << euro << "QRlblPercent" << 0 << false << 144.14 << 31.17 << 4.50;
    QTest::newRow("first row label") << loto << "QRDBText1" << 0 << false << 50.48 << 38.05 << 0.0;
    // Detail rows step by 7.41 mm: row 1 starts at 38.05 + 7.41 = 45.46, row 2 at 38.05 + 2 × 7.41
    // = 52.87.
    QTest::newRow("second row hits") << bola << "QRDBText2" << 1 << false << 75.88 << 45.46 << 0.0;
    // Right-aligned fields are pinned by their right edge, since their left edge moves with the
    // text's width.
    QTest::newRow("loto odds end") << loto << "QRDBText3" << 0 << true << 134.62 << 38.05 << 0.0;
    QTest::newRow("euro odds end") << euro << "QRDBText3" << 2 << true << 130.65 << 52.87 << 0.0;
    QTest::newRow("dreams percent end") << dreams << "QRDBText4" << 0 << true << 167.69 << 38.05 << 0.0;
    QTest::newRow("bola percent end") << bola << "QRDBText4" << 0 << true << 163.72 << 38.05 << 0.0;
    QTest::newRow("euro percent end") << euro << "QRDBText4" << 0 << true << 163.72 << 38.05 << 0.0;
    // 297 − 10 − 8.47 = 278.53, the top of the footer band at the page bottom.
    QTest::newRow("footer icon") << loto << "QRImage2" << 0 << false << 10.26 << 278.53 << 8.47;
    QTest::newRow("printed on") << loto << "QRlblPrinted" << 0 << true << 161.87 << 280.38 << 0.0;
    QTest::newRow("date") << euro << "QRSysData1" << 0 << false << 162.66 << 280.38 << 0.0;
    QTest::newRow("at") << bola << "QRlblAt" << 0 << true << 187.54 << 280.38 << 0.0;
    QTest::newRow("time") << dreams << "QRSysData2" << 0 << false << 188.59 << 280.38 << 0.0;
    // clang-format on
}

void TestReportLayouts::elementsSitWhereTheLayoutPlacesThem()
{
    QFETCH(ReportGame, game);
    QFETCH(QString, element);
    QFETCH(int, row);
    QFETCH(bool, rightEdge);
    QFETCH(double, x);
    QFETCH(double, top);
    QFETCH(double, height);

    const auto model = lotoModel();
    PreparedReport report;
    createPrintLayout(game, 1)->prepare(model.get(), &report, fixedPrintTime(), fixedLocale());
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(report.paperSizeMm(), QSizeF(210, 297));

    const ReportPage page = report.pageItems(1);
    const ReportPageItem *item = findItem(page, element, row);
    QVERIFY2(item, qPrintable(element));
    const qreal actualX = rightEdge ? item->rect.right() : item->rect.left();
    // Positions must match to within 0.005 mm; on failure the message shows the actual value.
    QVERIFY2(qAbs(actualX - x) < 0.005, qPrintable(QString::number(actualX)));
    QVERIFY2(qAbs(item->rect.top() - top) < 0.005, qPrintable(QString::number(item->rect.top())));
    if (height > 0)
        QVERIFY2(qAbs(item->rect.height() - height) < 0.005, qPrintable(QString::number(item->rect.height())));
    // A text item with text must not be laid out with zero width.
    if (item->kind == ReportPageItem::Kind::Text && !item->text.isEmpty())
        QVERIFY(item->rect.width() > 0);
}

void TestReportLayouts::captionsFollowTheLanguage_data()
{
    QTest::addColumn<ReportGame>("game");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("loto pt") << ReportGame::Loto << 1 << "QRlblLoto" << "Probabilidades de acerto no Totoloto";
    QTest::newRow("dreams de") << ReportGame::Dreams << 2 << "QRlblLoto" << "Eurodreams traf Wahrscheinlichkeiten";
    QTest::newRow("euro en") << ReportGame::Euro << 3 << "QRlblEuro" << "EuroMillions hit probabilities";
    QTest::newRow("bola es") << ReportGame::Bola << 4 << "QRlblBola" << "Probabilidades de golpe de Totobola";
    QTest::newRow("euro it") << ReportGame::Euro << 6 << "QRlblEuro" << "Probabilità di successo dell'EuroMillions";
    QTest::newRow("odds fr") << ReportGame::Loto << 5 << "QRlblProbable" << "Cotes: 1 à";
    QTest::newRow("hits es") << ReportGame::Dreams << 4 << "QRlblHits" << "Éxitos";
    QTest::newRow("at pt") << ReportGame::Bola << 1 << "QRlblAt" << "às";
    QTest::newRow("printed it") << ReportGame::Euro << 6 << "QRlblPrinted" << "Stampato il";
    // A number outside 1 to 6 falls back to Portuguese captions.
    QTest::newRow("unknown language is Portuguese") << ReportGame::Loto << 9 << "QRlblPercent" << "Percentagem";
    // clang-format on
}

void TestReportLayouts::captionsFollowTheLanguage()
{
    QFETCH(ReportGame, game);
    QFETCH(int, language);
    QFETCH(QString, element);
    QFETCH(QString, text);

    // An empty table is enough, since the captions sit in the header.
    const auto model = resultsModel({});
    PreparedReport report;
    createPrintLayout(game, language)->prepare(model.get(), &report, fixedPrintTime(), fixedLocale());
    const ReportPageItem *item = findItem(report.pageItems(1), element);
    QVERIFY(item);
    QCOMPARE(item->text, text);
}

void TestReportLayouts::emptyTableStillPrintsOnePageWithHeaderAndFooter()
{
    const auto model = resultsModel({});
    PreparedReport report;
    // TPrintEuro with language 1 is built directly rather than through createPrintLayout.
    TPrintEuro(1).prepare(model.get(), &report, fixedPrintTime(), fixedLocale());

    QVERIFY(report.isFinished());
    QCOMPARE(report.pageCount(), 1);
    // Date and time are expected in the fixture locale's short formats.
    const QString date = fixedLocale().toString(fixedPrintTime().date(), QLocale::ShortFormat);
    const QString time = fixedLocale().toString(fixedPrintTime().time(), QLocale::ShortFormat);
    // Lines in page order: title, column captions, footer, with no detail line for an empty table.
    const QList<QStringList> expected{
        {"Probabilidades de acerto no Euromilhões"},
        {"Prémios", "Acertos", "Probabilidades: 1 em", "Percentagem"},
        {"Impresso em", date, "às", time},
    };
    QCOMPARE(report.pageLines(1), expected);
    QVERIFY(findItem(report.pageItems(1), "QRImage1"));
    QVERIFY(findItem(report.pageItems(1), "QRImage2"));
}

void TestReportLayouts::blankOddsPrintAsEmptyColumns()
{
    // Blank fixed-width columns, as the delete action leaves them.
    const auto model = resultsModel({{"1º prémio", "6N + 1S", " ", "               "}, {"2º prémio", "6N", "", ""}});
    PreparedReport report;
    TPrintDreams(1).prepare(model.get(), &report, fixedPrintTime(), fixedLocale());

    const QList<QStringList> lines = report.pageLines(1);
    // The title, the captions, the two rows and the footer make five lines.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(2), QStringList({"1º prémio", "6N + 1S", "", ""}));
    QCOMPARE(lines.at(3), QStringList({"2º prémio", "6N", "", ""}));
}

void TestReportLayouts::storedOddsPrintOnOneLine_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");

    // clang-format off
    QTest::newRow("ending line break") << "19 191 900\r\n" << "19 191 900";
    QTest::newRow("bare line feed") << "19 191 900\n" << "19 191 900";
    QTest::newRow("trailing blanks") << "19 191 900      " << "19 191 900";
    QTest::newRow("inner line break") << "19 191\r\n900" << "19 191 900";
    QTest::newRow("plain") << "104" << "104";
    // clang-format on
}

void TestReportLayouts::storedOddsPrintOnOneLine()
{
    QFETCH(QString, stored);
    QFETCH(QString, printed);

    // The text is checked through printableFieldText alone first, then through a prepared Dreams
    // page.
    QCOMPARE(printableFieldText(stored), printed);
    const QByteArray storedUtf8 = stored.toUtf8();
    const auto model = resultsModel({{"1º prémio", "6N + 1S", storedUtf8.constData(), "0,0000052105 %"}});
    PreparedReport report;
    TPrintDreams(1).prepare(model.get(), &report, fixedPrintTime(), fixedLocale());
    const ReportPageItem *odds = findItem(report.pageItems(1), "QRDBText3");
    QVERIFY(odds);
    QCOMPARE(odds->text, printed);
    // Cleaning the text must not move the right-aligned odds column off its 134.62 mm edge.
    QVERIFY2(qAbs(odds->rect.right() - 134.62) < 0.005, "the odds keep their right edge");
}

void TestReportLayouts::longTableFlowsOntoFurtherPages()
{
    auto model = resultsModel({});
    for (int i = 1; i <= 40; ++i) {
        // Rows are numbered 1 to 40, with odds i × 1000.
        model->appendRow({new QStandardItem(QString::number(i)), new QStandardItem(QStringLiteral("%1º prémio").arg(i)),
                          new QStandardItem(QStringLiteral("x")), new QStandardItem(QString::number(i * 1000)),
                          new QStandardItem(QStringLiteral("1 %"))});
    }
    PreparedReport report;
    QSignalSpy pages(&report, &PreparedReport::pageAvailable);
    QSignalSpy progress(&report, &PreparedReport::progressChanged);
    QSignalSpy finished(&report, &PreparedReport::finished);
    TPrintLoto(1).prepare(model.get(), &report, fixedPrintTime(), fixedLocale());

    // 297 - 20 - 26.46 - 8.47 leaves room for 32 rows of 7.41 mm.
    QCOMPARE(report.pageCount(), 2);
    QCOMPARE(pages.size(), 2);
    // The second pageAvailable emission carries page number 2.
    QCOMPARE(pages.at(1).at(0).toInt(), 2);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!progress.isEmpty());
    // Progress ends at 100, and finished is sent once.
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QVERIFY(report.isFinished());

    const ReportPage second = report.pageItems(2);
    // The title and the footer caption repeat on the second page.
    QVERIFY(findItem(second, "QRlblLoto"));
    QVERIFY(findItem(second, "QRlblPrinted"));
    const ReportPageItem *firstRowOfSecondPage = findItem(second, "QRDBText1");
    QVERIFY(firstRowOfSecondPage);
    // 32 rows fill page one, so page two starts with the 33rd row, at the same top as the first
    // row of page one.
    QCOMPARE(firstRowOfSecondPage->text, QStringLiteral("33º prémio"));
    QVERIFY(qAbs(firstRowOfSecondPage->rect.top() - 38.05) < 0.005);
    // Occurrence 31, counted from zero, is the 32nd and last row of page one; it must end above
    // the footer band at 278.53 mm.
    const ReportPageItem *lastRowOfFirstPage = findItem(report.pageItems(1), "QRDBText1", 31);
    QVERIFY(lastRowOfFirstPage);
    QVERIFY(lastRowOfFirstPage->rect.bottom() < 297 - 10 - 8.47);
}

void TestReportLayouts::searchMatchesCaseUnlessAskedNotTo()
{
    const auto model = lotoModel();
    PreparedReport report;
    TPrintLoto(1).prepare(model.get(), &report, fixedPrintTime(), fixedLocale());

    // Search is case-sensitive unless Qt::CaseInsensitive is passed.
    QVERIFY(report.pageContainsText(1, QStringLiteral("Totoloto")));
    QVERIFY(!report.pageContainsText(1, QStringLiteral("totoloto")));
    QVERIFY(report.pageContainsText(1, QStringLiteral("totoloto"), Qt::CaseInsensitive));
    // A page past the last one and an empty search both find nothing.
    QVERIFY(!report.pageContainsText(2, QStringLiteral("Totoloto")));
    QVERIFY(!report.pageContainsText(1, QString()));

    const QList<ReportTextMatch> matches = report.findText(1, QStringLiteral("prémio"));
    // There are six matches, and the first begins at 50.48 mm, the left edge of the prizes caption
    // and the row labels in the placement table.
    QCOMPARE(matches.size(), 6);
    QVERIFY(qAbs(matches.first().rect.left() - 50.48) < 0.005);
}

void TestReportLayouts::footerDateAndTimeNeverOverlap_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QLocale>("locale");
    // Language names in the order of numbers 1 to 6, used only for row names.
    const char *const languages[] = {"pt", "de", "en", "es", "fr", "it"};
    // Six languages by four locales give 24 rows, with names such as "de en_GB".
    for (int language = 1; language <= 6; ++language) {
        for (const char *locale : {"C", "pt_PT", "de_DE", "en_GB"}) {
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(languages[language - 1]), QLatin1String(locale))))
                << language << QLocale(QLatin1String(locale));
        }
    }
}

// "Printed on <date> at <time>": the four texts stand left to right with a gap, inside the right margin,
// in the prepared page and in the PDF as a reader's tool finds the words.
void TestReportLayouts::footerDateAndTimeNeverOverlap()
{
    QFETCH(int, language);
    QFETCH(QLocale, locale);
    // Every field of this moment has two digits, so no date or time text is shortened by a
    // one-digit field.
    const QDateTime printedAt(QDate(2026, 12, 12), QTime(23, 59));
    const auto model = lotoModel();
    PreparedReport report;
    createPrintLayout(ReportGame::Dreams, language)->prepare(model.get(), &report, printedAt, locale);
    const ReportPage page = report.pageItems(1);
    // The right margin lies at 200 mm on the 210 mm sheet.
    const qreal rightMargin = 210 - 10;
    // lastRight starts at 0, so the first text only has to start 0.5 mm in from the sheet's left
    // edge.
    qreal lastRight = 0;
    for (const char *name : {"QRlblPrinted", "QRSysData1", "QRlblAt", "QRSysData2"}) {
        const ReportPageItem *item = findItem(page, QLatin1String(name));
        QVERIFY2(item && !item->text.isEmpty(), name);
        // Each text must start at least 0.5 mm after the previous one ends.
        QVERIFY2(item->rect.left() >= lastRight + 0.5,
                 qPrintable(QStringLiteral("%1 \"%2\" starts at %3 mm, the text before ends at %4 mm")
                                .arg(QLatin1String(name), item->text)
                                .arg(item->rect.left())
                                .arg(lastRight)));
        lastRight = item->rect.right();
    }
    QVERIFY2(lastRight <= rightMargin + 0.005, qPrintable(QStringLiteral("ends at %1 mm").arg(lastRight)));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the extractor, the PDF half is skipped after the item checks above have run.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("footer.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(report, pdf, &error), qPrintable(error));
    QProcess process;
    // -bbox writes each word with its box as markup, and "-" sends the output to standard output.
    process.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(60000));
    // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>, in points from the top-left corner.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    // 72 points per inch over 25.4 mm per inch gives about 2.835 points per mm.
    constexpr qreal kPointsPerMm = 72 / 25.4;
    QList<std::pair<qreal, qreal>> footer; // xMin, xMax of the words on the footer's line
    QStringList words;
    for (const QRegularExpressionMatch &m : word.globalMatch(QString::fromUtf8(process.readAllStandardOutput()))) {
        // Words whose top lies above 277 mm are not on the footer's line, which starts at 278.53
        // mm.
        if (m.captured(2).toDouble() / kPointsPerMm < 277)
            continue;
        footer.append({m.captured(1).toDouble(), m.captured(3).toDouble()});
        words << m.captured(4);
    }
    // At least four words are required, since one caption may split into several.
    QVERIFY2(words.size() >= 4, qPrintable(words.join(u' ')));
    // After sorting by left edge, each word must start no earlier than the one before it ends.
    std::sort(footer.begin(), footer.end());
    for (int i = 1; i < footer.size(); ++i)
        QVERIFY2(footer[i].first >= footer[i - 1].second, qPrintable(words.join(u' ')));
    // 200 mm is about 566.9 points, with half a point of slack.
    QVERIFY2(footer.last().second <= rightMargin * kPointsPerMm + 0.5, qPrintable(words.join(u' ')));
}

// Where Tahoma is missing, the HTML export's first stand-in that is present sets text about as wide, so
// right-aligned columns keep inside their edge (DejaVu Sans is some 13 % wider).
void TestReportLayouts::htmlFallsBackToFontsOfTahomasWidths()
{
    // Runs first so that the fonts it provides count as present.
    ensureReportFonts();
    // The CSS list quotes each name; the quotes are removed and the list is split at ", ".
    const QStringList families = cssFontFamilies(QStringLiteral("Tahoma")).remove(u'\'').split(QStringLiteral(", "));
    QCOMPARE(families.first(), QStringLiteral("Tahoma"));
    QCOMPARE(families.last(), QStringLiteral("sans-serif"));
    QVERIFY(families.indexOf(QStringLiteral("Liberation Sans")) < families.indexOf(QStringLiteral("DejaVu Sans")));
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        QSKIP("no Tahoma to measure against");
    const QString sample = QStringLiteral("Probabilidades: 1 em 139 838 160 Percentagem 0,0000007151 %");
    // Measures the sample's advance at a 100-pixel size, large enough for small width differences
    // to show.
    const auto width = [&](const QString &family) {
        QFont font(family);
        font.setPixelSize(100);
        return QFontMetricsF(font).horizontalAdvance(sample);
    };
    const qreal tahoma = width(QStringLiteral("Tahoma"));
    // Only the first installed family after the requested one is measured, and it must be within 5
    // % of the requested family's width.
    for (const QString &family : families.mid(1)) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        const qreal ratio = width(family) / tahoma;
        QVERIFY2(qAbs(ratio - 1) < 0.05, qPrintable(QStringLiteral("%1: %2 of Tahoma's width").arg(family).arg(ratio)));
        return;
    }
    QSKIP("none of the stand-ins is installed");
}

QTEST_MAIN(TestReportLayouts)
#include "tst_reportlayouts.moc"
