// Writers that turn one PreparedReport into PDF, spreadsheet, HTML and comma-separated text files.
#pragma once

#include <QString>

class PreparedReport;

// Every writer writes all pages, replaces the file only when it has been
// written completely, and returns false with a message on failure.
bool writeReportPdf(const PreparedReport &report, const QString &fileName, QString *errorMessage = nullptr);
bool writeReportXls(const PreparedReport &report, const QString &fileName, QString *errorMessage = nullptr);
bool writeReportHtml(const PreparedReport &report, const QString &fileName, QString *errorMessage = nullptr);
bool writeReportText(const PreparedReport &report, const QString &fileName, QString *errorMessage = nullptr);

// The same texts as the writers above put into memory.
QByteArray reportHtml(const PreparedReport &report);
QByteArray reportText(const PreparedReport &report);
