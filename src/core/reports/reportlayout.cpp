/*
 * Lookups over the layout's bands return the first band of a kind or the first element of a name
 * in band order, or nullptr when none matches; the pointers stay valid only while bands is left
 * unchanged. pageLayout gives paper, orientation and margins as a millimetre QPageLayout.
 */
#include "core/reports/reportlayout.h"

const ReportBand *ReportLayout::band(ReportBandKind kind) const
{
    for (const ReportBand &b : bands) {
        if (b.kind == kind)
            return &b;
    }
    return nullptr;
}

const ReportElement *ReportLayout::element(const QString &name) const
{
    for (const ReportBand &b : bands) {
        for (const ReportElement &e : b.elements) {
            if (e.name == name)
                return &e;
        }
    }
    return nullptr;
}

ReportElement *ReportLayout::element(const QString &name)
{
    for (ReportBand &b : bands) {
        for (ReportElement &e : b.elements) {
            if (e.name == name)
                return &e;
        }
    }
    return nullptr;
}

QPageLayout ReportLayout::pageLayout() const
{
    return QPageLayout(pageSize, orientation, margins, QPageLayout::Millimeter);
}
