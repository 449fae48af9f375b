// The text above each tier's steps says why the count is what it is; at the size the main window gives
// a page, that part must read without scrolling, in every language. The step table the document keeps
// below it may scroll.
#include <QtTest>

#include "common/gamepagefixture.h"
#include "app/pages/tdlgeurodreams.h"
#include "app/pages/tdlgeuromillions.h"
#include "app/pages/tdlgtotobola.h"
#include "app/pages/tdlgtotoloto.h"
#include "core/i18n/resources.h"

#include <QAbstractTextDocumentLayout>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextTable>

namespace {

// How far down the document the text before its step table reaches: the top of the heading that
// introduces the table, or of the table itself when there is no such heading.
qreal proseHeight(QTextDocument *doc)
{
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    QTextBlock last;
    for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            if (last.isValid() && last.blockFormat().headingLevel() > 0)
                return layout->blockBoundingRect(last).top();
            return layout->frameBoundingRect(table).top();
        }
        if (it.currentBlock().isValid())
            last = it.currentBlock();
    }
    return doc->size().height();
}

template<typename Page>
void checkPage(resources::Game game)
{
    auto page = showPage<Page>();
    QStringList tooLong;
    for (int tier = 1; tier <= resources::tierCount(game); ++tier) {
        auto *text = page->template findChild<QTextBrowser *>(QStringLiteral("re%1P").arg(tier));
        QVERIFY(text);
        // Bring the tier's tab to the front, so the box has the size the user sees.
        for (QWidget *w = text; w->parentWidget(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
                tabs && tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        QTRY_VERIFY(text->isVisible());
        QCoreApplication::processEvents();
        for (int l = 0; l < kLanguageCount; ++l) {
            const LanguageCode code = *languageFromNumber(l + 1);
            text->setHtml(resources::document(game, tier, code));
            const qreal height = proseHeight(text->document());
            if (height > text->viewport()->height())
                tooLong << QStringLiteral("%1: %2 px in a box of %3")
                               .arg(resources::documentName(game, tier, code))
                               .arg(height)
                               .arg(text->viewport()->height());
        }
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(u'\n')));
}

} // namespace

class TestTierTexts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PageTestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void totoloto() { checkPage<TdlgTotoloto>(resources::Game::Totoloto); }
    void totobola() { checkPage<TdlgTotobola>(resources::Game::Totobola); }
    void euromillions() { checkPage<TdlgEuromillions>(resources::Game::Euromillions); }
    void eurodreams() { checkPage<TdlgEurodreams>(resources::Game::Eurodreams); }
};

QTEST_MAIN(TestTierTexts)
#include "tst_tiertexts.moc"
