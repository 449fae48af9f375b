// Prepares a banded report layout over the rows of a model into a PreparedReport.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class QAbstractItemModel;
class PreparedReport;
struct ReportLayout;

// Walks every row of model once (fetching all of them first) and fills target
// page by page: header at the top, detail bands while they fit, footer at the
// bottom of the page. Signals of target report progress and available pages.
void prepareReport(const ReportLayout &layout, QAbstractItemModel *model, PreparedReport *target,
                   const QDateTime &printedAt = QDateTime::currentDateTime(),
                   const QLocale &locale = QLocale());

// A data-field text as printed: trailing blanks and the line break that ends a
// stored odds text go, any inner line break becomes a blank.
QString printableFieldText(const QString &value);
