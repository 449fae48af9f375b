// An up-down spinner bound to a number edit: a pair of arrow buttons that step the edit's value.
#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QToolButton;

// Qt has no free-standing spinner; a QSpinBox would check its own text, while the number edit
// must apply the program's entry rule with its warnings. The edit stays the owner of the text:
// the spinner writes the stepped value into it and follows it back through setValue().
class UpDown : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(UpDown)
    // What a screen reader calls the up and the down arrow; translated as "<name>.ButtonNames".
    Q_PROPERTY(QStringList buttonNames READ buttonNames WRITE setButtonNames)
public:
    UpDown(QLineEdit *buddy, int minimum, int maximum, QWidget *parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Takes the position without touching the edit.
    void setValue(int value);
    // Moves by `steps` and writes the new position into the edit.
    void stepBy(int steps);

    QStringList buttonNames() const;
    void setButtonNames(const QStringList &names);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_buddy;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum;
    int m_maximum;
    int m_value;
};
