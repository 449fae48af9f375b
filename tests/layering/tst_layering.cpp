// Guards the layers: every #include in src/ must run downwards, along the table below.
#include <QtTest>

#include <QDirIterator>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

using Layers = std::map<QString, QStringList>;

// Each layer and the layers it may include directly; what those include is allowed too.
const Layers &allowedLayers()
{
    static const QStringList core{QStringLiteral("core/base"),      QStringLiteral("core/platform"),
                                  QStringLiteral("core/math"),      QStringLiteral("core/i18n"),
                                  QStringLiteral("core/chains"),    QStringLiteral("core/store"),
                                  QStringLiteral("core/datafiles"), QStringLiteral("core/update"),
                                  QStringLiteral("core/reports"),   QStringLiteral("core/sim")};
    static const Layers layers{
        {QStringLiteral("core/base"), {}},
        {QStringLiteral("core/platform"), {}},
        {QStringLiteral("core/math"), {}},
        {QStringLiteral("core/i18n"), {QStringLiteral("core/base")}},
        {QStringLiteral("core/chains"), {QStringLiteral("core/math")}},
        {QStringLiteral("core/store"), {QStringLiteral("core/i18n")}},
        {QStringLiteral("core/datafiles"),
         {QStringLiteral("core/platform"), QStringLiteral("core/i18n"), QStringLiteral("core/store")}},
        {QStringLiteral("core/update"), {QStringLiteral("core/base")}},
        {QStringLiteral("core/reports"), {QStringLiteral("core/base"), QStringLiteral("core/i18n")}},
        {QStringLiteral("core/sim"), {QStringLiteral("core/chains")}},
        {QStringLiteral("tools"), core},
        {QStringLiteral("app/widgets"), core},
        {QStringLiteral("app/windows"), {QStringLiteral("app/widgets")}},
        {QStringLiteral("app/preview"), {QStringLiteral("app/widgets")}},
        {QStringLiteral("app/pages"), {QStringLiteral("app/preview"), QStringLiteral("app/widgets")}},
        {QStringLiteral("app"), {QStringLiteral("app/windows"), QStringLiteral("app/pages")}},
    };
    return layers;
}

// "core/math/biginteger.h" -> "core/math"; "app/main.cpp" -> "app"; "tools/x.cpp" -> "tools".
QString layerOf(const QString &path)
{
    const QStringList parts = path.split(u'/');
    if (parts.size() >= 3)
        return parts[0] + u'/' + parts[1];
    return parts.size() == 2 ? parts[0] : QString();
}

std::set<QString> reachable(const Layers &layers, const QString &from)
{
    std::set<QString> seen{from};
    QStringList todo{from};
    while (!todo.isEmpty()) {
        const auto it = layers.find(todo.takeLast());
        if (it == layers.end())
            continue;
        for (const QString &next : it->second) {
            if (seen.insert(next).second)
                todo << next;
        }
    }
    return seen;
}

struct Include
{
    QString file; // relative to src/
    int line = 0;
    QString target; // as written between the quotes
};

// The faults of a set of includes: unknown layers and includes that run against the table.
QStringList faults(const Layers &layers, const QList<Include> &includes)
{
    QStringList found;
    for (const Include &include : includes) {
        const QString from = layerOf(include.file);
        const QString to = layerOf(include.target);
        if (!layers.count(from)) {
            found << QStringLiteral("%1: folder %2 is no layer").arg(include.file, from);
            continue;
        }
        if (!layers.count(to)) {
            found << QStringLiteral("%1:%2: includes \"%3\", which is in no layer")
                         .arg(include.file)
                         .arg(include.line)
                         .arg(include.target);
            continue;
        }
        if (!reachable(layers, from).count(to)) {
            found << QStringLiteral("%1:%2: %3 may not include %4 (\"%5\")")
                         .arg(include.file)
                         .arg(include.line)
                         .arg(from, to, include.target);
        }
    }
    return found;
}

QList<Include> sourceIncludes(const QString &srcDir)
{
    static const QRegularExpression quoted(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QList<Include> includes;
    QDirIterator it(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(path));
        const QString relative = QDir(srcDir).relativeFilePath(path);
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const auto match = quoted.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                includes.append({relative, line, match.captured(1)});
        }
    }
    return includes;
}

} // namespace

class TestLayering : public QObject
{
    Q_OBJECT

private slots:
    void sourcesIncludeDownwardsOnly()
    {
        const QList<Include> includes = sourceIncludes(QStringLiteral(ALEATORIUM_SOURCE_DIR "/src"));
        QVERIFY2(includes.size() > 100, "the sources were not found");
        const QStringList found = faults(allowedLayers(), includes);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void wrongWayIncludesAreCaught_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("allowed");
        // clang-format off
        QTest::newRow("same layer") << "core/math/calculator.cpp" << "core/math/biginteger.h" << true;
        QTest::newRow("down one") << "core/chains/stepchain.cpp" << "core/math/biginteger.h" << true;
        QTest::newRow("down two") << "app/pages/gamepage.cpp" << "core/store/tdlgdm.h" << true;
        QTest::newRow("core to widgets") << "core/store/tdlgdm.cpp" << "app/widgets/translator.h" << false;
        QTest::newRow("math to chains") << "core/math/calculator.cpp" << "core/chains/stepchain.h" << false;
        QTest::newRow("side to side") << "core/store/tdlgdm.cpp" << "core/reports/reportengine.h" << false;
        QTest::newRow("windows to pages") << "app/windows/tdlgmain.cpp" << "app/pages/gamepage.h" << false;
        QTest::newRow("core to tools") << "core/reports/qrpfile.cpp" << "tools/reportcommand.h" << false;
        QTest::newRow("unknown folder") << "core/math/x.cpp" << "engine/biginteger.h" << false;
        // clang-format on
    }

    void wrongWayIncludesAreCaught()
    {
        QFETCH(QString, file);
        QFETCH(QString, target);
        QFETCH(bool, allowed);
        QCOMPARE(faults(allowedLayers(), {{file, 1, target}}).isEmpty(), allowed);
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
