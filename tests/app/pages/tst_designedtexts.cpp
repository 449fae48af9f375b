// The Portuguese texts a window is built with and the first column of its translation table must agree:
// the window shown in Portuguese is the same with and without its table. The window is built twice, once
// over a copy of the resources without the tables (it keeps what its code writes), once over the program's
// own.
#include <QtTest>

#include "common/gamepagefixture.h"
#include "common/seams.h"
#include "app/preview/tviewrel.h"
#include "app/widgets/pageregistry.h"
#include "core/reports/preparedreport.h"

#include <QDirIterator>
#include <QTabWidget>

#include <map>
#include <memory>

namespace {

using Texts = std::map<QString, QString>;

// The texts of the window and its named parts, keyed by object and property. Hints and grid titles are
// left out: the windows are designed without them and only their tables give them.
Texts visibleTexts(QObject *window)
{
    Texts texts;
    QList<QObject *> objects = window->findChildren<QObject *>();
    objects.prepend(window);
    for (QObject *object : std::as_const(objects)) {
        const QString name = object->objectName();
        if (name.isEmpty())
            continue;
        for (const char *property : {"text", "title", "windowTitle", "placeholderText", "items", "buttonTitles"}) {
            const QVariant value = object->property(property);
            if (!value.isValid())
                continue;
            const QString text = value.canConvert<QStringList>() && value.typeId() == QMetaType::QStringList
                                     ? value.toStringList().join(u'\x1f')
                                     : value.toString();
            texts[name + u'.' + QLatin1String(property)] = text;
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(object)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts[QStringLiteral("%1.tab%2").arg(name).arg(i)] = tabs->tabText(i);
        }
    }
    return texts;
}

// Where the code writes a text of its own, the table's Portuguese must be the same; a text only the table
// gives is fine.
QStringList differences(const Texts &designed, const Texts &translated)
{
    QStringList found;
    for (const auto &[key, own] : designed) {
        const auto it = translated.find(key);
        if (own.isEmpty() || it == translated.end() || it->second == own)
            continue;
        found << QStringLiteral("%1: code \"%2\", table \"%3\"").arg(key, own, it->second);
    }
    return found;
}

} // namespace

class TestDesignedTexts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PageTestDatabase> m_db;
    QTemporaryDir m_noTables;

    template<typename Make>
    QStringList compare(Make make)
    {
        Texts designed;
        {
            ResourceRoot root(m_noTables.path());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read the table")));
            std::unique_ptr<QWidget> window = make();
            designed = visibleTexts(window.get());
        }
        std::unique_ptr<QWidget> window = make();
        return differences(designed, visibleTexts(window.get()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_noTables.isValid());
        for (const char *folder : {"texts", "pictures", "cursors", "sql"}) {
            QDirIterator it(QStringLiteral(":/") + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString source = it.next();
                const QString target = m_noTables.filePath(source.mid(2));
                QVERIFY(QDir().mkpath(QFileInfo(target).path()));
                QVERIFY2(QFile::copy(source, target), qPrintable(source));
            }
        }
        registerGamePages();
    }
    void init() { m_db = std::make_unique<PageTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void gamePages_data()
    {
        QTest::addColumn<QString>("className");
        for (const QString &name : PageRegistry::instance().classNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void gamePages()
    {
        QFETCH(QString, className);
        const QStringList found =
            compare([&] { return std::unique_ptr<QWidget>(PageRegistry::instance().create(className, nullptr)); });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void preview()
    {
        PreparedReport report;
        const QStringList found = compare([&] { return std::make_unique<TViewRel>(nullptr, &report); });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(TestDesignedTexts)
#include "tst_designedtexts.moc"
