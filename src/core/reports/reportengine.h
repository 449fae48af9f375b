// Prepares a banded report layout over the rows of a model into a PreparedReport.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class QAbstractItemModel;
class PreparedReport;
struct ReportLayout;

// The optional band after the rows: a chart of every row's odds (see oddschart.h), in the
// report's language.
struct ReportOddsChart
{
    QString title;       // "Probabilidade de cada prémio: 1 em N (escala logarítmica)"
    int oddsColumn = 3;  // the stored "1 em N"
    int labelColumn = 2; // what the tier hits ("5N + 2E")
    qreal heightMm = 80;
};

// Walks every row of model once (fetching all of them first) and fills target
// page by page: header at the top, detail bands while they fit, footer at the
// bottom of the page. Signals of target report progress and available pages.
void prepareReport(const ReportLayout &layout, QAbstractItemModel *model, PreparedReport *target,
                   const QDateTime &printedAt = QDateTime::currentDateTime(), const QLocale &locale = QLocale(),
                   const std::optional<ReportOddsChart> &chart = std::nullopt);

// The chart band's picture: PNG bytes of widthMm x chart.heightMm at 300 dots an inch.
QByteArray renderOddsChart(const ReportOddsChart &chart, QAbstractItemModel *model, qreal widthMm);

// A data-field text as printed: trailing blanks and the line break that ends a
// stored odds text go, any inner line break becomes a blank.
QString printableFieldText(const QString &value);
