// Times the free calculator's widgets with a million digits: the pasted operand, the product shown
// in the memo mmResult, and the memo alone, each until the window has painted it.
#include "app/pages/calculatorpanel.h"
#include "benchapplication.h"
#include "app/pages/gamepage.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/messagedialog.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// The same digits generator as the engine bench, in a QString; the leading 7 rules out a leading
// zero.
QString randomDigits(int count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    QString text(count, u'0');
    for (QChar &c : text)
        c = QChar(u'0' + digit(engine));
    text[0] = u'7';
    return text;
}

// Milliseconds from the start of `work` until the window has handled everything it queued, painting included.
double timeUntilPainted(QWidget &window, const std::function<void()> &work)
{
    // The time covers the work, a synchronous repaint and every event the work queued.
    QElapsedTimer timer;
    timer.start();
    work();
    window.repaint();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

void benchMemo()
{
    // Kept until the function returns; it is null when an application already exists.
    const std::unique_ptr<QApplication> app = benchApplication();

    QWidget window;
    QStringList messages;
    // The game page's messages fill the string list the panel's warnings read from.
    for (const PageMessageText &m : kGamePageMessages)
        messages << QString::fromUtf8(m.text);
    auto *strList = new StringListHolder(&window, messages);
    auto *mgDlg = new MessageDialog(&window);
    auto *panel = new CalculatorPanel({}, strList, mgDlg, &window);
    window.resize(776, 180);
    panel->resize(776, 180);
    window.show();
    QCoreApplication::processEvents();

    const QString a = randomDigits(500'000, 1);
    const QString b = randomDigits(500'000, 2);
    const QString million = randomDigits(1'000'000, 3);
    // Found by the object name that createOperationsGroup gives the action.
    auto *mult = panel->findChild<QAction *>(QStringLiteral("MultAction"));

    std::printf("\n%-46s %10s\n", "free calculator widgets (platform)", "ms");
    std::printf("%-46s %10.1f\n", "paste 1 000 000 digits into Long1Edt",
                timeUntilPainted(window, [&] { panel->operandA()->insert(million); }));
    panel->operandA()->setText(a);
    panel->operandB()->setText(b);
    // The operand edits' own updates are handled here, so they stay out of the multiplication's
    // timing.
    QCoreApplication::processEvents();
    std::printf("%-46s %10.1f\n", "A *  B, 500 000 x 500 000 digits, shown", timeUntilPainted(window, [&] {
                    // Enabled by hand, so the trigger runs whatever the action updater last
                    // decided.
                    mult->setEnabled(true);
                    mult->trigger();
                }));
    std::printf("%-46s %10zu\n", "  characters in mmResult", std::size_t(panel->memo()->toPlainText().size()));
    // The grouped product of about a million characters, kept to time showResult alone below.
    const QString grouped = panel->memo()->toPlainText();
    // Emptied first, so the next timing starts from an empty memo.
    panel->clearForStep();
    QCoreApplication::processEvents();
    std::printf("%-46s %10.1f\n", "mmResult shows a 1 000 000-digit line",
                timeUntilPainted(window, [&] { panel->showResult(grouped); }));
    std::printf("%-46s %10.1f\n", "mmResult emptied again (a prize step)",
                timeUntilPainted(window, [&] { panel->clearForStep(); }));
    std::printf("(platform %s)\n", qPrintable(QGuiApplication::platformName()));
}
