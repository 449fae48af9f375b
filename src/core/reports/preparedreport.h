// A prepared report: its pages as positioned items, vector page pictures, search and the saved-report file.
#pragma once

#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QPicture>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>

class QPainter;

// Page pictures are drawn in units of 1/720 inch (a tenth of a point), so
// fonts can be given in pixels and the pictures play back the same on any
// device resolution.
inline constexpr qreal kReportUnitsPerInch = 720.0;
inline constexpr qreal kReportUnitsPerMm = kReportUnitsPerInch / 25.4;

struct ReportPageItem
{
    enum class Kind : quint8 { Text = 1, Image = 2 };

    Kind kind = Kind::Text;
    QString name;            // element name of the layout, e.g. "QRlblPrizes"
    QRectF rect;             // millimetres from the paper's top-left corner
    QString text;
    QString fontFamily;      // as the layout asks for it ("Tahoma"); substituted when drawn
    qreal pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool whiteBackground = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QRgb color = 0xff000000;
    QByteArray imagePng;     // Image items

    bool operator==(const ReportPageItem &other) const = default;
};

using ReportPage = QList<ReportPageItem>;

struct ReportTextMatch
{
    int itemIndex = -1;
    QRectF rect;             // millimetres, the whole text item that matched
};

class PreparedReport : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PreparedReport)

public:
    enum class State { Empty, Preparing, Finished };
    Q_ENUM(State)

    explicit PreparedReport(QObject *parent = nullptr);

    State state() const { return m_state; }
    bool isFinished() const { return m_state == State::Finished; }
    int progress() const { return m_progress; }

    QPageLayout pageLayout() const { return m_pageLayout; }
    QSizeF paperSizeMm() const;
    QString title() const { return m_title; }

    int pageCount() const { return int(m_pages.size()); }
    // Page numbers count from 1; a number outside the report gives an empty result.
    ReportPage pageItems(int pageNumber) const;
    ReportPage pageTexts(int pageNumber) const;
    QPicture pagePicture(int pageNumber) const;
    // The page's texts grouped into printed lines, top to bottom, each line
    // ordered left to right; empty fields stay as empty cells.
    QList<QStringList> pageLines(int pageNumber) const;
    QList<ReportPage> pageLineItems(int pageNumber) const;

    bool pageContainsText(int pageNumber, const QString &text,
                          Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QList<ReportTextMatch> findText(int pageNumber, const QString &text,
                                    Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    // Draws the page picture stretched into target on a white sheet.
    void drawPage(QPainter *painter, int pageNumber, const QRectF &target) const;

    // The saved-report file (.qrp). load() replaces the content only when the
    // whole file has been read and checked.
    bool save(const QString &fileName, QString *errorMessage = nullptr) const;
    bool load(const QString &fileName, QString *errorMessage = nullptr);
    bool isSameContent(const PreparedReport &other) const;

    // Used while preparing.
    void begin(const QPageLayout &pageLayout, const QString &title);
    void appendPage(const ReportPage &page);
    void setProgress(int percent);
    void finish();
    // Replaces the whole content at once (a loaded file).
    void assign(const QPageLayout &pageLayout, const QString &title, const QList<ReportPage> &pages);

    static QPicture renderPage(const ReportPage &page, const QSizeF &paperMm);

signals:
    void stateChanged(PreparedReport::State state);
    void progressChanged(int percent);
    void pageAvailable(int pageNumber);
    void finished();

private:
    State m_state = State::Empty;
    int m_progress = 0;
    QPageLayout m_pageLayout;
    QString m_title;
    QList<ReportPage> m_pages;
    QList<QPicture> m_pictures;
};
