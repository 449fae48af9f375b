/*
 * Shows modal message boxes for one window, with button captions taken from a replaceable title
 * list. ask is the single path. When a process-wide hook is set, the hook answers with no box
 * shown. Otherwise a heap QMessageBox is built, run, and read back into a Button. warning,
 * information and confirmation are fixed button sets over ask; detailedWarning builds a separate
 * box that the caller owns and shows.
 */
#include "app/widgets/messagedialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

// A function-local static, built on first use and shared by every MessageDialog.
MessageDialog::Hook &hook()
{
    static MessageDialog::Hook h;
    return h;
}

QMessageBox::Icon iconOf(MessageDialog::Kind kind)
{
    switch (kind) {
    case MessageDialog::Kind::Warning: return QMessageBox::Warning;
    case MessageDialog::Kind::Information: return QMessageBox::Information;
    case MessageDialog::Kind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleOf(MessageDialog::Button button)
{
    switch (button) {
    case MessageDialog::Button::Yes: return QMessageBox::YesRole;
    case MessageDialog::Button::No: return QMessageBox::NoRole;
    // Ok and None both take AcceptRole.
    default: return QMessageBox::AcceptRole;
    }
}

} // namespace

// Defaults in Yes, No, OK order, until setButtonTitles replaces them.
MessageDialog::MessageDialog(QWidget *parent)
    : QObject(parent)
    , m_titles{QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Entendi")}
{
    setObjectName(QStringLiteral("mgDlg"));
}

QString MessageDialog::buttonTitle(Button button) const
{
    switch (button) {
    // value() falls back when the list is short; with only two titles, Ok shows "OK".
    case Button::Yes: return m_titles.value(0, QStringLiteral("Yes"));
    case Button::No: return m_titles.value(1, QStringLiteral("No"));
    case Button::Ok: return m_titles.value(2, QStringLiteral("OK"));
    // None has no title and yields an empty string.
    case Button::None: break;
    }
    return {};
}

MessageDialog::Button MessageDialog::warning(const QString &caption, const QString &text)
{
    return ask(Kind::Warning, caption, text, {Button::Ok});
}

MessageDialog::Button MessageDialog::information(const QString &caption, const QString &text)
{
    return ask(Kind::Information, caption, text, {Button::Ok});
}

MessageDialog::Button MessageDialog::confirmation(const QString &caption, const QString &text)
{
    return ask(Kind::Confirmation, caption, text, {Button::Yes, Button::No});
}

MessageDialog::Button MessageDialog::ask(Kind kind, const QString &caption, const QString &text,
                                         const QList<Button> &buttons)
{
    // The hook gets the text unaltered and the current titles; its return value is the answer, and
    // no box is made.
    if (hook())
        return hook()(Request{kind, caption, text, buttons, m_titles});

    // The texts separate their lines with bare CR characters.
    QString shown = text;
    // CR LF is replaced first so it becomes one newline; the bare CRs are replaced next.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');
    // On the heap: a box whose owner goes while its loop runs goes with it.
    QPointer<QMessageBox> box =
        new QMessageBox(iconOf(kind), caption, shown, QMessageBox::NoButton, qobject_cast<QWidget *>(parent()));
    // Plain text, so a "<" in a message shows as written.
    box->setTextFormat(Qt::PlainText);
    QList<std::pair<QAbstractButton *, Button>> added;
    for (Button b : buttons) {
        QAbstractButton *widget = box->addButton(buttonTitle(b), roleOf(b));
        added.append({widget, b});
        // Escape maps to No when offered, otherwise to a lone button; on a warning, Escape answers
        // Ok.
        if (b == Button::No || buttons.size() == 1)
            box->setEscapeButton(widget);
    }
    // The first listed button is the default: Ok for a warning, Yes for a confirmation.
    if (!added.isEmpty())
        box->setDefaultButton(qobject_cast<QPushButton *>(added.front().first));
    box->exec();
    // The answer when no listed button was clicked, such as a box whose owner went during exec: No
    // if it was offered, else None.
    Button answer = buttons.contains(Button::No) ? Button::No : Button::None;
    // box is null when the parent deleted it during exec; then the default answer above stands.
    if (box) {
        for (const auto &[widget, b] : added) {
            if (box->clickedButton() == widget)
                answer = b;
        }
        // Deleted now rather than left to the parent, so each call leaves no box behind.
        delete box.data();
    }
    return answer;
}

void MessageDialog::setHook(Hook h)
{
    hook() = std::move(h);
}

std::unique_ptr<QMessageBox> MessageDialog::detailedWarning(const QString &caption, const QString &title,
                                                            const QString &text, const QString &expandCaption,
                                                            const QString &details, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, caption, text, QMessageBox::Close, parent);
    // The title is escaped so it shows literally inside the bold markup; the text given to the
    // constructor moves to the informative text.
    box->setText(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
    box->setInformativeText(text);
    box->setDetailedText(details);
    // Qt would leave the focus on the expand button, and Enter would expand instead of closing.
    box->setDefaultButton(QMessageBox::Close);
    box->setEscapeButton(QMessageBox::Close);
    for (QAbstractButton *button : box->buttons()) {
        // Close has its own role, so only the expand button passes this check.
        if (box->buttonRole(button) != QMessageBox::ActionRole)
            continue;
        button->setText(expandCaption);
        // Sized as a standalone push button with the same caption would be, so the caption is not
        // cut.
        button->setMinimumWidth(QPushButton(expandCaption).sizeHint().width());
        // Reached by Tab, but a click leaves the focus on Close.
        button->setFocusPolicy(Qt::TabFocus);
        // The box renames its expand button ("Show Details...", "Hide Details...") on every click, through
        // its button box; this connection comes after the box's own and puts the caption back.
        if (auto *buttonBox = box->findChild<QDialogButtonBox *>()) {
            QObject::connect(buttonBox, &QDialogButtonBox::clicked, button,
                             [button, expandCaption](QAbstractButton *clicked) {
                                 // Clicks on any other button of the box, such as Close, are
                                 // ignored.
                                 if (clicked == button)
                                     button->setText(expandCaption);
                             });
        }
    }
    return box;
}
