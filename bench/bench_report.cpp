// Times opening the heaviest saved reports the caps allow in the preview,
// until the window has painted the first page (pictures decoded, texts laid
// out, thumbnails drawn), and a repaint of the same page afterwards.
#include "app/preview/tviewrel.h"
#include "app/widgets/messagedialog.h"
#include "core/reports/preparedreport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// The largest picture: noise where the byte cap leaves room for it, smooth elsewhere.
QByteArray heaviestPicture()
{
    QImage image(kMaxReportPictureSide, kMaxReportPictureSide, QImage::Format_RGB32);
    std::mt19937 engine(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = y < 280 ? QRgb(engine()) | 0xff000000 : qRgb(x / 16, y / 16, (x + y) / 32);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ReportPageItem text(const QString &content, qreal pointSize, const QRectF &rect)
{
    ReportPageItem item;
    item.name = QStringLiteral("QRlblText");
    item.rect = rect;
    item.text = content;
    item.fontFamily = QStringLiteral("Tahoma");
    item.pointSize = pointSize;
    return item;
}

// Page one at every cap of a page; the rest of the report repeats it up to the report's caps.
QList<ReportPage> worstPages(bool longTexts, const QByteArray &picture)
{
    ReportPage page;
    ReportPageItem image;
    image.kind = ReportPageItem::Kind::Image;
    image.name = QStringLiteral("QRImage1");
    image.rect = QRectF(0, 0, 210, 297);
    image.imagePng = picture;
    page.append(image);
    if (longTexts) {
        // Few texts as long as allowed, at the largest size.
        for (int i = 0; i < kMaxReportPageChars / kMaxReportItemChars; ++i)
            page.append(text(QString(kMaxReportItemChars, QChar(u'A' + i % 26)), 500, QRectF(0, i * 18, 210, 18)));
    } else {
        // As many items as allowed, sharing the characters.
        const int chars = kMaxReportPageChars / (kMaxReportItemsPerPage - 1);
        for (int i = 1; i < kMaxReportItemsPerPage; ++i)
            page.append(text(QString(chars, QChar(u'a' + i % 26)), 10, QRectF(i % 10 * 21, i / 10 * 0.6, 21, 4)));
    }
    const int pages = int(qMin(kMaxReportPixels / kMaxReportPagePixels, qint64(kMaxReportChars / kMaxReportPageChars)));
    return QList<ReportPage>(pages, page);
}

} // namespace

void benchReport()
{
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "aleatorium_bench";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
    }
    std::printf("\n%-44s %10s %12s %12s\n", "saved report at the caps", "file MB", "first ms", "repaint ms");
    QTemporaryDir dir;
    const QByteArray picture = heaviestPicture();
    MessageDialog::setHook([](const MessageDialog::Request &request) {
        std::printf("unexpected message: %s\n", qPrintable(request.text));
        return MessageDialog::Button::Ok;
    });
    for (const bool longTexts : {true, false}) {
        const QString file = dir.filePath(QStringLiteral("worst.qrp"));
        {
            PreparedReport crafted;
            crafted.assign(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString(),
                           worstPages(longTexts, picture));
            if (!crafted.save(file))
                std::printf("cannot write %s\n", qPrintable(file));
        }
        PreparedReport report;
        TViewRel *view = TQRSimplePreview::Show(&report);
        view->resize(1366, 768);
        QCoreApplication::processEvents();
        TViewRel::setFileDialogHook([&](const TViewRel::FileRequest &) { return file; });

        QElapsedTimer timer;
        timer.start();
        view->action(QStringLiteral("ActionLoadReport"))->trigger();
        view->repaint();
        QCoreApplication::processEvents();
        const double first = timer.nsecsElapsed() / 1e6;
        if (report.pageCount() == 0)
            std::printf("the file was refused\n");

        timer.restart();
        view->repaint();
        QCoreApplication::processEvents();
        const double again = timer.nsecsElapsed() / 1e6;

        std::printf("%-44s %10.1f %12.1f %12.1f\n",
                    longTexts ? "16 texts of 4096 chars at 500 pt, 4096² px" : "4999 texts of 13 chars, 4096² px",
                    QFileInfo(file).size() / 1e6, first, again);
        view->close();
        delete view;
        TViewRel::setFileDialogHook({});
    }
    MessageDialog::setHook({});
}
