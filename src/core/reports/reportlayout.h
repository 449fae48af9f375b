// A banded report layout described as data: paper, margins, bands and their elements in millimetres.
#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

enum class ReportElementKind { Label, FieldText, SystemDate, SystemTime, Picture };
enum class ReportBandKind { PageHeader, Detail, PageFooter };

struct ReportFont
{
    QString family = QStringLiteral("Arial");
    qreal pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ReportElement
{
    QString name;
    ReportElementKind kind = ReportElementKind::Label;
    // Millimetres from the band's top-left corner. A height of 0 takes the
    // font's line height; texts size their width to the text (autoSize).
    QRectF rect;
    QString text;    // Label
    int column = -1; // FieldText: model column
    QString picture; // Picture: resource or file path
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = true;
    bool whiteBackground = true;
    QColor color = Qt::black;
    // A text whose length varies with the language or the locale: placed no nearer than a small gap to
    // the right of the element of this name in the same band, never over it; a line of such texts that
    // would pass the right margin moves left as a whole.
    QString follows;
};

struct ReportBand
{
    ReportBandKind kind = ReportBandKind::Detail;
    qreal height = 0; // millimetres
    QList<ReportElement> elements;
};

struct ReportLayout
{
    QString name;
    QString title; // shown by the preview caption when set
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);
    ReportFont font;
    bool printIfEmpty = true;
    QList<ReportBand> bands;

    // How a preview first shows the report.
    enum class InitialZoom { FitPage, FitWidth, Zoom };
    bool showThumbnails = true;
    bool showSearch = true;
    InitialZoom initialZoom = InitialZoom::FitPage;
    int zoomPercent = 100;

    const ReportBand *band(ReportBandKind kind) const;
    const ReportElement *element(const QString &name) const;
    ReportElement *element(const QString &name);
    QPageLayout pageLayout() const;
};
