// The free calculator at the top of every game page: n! (or b ^ e) up to 100, and the product and both
// quotients of two integers of any length, shown in the memo mmResult.
#pragma once

#include "app/pages/pagemessages.h"
#include "core/math/calculator.h"

#include <QWidget>

class MessageDialog;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class StringListHolder;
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

    // What every prize step does first: no operator shown, an empty memo.
    void clearForStep();

    // The memo's one result line.
    void showResult(const QString &line);

private:
    QWidget *createFactorialGroup();
    QWidget *createPowerGroup();
    QWidget *createOperationsGroup();
    QWidget *createResultGroup();
    QAction *createAction(const char *name, const QString &caption, void (CalculatorPanel::*run)());
    QLineEdit *createNumberEdit(const char *name, UpDown **spinner, const char *spinnerName, bool digitsOnly);
    void checkNumberEntry(QLineEdit *edit, UpDown *spinner);
    void warn(CalculatorError error);
    // The operator label's text, also told to a screen reader.
    void showOperator(const QString &symbol);

    void calculateFactorial();
    void calculatePower();
    void multiply();
    void divide();
    void divideFloat();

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
    bool m_checking = false;
};

// Lets only digits be typed into a line edit; pasted and programmatic text is left alone, since the
// calculations skip whatever is not a digit.
void acceptTypedDigitsOnly(QLineEdit *edit);
