#include <QtTest>

#include "app/widgets/messagedialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTextEdit>

#include <memory>

class TestMessageDialog : public QObject
{
    Q_OBJECT

    static QAbstractButton *expandButton(QMessageBox *box)
    {
        // Returns the first button with ActionRole, or null if there is none; the caption itself
        // is not used to find it.
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                return button;
        }
        return nullptr;
    }

private slots:
    // The start-up warnings: the expand button keeps its caption whether the details show or not, and
    // Enter closes the box rather than expanding it.
    void detailedWarningKeepsItsCaptionAndClosesOnEnter()
    {
        const std::unique_ptr<QMessageBox> box = MessageDialog::detailedWarning(
            QStringLiteral("Aleatorium"), QStringLiteral("Attention"),
            QStringLiteral("File 'sets.dll' was not founded on computer."), QStringLiteral("More Information"),
            QStringLiteral("The file will be created when you close the program."));
        box->show();
        box->activateWindow();
        // Waits until the window is active so focus and the later key click reach the box.
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QAbstractButton *expand = expandButton(box.get());
        QVERIFY(expand);
        QAbstractButton *close = box->button(QMessageBox::Close);
        // Close has the focus from the start, which is what makes Return close the box.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(close));
        auto *details = box->findChild<QTextEdit *>();
        QVERIFY(details);
        // The first click shows the details and the second hides them, so the caption is checked
        // in both states.
        for (const bool shown : {true, false}) {
            QCOMPARE(expand->text(), QStringLiteral("More Information"));
            QTest::mouseClick(expand, Qt::LeftButton);
            QCOMPARE(details->isVisible(), shown);
            QCOMPARE(expand->text(), QStringLiteral("More Information"));
        }
        // The key goes to whatever widget has the focus, so this also confirms that clicking the
        // expand button did not move the default action onto it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(box->clickedButton(), close);
    }
};

QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
