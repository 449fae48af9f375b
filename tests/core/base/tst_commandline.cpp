#include <QtTest>

#include "core/base/buildinfo.h"
#include "core/base/commandline.h"

using Action = CommandLine::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void readsTheArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("inText");

        // An empty inText is contained in any text, so these rows check only the action and the
        // exit code.
        QTest::newRow("nothing") << QStringList{} << Action::Run << QString();
        QTest::newRow("pid") << QStringList{"/pid:4321"} << Action::Run << QString();
        QTest::newRow("pid, next word") << QStringList{"/pid", "4321"} << Action::Run << QString();
        QTest::newRow("pid, dash and capitals") << QStringList{"-PID4321"} << Action::Run << QString();
        QTest::newRow("bad pid still starts") << QStringList{"/pid:x"} << Action::Run << QString();
        QTest::newRow("qt style") << QStringList{"-style", "fusion"} << Action::Run << QString();
        QTest::newRow("qt style with =") << QStringList{"--style=fusion"} << Action::Run << QString();
        QTest::newRow("qt flag") << QStringList{"-reverse"} << Action::Run << QString();
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << QStringLiteral("/pid:N");
        QTest::newRow("-h after pid") << QStringList{"/pid:1", "-h"} << Action::Help << QStringLiteral("--version");
        QTest::newRow("version") << QStringList{"--version"} << Action::Version
                                 << QStringLiteral("Aleatorium %1\n").arg(programVersion());
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Action::Error
                                        << QStringLiteral("unknown option '--frobnicate'");
        QTest::newRow("stray word") << QStringList{"file.txt"} << Action::Error
                                    << QStringLiteral("unexpected argument 'file.txt'");
        QTest::newRow("qt option without value")
            << QStringList{"-platform"} << Action::Error << QStringLiteral("needs a value");
        // An unknown option before --help still decides the outcome, so help never hides an error,
        // and the message quotes that first bad word.
        QTest::newRow("error before help")
            << QStringList{"--bad", "--help"} << Action::Error << QStringLiteral("'--bad'");
    }

    void readsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, inText);
        // parseCommandLine takes argv-style lists whose first entry is the program itself, so
        // every row needs it.
        arguments.prepend(QStringLiteral("/usr/bin/aleatorium"));

        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, action);
        QVERIFY2(line.text.contains(inText), qPrintable(line.text));
        // Only errors exit with 2; help, version and a normal run all give 0.
        QCOMPARE(line.exitCode(), action == Action::Error ? 2 : 0);
        if (action == Action::Error)
            QVERIFY(line.text.contains(QLatin1String("Try 'aleatorium --help'.")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
