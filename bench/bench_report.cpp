// Times opening the heaviest saved reports the caps allow in the preview,
// until the window has painted the first page (pictures decoded, texts laid
// out, thumbnails drawn), and a repaint of the same page afterwards.
#include "app/preview/tviewrel.h"
#include "benchapplication.h"
#include "app/widgets/messagedialog.h"
#include "core/reports/preparedreport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>

namespace {

// The largest picture: noise where the byte cap leaves room for it, smooth elsewhere.
QByteArray heaviestPicture()
{
    QImage image(2048, 2048, QImage::Format_RGB32); // a page's worth of pixels
    std::mt19937 engine(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = y < 600 ? QRgb(engine()) | 0xff000000 : qRgb(x / 16, y / 16, (x + y) / 32);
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
enum class Texts { Long, Many, ManyFonts };

QList<ReportPage> worstPages(Texts kind, const QByteArray &picture)
{
    ReportPage page;
    ReportPageItem image;
    image.kind = ReportPageItem::Kind::Image;
    image.name = QStringLiteral("QRImage1");
    image.rect = QRectF(0, 0, 210, 297);
    image.imagePng = picture;
    page.append(image);
    if (kind == Texts::Long) {
        // Few texts as long as allowed, at the largest size.
        for (int i = 0; i < kMaxReportPageChars / kMaxReportItemChars; ++i)
            page.append(text(QString(kMaxReportItemChars, QChar(u'A' + i % 26)), 500, QRectF(0, i * 18, 210, 18)));
    } else {
        // As many items as allowed, sharing the characters.
        const int chars = kMaxReportPageChars / (kMaxReportItemsPerPage - 1);
        for (int i = 1; i < kMaxReportItemsPerPage; ++i) {
            page.append(text(QString(chars, QChar(u'a' + i % 26)), 10, QRectF(i % 10 * 21, i / 10 * 0.6, 21, 4)));
            if (kind == Texts::ManyFonts) {
                // Every family unknown to the system, so each is searched for.
                const int font = i % kMaxReportFonts;
                page.last().fontFamily = QStringLiteral("No Such Family %1").arg(font % kMaxReportFontFamilies);
                page.last().pointSize = 6 + font;
            }
        }
    }
    const int pages = int(qMin(kMaxReportPixels / kMaxReportPagePixels, qint64(kMaxReportChars / kMaxReportPageChars)));
    return QList<ReportPage>(pages, page);
}

} // namespace

void benchReport()
{
    const std::unique_ptr<QApplication> app = benchApplication();
    std::printf("\n%-44s %8s %10s %10s %10s\n", "saved report at the caps", "file MB", "page 1 ms", "all ms",
                "repaint ms");
    QTemporaryDir dir;
    const QByteArray picture = heaviestPicture();
    MessageDialog::setHook([](const MessageDialog::Request &request) {
        std::printf("unexpected message: %s\n", qPrintable(request.text));
        return MessageDialog::Button::Ok;
    });
    for (const Texts kind : {Texts::Long, Texts::Many, Texts::ManyFonts}) {
        const QString file = dir.filePath(QStringLiteral("worst.qrp"));
        {
            PreparedReport crafted;
            crafted.assign(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString(),
                           worstPages(kind, picture));
            if (!crafted.save(file))
                std::printf("cannot write %s\n", qPrintable(file));
        }
        // The parts: reading the file, drawing page one once.
        double loadMs = 0, drawMs = 0;
        {
            PreparedReport alone;
            QElapsedTimer part;
            part.start();
            alone.load(file);
            loadMs = part.nsecsElapsed() / 1e6;
            QImage sheet(794, 1123, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&sheet);
            part.restart();
            alone.drawPage(&painter, 1, sheet.rect());
            drawMs = part.nsecsElapsed() / 1e6;
        }
        PreparedReport report;
        TViewRel *view = TQRSimplePreview::Show(&report);
        view->resize(1366, 768);
        QCoreApplication::processEvents();
        TViewRel::setFileDialogHook([&](const TViewRel::FileRequest &) { return file; });

        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        view->action(QStringLiteral("ActionLoadReport"))->trigger();
        view->repaint();
        const double first = timer.nsecsElapsed() / 1e6;
        const double firstCpu = double(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC;
        // The thumbnails follow, one a turn of the event loop.
        for (int turn = 0; turn < 50; ++turn)
            QCoreApplication::processEvents();
        const double thumbnails = timer.nsecsElapsed() / 1e6;
        if (report.pageCount() == 0)
            std::printf("the file was refused\n");

        timer.restart();
        view->repaint();
        QCoreApplication::processEvents();
        const double again = timer.nsecsElapsed() / 1e6;

        const char *name = kind == Texts::Long   ? "16 texts of 4096 chars at 500 pt, 2048² px"
                           : kind == Texts::Many ? "4999 texts of 13 chars, 2048² px"
                                                 : "4999 texts, 16 fonts of 4 families, 2048² px";
        std::printf(
            "%-44s %8.1f %10.1f %10.1f %10.1f   (page 1 CPU %.1f ms; read %.1f ms, page one drawn alone %.1f ms)\n",
            name, QFileInfo(file).size() / 1e6, first, thumbnails, again, firstCpu, loadMs, drawMs);
        view->close();
        delete view;
        TViewRel::setFileDialogHook({});
    }
    MessageDialog::setHook({});
}
