#include "app/pages/calculatorpanel.h"

#include "core/math/biginteger.h"
#include "app/widgets/actionbutton.h"
#include "app/widgets/updown.h"
#include "app/widgets/actionupdater.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/messagedialog.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace {

const QColor kMaroon(128, 0, 0);
constexpr int kEditHeight = 21;
constexpr int kPowerEditLength = 100;
// Below this many characters of input an operation is quick enough to need no busy cursor.
constexpr qsizetype kBusyInput = 20000;
// Above this many characters the memo breaks its line anywhere.
constexpr qsizetype kLongLine = 20000;

class TypedDigitsFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            const QString text = key->text();
            if (!command && !text.isEmpty() && text.front().isPrint()
                && !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A busy pointer while a long operand is worked on: the window cannot answer meanwhile.
class BusyCursor
{
public:
    explicit BusyCursor(bool busy) : m_busy(busy)
    {
        if (m_busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (m_busy)
            QGuiApplication::restoreOverrideCursor();
    }
    Q_DISABLE_COPY(BusyCursor)

private:
    bool m_busy;
};

QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void paintMaroon(QLabel *label)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kMaroon);
    label->setPalette(pal);
}

} // namespace

void acceptTypedDigitsOnly(QLineEdit *edit)
{
    edit->installEventFilter(new TypedDigitsFilter(edit));
}

CalculatorPanel::CalculatorPanel(const Options &options, StringListHolder *strList, MessageDialog *mgDlg,
                                 QWidget *parent)
    : QWidget(parent)
    , m_options(options)
    , m_strList(strList)
    , m_mgDlg(mgDlg)
{
    setObjectName(QStringLiteral("pnlCalculator"));
    auto *pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto *top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(options.variant == Variant::Factorial ? createFactorialGroup() : createPowerGroup());
    top->addWidget(createOperationsGroup(), 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(pnlTop);
    layout->addWidget(createResultGroup());

    // Tab follows the panel as it reads: each edit before its button, the memo last. Set once everything
    // is in place, since a chain of one group alone looks already ordered to Qt.
    QList<QWidget *> order{m_edtNumber, m_edtExpoente, findChild<QWidget *>(QStringLiteral("sbCalculate")), m_long1Edt,
                           m_long2Edt};
    for (const char *name : {"sbMult", "sbDiv", "sbDivFloat"})
        order << findChild<QWidget *>(QLatin1String(name));
    order << m_mmResult;
    order.removeAll(nullptr);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

QAction *CalculatorPanel::createAction(const char *name, const QString &caption, void (CalculatorPanel::*run)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    m_actions << action;
    return action;
}

QLineEdit *CalculatorPanel::createNumberEdit(const char *name, UpDown **spinner, const char *spinnerName,
                                             bool digitsOnly)
{
    auto *edit = new QLineEdit(QStringLiteral("0"));
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedHeight(kEditHeight);
    edit->setMaximumWidth(56);
    if (digitsOnly)
        acceptTypedDigitsOnly(edit);
    *spinner = new UpDown(edit, 0, Calculator::MaximumFactorial);
    (*spinner)->setObjectName(QString::fromLatin1(spinnerName));
    (*spinner)->setFixedHeight(kEditHeight);
    (*spinner)->setToolTip(QStringLiteral("Aumentar ou diminuir o número."));
    (*spinner)->setButtonNames(
        qstrcmp(name, "edtExpoente") == 0
            ? QStringList{QStringLiteral("Aumentar o expoente"), QStringLiteral("Diminuir o expoente")}
            : QStringList{QStringLiteral("Aumentar o número"), QStringLiteral("Diminuir o número")});
    UpDown *bound = *spinner;
    connect(edit, &QLineEdit::textChanged, this, [this, edit, bound] { checkNumberEntry(edit, bound); });
    // Enter in a number edit calculates, as the button beside it does.
    connect(edit, &QLineEdit::returnPressed, this, [this] {
        ActionUpdater::instance().refreshNow();
        // The panel's first action is its calculation, "Calcular !" or "Calcular ^".
        if (QAction *calculate = m_actions.value(0); calculate && calculate->isEnabled())
            calculate->trigger();
    });
    return edit;
}

QWidget *CalculatorPanel::createFactorialGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Cálculo do factorial:"));
    group->setObjectName(QStringLiteral("gbFactorial"));
    auto *lblFactorial = namedLabel("lblFactorial", QStringLiteral("O número máximo permitido é 100."), group);
    QFont italic = lblFactorial->font();
    italic.setItalic(true);
    lblFactorial->setFont(italic);
    lblFactorial->setWordWrap(true);
    paintMaroon(lblFactorial);

    m_edtNumber = createNumberEdit("edtNumber", &m_numberSpinner, m_options.spinnerName, true);
    auto *lblF = namedLabel("lblF", QStringLiteral("!"), group);
    QFont large = lblF->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    lblF->setFont(large);

    QAction *factorial =
        createAction("FactorialAction", QStringLiteral("Calcular !"), &CalculatorPanel::calculateFactorial);
    factorial->setToolTip(QStringLiteral("calcular"));
    ActionUpdater::instance().add(factorial, [] { return true; });
    auto *sbCalculate = new ActionButton(factorial, group);
    sbCalculate->setObjectName(QStringLiteral("sbCalculate"));

    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(lblFactorial, 0, 0, 1, 4);
    QLabel *lblNumber = namedLabel("lblNumber", QStringLiteral("Número:"), group);
    grid->addWidget(lblNumber, 1, 0);
    auto *number = new QHBoxLayout;
    number->setSpacing(0);
    number->addWidget(m_edtNumber);
    number->addWidget(m_numberSpinner);
    grid->addLayout(number, 1, 1);
    grid->addWidget(lblF, 1, 2);
    grid->addWidget(sbCalculate, 1, 3);
    grid->setColumnStretch(3, 1);
    // The edit is announced by its own label, not by the group's title.
    lblNumber->setBuddy(m_edtNumber);
    return group;
}

QWidget *CalculatorPanel::createPowerGroup()
{
    // Parented at once, so the enlarged "^" inherits the page's colours like every other label.
    auto *group = new QGroupBox(QStringLiteral("Cálculo do expoente:"), this);
    group->setObjectName(QStringLiteral("gbExpoente"));
    m_edtNumber = createNumberEdit("edtNumber", &m_numberSpinner, m_options.spinnerName, true);
    m_edtExpoente = createNumberEdit("edtExpoente", &m_exponentSpinner, "UpDown2", m_options.exponentDigitsOnly);
    for (QLineEdit *edit : {m_edtNumber, m_edtExpoente})
        edit->setMaxLength(kPowerEditLength);
    auto *lblS = namedLabel("lblS", QStringLiteral("^"), group);
    QFont large = lblS->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    lblS->setFont(large);

    QAction *power = createAction("ExpoenteAction", QStringLiteral("Calcular ^"), &CalculatorPanel::calculatePower);
    power->setToolTip(QStringLiteral("Mostrar o resultado do expoente ( ^ ) de um número."));
    ActionUpdater::instance().add(
        power, [this] { return m_edtNumber->text().toInt() >= 1 && m_edtExpoente->text().toInt() >= 1; });
    auto *sbCalculate = new ActionButton(power, group);
    sbCalculate->setObjectName(QStringLiteral("sbCalculate"));

    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    QLabel *lblNumber = namedLabel("lblNumber", QStringLiteral("Número:"), group);
    QLabel *lblExpoente = namedLabel("lblExpoente", QStringLiteral("Expoente:"), group);
    grid->addWidget(lblNumber, 0, 0);
    grid->addWidget(lblExpoente, 0, 2);
    auto *number = new QHBoxLayout;
    number->setSpacing(0);
    number->addWidget(m_edtNumber);
    number->addWidget(m_numberSpinner);
    grid->addLayout(number, 1, 0);
    grid->addWidget(lblS, 1, 1, Qt::AlignCenter);
    auto *exponent = new QHBoxLayout;
    exponent->setSpacing(0);
    exponent->addWidget(m_edtExpoente);
    exponent->addWidget(m_exponentSpinner);
    grid->addLayout(exponent, 1, 2);
    grid->addWidget(sbCalculate, 2, 0, 1, 3);
    lblNumber->setBuddy(m_edtNumber);
    lblExpoente->setBuddy(m_edtExpoente);
    return group;
}

QWidget *CalculatorPanel::createOperationsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Operações:"));
    group->setObjectName(QStringLiteral("gbCalculations"));

    m_long1Edt = new QLineEdit(group);
    m_long1Edt->setObjectName(QStringLiteral("Long1Edt"));
    m_long2Edt = new QLineEdit(group);
    m_long2Edt->setObjectName(QStringLiteral("Long2Edt"));
    for (QLineEdit *edit : {m_long1Edt, m_long2Edt}) {
        // Operands of any length: a pasted million digits must arrive whole.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setFixedHeight(kEditHeight);
        acceptTypedDigitsOnly(edit);
    }
    m_lblOperation = namedLabel("lblOperation", QString(), group);
    // Named apart from the group; the operator shown is its description.
    m_lblOperation->setAccessibleName(QStringLiteral("Operação"));
    paintMaroon(m_lblOperation);
    QFont bold = m_lblOperation->font();
    bold.setBold(true);
    m_lblOperation->setFont(bold);
    m_lblOperation->setAlignment(Qt::AlignCenter);
    m_lblOperation->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("div")) + 6);

    const auto bothOperands = [this] { return !m_long1Edt->text().isEmpty() && !m_long2Edt->text().isEmpty(); };
    QAction *mult = createAction("MultAction", QStringLiteral("A *  B"), &CalculatorPanel::multiply);
    mult->setToolTip(QStringLiteral("multiplicar os valores de A por B"));
    QAction *div = createAction("DivAction", QStringLiteral("A / B"), &CalculatorPanel::divide);
    div->setToolTip(QStringLiteral("dividir ( / ) os valores de A por B (sem os números decimais)"));
    QAction *divFloat = createAction("DivFloatAction", QStringLiteral("A div B"), &CalculatorPanel::divideFloat);
    for (QAction *action : {mult, div, divFloat})
        ActionUpdater::instance().add(action, bothOperands);

    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(m_lblOperation, 0, 0, 2, 1);
    QLabel *lblValueA = namedLabel("lblValueA", QStringLiteral("Valor A:"), group);
    QLabel *lblValueB = namedLabel("lblValueB", QStringLiteral("Valor B:"), group);
    lblValueA->setBuddy(m_long1Edt);
    lblValueB->setBuddy(m_long2Edt);
    grid->addWidget(lblValueA, 0, 1);
    grid->addWidget(m_long1Edt, 0, 2);
    grid->addWidget(lblValueB, 1, 1);
    grid->addWidget(m_long2Edt, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const std::pair<QAction *, const char *> bound[] = {{mult, "sbMult"}, {div, "sbDiv"}, {divFloat, "sbDivFloat"}};
    for (const auto &[action, name] : bound) {
        auto *button = new ActionButton(action, group);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumWidth(75);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget *CalculatorPanel::createResultGroup()
{
    auto *pnlCenter = new QWidget(this);
    pnlCenter->setObjectName(QStringLiteral("pnlCenter"));
    auto *group = new QGroupBox(QStringLiteral("Resultado:"), pnlCenter);
    group->setObjectName(QStringLiteral("gbResult"));
    m_mmResult = new QPlainTextEdit(group);
    m_mmResult->setObjectName(QStringLiteral("mmResult"));
    // Tab leaves the memo instead of typing a tab character, so the keyboard never gets stuck in it.
    m_mmResult->setTabChangesFocus(true);
    m_mmResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Grouped with a comma or a point, a long number has no blank to break at.
    m_mmResult->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int line = m_mmResult->fontMetrics().lineSpacing();
    m_mmResult->setFixedHeight(2 * line + 12);

    auto *inner = new QVBoxLayout(group);
    inner->setContentsMargins(6, 2, 6, 4);
    inner->addWidget(m_mmResult);
    auto *outer = new QVBoxLayout(pnlCenter);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);
    return pnlCenter;
}

QList<QAction *> CalculatorPanel::panelActions() const
{
    return m_actions;
}

void CalculatorPanel::showOperator(const QString &symbol)
{
    m_lblOperation->setText(symbol);
    m_lblOperation->setAccessibleDescription(symbol);
}

void CalculatorPanel::clearForStep()
{
    showOperator(QString());
    m_mmResult->clear();
}

void CalculatorPanel::showResult(const QString &line)
{
    BusyCursor busy(line.size() > kBusyInput);
    // Breaking only between groups costs time that grows with the square of the line's length (over a
    // minute for a million digits); a long number breaks anywhere instead and shows in well under a second.
    m_mmResult->setWordWrapMode(line.size() > kLongLine ? QTextOption::WrapAnywhere
                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_mmResult->appendPlainText(line);
}

void CalculatorPanel::warn(CalculatorError error)
{
    m_mgDlg->warning(messageText(*m_strList, m_options.messages, PageMessage::Error),
                     messageText(*m_strList, m_options.messages, messageFor(error)));
}

void CalculatorPanel::checkNumberEntry(QLineEdit *edit, UpDown *spinner)
{
    // Correcting the text runs this check again on the corrected text, which passes silently.
    // An edit that takes any typed character keeps a negative integer, which is no greater than 100.
    const bool keepsNegative = edit == m_edtExpoente && !m_options.exponentDigitsOnly;
    const NumberEntry entry = Calculator::checkNumberEntry(edit->text(), keepsNegative ? Calculator::Negative::Kept
                                                                                       : Calculator::Negative::Invalid);
    spinner->setValue(entry.value);
    if (!entry.warning)
        return;
    edit->setText(entry.text);
    warn(*entry.warning);
}

void CalculatorPanel::calculateFactorial()
{
    if (m_options.factorialClearsOperation)
        showOperator(QString());
    m_mmResult->clear();
    showResult(Calculator::factorial(m_numberSpinner->value()).text);
}

void CalculatorPanel::calculatePower()
{
    showOperator(QString());
    m_mmResult->clear();
    // The entry rule keeps both at most 100; the calculation still refuses a result too large to hold.
    const CalculatorResult result =
        Calculator::power(m_edtNumber->text(), m_edtExpoente->text().toLongLong(), QLocale());
    if (result.warning) {
        warn(*result.warning);
        return;
    }
    showResult(result.text);
}

void CalculatorPanel::multiply()
{
    showOperator(QStringLiteral("*"));
    m_mmResult->clear();
    BusyCursor busy(m_long1Edt->text().size() + m_long2Edt->text().size() > kBusyInput);
    showResult(Calculator::multiply(m_long1Edt->text(), m_long2Edt->text(), QLocale()).text);
}

void CalculatorPanel::divide()
{
    showOperator(QStringLiteral("/"));
    m_mmResult->clear();
    CalculatorResult result;
    {
        BusyCursor busy(m_long1Edt->text().size() + m_long2Edt->text().size() > kBusyInput);
        result = Calculator::integerQuotient(m_long1Edt->text(), m_long2Edt->text(), QLocale());
    }
    if (result.warning)
        warn(*result.warning);
    showResult(result.text);
}

void CalculatorPanel::divideFloat()
{
    showOperator(QStringLiteral("div"));
    m_mmResult->setPlainText(QString());
    const CalculatorResult result = Calculator::floatQuotient(m_long1Edt->text(), m_long2Edt->text(), QLocale());
    if (result.warning) {
        warn(*result.warning);
        return;
    }
    showResult(result.text);
}
