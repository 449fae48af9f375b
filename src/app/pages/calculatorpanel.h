// The free calculator at the top of every game page: n! (or b ^ e) up to 100, the product and both
// quotients of two integers of any length, C(A, B), A(A, B) and A mod B, shown in the memo mmResult;
// under the memo the result's size, the remainder of A / B and the session's history.
#pragma once

#include "app/pages/pagemessages.h"
#include "core/math/calculator.h"
#include "core/math/combinatorics.h"

#include <optional>

#include <QWidget>

class MessageDialog;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class StringListHolder;
class Translator;
class UpDown;

class CalculatorPanel : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CalculatorPanel)
public:
    enum class Variant {
        Factorial, // gbFactorial: edtNumber with its spinner, FactorialAction "Calcular !"
        Power,     // gbExpoente: edtNumber ^ edtExpoente with two spinners, ExpoenteAction "Calcular ^"
    };

    struct Options
    {
        Variant variant = Variant::Factorial;
        const char *spinnerName = "UpDown";        // the number's spinner; the exponent's is "UpDown2"
        bool factorialClearsOperation = true;      // false keeps the last operator shown after "Calcular !"
        bool exponentDigitsOnly = true;            // false lets edtExpoente take any typed character
        PageMessages messages = kGamePageMessages; // how the page's StrList is ordered
    };

    // The page owns its message list and message box; the panel shows its warnings through them.
    CalculatorPanel(const Options &options, StringListHolder *strList, MessageDialog *mgDlg, QWidget *parent = nullptr);

    QPlainTextEdit *memo() const { return m_mmResult; }
    QLabel *operationLabel() const { return m_lblOperation; }
    QLineEdit *numberEdit() const { return m_edtNumber; }
    QLineEdit *exponentEdit() const { return m_edtExpoente; } // Power only
    QLineEdit *operandA() const { return m_long1Edt; }
    QLineEdit *operandB() const { return m_long2Edt; }

    // FactorialAction or ExpoenteAction, MultAction, DivAction, DivFloatAction.
    QList<QAction *> panelActions() const;
    // ChooseAction, ArrangeAction, ModAction, ToAAction, ToBAction, CopyAction; their texts come
    // from the table TCalculatorTools, shared by every page.
    QList<QAction *> toolActions() const { return m_toolActions; }

    QLabel *resultInfo() const { return m_lblResultInfo; }
    QComboBox *historyBox() const { return m_cbHistory; }
    const CalculationHistory &history() const { return m_history; }
    // The exact value the memo shows; none after "A div B", a step, or an empty memo.
    const std::optional<BigInteger> &result() const { return m_result; }

    // What every prize step does first: no operator shown, an empty memo.
    void clearForStep();

    // The memo's one result line.
    void showResult(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createFactorialGroup();
    QWidget *createPowerGroup();
    QWidget *createOperationsGroup();
    QWidget *createResultGroup();
    QWidget *createResultTools(QWidget *parent);
    QAction *createToolAction(const char *name, const QString &caption, void (CalculatorPanel::*run)());
    // The button row's last three: C(A, B), A(A, B), A mod B.
    QList<QAction *> createCountingActions();
    QAction *createAction(const char *name, const QString &caption, void (CalculatorPanel::*run)());
    QLineEdit *createNumberEdit(const char *name, UpDown **spinner, const char *spinnerName, bool digitsOnly);
    void checkNumberEntry(QLineEdit *edit, UpDown *spinner);
    void warn(CalculatorError error);
    void warn(Calculator::CountingError error);
    QString toolText(const char *key) const;
    // The operator label's text, also told to a screen reader.
    void showOperator(const QString &symbol);

    void calculateFactorial();
    void calculatePower();
    void multiply();
    void divide();
    void divideFloat();
    void choose();
    void arrange();
    void modulo();
    void count(const QString &symbol, Calculator::CountingResult (*operation)(QStringView, QStringView));

    // Keeps an exact result for the line under the memo, the history and the copy; the memo already
    // shows it. `operation` names the history entry, `a` and `b` the operands it used.
    void rememberResult(BigInteger value, const QString &operation, const QString &a = QString(),
                        const QString &b = QString());
    void forgetResult();
    // The caption of the action that runs the operation, for its history entry.
    QString triggeredCaption() const;
    void showResultInfo();
    void refreshHistory();
    void retranslateTools();
    void chooseHistoryEntry(int index);
    void putResultIntoA();
    void putResultIntoB();
    void copyResult();

    Options m_options;
    StringListHolder *m_strList;
    MessageDialog *m_mgDlg;
    QLineEdit *m_edtNumber = nullptr;
    QLineEdit *m_edtExpoente = nullptr;
    UpDown *m_numberSpinner = nullptr;
    UpDown *m_exponentSpinner = nullptr;
    QLineEdit *m_long1Edt = nullptr;
    QLineEdit *m_long2Edt = nullptr;
    QLabel *m_lblOperation = nullptr;
    QPlainTextEdit *m_mmResult = nullptr;
    QList<QAction *> m_actions;
    QObject *m_tools = nullptr; // owns the tool actions; its own translator gives their texts
    Translator *m_toolsLang = nullptr;
    QList<QAction *> m_toolActions;
    QLabel *m_lblResultInfo = nullptr;
    QLabel *m_lblHistory = nullptr;
    QComboBox *m_cbHistory = nullptr;
    CalculationHistory m_history;
    std::optional<BigInteger> m_result;
    std::optional<BigInteger> m_remainder; // after "A / B"
    bool m_checking = false;
};

// Lets only digits be typed into a line edit; pasted and programmatic text is left alone, since the
// calculations skip whatever is not a digit.
void acceptTypedDigitsOnly(QLineEdit *edit);
