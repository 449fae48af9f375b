#include "core/reports/reportfonts.h"

#include "core/reports/preparedreport.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

// Wine ships a Tahoma drawn to the same metrics; Debian installs it outside
// the fontconfig path, so it is added as an application font.
const char *const kWineTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

QStringList replacementsFor(const QString &family)
{
    // Nearest widths first: Arial's metrics are within a few per cent of Tahoma's, DejaVu Sans is about
    // 13 % wider and would push right-aligned columns past their edge.
    if (family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    return {};
}

} // namespace

void ensureReportFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        for (const char *path : kWineTahomaFiles) {
            if (QFile::exists(QLatin1String(path)))
                QFontDatabase::addApplicationFont(QLatin1String(path));
        }
    }
    for (const QString &family : {QStringLiteral("Tahoma"), QStringLiteral("Arial")}) {
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitutions(family, replacementsFor(family));
    }
}

namespace {

// A family the system does not have is searched for anew by every font that
// names it, slowly; a saved report may name any. Such families are drawn in
// the fallback family, which is found once.
QString drawnFamily(const QString &family)
{
    static QHash<QString, QString> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    QString drawn = family;
    if (!QFontDatabase::hasFamily(family) && QFont::substitutes(family).isEmpty())
        drawn = QStringLiteral("DejaVu Sans");
    if (known.size() > 256)
        known.clear();
    known.insert(family, drawn);
    return drawn;
}

} // namespace

QFont reportPageFont(const QString &family, qreal pointSize, bool bold, bool italic, bool underline)
{
    ensureReportFonts();
    QFont font(drawnFamily(family));
    // One point is ten page units.
    font.setPixelSize(qMax(1, qRound(pointSize * kReportUnitsPerInch / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString cssFontFamilies(const QString &family)
{
    QStringList names{family};
    names += replacementsFor(family);
    QStringList quoted;
    for (const QString &name : std::as_const(names)) {
        QString clean = name;
        clean.remove(QLatin1Char('\''))
            .remove(QLatin1Char('"'))
            .remove(QLatin1Char(';'))
            .remove(QLatin1Char('<'))
            .remove(QLatin1Char('>'))
            .remove(QLatin1Char('&'));
        quoted << QLatin1Char('\'') + clean + QLatin1Char('\'');
    }
    quoted << QStringLiteral("sans-serif");
    return quoted.join(QLatin1String(", "));
}
