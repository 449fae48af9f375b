// The program's data-file work in a child process the fault test can kill at any moment:
// start-up (deciphering, recovery), work on the results database, write-back.
//
//   datafileschild FOLDER STEPS   prints "odds N" after each committed odds value, "labels T"
//                                 after each committed relabelling, "finished 0|1" at the end.
// Environment: DATAFILES_SPACE=N gives the write-back only N bytes of disk.
#include "core/datafiles/datafilecipher.h"
#include "core/datafiles/settings.h"
#include "core/datafiles/startup.h"
#include "core/i18n/languagedispatcher.h"
#include "core/store/tdlgdm.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cstdio>

namespace {

void report(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const int steps = args.at(2).toInt();

    DataFileSession session(args.at(1), [](const StartupWarning &warning) {
        std::fprintf(stderr, "warning %d: %s\n", int(warning.kind), qPrintable(warning.details));
    });
    if (session.begin() != DataFileSession::Outcome::Ready)
        return 3;

    auto store = std::make_unique<TdlgDM>(session.databasePath());
    int next = 0;
    {
        QSqlQuery query(store->FDConnection());
        if (query.exec(QStringLiteral("SELECT provavel FROM dreams WHERE ID=1")) && query.next())
            next = query.value(0).toString().trimmed().toInt();
    }
    for (int step = 0; step < steps; ++step) {
        ++next;
        if (!store->storeOdds(TdlgDM::Table::Dreams, 1, QString::number(next), QStringLiteral("%")))
            return 4;
        report("odds " + QByteArray::number(next));
        const QString tag = step % 2 ? QStringLiteral("A") : QStringLiteral("B");
        const bool relabelled = store->relabelAll([&tag](TdlgDM::Table, int id) {
            return std::pair{tag + QLatin1Char(' ') + QString::number(id), tag};
        });
        if (!relabelled)
            return 5;
        report("labels " + tag.toLatin1());
    }

    if (qEnvironmentVariableIsSet("DATAFILES_SPACE"))
        setDataFileSpaceForTesting(qEnvironmentVariableIntValue("DATAFILES_SPACE"));
    LanguageDispatcher *dispatcher = store->siLangDispatcher();
    dispatcher->setLanguageCode(LanguageCode::English);
    const WindowPosition window{[] { return QPoint(100, 100); }, [](const QPoint &) {}, {}, {}};
    const bool finished =
        session.finish({[&] { SaveSettings(*dispatcher, window); }, [&] { store->closeConnection(); }});
    report(QByteArray("finished ") + (finished ? "1" : "0"));
    return 0;
}
