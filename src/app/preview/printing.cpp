/*
 * Prints a prepared report on a QPrinter. It clamps the requested page range and copy count, then
 * sets the printer to the report's own page size and orientation with no margins. Each page is
 * drawn through a single QPainter, with a new printer page started between pages. When the printer
 * cannot make copies itself, collated copies become repeated passes over the range. Each failure
 * stores a message through the optional error pointer and returns false.
 */
#include "app/preview/printing.h"

#include "core/reports/preparedreport.h"

#include <QPainter>
#include <QPrinter>

bool printReport(const PreparedReport &report, QPrinter *printer, int fromPage, int toPage, int copies,
                 QString *errorMessage)
{
    // Every failure path returns through this lambda, which fills errorMessage only when the
    // caller passed one.
    auto fail = [&](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    if (!report.isFinished() || report.pageCount() == 0)
        return fail(QStringLiteral("The report has no pages to print."));
    // Clamping example with 5 pages: fromPage 0 and toPage 9 become 1 and 5. fromPage 7 and toPage
    // 0 become 7 and 5, which then fails the range check below.
    if (toPage == 0)
        toPage = report.pageCount();
    fromPage = qMax(1, fromPage);
    toPage = qMin(toPage, report.pageCount());
    if (fromPage > toPage)
        return fail(QStringLiteral("The page range %1 to %2 holds no page of the report.").arg(fromPage).arg(toPage));
    copies = qMax(1, copies);

    const QPageLayout source = report.pageLayout();
    printer->setFullPage(true);
    // Zero margins together with full-page mode let the page drawing cover the whole sheet at the
    // report's own geometry.
    printer->setPageLayout(QPageLayout(source.pageSize(), source.orientation(), QMarginsF()));
    printer->setCollateCopies(true);
    printer->setCopyCount(copies);
    // If the printer makes copies itself, one pass is enough. Otherwise 3 copies become 3 passes
    // over the range, with the printer's own count set back to 1 so that copies are not
    // multiplied.
    const int passes = printer->supportsMultipleCopies() ? 1 : copies;
    if (passes > 1)
        printer->setCopyCount(1);

    QPainter painter;
    if (!painter.begin(printer))
        return fail(QStringLiteral("The printer %1 cannot be used.").arg(printer->printerName()));
    const QRectF paper = printer->pageLayout().fullRectPixels(printer->resolution());
    bool first = true;
    for (int pass = 0; pass < passes; ++pass) {
        for (int page = fromPage; page <= toPage; ++page) {
            // No newPage comes before the very first page, or the job would start with a blank
            // sheet. The flag carries across passes.
            if (!first && !printer->newPage()) {
                painter.end();
                return fail(QStringLiteral("The printer stopped before the last page."));
            }
            first = false;
            // The target is the whole paper in device pixels from the origin, since full-page mode
            // puts the origin at the sheet's corner.
            report.drawPage(&painter, page, QRectF(QPointF(0, 0), paper.size()));
        }
    }
    painter.end();
    if (printer->printerState() == QPrinter::Error)
        return fail(QStringLiteral("The printer reported an error."));
    return true;
}
