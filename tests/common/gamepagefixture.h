// Shared fixture of the game page tests: a fresh results database, the data module over it, the user's way
// of pressing a step, and the main window over the pages.
#pragma once

#include "common/freshdatabase.h"
#include "common/messageboxes.h"
#include "core/math/biginteger.h"
#include "app/pages/gamepage.h"
#include "app/pages/gamepages.h"
#include "app/widgets/actionupdater.h"
#include "core/i18n/languagedispatcher.h"
#include "app/widgets/linkbrowser.h"
#include "app/widgets/messagedialog.h"
#include "app/windows/sidebar.h"
#include "app/windows/tdlgmain.h"
#include "app/widgets/translator.h"
#include "core/store/tdlgdm.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A fresh database and the data module over it.
class ResultsDatabase : public FreshDatabase
{
public:
    ResultsDatabase() : m_dm(std::make_unique<TdlgDM>(path())) {}

    TdlgDM &dm() { return *m_dm; }
    // What a restart does to the store: the data module goes and a new one opens the same file.
    void reopen()
    {
        m_dm.reset();
        m_dm = std::make_unique<TdlgDM>(path());
    }

private:
    std::unique_ptr<TdlgDM> m_dm;
};

// The default locale for its lifetime; the C locale after.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
    Q_DISABLE_COPY(DefaultLocale)
};

// A test function's surroundings: numbers written the German way unless the test picks its own locale, and
// a fresh database. The locale base comes first, so it is set before the database opens and reset after
// it closes.
class PageTestDatabase : private DefaultLocale, public ResultsDatabase
{
public:
    PageTestDatabase() : DefaultLocale(QLocale(QLocale::German, QLocale::Germany)) {}
};

// "edt3_2P"; a page's single chain (tier 0) has no tier number: "edt_2P".
inline QString stepName(const char *prefix, int tier, int step)
{
    const QString tierText = tier > 0 ? QString::number(tier) : QString();
    return QStringLiteral("%1%2_%3P").arg(QLatin1String(prefix), tierText).arg(step);
}

// The enabled states as the idle-time refresh leaves them.
inline bool stepEnabled(QWidget *page, int tier, int step)
{
    ActionUpdater::instance().refreshNow();
    auto *action = page->findChild<QAction *>(stepName("Act", tier, step));
    return action && action->isEnabled();
}

// Clicks the step's button as the user does; false when the button is missing or disabled.
inline bool pressStep(QWidget *page, int tier, int step)
{
    ActionUpdater::instance().refreshNow();
    auto *button = page->findChild<QPushButton *>(stepName("sb", tier, step));
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    ActionUpdater::instance().refreshNow();
    return true;
}

inline QString stepText(QWidget *page, int tier, int step)
{
    auto *edit = page->findChild<QLineEdit *>(stepName("edt", tier, step));
    return edit ? edit->text() : QStringLiteral("<no edit>");
}

// The page on its own at the size the main window gives it, its actions refreshed.
// Presses the steps of `tier` from the first, comparing each step's edit with `edits` (step 1 first).
// Failures are reported through QTest: the caller returns when QTest::currentTestFailed().
inline void pressTierChecking(QWidget *page, int tier, const QStringList &edits)
{
    for (int step = 1; step <= edits.size(); ++step) {
        QVERIFY2(pressStep(page, tier, step), qPrintable(stepName("sb", tier, step)));
        QCOMPARE(stepText(page, tier, step), edits[step - 1]);
    }
}

template<typename Page>
std::unique_ptr<Page> showPage()
{
    auto page = std::make_unique<Page>();
    page->resize(776, 696);
    page->show();
    ActionUpdater::instance().refreshNow();
    return page;
}

// A page action as the idle-time refresh leaves it.
inline QAction *pageAction(QWidget *page, const char *name)
{
    ActionUpdater::instance().refreshNow();
    return page->findChild<QAction *>(QLatin1String(name));
}

// Every problem of a page's translation table is a warning that names the table.
inline void failOnTranslationWarnings(const char *table)
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^%1:").arg(QLatin1String(table))));
}

// Switches the program to the language numbered `code` (1 Portuguese to 6 Italian) and returns the page's
// translator, which has read its table by then.
inline Translator *switchLanguage(QWidget *page, TdlgDM &dm, int code)
{
    dm.siLangDispatcher()->setLanguageCode(*languageFromNumber(code));
    ActionUpdater::instance().refreshNow();
    return page->findChild<Translator *>(QStringLiteral("siLang"));
}

// Keeps the addresses the link browsers would hand to the desktop instead of opening them. Afterwards every
// address is accepted unopened, so that no later test reaches the desktop.
class RecordedLinks
{
public:
    RecordedLinks()
    {
        LinkBrowser::setOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    ~RecordedLinks()
    {
        LinkBrowser::setOpener([](const QUrl &) { return true; });
    }
    Q_DISABLE_COPY(RecordedLinks)

    QList<QUrl> opened;
};

// The main window over the registered game pages, shown, without the update check or the side bar's
// animation. It keeps its settings in the current folder, so it runs in a temporary one; the window goes
// before the test's own folder comes back.
class MainWindowFixture
{
public:
    MainWindowFixture() : m_previous(QDir::currentPath())
    {
        if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
            return;
        registerGamePages();
        TdlgMain::setUpdateHandler([](TdlgMain *, bool) {});
        SideBarGroup::setAnimationDuration(0);
        m_main = std::make_unique<TdlgMain>();
        m_main->show();
        ActionUpdater::instance().refreshNow();
    }
    ~MainWindowFixture() { leave(); }
    Q_DISABLE_COPY(MainWindowFixture)

    // False when the temporary folder could not be made current; there is no window then.
    bool isReady() const { return m_main != nullptr; }
    TdlgMain *operator->() const { return m_main.get(); }

    // Triggers the main window's entry; the page it shows, or null when that is no `Page`.
    template<typename Page>
    Page *open(const char *actionName)
    {
        m_main->action(QLatin1String(actionName))->trigger();
        return qobject_cast<Page *>(m_main->activePage());
    }

    // Closes the window and returns to the test's own folder; false when that failed.
    bool leave()
    {
        m_main.reset();
        return QDir::setCurrent(m_previous);
    }

private:
    QTemporaryDir m_folder;
    QString m_previous;
    std::unique_ptr<TdlgMain> m_main;
};

// Exact values computed here, without the engine's factorial.
namespace exact {

inline BigInteger factorial(int n)
{
    BigInteger value(1);
    for (int i = 2; i <= n; ++i)
        value.multiply(BigInteger(i));
    return value;
}

// C(n,k) by the multiplicative formula.
inline std::int64_t binomial(int n, int k)
{
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

inline std::int64_t power(std::int64_t base, int exponent)
{
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= base;
    return value;
}

// Digits in threes from the units end, joined by `separator`.
inline QString grouped(const QString &digits, const QString &separator)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

// The factorial text: groups separated by U+0020 in every locale.
inline QString factorialText(int n)
{
    return grouped(factorial(n).toString(), QStringLiteral(" "));
}

// What a computing step leaves in its edit: the locale's grouping and the memo's CR LF.
inline QString computed(const BigInteger &value, const QLocale &locale)
{
    return grouped(value.toString(), locale.groupSeparator()) + QStringLiteral("\r\n");
}
inline QString computed(std::int64_t value, const QLocale &locale)
{
    return computed(BigInteger(value), locale);
}

// 100 * den / num rounded half up to 11 decimals, the locale's decimal separator, then " %".
inline QString percent(std::int64_t numerator, std::int64_t denominator, const QLocale &locale)
{
    const unsigned __int128 scaled = (unsigned __int128)10'000'000'000'000ULL * std::uint64_t(denominator);
    const unsigned __int128 rounded = (2 * scaled + std::uint64_t(numerator)) / (2 * std::uint64_t(numerator));
    QString digits = QString::number(std::uint64_t(rounded)).rightJustified(12, u'0');
    return digits.left(digits.size() - 11) + locale.decimalPoint() + digits.right(11) + QStringLiteral(" %");
}

} // namespace exact
