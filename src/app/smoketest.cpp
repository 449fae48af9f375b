/*
 * Runs an unattended check chosen by an environment variable: "store" triggers the Loto action and
 * clicks tier-1 step buttons in order, while "show" prints one stored value; the main window is
 * closed afterwards.
 */
#include "app/smoketest.h"

#include "app/widgets/actionupdater.h"
#include "core/store/tdlgdm.h"

#include <QAction>
#include <QPushButton>
#include <QSqlQuery>
#include <QWidget>

#include <cstdio>

QString smokeTestMode()
{
    const QString mode = qEnvironmentVariable("ALEATORIUM_SMOKE_TEST");
    // Any other value, unset included, gives an empty string.
    return mode == QLatin1String("store") || mode == QLatin1String("show") ? mode : QString();
}

void runSmokeTest(QWidget *mainWindow, const QString &mode)
{
    if (mode == QLatin1String("store")) {
        if (auto *loto = mainWindow->findChild<QAction *>(QStringLiteral("ActionLoto")))
            loto->trigger();
        // Step buttons are sb<tier>_<step>P; each is enabled once the steps it needs are done.
        for (int step = 1; step <= 32; ++step) {
            ActionUpdater::instance().refreshNow();
            auto *button = mainWindow->findChild<QPushButton *>(QStringLiteral("sb1_%1P").arg(step));
            // Stops at the first missing or disabled button, so at most 32 steps run.
            if (!button || !button->isEnabled())
                break;
            button->click();
        }
    } else if (mode == QLatin1String("show") && TdlgDM::instance()) {
        QSqlQuery query(TdlgDM::instance()->FDConnection());
        // Prints nothing when the query fails or finds no row.
        if (query.exec(QStringLiteral("SELECT provavel FROM loto WHERE ID=1")) && query.next())
            std::printf("loto 1: %s\n", query.value(0).toString().trimmed().toUtf8().constData());
        std::fflush(stdout);
    }
    // Reached in every mode, including one that is not recognised.
    mainWindow->close();
}
