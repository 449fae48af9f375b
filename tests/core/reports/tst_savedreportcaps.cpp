// Saved reports are refused when they ask for more work than the caps allow,
// and a file right at the caps loads and draws.
#include <QtTest>

#include "core/reports/preparedreport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Encodes a solid dark-green RGB32 image of the given size as PNG bytes in memory; the green is
// what atTheCapsLoadsAndDraws looks for inside the drawn picture box.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A text item of chars 'W' letters at point size 500; with chars 0 it adds an item but no
// characters, and changing the family or point size is how the font caps are reached.
ReportPageItem text(int chars, const QString &font = QStringLiteral("Tahoma"))
{
    ReportPageItem item;
    item.name = QStringLiteral("QRlblText");
    item.rect = QRectF(10, 10, 190, 20);
    item.text = QString(chars, u'W');
    item.fontFamily = font;
    item.pointSize = 500;
    return item;
}

// An image item holding the given PNG bytes in a 100 by 100 box at (20, 40), the box whose centre
// atTheCapsLoadsAndDraws samples.
ReportPageItem picture(const QByteArray &bytes)
{
    ReportPageItem item;
    item.kind = ReportPageItem::Kind::Image;
    item.name = QStringLiteral("QRImage1");
    item.rect = QRectF(20, 40, 100, 100);
    item.imagePng = bytes;
    return item;
}

ReportPage repeated(const ReportPageItem &item, int count)
{
    return ReportPage(count, item);
}

} // namespace

class TestSavedReportCaps : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_pagePicture; // as many pixels as a page may hold

    // Puts the pages in an A4 portrait report without margins and saves it to the same crafted.qrp
    // each time, replacing the last file; a failed save is only logged.
    QString saved(const QList<ReportPage> &pages, const QString &title = {})
    {
        PreparedReport report;
        report.assign(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), title, pages);
        const QString file = m_dir.filePath(QStringLiteral("crafted.qrp"));
        QString error;
        if (!report.save(file, &error))
            qWarning("%s", qPrintable(error));
        return file;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A picture of exactly kMaxReportPagePixels, as the comparison below checks, so one
        // picture fills a page's pixel allowance and two exceed it.
        m_pagePicture = png(2048, 2048);
        QCOMPARE(qint64(2048) * 2048, kMaxReportPagePixels);
    }

    void beyondACapIsRefused_data()
    {
        QTest::addColumn<QList<ReportPage>>("pages");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // How many full-length texts fit under the page's character cap; one more overflows a
        // page, while pages holding exactly this many stay within it.
        const int perPage = kMaxReportPageChars / kMaxReportItemChars;
        // One pixel wider than the side cap but only one pixel tall, so the side limit is the only
        // one crossed.
        const QByteArray wide = png(kMaxReportPictureSide + 1, 1);

        // clang-format off
        QTest::newRow("one long text") << QList<ReportPage>{{text(kMaxReportItemChars + 1)}} << QString()
                                       << "a text too long (text)";
        QTest::newRow("long title") << QList<ReportPage>{{text(1)}} << QString(kMaxReportItemChars + 1, u'T')
                                    << "a text too long (title)";
        QTest::newRow("long font name") << QList<ReportPage>{{text(1, QString(kMaxReportNameBytes + 1, u'F'))}}
                                        << QString() << "a name too long (font)";
        QTest::newRow("page of texts")
            << QList<ReportPage>{repeated(text(kMaxReportItemChars), perPage + 1)} << QString()
            << QStringLiteral("more than %1 characters on page 1").arg(kMaxReportPageChars);
        // One page more than the report cap divided by the page cap, with each page within its own
        // character cap, so only the report total can trip.
        QTest::newRow("report of texts")
            << QList<ReportPage>(kMaxReportChars / kMaxReportPageChars + 1, repeated(text(kMaxReportItemChars), perPage))
            << QString() << QStringLiteral("more than %1 characters").arg(kMaxReportChars);
        QTest::newRow("wide picture") << QList<ReportPage>{{picture(wide)}} << QString()
                                      << "a picture larger than 4096 pixels a side";
        // Two 2048 by 2048 pictures: each is under the 4096 side cap, but together they hold twice
        // the page's pixel cap.
        QTest::newRow("page of pictures") << QList<ReportPage>{repeated(picture(m_pagePicture), 2)} << QString()
                                          << "picture pixels on page 1";
        QTest::newRow("report of pictures")
            << QList<ReportPage>(int(kMaxReportPixels / kMaxReportPagePixels) + 1, {picture(m_pagePicture)})
            << QString() << QStringLiteral("more than %1 picture pixels").arg(kMaxReportPixels);
        // clang-format on
        ReportPage families;
        // The inclusive bound gives kMaxReportFontFamilies + 1 distinct family names, one over the
        // cap.
        for (int i = 0; i <= kMaxReportFontFamilies; ++i)
            families.append(text(3, QStringLiteral("Family %1").arg(i)));
        QTest::newRow("many font families") << QList<ReportPage>{families} << QString()
                                            << QStringLiteral("more than %1 font families").arg(kMaxReportFontFamilies);
        ReportPage sizes;
        // One family at point sizes 6, 7, 8 and so on gives kMaxReportFonts + 1 distinct sizes,
        // while the family count stays at one.
        for (int i = 0; i <= kMaxReportFonts; ++i) {
            sizes.append(text(3));
            sizes.last().pointSize = 6 + i;
        }
        // clang-format off
        QTest::newRow("many fonts") << QList<ReportPage>{sizes} << QString()
                                    << QStringLiteral("more than %1 fonts").arg(kMaxReportFonts);
        // Empty texts add no characters, so only the item count goes over.
        QTest::newRow("crowded page") << QList<ReportPage>{repeated(text(0), kMaxReportItemsPerPage + 1)} << QString()
                                      << "too many items on page 1";
        // clang-format on
    }

    void beyondACapIsRefused()
    {
        QFETCH(QList<ReportPage>, pages);
        QFETCH(QString, title);
        QFETCH(QString, message);
        const QString file = saved(pages, title);

        // The report already holds a one-page A5 report titled kept; the checks after the failed
        // load show it keeps that content.
        PreparedReport report;
        report.assign(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF()), QStringLiteral("kept"),
                      {{text(3)}});
        QString error;
        // Starts at None so the comparison proves load set TooMuch itself.
        PreparedReport::LoadError kind = PreparedReport::LoadError::None;
        QVERIFY(!report.load(file, &error, &kind));
        QCOMPARE(kind, PreparedReport::LoadError::TooMuch);
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(report.title(), QStringLiteral("kept"));
        QCOMPARE(report.pageCount(), 1);
    }

    // Every cap reached at once on the first page: it loads, and draws with
    // its pictures reduced to what their box can show.
    void atTheCapsLoadsAndDraws()
    {
        // Full-length texts up to the page's character cap, one picture at the page's pixel cap,
        // then empty texts until the item count equals kMaxReportItemsPerPage.
        ReportPage first = repeated(text(kMaxReportItemChars), kMaxReportPageChars / kMaxReportItemChars);
        first.append(picture(m_pagePicture));
        while (first.size() < kMaxReportItemsPerPage)
            first.append(text(0));
        // The second page carries a second full picture, and the title is exactly
        // kMaxReportItemChars long.
        const QString file = saved({first, {picture(m_pagePicture)}}, QString(kMaxReportItemChars, u'T'));

        PreparedReport report;
        QString error;
        // Starts at Damaged so the comparison proves a successful load resets it to None.
        PreparedReport::LoadError kind = PreparedReport::LoadError::Damaged;
        QVERIFY2(report.load(file, &error, &kind), qPrintable(error));
        QCOMPARE(kind, PreparedReport::LoadError::None);
        QCOMPARE(report.pageCount(), 2);

        // 420 by 594 is the A4 page of 210 by 297 mm at two pixels per millimetre, so the box of
        // 20..120 by 40..140 mm lands on pixels 40..240 by 80..280, and (140, 180) is its centre.
        QImage sheet(420, 594, QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        report.drawPage(&painter, 1, sheet.rect());
        painter.end();
        // The picture's box (20..120 mm across, 40..140 mm down) shows its green.
        QCOMPARE(sheet.pixelColor(140, 180), QColor(Qt::darkGreen));
        // The sheet starts black, so white at 1 mm across and 295 mm down, below every item, shows
        // that drawPage painted the page background.
        QCOMPARE(sheet.pixelColor(2, 590), QColor(Qt::white));
    }
};

QTEST_MAIN(TestSavedReportCaps)
#include "tst_savedreportcaps.moc"
