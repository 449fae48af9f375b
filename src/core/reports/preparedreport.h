// A prepared report: its pages as positioned items, vector page pictures, search and the saved-report file.
#pragma once

#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QImage>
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

// What a saved report may hold. Beyond these caps a file is refused, so that
// no file within them takes long to open, draw or search; the program's own
// reports stay far below them.
inline constexpr int kMaxReportPages = 10000;
inline constexpr int kMaxReportItemsPerPage = 5000;
inline constexpr int kMaxReportItems = 200000;
inline constexpr int kMaxReportItemChars = 4096;  // a text, the title
inline constexpr int kMaxReportPageChars = 65536; // every text of a page
inline constexpr int kMaxReportChars = 1 << 20;   // every text of the report
inline constexpr int kMaxReportNameBytes = 256;   // element and font names
// Each new font family is a search of the system's fonts, each new font a new
// set of glyphs; the program's reports use two families and a few fonts.
inline constexpr int kMaxReportFontFamilies = 4;
inline constexpr int kMaxReportFonts = 16; // family, size and style
inline constexpr int kMaxReportPictureBytes = 4 * 1024 * 1024;
inline constexpr int kMaxReportPictureSide = 4096;
inline constexpr qint64 kMaxReportPagePixels = qint64(2048) * 2048; // decoded pictures of a page
inline constexpr qint64 kMaxReportPixels = 4 * kMaxReportPagePixels;

struct ReportPageItem
{
    enum class Kind : quint8 { Text = 1, Image = 2 };

    Kind kind = Kind::Text;
    QString name; // element name of the layout, e.g. "QRlblPrizes"
    QRectF rect;  // millimetres from the paper's top-left corner
    QString text;
    QString fontFamily; // as the layout asks for it ("Tahoma"); substituted when drawn
    qreal pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool whiteBackground = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QRgb color = 0xff000000;
    QByteArray imagePng; // Image items

    bool operator==(const ReportPageItem &other) const = default;
};

using ReportPage = QList<ReportPageItem>;

struct ReportTextMatch
{
    int itemIndex = -1;
    QRectF rect; // millimetres, the whole text item that matched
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
    // The page's texts grouped into printed lines, top to bottom, each line
    // ordered left to right; empty fields stay as empty cells.
    QList<QStringList> pageLines(int pageNumber) const;
    QList<ReportPage> pageLineItems(int pageNumber) const;

    bool pageContainsText(int pageNumber, const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QList<ReportTextMatch> findText(int pageNumber, const QString &text,
                                    Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    // Draws the page stretched into target on a white sheet. Pictures are
    // decoded when a page is first drawn, and kept for the last few pages.
    void drawPage(QPainter *painter, int pageNumber, const QRectF &target) const;
    // Changes whenever the content is replaced, so drawings of it can be cached.
    quint64 contentGeneration() const { return m_generation; }

    // The saved-report file (.qrp). load() replaces the content only when the
    // whole file has been read and checked; a file beyond the work caps
    // (characters, picture pixels, items) is refused as TooMuch.
    enum class LoadError { None, Unreadable, NotAReport, Damaged, TooMuch };
    bool save(const QString &fileName, QString *errorMessage = nullptr) const;
    bool load(const QString &fileName, QString *errorMessage = nullptr, LoadError *error = nullptr);
    bool isSameContent(const PreparedReport &other) const;

    // Used while preparing.
    void begin(const QPageLayout &pageLayout, const QString &title);
    void appendPage(const ReportPage &page);
    void setProgress(int percent);
    void finish();
    // Replaces the whole content at once (a loaded file).
    void assign(const QPageLayout &pageLayout, const QString &title, const QList<ReportPage> &pages);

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
    quint64 m_generation = 0;
    QList<QImage> pagePictures(int pageNumber) const;
    // The decoded pictures of the pages drawn last, most recent first.
    mutable QList<std::pair<int, QList<QImage>>> m_pictureCache;
};
