// Printing a prepared report on a QPrinter: a page range, a number of copies, the report's own page settings.
#pragma once

#include <QString>

class PreparedReport;
class QPrinter;

// Pages count from 1; toPage 0 means the last page. Copies are collated; when
// the printer cannot make copies itself the pages are sent again.
bool printReport(const PreparedReport &report, QPrinter *printer, int fromPage = 1, int toPage = 0, int copies = 1,
                 QString *errorMessage = nullptr);
