/*
 * Checks that an ActionSet builds named actions on a window, asks its icon callback for each new
 * name, and looks names up two ways: find gives null for an unknown name and at throws
 * std::logic_error. Each action has a command and a rule. The rule sets the enabled state only
 * when ActionUpdater refreshes, and the command runs on trigger.
 */
#include <QtTest>

#include "app/widgets/actionset.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

#include <stdexcept>

class TestActionSet : public QObject
{
    Q_OBJECT
private slots:
    void makesNamedActionsOfTheWindow()
    {
        QWidget window;
        QStringList iconsAsked;
        // The icon callback records every name it is asked for, so the test can check that add
        // asks for exactly one icon, under the action's own name.
        ActionSet actions(&window, [&](const QString &name) {
            iconsAsked << name;
            return QIcon();
        });
        int runs = 0;
        bool allowed = false;
        // The lambdas capture runs and allowed by reference, so they must not be called after this
        // test function returns.
        QAction *go = actions.add(
            QStringLiteral("ActionGo"), [&] { ++runs; }, [&] { return allowed; });

        QCOMPARE(go->objectName(), QStringLiteral("ActionGo"));
        QCOMPARE(iconsAsked, QStringList{QStringLiteral("ActionGo")});
        QVERIFY(window.actions().contains(go));
        QCOMPARE(actions.find(QStringLiteral("ActionGo")), go);
        QCOMPARE(actions.at(QStringLiteral("ActionGo")), go);

        // The rule decides at the next refresh; the command runs on trigger.
        ActionUpdater::instance().refreshNow();
        // Starts disabled because allowed is still false at the first refresh.
        QVERIFY(!go->isEnabled());
        // Changing allowed has no effect until the next refresh.
        allowed = true;
        ActionUpdater::instance().refreshNow();
        QVERIFY(go->isEnabled());
        go->trigger();
        QCOMPARE(runs, 1);
    }

    void anUnknownNameIsNullOrAFault()
    {
        QWidget window;
        ActionSet actions(&window, [](const QString &) { return QIcon(); });
        QCOMPARE(actions.find(QStringLiteral("ActionNone")), nullptr);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, actions.at(QStringLiteral("ActionNone")));
    }
};

QTEST_MAIN(TestActionSet)
#include "tst_actionset.moc"
