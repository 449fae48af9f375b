// A window's message box (objectName "mgDlg"): captioned boxes whose buttons carry the active language's titles.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

class MessageDialog : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageDialog)
    // Titles of the Yes, No and OK buttons, in that order; translated as "mgDlg.ButtonTitles".
    Q_PROPERTY(QStringList buttonTitles READ buttonTitles WRITE setButtonTitles)
public:
    enum class Kind { Warning, Information, Confirmation };
    enum class Button { None, Yes, No, Ok };

    struct Request
    {
        Kind kind;
        QString caption;
        QString text; // as given, CR characters included
        QList<Button> buttons;
        QStringList buttonTitles;
    };
    // Answers a box instead of showing it.
    using Hook = std::function<Button(const Request &)>;

    explicit MessageDialog(QWidget *parent);

    QStringList buttonTitles() const { return m_titles; }
    void setButtonTitles(const QStringList &titles) { m_titles = titles; }
    QString buttonTitle(Button button) const;

    // Each waits until the box is closed and returns the button pressed; closing a
    // confirmation without choosing answers No.
    Button warning(const QString &caption, const QString &text);      // OK
    Button information(const QString &caption, const QString &text);  // OK
    Button confirmation(const QString &caption, const QString &text); // Yes, No
    Button ask(Kind kind, const QString &caption, const QString &text, const QList<Button> &buttons);

    // Tests install a hook that answers every box of the process; an empty hook shows boxes again.
    static void setHook(Hook hook);

    // A warning with a bold title, a text, one Close button and a detail text behind an expand button
    // captioned `expandCaption` whether the details show or not. Close is the default and has the
    // focus, so Enter closes the box. The caller shows it.
    static std::unique_ptr<QMessageBox> detailedWarning(const QString &caption, const QString &title,
                                                        const QString &text, const QString &expandCaption,
                                                        const QString &details, QWidget *parent = nullptr);

private:
    QStringList m_titles;
};
