// Answers the program's message boxes instead of showing them, and keeps what each asked.
#pragma once

#include "app/widgets/messagedialog.h"
#include "common/seams.h"

#include <QList>
#include <QStringList>

class AnsweredBoxes
{
public:
    // Each box gets `answer` when it offers that button, else its first button.
    explicit AnsweredBoxes(MessageDialog::Button answer = MessageDialog::Button::Ok)
        : m_answer(answer)
        , m_seam(&MessageDialog::setHook, [this](const MessageDialog::Request &request) {
            requests << request;
            return request.buttons.contains(m_answer) ? m_answer : request.buttons.value(0);
        })
    {}
    Q_DISABLE_COPY(AnsweredBoxes)

    void setAnswer(MessageDialog::Button answer) { m_answer = answer; }

    // The texts asked so far, in order.
    QStringList texts() const
    {
        QStringList list;
        for (const MessageDialog::Request &request : requests)
            list << request.text;
        return list;
    }

    QList<MessageDialog::Request> requests;

private:
    MessageDialog::Button m_answer;
    SeamGuard<MessageDialog::Hook> m_seam;
};
