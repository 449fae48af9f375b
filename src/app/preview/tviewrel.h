// TViewRel: the program's report preview window, with zoom, thumbnails, search, printing, export and loading.
#pragma once

#include "app/widgets/actionset.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>

class MessageDialog;
#include "core/reports/preparedreport.h"
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QStatusBar;
class QTableWidget;
class QTabWidget;
class QToolBar;
class ReportMessageTexts;
class ReportPageView;
class StringListHolder;
class Translator;
struct ReportLayout;

class TViewRel : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(TViewRel)
public:
    // CreatePreview. The window shows `report` without owning it; `layout`, when given, says
    // how the report is first shown (zoom, thumbnail and search tabs).
    TViewRel(QWidget *owner, PreparedReport *report, const ReportLayout *layout = nullptr);
    ~TViewRel() override;

    // Shows the window without blocking, then UpdateInfo.
    void Show();
    // The page text ("Página 1 de 3") into the page panel and status panel 2.
    void UpdateInfo();
    // Shows page n; a page outside the report leaves the view as it is.
    void SelectPage(int page);
    // The thumbnail geometry from the grid's width and the report's paper.
    void ResizeThumb();

    PreparedReport *report() const { return m_report; }
    int currentPage() const;
    int zoom() const;
    QAction *action(const QString &name) const;
    QString pageText() const;
    // Status-bar panel 0 to 3.
    QString statusText(int panel) const;

    // The save actions' rule: the extension is appended unless the name already holds
    // it somewhere, compared case-sensitively ("a.pdf.old" stays as it is).
    static QString withExtension(const QString &fileName, const QString &extension);
    // The name of the report file last loaded in this run.
    static QString lastLoadedFileName();

    // Seams: tests answer the standard dialogs instead of showing them.
    struct FileRequest
    {
        bool save = true;
        QString title;
        QString filter; // Qt form: "Ficheiros Adobe PDF(*.pdf)"
        QString directory;
        QString proposedName; // save dialogs: "Sem título.pdf"
    };
    // The chosen file name, empty when cancelled.
    using FileDialogHook = std::function<QString(const FileRequest &)>;
    static void setFileDialogHook(FileDialogHook hook);

    struct PrintRequest
    {
        int minPage = 1;
        int maxPage = 1;
        int fromPage = 1;
        int toPage = 1;
        bool pageRange = false; // the user chose a range rather than all pages
        int copies = 1;
    };
    // Sets up `printer` and the request; false when cancelled.
    using PrintDialogHook = std::function<bool(QPrinter *printer, PrintRequest *request)>;
    static void setPrintDialogHook(PrintDialogHook hook);

    // The text left in the go-to-page box, whether confirmed or cancelled.
    using InputHook = std::function<QString(const QString &caption, const QString &prompt, const QString &value)>;
    static void setInputHook(InputHook hook);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    void createActions();
    void createWidgets();
    void createStatusBar();
    void applyLayoutSettings(const ReportLayout *layout);
    void connectReport();
    void retranslate();

    bool isPreparing() const;
    QString str(int index) const;
    // One of the window's own messages in the active language.
    QString message(const QString &key) const;
    void setPanel(int panel, const QString &text);
    void showZoom();
    void setThumbRows(int rows);

    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void gotoPage();
    void scrollUp();
    void scrollDown();
    void zoomToFit();
    void zoomToWidth();
    void zoomTo100();
    void zoomLess();
    void zoomMore();
    void toggleThumbnails();
    void searchText();
    void print();
    void save(int filterIndex, const QString &extension);
    void loadReport();

    void onProgress(int percent);
    void onPageAvailable(int page);
    void onThumbSelected(int row);
    void onSearchResultSelected();
    void warn(const QString &text);
    // Save and load failure details in the interface language, for the time of one call.
    ReportMessageTexts translatedReportMessages() const;

    QPointer<PreparedReport> m_report;
    ReportPageView *m_preview = nullptr;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_pnlPage = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_tabThumbs = nullptr;
    QWidget *m_tabSearch = nullptr;
    QTableWidget *m_thumbGrid = nullptr;
    QLineEdit *m_edSearch = nullptr;
    QToolBar *m_searchBar = nullptr;
    QListWidget *m_searchResults = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QList<QLabel *> m_panels;
    StringListHolder *m_strings = nullptr;
    MessageDialog *m_mgDlg = nullptr;
    Translator *m_siLang = nullptr;
    ActionSet m_actions;
    QAction *m_zoomTo100 = nullptr;
    QAction *m_thumbnails = nullptr;
    QAction *m_searchAction = nullptr;

    bool m_showThumbs = true;
    bool m_showSearch = true;
    int m_lastProgress = 0;
    bool m_placed = false;

    // Thumbnail geometry in pixels (ResizeThumb).
    int m_thumbFontHeight = 0;
    int m_thumbDrawWidth = 0;
    int m_thumbDrawHeight = 0;
    int m_thumbLeftMargin = 0;
    int m_thumbTopMargin = 0;

    // Keep the thumbnail selection and SelectPage from triggering each other: the first is
    // set while the window selects a row itself, the second while a selection is handled.
    bool m_selectingThumb = false;
    bool m_handlingThumb = false;

    friend class ThumbnailDelegate;
};

// How a prepared report is previewed: in a TViewRel, without blocking or modally.
class TQRSimplePreview
{
public:
    static TViewRel *Show(PreparedReport *report, const ReportLayout *layout = nullptr, QWidget *owner = nullptr);
    static int ShowModal(PreparedReport *report, const ReportLayout *layout = nullptr, QWidget *owner = nullptr);
};
