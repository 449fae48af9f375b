/*
 * Builds the calculator panel: one number group (factorial or power, chosen by the options'
 * variant), an operations group for two long operands A and B, and a result area with a size line,
 * a history box and copy tools. Most operations follow the same path: show the operator, empty the
 * memo, run a Calculator function, pass the text to showResult, then store the exact value with
 * rememberResult, or warn and call forgetResult. m_result and m_remainder hold the exact value
 * behind the memo. They feed the size line, the history box and the →A, →B and Copy tools.
 * ActionUpdater enables each action from a predicate over the edits or the stored result. A
 * Translator supplies the tool texts, and built-in Portuguese fills any word its table lacks.
 */
#include "app/pages/calculatorpanel.h"

#include "core/math/biginteger.h"
#include "app/widgets/actionbutton.h"
#include "app/widgets/updown.h"
#include "app/widgets/actionupdater.h"
#include "core/i18n/stringlistholder.h"
#include "app/widgets/messagedialog.h"
#include "app/widgets/translator.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

const QColor kMaroon(128, 0, 0);
// One pixel height shared by the number edits, their spinners, the operand edits, the history box
// and the tool buttons, so every row lines up.
constexpr int kEditHeight = 21;
// Character limit of both power edits, set in createPowerGroup.
constexpr int kPowerEditLength = 100;
// Below this many characters of input an operation is quick enough to need no busy cursor.
constexpr qsizetype kBusyInput = 20000;
// Above this many characters the memo breaks its line anywhere.
constexpr qsizetype kLongLine = 20000;

// Drops a key press that would type a printable character other than 0 to 9. Keys without text,
// such as arrows and Backspace, pass, and so does any key held with Control, Alt or Meta. Ctrl+V
// therefore still pastes, so this filter limits typing, not pasted text.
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
            // Returning true consumes the event, so the edit never sees it. For example 'a' or '-'
            // is dropped and '7' passes; text of several characters passes only if all of them are
            // digits.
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
    // The override cursor is pushed only when busy, and the destructor pops it only in that case,
    // so pushes and pops stay paired even when a method returns early.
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
    // A copy would restore the override cursor a second time when it is destroyed.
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

// The filter is parented to the edit, so it is deleted together with it.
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
    m_tools = new QObject(this);
    m_tools->setObjectName(QStringLiteral("CalculatorTools"));
    auto *pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto *top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    // Only one number group is built: the factorial group for Variant::Factorial and the power
    // group for any other variant.
    top->addWidget(options.variant == Variant::Factorial ? createFactorialGroup() : createPowerGroup());
    // Stretch factor 1 gives any extra width to the operations group, not to the number group.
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
    for (const char *name : {"sbMult", "sbDiv", "sbDivFloat", "sbChoose", "sbArrange", "sbMod"})
        order << findChild<QWidget *>(QLatin1String(name));
    order << m_mmResult;
    for (const char *name : {"cbHistory", "sbToA", "sbToB", "sbCopy"})
        order << findChild<QWidget *>(QLatin1String(name));
    // findChild returns null for a name this panel never created, so null entries are removed
    // before linking.
    order.removeAll(nullptr);
    // Each call links one widget to the next, so Tab walks the list in order; a list of n widgets
    // takes n − 1 calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The tools are the same on every page, so their words live in one table of their own.
    m_toolsLang = new Translator(m_tools, QStringLiteral("TCalculatorTools"));
    connect(m_toolsLang, &Translator::translated, this, &CalculatorPanel::retranslateTools);
    // Run once now for the starting texts; the translated signal runs it again after each change
    // of language.
    retranslateTools();
}

// Reapplies every tool text, then has showResultInfo rebuild the size line with the new words for
// algarismo and resto.
void CalculatorPanel::retranslateTools()
{
    m_lblHistory->setText(toolText("History"));
    m_cbHistory->setAccessibleName(toolText("HistoryName"));
    m_cbHistory->setPlaceholderText(toolText("HistoryEmpty"));
    m_lblResultInfo->setAccessibleName(toolText("ResultInfoName"));
    m_mmResult->setAccessibleName(toolText("ResultName"));
    showResultInfo();
}

// Returns the translated word when the table has one, otherwise the built-in Portuguese. An
// unknown key finds nothing in either place and gives an empty string.
QString CalculatorPanel::toolText(const char *key) const
{
    const QString text = m_toolsLang ? m_toolsLang->string(QLatin1String(key)) : QString();
    if (!text.isEmpty())
        return text;
    // The designed Portuguese, for a table that lacks the word.
    static const QHash<QString, QString> designed{
        {QStringLiteral("History"), QStringLiteral("Histórico:")},
        {QStringLiteral("HistoryName"), QStringLiteral("Histórico de cálculos")},
        {QStringLiteral("HistoryEmpty"), QStringLiteral("nenhum cálculo")},
        {QStringLiteral("ResultInfoName"), QStringLiteral("Tamanho do resultado")},
        {QStringLiteral("ResultName"), QStringLiteral("Resultado")},
        {QStringLiteral("Digit"), QStringLiteral("1 algarismo")},
        {QStringLiteral("Digits"), QStringLiteral("%1 algarismos")},
        {QStringLiteral("Remainder"), QStringLiteral("resto %1")},
        {QStringLiteral("TooLarge"),
         QStringLiteral("Valores grandes demais: A até 10 000 000, resultados até 10 000 000 algarismos.")},
    };
    return designed.value(QLatin1String(key));
}

// Panel actions join m_actions in creation order, and panelActions returns that list. The first
// one created is the calculation, which Enter in a number edit triggers. addAction attaches each
// action to this widget.
QAction *CalculatorPanel::createAction(const char *name, const QString &caption, void (CalculatorPanel::*run)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    m_actions << action;
    return action;
}

// The spinner spans 0 to Calculator::MaximumFactorial. Every text change goes through
// checkNumberEntry, which moves the spinner and may correct the text.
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
    // The lambda captures the new spinner by value, the one just stored through the out parameter.
    UpDown *bound = *spinner;
    connect(edit, &QLineEdit::textChanged, this, [this, edit, bound] { checkNumberEntry(edit, bound); });
    // Enter in a number edit calculates, as the button beside it does.
    connect(edit, &QLineEdit::returnPressed, this, [this] {
        // Predicates are refreshed first, so the isEnabled check below does not read a state from
        // before the last keystroke.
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
    // Always enabled: the calculation reads the spinner's value, which checkNumberEntry keeps in
    // step with the text.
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
    // The exponent edit takes any typed character unless the options ask for digits only; in that
    // case checkNumberEntry keeps a negative exponent.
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
    // The button spans all three columns of the third row, under the number, the ^ and the
    // exponent.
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
    // Wide enough for "div", the longest operator, plus 6 pixels, so the layout does not shift
    // when the operator changes.
    m_lblOperation->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("div")) + 6);

    // Shared by all six operation actions: each needs both edits non-empty. Whether the text is a
    // valid number is checked only when the action runs.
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
        // Six short captions share the row: none asks for more than its caption needs.
        button->setCompact(true);
        buttons->addWidget(button);
    }
    // The counting actions belong to m_tools and are kept out of m_actions, so panelActions leaves
    // them out. Their buttons still sit in the same row, after the first three.
    const QList<QAction *> counting = createCountingActions();
    for (QAction *action : counting)
        ActionUpdater::instance().add(action, bothOperands);
    const char *countingNames[] = {"sbChoose", "sbArrange", "sbMod"};
    // countingNames follows the order that createCountingActions returns: choose, arrange, mod.
    for (qsizetype i = 0; i < counting.size(); ++i) {
        auto *button = new ActionButton(counting.at(i), group);
        button->setObjectName(QString::fromLatin1(countingNames[i]));
        // Narrower than the designed three, so six fit where three were.
        button->setCompact(true);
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
    m_mmResult = new QPlainTextEdit(pnlCenter);
    m_mmResult->setObjectName(QStringLiteral("mmResult"));
    // Tab leaves the memo instead of typing a tab character, so the keyboard never gets stuck in it.
    m_mmResult->setTabChangesFocus(true);
    m_mmResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Grouped with a comma or a point, a long number has no blank to break at.
    m_mmResult->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int line = m_mmResult->fontMetrics().lineSpacing();
    // Two text lines plus 12 pixels for the frame; with a line spacing of 16 pixels the memo is 44
    // pixels high.
    m_mmResult->setFixedHeight(2 * line + 12);

    // The caption line carries the result's size and the tools, where a framed box had only its title:
    // the tier texts below keep every pixel they had.
    auto *layout = new QVBoxLayout(pnlCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(createResultTools(pnlCenter));
    layout->addWidget(m_mmResult);
    return pnlCenter;
}

// Parented to m_tools, and neither added to this widget nor to m_actions, so the panel's own
// action list holds only the calculation and the first three operations.
QAction *CalculatorPanel::createToolAction(const char *name, const QString &caption, void (CalculatorPanel::*run)())
{
    auto *action = new QAction(caption, m_tools);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, run);
    m_toolActions << action;
    return action;
}

QList<QAction *> CalculatorPanel::createCountingActions()
{
    // The returned order, C, A, mod, is the order createOperationsGroup names the buttons in.
    QAction *choose = createToolAction("ChooseAction", QStringLiteral("C(A, B)"), &CalculatorPanel::choose);
    choose->setToolTip(QStringLiteral("combinações: escolher B de A, sem ordem (A! / (B! (A − B)!))"));
    QAction *arrange = createToolAction("ArrangeAction", QStringLiteral("A(A, B)"), &CalculatorPanel::arrange);
    arrange->setToolTip(QStringLiteral("arranjos: escolher B de A, por ordem (A! / (A − B)!)"));
    QAction *mod = createToolAction("ModAction", QStringLiteral("A mod B"), &CalculatorPanel::modulo);
    mod->setToolTip(QStringLiteral("resto da divisão de A por B"));
    return {choose, arrange, mod};
}

QWidget *CalculatorPanel::createResultTools(QWidget *parent)
{
    auto *tools = new QWidget(parent);
    tools->setObjectName(QStringLiteral("pnlResultTools"));
    auto *row = new QHBoxLayout(tools);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    // Named as the framed box it was, so every page's table still gives it its caption.
    QLabel *gbResult = namedLabel("gbResult", QStringLiteral("Resultado:"), tools);
    gbResult->setBuddy(m_mmResult);
    row->addWidget(gbResult);
    m_lblResultInfo = namedLabel("lblResultInfo", QString(), tools);
    // A long line is cut rather than widening the window; the tooltip and the memo's description hold it whole.
    m_lblResultInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lblResultInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_lblResultInfo, 1);

    m_lblHistory = namedLabel("lblHistory", QString(), tools);
    m_cbHistory = new QComboBox(tools);
    m_cbHistory->setObjectName(QStringLiteral("cbHistory"));
    m_cbHistory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cbHistory->setMinimumContentsLength(20);
    m_cbHistory->setFixedHeight(kEditHeight);
    m_lblHistory->setBuddy(m_cbHistory);
    // Arrow keys on the closed box choose too, so the keyboard walks the history straight into the memo.
    connect(m_cbHistory, &QComboBox::activated, this, &CalculatorPanel::chooseHistoryEntry);
    row->addWidget(m_lblHistory);
    row->addWidget(m_cbHistory);

    QAction *toA = createToolAction("ToAAction", QStringLiteral("→ A"), &CalculatorPanel::putResultIntoA);
    toA->setToolTip(QStringLiteral("pôr o resultado em Valor A"));
    QAction *toB = createToolAction("ToBAction", QStringLiteral("→ B"), &CalculatorPanel::putResultIntoB);
    toB->setToolTip(QStringLiteral("pôr o resultado em Valor B"));
    QAction *copy = createToolAction("CopyAction", QStringLiteral("Copiar"), &CalculatorPanel::copyResult);
    copy->setToolTip(QStringLiteral("copiar o resultado inteiro, sem separadores"));
    // →A and →B need an exact value. Copy needs only text in the memo, so it still works after A
    // div B, whose result is forgotten.
    const auto hasResult = [this] { return m_result.has_value(); };
    ActionUpdater::instance().add(toA, hasResult);
    ActionUpdater::instance().add(toB, hasResult);
    ActionUpdater::instance().add(copy, [this] { return !m_mmResult->document()->isEmpty(); });
    const std::pair<QAction *, const char *> bound[] = {{toA, "sbToA"}, {toB, "sbToB"}, {copy, "sbCopy"}};
    for (const auto &[action, name] : bound) {
        auto *button = new ActionButton(action, tools);
        button->setObjectName(QString::fromLatin1(name));
        button->setCompact(true);
        button->setFixedHeight(kEditHeight);
        row->addWidget(button);
    }

    // Ctrl+C with nothing selected copies the whole result; with a selection the memo copies it as ever.
    m_mmResult->installEventFilter(this);
    return tools;
}

// ShortcutOverride is accepted too, so no shortcut takes the Ctrl+C; the copy itself runs only on
// the KeyPress that follows. A selection or an empty memo leaves Ctrl+C to the memo's own
// handling.
bool CalculatorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mmResult && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) && !m_mmResult->textCursor().hasSelection()
            && !m_mmResult->document()->isEmpty()) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                copyResult();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QList<QAction *> CalculatorPanel::panelActions() const
{
    return m_actions;
}

void CalculatorPanel::showOperator(const QString &symbol)
{
    m_lblOperation->setText(symbol);
    // The operator also goes into the accessible description, because the accessible name stays
    // fixed as "Operação".
    m_lblOperation->setAccessibleDescription(symbol);
}

// Empties the operator, the memo and the remembered value; the history keeps its entries.
void CalculatorPanel::clearForStep()
{
    showOperator(QString());
    m_mmResult->clear();
    forgetResult();
}
// Appends, so callers empty the memo first. The wrap mode set here stays until the next call: a
// line of 20 001 characters breaks anywhere, while one of 20 000 breaks at group boundaries.
void CalculatorPanel::showResult(const QString &line)
{
    BusyCursor busy(line.size() > kBusyInput);
    // Breaking only between groups costs time that grows with the square of the line's length (over a
    // minute for a million digits); a long number breaks anywhere instead and shows in well under a second.
    m_mmResult->setWordWrapMode(line.size() > kLongLine ? QTextOption::WrapAnywhere
                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_mmResult->appendPlainText(line);
}

// The dialog title is the page's error message, and the body is the message that messageFor picks
// for this error.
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
    // The spinner follows every change of the text, including changes that raise no warning.
    spinner->setValue(entry.value);
    if (!entry.warning)
        return;
    // Setting the corrected text fires textChanged again, and that second pass finds nothing to
    // warn about.
    edit->setText(entry.text);
    warn(*entry.warning);
}

void CalculatorPanel::calculateFactorial()
{
    // Whether the operator label is cleared depends on the options; the memo is always cleared.
    if (m_options.factorialClearsOperation)
        showOperator(QString());
    m_mmResult->clear();
    // Reads the spinner, not the text, so the factorial uses the value that checkNumberEntry last
    // accepted.
    const int n = m_numberSpinner->value();
    const QString line = Calculator::factorial(n).text;
    showResult(line);
    // The shown text is parsed back into the exact value that the size line, the history and the
    // tools use.
    rememberResult(BigInteger::parse(line), QStringLiteral("%1!").arg(n));
}

void CalculatorPanel::calculatePower()
{
    showOperator(QString());
    m_mmResult->clear();
    // The entry rule keeps both at most 100; the calculation still refuses a result too large to hold.
    const CalculatorResult result =
        Calculator::power(m_edtNumber->text(), m_edtExpoente->text().toLongLong(), QLocale());
    if (result.warning) {
        // Forgotten before the warning, so →A, →B and the size line do not show the previous
        // value.
        forgetResult();
        warn(*result.warning);
        return;
    }
    showResult(result.text);
    rememberResult(BigInteger::parse(result.text),
                   QStringLiteral("%1 ^ %2").arg(m_edtNumber->text().trimmed(), m_edtExpoente->text().trimmed()));
}

void CalculatorPanel::multiply()
{
    showOperator(QStringLiteral("*"));
    m_mmResult->clear();
    // A combined length over 20 000 characters shows the busy pointer; two operands of 10 001
    // digits each, 20 002 characters, do.
    BusyCursor busy(m_long1Edt->text().size() + m_long2Edt->text().size() > kBusyInput);
    const QString line = Calculator::multiply(m_long1Edt->text(), m_long2Edt->text(), QLocale()).text;
    showResult(line);
    // The action's caption, for example "A *  B", names the operation in the history.
    rememberResult(BigInteger::parse(line), triggeredCaption(), m_long1Edt->text(), m_long2Edt->text());
}

void CalculatorPanel::divide()
{
    showOperator(QStringLiteral("/"));
    m_mmResult->clear();
    CalculatorResult result;
    {
        // The busy pointer ends with this block, before any warning dialog opens.
        BusyCursor busy(m_long1Edt->text().size() + m_long2Edt->text().size() > kBusyInput);
        result = Calculator::integerQuotient(m_long1Edt->text(), m_long2Edt->text(), QLocale());
    }
    if (result.warning)
        warn(*result.warning);
    // The text is shown even when there is a warning.
    showResult(result.text);
    if (result.warning) {
        // B = 0 shows A itself, which is no quotient to remember.
        forgetResult();
        return;
    }
    // A second busy pointer covers the separate remainder calculation, which divides the operands
    // again.
    BusyCursor busy(m_long1Edt->text().size() + m_long2Edt->text().size() > kBusyInput);
    const Calculator::CountingResult rest = Calculator::modulo(m_long1Edt->text(), m_long2Edt->text());
    rememberResult(BigInteger::parse(result.text), triggeredCaption(), m_long1Edt->text(), m_long2Edt->text());
    // The memo line stays the quotient alone; what is left over shows under it.
    m_remainder = rest.value;
    // rememberResult cleared m_remainder, so the remainder is set after it and the size line is
    // redrawn.
    showResultInfo();
}

void CalculatorPanel::divideFloat()
{
    showOperator(QStringLiteral("div"));
    m_mmResult->setPlainText(QString());
    // Not exact: no size, no history, and a copy takes the memo's text.
    forgetResult();
    // No busy pointer here, unlike the exact operations.
    const CalculatorResult result = Calculator::floatQuotient(m_long1Edt->text(), m_long2Edt->text(), QLocale());
    if (result.warning) {
        warn(*result.warning);
        return;
    }
    showResult(result.text);
}

// sender() is the action only while a slot runs from its signal; a direct call gives an empty
// caption, and count then falls back to the symbol.
QString CalculatorPanel::triggeredCaption() const
{
    const auto *action = qobject_cast<const QAction *>(sender());
    return action ? action->text() : QString();
}

void CalculatorPanel::choose()
{
    count(QStringLiteral("C"), &Calculator::combinations);
}

void CalculatorPanel::arrange()
{
    count(QStringLiteral("A"), &Calculator::arrangements);
}

void CalculatorPanel::modulo()
{
    count(QStringLiteral("mod"), &Calculator::modulo);
}

// Shared by C, A and mod. The result is forgotten first, so a refused operation leaves no value
// behind. On success the memo shows the grouped value, and the history records the operands as
// typed.
void CalculatorPanel::count(const QString &symbol, Calculator::CountingResult (*operation)(QStringView, QStringView))
{
    const QString caption = triggeredCaption();
    showOperator(symbol);
    m_mmResult->clear();
    forgetResult();
    const QString a = m_long1Edt->text();
    const QString b = m_long2Edt->text();
    Calculator::CountingResult result;
    {
        // C(10^6, 5 * 10^5) takes a moment: an A of six characters or more may be that large.
        BusyCursor busy(a.size() > 5 || b.size() > kBusyInput);
        result = operation(a, b);
    }
    // An empty value means the operation was refused, and error says why.
    if (!result.value) {
        warn(result.error);
        return;
    }
    showResult(result.value->toGroupedString(QLocale()));
    // The value is moved into rememberResult and result is not read afterwards.
    rememberResult(std::move(*result.value), caption.isEmpty() ? symbol : caption, a, b);
}

// Maps counting errors onto the page's messages: empty and negative operands share "number not
// valid". OperandTooLarge uses the tool text "TooLarge", whose designed wording gives the limits.
void CalculatorPanel::warn(Calculator::CountingError error)
{
    using Calculator::CountingError;
    switch (error) {
    // None shows no dialog.
    case CountingError::None: return;
    case CountingError::EmptyOperand:
    case CountingError::NegativeOperand: warn(CalculatorError::NumberNotValid); return;
    case CountingError::DivisorIsZero: warn(CalculatorError::CannotDivideByZero); return;
    case CountingError::OperandTooLarge:
        m_mgDlg->warning(messageText(*m_strList, m_options.messages, PageMessage::Error), toolText("TooLarge"));
        return;
    }
}

// Every stored value clears the remainder, so divide sets its remainder after this call. The
// history gets its own entry holding the operation, both operands and the value.
void CalculatorPanel::rememberResult(BigInteger value, const QString &operation, const QString &a, const QString &b)
{
    m_remainder.reset();
    // Copied here, because value is moved into the history on the next line.
    m_result = value;
    m_history.add({operation, a, b, std::move(value)});
    refreshHistory();
    showResultInfo();
}

void CalculatorPanel::forgetResult()
{
    m_result.reset();
    m_remainder.reset();
    showResultInfo();
}

// For example, a result of 1 234 567 digits reads "1 234 567 algarismos ≈ …" with the number
// grouped by the locale. Six digits or fewer omit the ≈ part, and exactly one digit reads "1
// algarismo". A remainder of up to 24 digits shows grouped; a longer one shows shortened.
void CalculatorPanel::showResultInfo()
{
    QString text;
    if (m_result) {
        const std::int64_t digits = m_result->digitCount();
        text = digits == 1 ? toolText("Digit") : toolText("Digits").arg(QLocale().toString(qlonglong(digits)));
        if (digits > 6)
            text += QStringLiteral(" ≈ ") + Calculator::scientificText(*m_result, QLocale());
        if (m_remainder) {
            const QString rest = m_remainder->digitCount() <= 24
                                     ? m_remainder->toGroupedString(QLocale())
                                     : CalculationHistory::shortened(m_remainder->toString());
            text += QStringLiteral(" · ") + toolText("Remainder").arg(rest);
        }
    }
    // The tooltip holds the whole text, because the label cuts it to the width available.
    m_lblResultInfo->setText(text);
    m_lblResultInfo->setToolTip(text);
    // Read with the memo, so a screen reader on the result hears its size too.
    m_mmResult->setAccessibleDescription(text);
}

void CalculatorPanel::refreshHistory()
{
    m_cbHistory->clear();
    for (const CalculationHistory::Entry &entry : m_history.entries())
        m_cbHistory->addItem(CalculationHistory::line(entry));
    // Selects the first entry, or none when the history is empty.
    m_cbHistory->setCurrentIndex(m_history.isEmpty() ? -1 : 0);
}

// Shows a stored value as the current result without changing the history. The history keeps no
// remainder, so none shows.
void CalculatorPanel::chooseHistoryEntry(int index)
{
    // Rejects an index outside the stored entries, -1 included.
    if (index < 0 || index >= m_history.entries().size())
        return;
    const BigInteger value = m_history.entries().at(index).result;
    showOperator(QString());
    m_mmResult->clear();
    showResult(value.toGroupedString(QLocale()));
    m_remainder.reset();
    m_result = value;
    showResultInfo();
}

void CalculatorPanel::putResultIntoA()
{
    // Plain digits without group separators, so the operand reads back as the same number.
    if (m_result)
        m_long1Edt->setText(m_result->toString());
}

void CalculatorPanel::putResultIntoB()
{
    if (m_result)
        m_long2Edt->setText(m_result->toString());
}

// Copies the exact value without separators when there is one, otherwise the memo's text, as after
// A div B.
void CalculatorPanel::copyResult()
{
    const QString text = m_result ? m_result->toString() : m_mmResult->toPlainText();
    // Nothing to copy leaves the clipboard as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}
