// The odds chart: stored odds read in any locale, the scale, and a tier without odds drawn without a bar.
#include "core/reports/oddschart.h"
#include "core/reports/preparedreport.h"
#include "core/reports/printlayouts.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

class TestOddsChart : public QObject
{
    Q_OBJECT

private slots:
    void storedOddsAreRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value"); // 0: none
        // clang-format off
        QTest::newRow("plain") << "139838160" << 139838160.0;
        // A trailing line break, as stored memo text ends, is ignored.
        QTest::newRow("memo line end") << "139838160\r\n" << 139838160.0;
        QTest::newRow("German groups") << "139.838.160" << 139838160.0;
        QTest::newRow("Portuguese groups") << QStringLiteral("139\u00a0838\u00a0160") << 139838160.0;
        // A single comma before three digits reads as grouping here, while in the next row a comma
        // before two digits reads as a decimal mark.
        QTest::newRow("English groups") << "1,234" << 1234.0;
        QTest::newRow("decimal comma") << "5,52" << 5.52;
        QTest::newRow("decimal point") << "5.52\r\n" << 5.52;
        // When both appear, points group and the comma is the decimal mark.
        QTest::newRow("grouped with decimals") << "1.234,50" << 1234.5;
        // Blank, empty and zero all give no value.
        QTest::newRow("blank row") << " " << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        // clang-format on
    }

    void storedOddsAreRead()
    {
        QFETCH(QString, stored);
        QFETCH(double, value);
        const std::optional<double> read = parseStoredOdds(stored);
        // A value must come back exactly when the row expects a positive one. QCOMPARE on doubles
        // allows tiny rounding differences, which matters for 5.52.
        QCOMPARE(read.has_value(), value > 0);
        if (read)
            QCOMPARE(*read, value);
    }

    void scaleRunsOnePastTheLargestOdds()
    {
        // The scale counts powers of ten. It is 1 with no bars, 9 for 139838160 (about 10^8.1), 3
        // for exactly 1000 and 4 as soon as the odds pass 1000. A tier without odds does not
        // count.
        QCOMPARE(chartDecades({}), 1);
        QCOMPARE(chartDecades({{QStringLiteral("a"), 139838160.0, {}}, {QStringLiteral("b"), std::nullopt, {}}}), 9);
        QCOMPARE(chartDecades({{QStringLiteral("a"), 1000.0, {}}}), 3);
        QCOMPARE(chartDecades({{QStringLiteral("a"), 1001.0, {}}}), 4);
    }

    // The first tier is computed, the second is not: the second keeps its label and has no column.
    void tierWithoutOddsHasNoBar()
    {
        // A white canvas and pure colours let the bar be found by exact pixel value.
        QImage image(400, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        OddsChartStyle style;
        style.text = Qt::black;
        style.bar = QColor(0, 0, 255);
        style.grid = QColor(200, 200, 200);
        QPainter painter(&image);
        const QList<OddsBar> bars{{QStringLiteral("1"), 1e6, QStringLiteral("1 em 1 000 000")},
                                  {QStringLiteral("2"), std::nullopt, QString()}};
        paintOddsChart(painter, QRectF(0, 0, 400, 120), bars, style, QStringLiteral("1 em N"));
        painter.end();
        // Counts pixels exactly equal to the bar colour in columns from up to to, over the full
        // height; blended edge pixels do not count.
        const auto barPixels = [&](int from, int to) {
            int count = 0;
            for (int x = from; x < to; ++x) {
                for (int y = 0; y < image.height(); ++y)
                    count += image.pixelColor(x, y) == style.bar;
            }
            return count;
        };
        // The plot's left half is the first tier's column, the right half the second's.
        QVERIFY(barPixels(0, 200) > 100);
        // The 10 pixels past the middle are left out, so the border between the halves does not
        // decide the result.
        QCOMPARE(barPixels(210, 400), 0);
    }

    // The band goes after the last row on the same page, as wide as the rows, only when asked for.
    void reportEndsWithTheChartWhenAsked()
    {
        // Thirteen tiers, of which only the first three have odds and the rest hold a single
        // blank. Column 2 gives texts "0N" to "12N".
        QStandardItemModel rows(13, 5);
        for (int row = 0; row < 13; ++row) {
            rows.setData(rows.index(row, 0), row + 1);
            rows.setData(rows.index(row, 1), QStringLiteral("%1º prémio").arg(row + 1));
            rows.setData(rows.index(row, 2), QStringLiteral("%1N").arg(row));
            rows.setData(rows.index(row, 3), row < 3 ? QStringLiteral("139 838 160") : QStringLiteral(" "));
        }
        const std::unique_ptr<PrintLayout> layout = createPrintLayout(ReportGame::Euro, 1);
        // Collects items named QRchOdds from every page, so a chart placed on a later page would
        // still be found.
        const auto chartItems = [](const PreparedReport &report) {
            QList<ReportPageItem> found;
            for (int p = 1; p <= report.pageCount(); ++p) {
                for (const ReportPageItem &item : report.pageItems(p)) {
                    if (item.name == QLatin1String("QRchOdds"))
                        found << item;
                }
            }
            return found;
        };
        PreparedReport plain;
        // The call without a chart argument must add no chart.
        layout->prepare(&rows, &plain);
        QVERIFY(chartItems(plain).isEmpty());

        PreparedReport withChart;
        ReportOddsChart chart;
        chart.title = QStringLiteral("1 em N");
        layout->prepare(&rows, &withChart, QDateTime::currentDateTime(), QLocale::c(), chart);
        // Adding the chart must not push the report onto another page.
        QCOMPARE(withChart.pageCount(), plain.pageCount());
        const QList<ReportPageItem> found = chartItems(withChart);
        QCOMPARE(found.size(), 1);
        qreal lastRow = 0;
        for (const ReportPageItem &item : withChart.pageItems(1)) {
            // The text "12N" marks the last detail row; its bottom edge is the line the chart must
            // start below.
            if (item.kind == ReportPageItem::Kind::Text && item.text == QLatin1String("12N"))
                lastRow = item.rect.bottom();
        }
        QVERIFY(lastRow > 0);
        QVERIFY(found.first().rect.top() > lastRow);
        // The band's height in millimetres is the one set in ReportOddsChart.
        QCOMPARE(found.first().rect.height(), chart.heightMm);
        // The chart is embedded as PNG bytes, which must decode.
        const QImage picture = QImage::fromData(found.first().imagePng, "PNG");
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > 2000); // 300 dots an inch across the page
    }
};

QTEST_MAIN(TestOddsChart)
#include "tst_oddschart.moc"
