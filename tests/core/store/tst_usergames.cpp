/*
 * Tests that opening a results file through TdlgDM adds the user-game tables to a file that held
 * only the four results tables, without touching its rows. They also check that UserGames saves
 * games with their tier labels, stores and clears odds per tier, and keeps all of it across a
 * reopen. init builds a fresh file for each test function with writeOlderFile. The helpers read
 * table names and flatten a filtered ResultsTableModel into pipe-joined strings, so whole rows can
 * be compared at once.
 */
#include <QtTest>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/store/tdlgdm.h"
#include "core/store/usergames.h"

namespace {

using Labels = QList<std::pair<QString, QString>>;

// Each pair is a tier label followed by the tier code, in the same order as the comma-separated
// tiers string of kPowerball.
const Labels kPowerballLabels{{"1º prémio", "5+1"}, {"2º prémio", "5+0"}, {"3º prémio", "4+1"}};
// The first field is 0 here; the tests never rely on it and take the game's id from what save
// returns.
const StoredGame kPowerball{0, QStringLiteral("Powerball"), QStringLiteral("69/5+26/1"), QStringLiteral("5+1,5+0,4+1")};

// A file as versions before the user's games wrote it: the four results tables only.
void writeOlderFile(const QString &path)
{
    {
        // A connection name of its own keeps it apart from the connection TdlgDM opens later. The
        // enclosing block destroys db before removeDatabase, which Qt needs to drop the connection
        // cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char *table : {"bola", "euro", "loto", "dreams"}) {
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, premio CHAR(30), acertos CHAR(40),"
                                          " provavel CHAR(50), percent CHAR(16))")
                               .arg(QLatin1String(table))));
        }
        // One loto row, so the first test can check that existing rows survive the upgrade.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO loto VALUES (1, '1º prémio', '5N + Nº da sorte', '24.789.492', "
                                      "'0,00000403397 %')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
}

QStringList tables(const TdlgDM &dm)
{
    // Lists the table names seen through the store's open connection.
    return dm.FDConnection().tables();
}

QStringList rowTexts(ResultsTableModel &view)
{
    // Reload first so rows written after the filter was set are read.
    view.reload();
    QStringList rows;
    for (int r = 0; r < view.rowCount(); ++r) {
        QStringList fields;
        // Fields from IdField up to kResultFieldCount are joined by '|'. Empty odds show as
        // nothing between bars, as in "1|1º prémio|5+1||".
        for (int f = IdField; f < kResultFieldCount; ++f)
            fields << view.value(r, f).toString();
        rows << fields.join(u'|');
    }
    return rows;
}

} // namespace

class TestUserGames : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole run. Each test function gets its own file name from
    // currentTestFunction, so no test sees another's data.
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("probable-%1.db").arg(QTest::currentTestFunction()));
        writeOlderFile(m_path);
    }

    // The first TdlgDM is destroyed at the end of the inner block before the second opens the same
    // file.
    void olderFilesGainTheTablesAndKeepTheirRows()
    {
        {
            TdlgDM dm(m_path);
            QVERIFY(dm.isConnected());
            // Both user-game tables exist right after the first open of an older file.
            QVERIFY(tables(dm).contains(QStringLiteral("outrojogo")));
            QVERIFY(tables(dm).contains(QStringLiteral("outroprem")));
            QVERIFY(dm.open(TdlgDM::Table::Loto));
            // The loto row written by writeOlderFile is still readable after the tables were
            // added.
            QCOMPARE(dm.FDtblLoto()->text(0, ProvavelField), QStringLiteral("24.789.492"));
        }
        // Opening again finds them there and changes nothing.
        TdlgDM again(m_path);
        QVERIFY(again.isConnected());
        UserGames games(again.FDConnection().connectionName());
        QVERIFY(games.games().isEmpty());
    }

    void resultsSurviveAReopen()
    {
        int id = 0;
        {
            TdlgDM dm(m_path);
            UserGames games(dm.FDConnection().connectionName());
            // save returns the game's id, or an empty optional with the reason in lastError.
            const std::optional<int> saved = games.save(kPowerball, kPowerballLabels);
            QVERIFY2(saved, qPrintable(games.lastError()));
            id = *saved;
            QVERIFY(!games.hasOdds(id));
            // Odds go to tier 2 only. The CRLF inside the text is kept as given, as the row
            // comparison below shows.
            QVERIFY(games.storeOdds(id, 2, QStringLiteral("11.688.053\r\n"), QStringLiteral("0,00000855574 %")));
            QVERIFY(games.hasOdds(id));
        }
        TdlgDM dm(m_path);
        UserGames games(dm.FDConnection().connectionName());
        QCOMPARE(games.games().size(), 1);
        QCOMPARE(games.game(id)->pools, QStringLiteral("69/5+26/1"));
        QCOMPARE(games.game(id)->tiers, QStringLiteral("5+1,5+0,4+1"));
        ResultsTableModel view(QLatin1String(UserGames::kTiersTable), dm.FDConnection().connectionName());
        view.setRowFilter(QLatin1String(UserGames::kGameColumn), id);
        // Tiers 1 and 3 never got odds, so their last two fields stay empty.
        QCOMPARE(rowTexts(view), (QStringList{"1|1º prémio|5+1||", "2|2º prémio|5+0|11.688.053\r\n|0,00000855574 %",
                                              "3|3º prémio|4+1||"}));
    }

    void savingAgainKeepsOrReplacesTheResults()
    {
        TdlgDM dm(m_path);
        UserGames games(dm.FDConnection().connectionName());
        const int id = *games.save(kPowerball, kPowerballLabels);
        const int other = *games.save({0, QStringLiteral("UK Lotto"), QStringLiteral("59/6"), QStringLiteral("6,5")},
                                      {{"1st prize", "6"}, {"2nd prize", "5"}});
        QVERIFY(other != id);
        QVERIFY(games.storeOdds(id, 1, QStringLiteral("292.201.338\r\n"), QStringLiteral("0,00000034223 %")));
        QVERIFY(games.storeOdds(other, 1, QStringLiteral("45.057.474\r\n"), QStringLiteral("0,00000221939 %")));

        // The same description in another language: the labels change, the odds stay.
        const Labels english{{"1st prize", "5+1"}, {"2nd prize", "5+0"}, {"3rd prize", "4+1"}};
        // Same name, pools and tiers give the same id back. Only the labels are rewritten, so tier
        // 1 keeps its stored odds.
        QCOMPARE(games.save(kPowerball, english), std::optional<int>(id));
        ResultsTableModel view(QLatin1String(UserGames::kTiersTable), dm.FDConnection().connectionName());
        view.setRowFilter(QLatin1String(UserGames::kGameColumn), id);
        QCOMPARE(rowTexts(view).first(), QStringLiteral("1|1st prize|5+1|292.201.338\r\n|0,00000034223 %"));

        // Other tiers under the same name replace the rows, blank.
        StoredGame fewer = kPowerball;
        fewer.tiers = QStringLiteral("5+1");
        // A different tier list for the same game keeps the id but replaces its rows, and the new
        // rows have no odds.
        QCOMPARE(games.save(fewer, {{"1st prize", "5+1"}}), std::optional<int>(id));
        QCOMPARE(rowTexts(view), QStringList{"1|1st prize|5+1||"});
        // Replacing one game's rows leaves the other game's odds alone.
        QVERIFY(games.hasOdds(other));

        QVERIFY(games.clearOdds(other));
        QVERIFY(!games.hasOdds(other));
        QVERIFY(games.remove(other));
        QCOMPARE(games.games().size(), 1);
    }

    void aClosedStoreChangesNothing()
    {
        // The file does not exist, and TdlgDM does not create it, so the store stays closed.
        TdlgDM dm(m_dir.filePath(QStringLiteral("missing.db")));
        UserGames games(dm.FDConnection().connectionName());
        // Saving and storing odds both fail on a closed store, and save leaves a reason in
        // lastError.
        QVERIFY(!games.save(kPowerball, kPowerballLabels));
        QVERIFY(!games.lastError().isEmpty());
        QVERIFY(!games.storeOdds(1, 1, QStringLiteral("1"), QStringLiteral("100 %")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing.db"))));
    }
};

QTEST_GUILESS_MAIN(TestUserGames)
#include "tst_usergames.moc"
