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
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextTable>

namespace {

// How far down the document the text before its step table reaches: the top of the heading that
// introduces the table, or of the table itself when there is no such heading.
qreal proseHeight(QTextDocument *doc)
{
    QTextTable *table = nullptr;
    for (auto it = doc->rootFrame()->begin(); !it.atEnd() && !table; ++it)
        table = qobject_cast<QTextTable *>(it.currentFrame());
    if (!table)
        return doc->size().height();
    const QTextBlock heading = doc->findBlock(table->firstPosition() - 1).previous();
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    return heading.isValid() ? layout->blockBoundingRect(heading).top() : layout->frameBoundingRect(table).top();
}

template<typename Page>
void checkPage(resources::Game game)
{
    auto page = showPage<Page>();
    for (int tier = 1; tier <= resources::tierCount(game); ++tier) {
        auto *text = page->template findChild<QTextBrowser *>(QStringLiteral("re%1P").arg(tier));
        QVERIFY(text);
        for (int l = 0; l < kLanguageCount; ++l) {
            const LanguageCode code = *languageFromNumber(l + 1);
            text->setHtml(resources::document(game, tier, code));
            const qreal height = proseHeight(text->document());
            QVERIFY2(height <= text->viewport()->height(),
                     qPrintable(QStringLiteral("%1: the text before the steps is %2 px high, the box shows %3")
                                    .arg(resources::documentName(game, tier, code))
                                    .arg(height)
                                    .arg(text->viewport()->height())));
        }
    }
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
