// Fonts of the reports: metric-compatible stand-ins for Tahoma and Arial, and fonts sized in page units.
#pragma once

#include <QFont>
#include <QString>

// Registers the stand-ins once per process; needs a QGuiApplication.
void ensureReportFonts();

// A font sized in pixels of the page pictures (1/720 inch).
QFont reportPageFont(const QString &family, qreal pointSize, bool bold = false, bool italic = false,
                     bool underline = false);

// A CSS font-family list that names the designed font first and then its stand-ins.
QString cssFontFamilies(const QString &family);
