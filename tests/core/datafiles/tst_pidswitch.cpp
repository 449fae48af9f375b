/*
 * Checks pidFromArguments against a table of argument lists. A switch is accepted with a slash or
 * a dash, in any letter case, followed by the value after a colon, directly after the name, or as
 * the next parameter. The first switch found decides, even when it carries no usable value. A
 * value counts only when it is a positive decimal number in range; every refused case yields no
 * value, which the test compares as 0.
 */
#include <QtTest>

#include "core/datafiles/pidswitch.h"

class TestPidSwitch : public QObject
{
    Q_OBJECT

private slots:
    void parsesTheSwitch_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<qint64>("pid"); // 0: no wait

        // The switch alone, as "/pid" or "-Pid" followed by the number as the next parameter, also
        // yields 4321.
        QTest::newRow("/pid:4321") << QStringList{"/pid:4321"} << qint64(4321);
        QTest::newRow("-PID4321") << QStringList{"-PID4321"} << qint64(4321);
        QTest::newRow("/pid4321") << QStringList{"/pid4321"} << qint64(4321);
        QTest::newRow("/pid 4321") << QStringList{"/pid", "4321"} << qint64(4321);
        QTest::newRow("-Pid 4321") << QStringList{"-Pid", "4321"} << qint64(4321);
        QTest::newRow("after other parameters") << QStringList{"x", "-y", "/pId:77"} << qint64(77);
        QTest::newRow("first match only") << QStringList{"/pid:5", "/pid:6"} << qint64(5);
        // The first switch has no value, so parsing stops there and the later "/pid:6" is never
        // looked at.
        QTest::newRow("first match without value wins") << QStringList{"/pid", "/pid:6"} << qint64(0);
        // After the single colon the text left is ":5", which is not a number.
        QTest::newRow("only one colon skipped") << QStringList{"/pid::5"} << qint64(0);
        QTest::newRow("no parameters") << QStringList{} << qint64(0);
        // "pid:5" has no leading slash or dash, and "--pid:5" has two dashes; neither counts as
        // the switch.
        QTest::newRow("no switch") << QStringList{"pid:5", "--pid:5"} << qint64(0);
        QTest::newRow("switch alone at the end") << QStringList{"/pid"} << qint64(0);
        QTest::newRow("next parameter is a switch") << QStringList{"-pid", "-5"} << qint64(0);
        QTest::newRow("empty after colon") << QStringList{"/pid:"} << qint64(0);
        QTest::newRow("not a number") << QStringList{"/pid:abc"} << qint64(0);
        QTest::newRow("number with text") << QStringList{"/pid:12x"} << qint64(0);
        QTest::newRow("negative") << QStringList{"/pid:-12"} << qint64(0);
        // Zero is refused like a negative number, so an expected 0 always means no value.
        QTest::newRow("zero") << QStringList{"/pid:0"} << qint64(0);
        QTest::newRow("too large") << QStringList{"/pid:99999999999999999999"} << qint64(0);
        QTest::newRow("other digits") << QStringList{QString::fromUtf8("/pid:١٢")} << qint64(0);
        QTest::newRow("empty next parameter") << QStringList{"/pid", ""} << qint64(0);
    }

    void parsesTheSwitch()
    {
        QFETCH(QStringList, parameters);
        QFETCH(qint64, pid);
        // Every list starts with an element shaped like a switch. If it were parsed, the first
        // match would always be that element, and its "999/aleatorium" value is not a number, so
        // every row would give 0. The rows expecting 4321 or 77 therefore show that this first
        // element is skipped.
        const auto parsed = pidFromArguments(QStringList{"/pid:999/aleatorium"} + parameters);
        // value_or(0) turns the absent result into 0, so refused input and no switch compare
        // alike.
        QCOMPARE(parsed.value_or(0), pid);
    }
};

QTEST_GUILESS_MAIN(TestPidSwitch)
#include "tst_pidswitch.moc"
