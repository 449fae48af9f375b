// Shared fixture of the game page tests: a fresh results database, the data module over it, a seam for
// the message boxes, and the user's way of pressing a step.
#pragma once

#include "engine/biginteger.h"
#include "engine/widgets/gamepage.h"
#include "shell/actionupdater.h"
#include "shell/windows/messagedialog.h"
#include "store/tdlgdm.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The database as the program's own script creates it, in a temporary folder.
class ResultsDatabase
{
public:
    ResultsDatabase()
    {
        m_path = m_dir.filePath(QStringLiteral("probable.db"));
        QFile script(QStringLiteral(":/sql/probable.sql"));
        if (!script.open(QIODevice::ReadOnly))
            qFatal("the database script is missing");
        QString statement;
        withConnection([&](QSqlDatabase &db) {
            QSqlQuery query(db);
            for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n')) {
                if (line.trimmed().startsWith(QLatin1String("--")))
                    continue;
                statement += line + u'\n';
                if (line.trimmed().endsWith(u';')) {
                    if (!query.exec(statement))
                        qFatal("%s", qPrintable(query.lastError().text()));
                    statement.clear();
                }
            }
        });
        m_dm = std::make_unique<TdlgDM>(m_path);
    }

    TdlgDM &dm() { return *m_dm; }
    QString path() const { return m_path; }

    // A column of one row as the file holds it, read on a connection of the test's own.
    QString value(const QString &table, int id, const QString &column)
    {
        QString text;
        withConnection([&](QSqlDatabase &db) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE ID=%3").arg(column, table).arg(id));
            if (query.next())
                text = query.value(0).toString();
        });
        return text;
    }

    void exec(const QString &sql)
    {
        withConnection([&](QSqlDatabase &db) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        });
    }

private:
    template<typename Work>
    void withConnection(Work work)
    {
        const QString name = QStringLiteral("test-fixture");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            if (!db.open())
                qFatal("%s", qPrintable(db.lastError().text()));
            work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<TdlgDM> m_dm;
};

// Answers every message box with `answer` and keeps what was asked.
class AnsweredBoxes
{
public:
    explicit AnsweredBoxes(MessageDialog::Button answer = MessageDialog::Button::Ok)
    {
        MessageDialog::setHook([this, answer](const MessageDialog::Request &request) {
            requests << request;
            return request.buttons.contains(answer) ? answer : request.buttons.value(0);
        });
    }
    ~AnsweredBoxes() { MessageDialog::setHook({}); }
    Q_DISABLE_COPY(AnsweredBoxes)

    QList<MessageDialog::Request> requests;
};

inline QString stepName(const char *prefix, int tier, int step)
{
    return QStringLiteral("%1%2_%3P").arg(QLatin1String(prefix)).arg(tier).arg(step);
}

// The enabled states as the idle-time refresh leaves them.
inline bool stepEnabled(QWidget *page, int tier, int step)
{
    ActionUpdater::instance().refreshNow();
    auto *action = page->findChild<QAction *>(stepName("Act", tier, step));
    return action && action->isEnabled();
}

// Clicks the step's button as the user does; false when the button is missing or disabled.
inline bool pressStep(QWidget *page, int tier, int step)
{
    ActionUpdater::instance().refreshNow();
    auto *button = page->findChild<QPushButton *>(stepName("sb", tier, step));
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    ActionUpdater::instance().refreshNow();
    return true;
}

inline QString stepText(QWidget *page, int tier, int step)
{
    auto *edit = page->findChild<QLineEdit *>(stepName("edt", tier, step));
    return edit ? edit->text() : QStringLiteral("<no edit>");
}

// Exact values computed here, without the engine's factorial.
namespace exact {

inline BigInteger factorial(int n)
{
    BigInteger value(1);
    for (int i = 2; i <= n; ++i)
        value.multiply(BigInteger(i));
    return value;
}

// C(n,k) by the multiplicative formula.
inline std::int64_t binomial(int n, int k)
{
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

// Digits in threes from the units end, joined by `separator`.
inline QString grouped(const QString &digits, const QString &separator)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

// The factorial text: groups separated by U+0020 in every locale.
inline QString factorialText(int n)
{
    return grouped(factorial(n).toString(), QStringLiteral(" "));
}

// What a computing step leaves in its edit: the locale's grouping and the memo's CR LF.
inline QString computed(const BigInteger &value, const QLocale &locale)
{
    return grouped(value.toString(), locale.groupSeparator()) + QStringLiteral("\r\n");
}
inline QString computed(std::int64_t value, const QLocale &locale)
{
    return computed(BigInteger(value), locale);
}

// 100 * den / num rounded half up to 11 decimals, the locale's decimal separator, then " %".
inline QString percent(std::int64_t numerator, std::int64_t denominator, const QLocale &locale)
{
    const unsigned __int128 scaled = (unsigned __int128)10'000'000'000'000ULL * std::uint64_t(denominator);
    const unsigned __int128 rounded = (2 * scaled + std::uint64_t(numerator)) / (2 * std::uint64_t(numerator));
    QString digits = QString::number(std::uint64_t(rounded)).rightJustified(12, u'0');
    return digits.left(digits.size() - 11) + locale.decimalPoint() + digits.right(11) + QStringLiteral(" %");
}

} // namespace exact
