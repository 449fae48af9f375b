// Every picture and cursor the windows load exists, parses and draws within its frame.
#include <QtTest>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Default size in SVG units of every formula banner from banners(), apart from the sizes given
// separately in the data table.
const QSize kBanner(770, 51);
const QSize kIcon(32, 32);

QStringList sideBarActions()
{
    return {QStringLiteral("ActionAbstract"), QStringLiteral("ActionAbout"),  QStringLiteral("ActUpdates"),
            QStringLiteral("ActionBola"),     QStringLiteral("ActionLoto"),   QStringLiteral("ActionMillions"),
            QStringLiteral("ActionM1lhao"),   QStringLiteral("ActionDreams"), QStringLiteral("ActPortuguese"),
            QStringLiteral("ActGerman"),      QStringLiteral("ActEnglish"),   QStringLiteral("ActSpanish"),
            QStringLiteral("ActFrench"),      QStringLiteral("ActItalian"),   QStringLiteral("ActionClose")};
}

// The preview tool bar's actions, plus the second state of the thumbnails button.
QStringList toolBarPictures()
{
    return {QStringLiteral("ActionPrint"),
            QStringLiteral("ActionLoadReport"),
            QStringLiteral("ActionSaveQRP"),
            QStringLiteral("ActionSavePDF"),
            QStringLiteral("ActionSaveXLS"),
            QStringLiteral("ActionSaveHTML"),
            QStringLiteral("ActionSaveTXT"),
            QStringLiteral("ActionFirstPage"),
            QStringLiteral("ActionPriorPage"),
            QStringLiteral("ActionNextPage"),
            QStringLiteral("ActionLastPage"),
            QStringLiteral("ActionThumbnails"),
            QStringLiteral("ActionThumbnails_hidden"),
            QStringLiteral("ActionGotoPage"),
            QStringLiteral("ActionZoomToFit"),
            QStringLiteral("ActionZoomToWidth"),
            QStringLiteral("ActionZoomTo100"),
            QStringLiteral("ActionLessZoom"),
            QStringLiteral("ActionMoreZoom"),
            QStringLiteral("ActionExit"),
            QStringLiteral("ActionSearchText")};
}

// The formula banners of the game pages, each 770 x 51 but M1lhão's.
QStringList banners()
{
    // Two fixed banners, then one per tier of each game: 2 + 6 + 6 + 13 + 4 = 31 names, such as
    // BMP_EURO13P for tier 13 of EURO.
    QStringList names{QStringLiteral("BMP_EUROGERAL"), QStringLiteral("BMP_TOTOBOLA")};
    const struct
    {
        const char *game;
        int tiers;
    } games[] = {{"DREAMS", 6}, {"LOTO", 6}, {"EURO", 13}, {"BOLA", 4}};
    // Both loops are plain ranges, so tiers run from 1 up to and including the game's count.
    for (const auto &game : games)
        for (int tier = 1; tier <= game.tiers; ++tier)
            names << QStringLiteral("BMP_%1%2P").arg(QLatin1String(game.game)).arg(tier);
    return names;
}

// All pictures apart from the cursors live in the :/pictures resource folder as NAME.svg.
QString picturePath(const QString &name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

// The image is cleared to transparent first, because a fresh QImage holds undefined pixels and
// every check below reads alpha.
QImage render(QSvgRenderer &renderer, qreal scale)
{
    // At scale 2 a 32 x 32 icon draws into 64 x 64 pixels, and the renderer stretches the drawing
    // to fill the whole image.
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Columns and rows that hold any visible pixel.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle; joining each visible pixel's 1 x 1 rectangle grows it into their
    // bounding box, and it stays null when nothing is drawn.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 24)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Counts pixels with alpha above 24, the same threshold inkBounds uses, so faint anti-aliasing
// fringes are not counted.
int visiblePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 24 ? 1 : 0;
    return count;
}

// A pixel counts as coloured when it is fairly opaque and its channels differ: (200, 40, 40) has a
// spread of 160 and counts, while (128, 128, 130) has a spread of 2 and is grey.
bool hasColour(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return qAlpha(pixel) > 64 && qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) > 24;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pictureIsValidSvgOfItsSize_data();
    void pictureIsValidSvgOfItsSize();
    void bannerIsCentredAndNotClipped_data();
    void bannerIsCentredAndNotClipped();
    void disabledToolBarPictureIsTheSameDrawingInGrey_data();
    void disabledToolBarPictureIsTheSameDrawingInGrey();
    void cursorHotspotIsOnTheFingertip_data();
    void cursorHotspotIsOnTheFingertip();
};

// Runs before every test function, so any warning, including the SVG module's, fails the current
// row.
void TestPictures::init()
{
    // The SVG module reports what it cannot draw as warnings.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestPictures::pictureIsValidSvgOfItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Names each row after the picture, so a failure names the file.
    const auto add = [](const QString &name, QSize size) {
        QTest::newRow(qPrintable(name)) << picturePath(name) << size;
    };
    // 31 banners, 4 single pictures, 15 side-bar icons and 21 tool-bar icons, each with its
    // disabled twin, plus 2 cursors.
    for (const QString &name : banners())
        add(name, kBanner);
    add(QStringLiteral("BMP_MILHAO"), QSize(770, 70));
    add(QStringLiteral("BMP_OMEGA"), QSize(128, 128));
    add(QStringLiteral("BMP_COMBINATIONS"), QSize(354, 64));
    add(QStringLiteral("BMP_DIVIDER"), QSize(346, 36));
    for (const QString &action : sideBarActions())
        add(QStringLiteral("ICON_") + action, kIcon);
    for (const QString &action : toolBarPictures()) {
        add(QStringLiteral("ICON_") + action, kIcon);
        add(QStringLiteral("ICON_%1_disabled").arg(action), kIcon);
    }
    // The cursors are under :/cursors rather than :/pictures, so they are added directly and not
    // through picturePath.
    for (const char *cursor : {"NEWCURSOR", "MYCURSOR"}) {
        const QString name = QLatin1String(cursor);
        QTest::newRow(cursor) << QStringLiteral(":/cursors/%1.svg").arg(name) << kIcon;
    }
}

// Reports the path if the file is absent, before the renderer is built, because an invalid
// renderer alone would not say why.
void TestPictures::pictureIsValidSvgOfItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
    // The view box must equal the default size from the origin, so one SVG unit is one pixel at
    // scale 1 and the pixel checks line up with the drawing.
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), size));
    // Example: the 346 x 36 divider has an area of 12456, so it needs at least 250 visible pixels.
    const QImage image = render(renderer, 1);
    // Something is drawn: at least 2 % of the area, even for the thin divider.
    QVERIFY2(visiblePixels(image) * 50 > size.width() * size.height(),
             qPrintable(QStringLiteral("%1 visible pixels").arg(visiblePixels(image))));
}

void TestPictures::bannerIsCentredAndNotClipped_data()
{
    QTest::addColumn<QString>("name");
    // Only wide pictures are checked for centring: the banners plus the Milhão, combinations and
    // divider pictures.
    QStringList names = banners();
    names << QStringLiteral("BMP_MILHAO") << QStringLiteral("BMP_COMBINATIONS") << QStringLiteral("BMP_DIVIDER");
    for (const QString &name : std::as_const(names))
        QTest::newRow(qPrintable(name)) << name;
}

void TestPictures::bannerIsCentredAndNotClipped()
{
    QFETCH(QString, name);
    QSvgRenderer renderer(picturePath(name));
    // Drawn at twice the size, so the 2-pixel margin below equals 1 SVG unit.
    const QImage image = render(renderer, 2);
    const QRect ink = inkBounds(image);
    // A formula that overflowed its layout would touch the edge and be cut off.
    const QRect inner = image.rect().adjusted(2, 2, -2, -2);
    // Fails when ink reaches the outer two pixel rows or columns, and prints the ink box and the
    // image size.
    QVERIFY2(inner.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 in %5x%6")
                                                 .arg(ink.x())
                                                 .arg(ink.y())
                                                 .arg(ink.width())
                                                 .arg(ink.height())
                                                 .arg(image.width())
                                                 .arg(image.height())));
    // Centred on the page above the text; a box drawn off its place would show.
    const int left = ink.left(), right = image.width() - 1 - ink.right();
    // Each margin is the count of empty pixels between the ink and that edge. Example: a width of
    // 1540 with ink in columns 10 to 1525 gives left 10 and right 14.
    const int top = ink.top(), bottom = image.height() - 1 - ink.bottom();
    // The limit of 12 pixels at scale 2 allows the sides to differ by up to 6 SVG units.
    QVERIFY2(qAbs(left - right) <= 12, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    QVERIFY2(qAbs(top - bottom) <= 12, qPrintable(QStringLiteral("top %1, bottom %2").arg(top).arg(bottom)));
}

void TestPictures::disabledToolBarPictureIsTheSameDrawingInGrey_data()
{
    QTest::addColumn<QString>("action");
    for (const QString &action : toolBarPictures())
        QTest::newRow(qPrintable(action)) << action;
}

void TestPictures::disabledToolBarPictureIsTheSameDrawingInGrey()
{
    QFETCH(QString, action);
    // The pair is an action's normal icon and its ICON_..._disabled twin, both at 32 x 32.
    QSvgRenderer enabledRenderer(picturePath(QStringLiteral("ICON_") + action));
    QSvgRenderer disabledRenderer(picturePath(QStringLiteral("ICON_%1_disabled").arg(action)));
    const QImage enabled = render(enabledRenderer, 2);
    const QImage disabled = render(disabledRenderer, 2);
    // Equal sizes are required before the loop indexes both images with the same coordinates.
    QCOMPARE(disabled.size(), enabled.size());
    // Records whether the normal icon has any colour at all, so a grey normal icon cannot pass the
    // comparison trivially.
    bool enabledHasColour = false;
    for (int y = 0; y < enabled.height(); ++y) {
        for (int x = 0; x < enabled.width(); ++x) {
            enabledHasColour = enabledHasColour || hasColour(enabled.pixel(x, y));
            QVERIFY2(!hasColour(disabled.pixel(x, y)), qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            // Equal alpha at every pixel means the two drawings have the same shape, and the check
            // before it means the disabled one is grey.
            QCOMPARE(qAlpha(disabled.pixel(x, y)), qAlpha(enabled.pixel(x, y)));
        }
    }
    // Runs after the loop, because any pixel may turn out to be the first coloured one.
    QVERIFY(enabledHasColour);
}

void TestPictures::cursorHotspotIsOnTheFingertip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("NEWCURSOR") << QStringLiteral("NEWCURSOR");
    QTest::newRow("MYCURSOR") << QStringLiteral("MYCURSOR");
}

void TestPictures::cursorHotspotIsOnTheFingertip()
{
    QFETCH(QString, name);
    // Each cursor must contain an element with the id hotspot; its centre is taken as the click
    // point.
    QSvgRenderer renderer(QStringLiteral(":/cursors/%1.svg").arg(name));
    QVERIFY(renderer.elementExists(QStringLiteral("hotspot")));
    const QPointF hotspot = renderer.boundsOnElement(QStringLiteral("hotspot")).center();
    // The point (11, 2) in SVG units equals the pixel at scale 1, because the view box matches the
    // size.
    QCOMPARE(hotspot, QPointF(11, 2));

    // The point lies on the drawn fingertip, and the finger is the topmost ink.
    const QImage image = render(renderer, 1);
    const QRect ink = inkBounds(image);
    // The topmost ink row must be within one pixel of the hotspot's height, so nothing is drawn
    // above the fingertip.
    QVERIFY(qAbs(ink.top() - hotspot.y()) <= 1.0);
    // The pixel under the hotspot must be more than half opaque, so the point is on the finger and
    // not beside it.
    QVERIFY(qAlpha(image.pixel(hotspot.toPoint())) > 128);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
