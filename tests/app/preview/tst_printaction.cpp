#include "app/preview/printaction.h"
#include "app/preview/tviewrel.h"
#include "core/i18n/languagedispatcher.h"
#include "app/widgets/messagedialog.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using Table = TdlgDM::Table;
Q_DECLARE_METATYPE(TdlgDM::Table)

namespace {

// Statements on a connection of the test's own, closed again at once.
bool execute(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (ok && !query.exec(statement)) {
                qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
                ok = false;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

// A fresh results database as the program ships it.
bool createDatabase(const QString &path)
{
    QFile script(QStringLiteral(":/sql/probable.sql"));
    if (!script.open(QIODevice::ReadOnly))
        return false;
    QStringList statements;
    QString current;
    for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n')) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        current += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    return execute(path, statements);
}

// Runs `inspect` on the preview once it is open, then closes it.
struct PreviewWatch
{
    bool seen = false;
    QList<QStringList> lines;
    QTimer timer;

    PreviewWatch()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *view = qobject_cast<TViewRel *>(QApplication::activeModalWidget());
            if (!view)
                return;
            seen = true;
            lines = view->report()->pageLines(1);
            view->close();
        });
        timer.start();
    }
};

bool contains(const QList<QStringList> &lines, const QString &text)
{
    for (const QStringList &line : lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

} // namespace

class TestPrintAction : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    QStringList m_warnings;

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("probable.db"));
        QFile::remove(m_path);
        QVERIFY(createDatabase(m_path));
        m_warnings.clear();
        MessageDialog::setHook([this](const MessageDialog::Request &request) {
            m_warnings << request.text;
            return MessageDialog::Button::Ok;
        });
    }
    void cleanup()
    {
        MessageDialog::setHook({});
    }

    void previewsTheGameTable_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<LanguageCode>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::newRow("Totoloto") << Table::Loto << LanguageCode::Portuguese
                                  << "Probabilidades de acerto no Totoloto" << "5N + Nº da sorte";
        QTest::newRow("Totobola") << Table::Bola << LanguageCode::Portuguese
                                  << "Probabilidades de acerto no Totobola" << "13 R + S 14";
        QTest::newRow("Euromilhões") << Table::Euro << LanguageCode::Portuguese
                                     << "Probabilidades de acerto no Euromilhões" << "5N + 2E";
        QTest::newRow("Eurodreams in English") << Table::Dreams << LanguageCode::English
                                               << "Eurodreams hit probabilities" << "6N + Nº de sonho";
    }
    void previewsTheGameTable()
    {
        QFETCH(Table, table);
        QFETCH(LanguageCode, language);
        QFETCH(QString, title);
        QFETCH(QString, label);
        TdlgDM dm(m_path);
        dm.siLangDispatcher()->setLanguageCode(language);
        QVERIFY(printActionEnabled());
        QVERIFY(dm.open(table));
        // Written after the view was read: the print action reads the table again.
        QVERIFY(execute(m_path, {QStringLiteral("UPDATE %1 SET provavel='13 983 816', percent='0,0000071511 %' WHERE ID=1")
                                     .arg(TdlgDM::tableName(table))}));

        PreviewWatch watch;
        QVERIFY(runPrintAction(nullptr, table));
        QVERIFY(watch.seen);
        QVERIFY2(contains(watch.lines, title), qPrintable(title));
        QVERIFY(contains(watch.lines, label));
        QVERIFY(contains(watch.lines, QStringLiteral("13 983 816")));
        QCOMPARE(m_warnings, QStringList());
    }

    void doesNothingWithoutAConnection()
    {
        TdlgDM dm(m_path);
        dm.closeConnection();
        QVERIFY(!printActionEnabled());
        PreviewWatch watch;
        QVERIFY(!runPrintAction(nullptr, Table::Loto));
        QVERIFY(!watch.seen);
        QCOMPARE(m_warnings, QStringList());
    }

    void tellsWhenTheTableCannotBeRead()
    {
        TdlgDM dm(m_path);
        QVERIFY(execute(m_path, {QStringLiteral("DROP TABLE loto")}));
        PreviewWatch watch;
        QVERIFY(!runPrintAction(nullptr, Table::Loto));
        QVERIFY(!watch.seen);
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().startsWith(QStringLiteral("Não foi possível ler a tabela de resultados:")),
                 qPrintable(m_warnings.first()));
    }
};

QTEST_MAIN(TestPrintAction)
#include "tst_printaction.moc"
