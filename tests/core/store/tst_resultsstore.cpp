/*
 * Drives TdlgDM, a store that opens its own SQLite connection to a file of four result tables,
 * against a database that init rebuilds with known rows before every test. A Fixture is a second
 * connection of the test's own, used to create, alter or break the file, and it is closed before a
 * TdlgDM opens the file. Each TdlgDM offers a view model and a data source per table, builds fixed
 * UPDATE texts with named placeholders, stores odds and labels, and scans for rows that hold odds.
 * Tests check the views, lastError and, through the store's own connection, the stored rows. Any
 * warning fails the running test.
 */
#include <QtTest>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "core/i18n/languagedispatcher.h"
#include "core/store/tdlgdm.h"

using Table = TdlgDM::Table;
// Lets Table be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TdlgDM::Table)

namespace {

// The four tables as a fresh database holds them. `dreams` lists its columns in another
// order and its rows out of ID order, so the views' field order and sorting show.
const char *const kSchema[] = {
    "CREATE TABLE bola (ID INTEGER PRIMARY KEY AUTOINCREMENT, premio CHAR(30), acertos CHAR(40),"
    " provavel CHAR(50), percent CHAR(15))",
    "CREATE TABLE euro (ID INTEGER PRIMARY KEY AUTOINCREMENT, premio CHAR(30), acertos CHAR(40),"
    " provavel CHAR(50), percent CHAR(15))",
    "CREATE TABLE loto (ID INTEGER PRIMARY KEY AUTOINCREMENT, premio CHAR(30), acertos CHAR(40),"
    " provavel CHAR(50), percent CHAR(15))",
    "CREATE TABLE dreams (percent CHAR(15), acertos CHAR(40), ID INTEGER, provavel CHAR(50), premio CHAR(30))",
};

// Rows each table is given and each view must show; together 4 + 13 + 6 + 6 = 29, the number of
// relabelAll callbacks expected later.
int rowsOf(Table t)
{
    switch (t) {
    case Table::Bola: return 4;
    case Table::Euro: return 13;
    default: return 6;
    }
}

// Runs statements on a connection of the test's own, closed again before the store looks.
class Fixture
{
public:
    // The connection name is fixed, so only one Fixture may live at a time; a second addDatabase
    // with the same name makes Qt warn, and init turns any warning into a failure.
    explicit Fixture(const QString &path) : m_name(QStringLiteral("fixture"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // QVERIFY here only returns from the constructor; the failure is still recorded against
        // the running test.
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }
    ~Fixture()
    {
        // database(m_name, false) yields a temporary handle that is gone before removeDatabase, so
        // no handle is left open when the connection is removed and the file is free for the
        // store.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    void exec(const QString &sql, const QVariantList &values = {})
    {
        // Values bind positionally to ? placeholders in the order given; a failed prepare or exec
        // reports the statement together with the driver's error.
        QSqlQuery q(QSqlDatabase::database(m_name));
        QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
        for (const QVariant &v : values)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(sql + u' ' + q.lastError().text()));
    }
    QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        // Returns the first column of the first row, or an invalid QVariant when the query fails
        // or has no rows.
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

private:
    QString m_name;
};

} // namespace

class TestResultsStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

    // Rebuilds the file from kSchema in one transaction; IDs run 1 upwards except in dreams, which
    // gets them 6 down to 1. Each premio ends in three blanks, and provavel and percent hold a
    // single space, which the views must strip to empty text.
    void createDatabase()
    {
        QFile::remove(m_path);
        Fixture f(m_path);
        f.exec(QStringLiteral("BEGIN"));
        for (const char *sql : kSchema)
            f.exec(QString::fromLatin1(sql));
        for (Table t : TdlgDM::kTables) {
            const QString name = TdlgDM::tableName(t);
            QList<int> ids;
            for (int id = rowsOf(t); id >= 1; --id)
                ids << id;
            // The loop built the IDs in descending order; every table but dreams reverses them to
            // ascending.
            if (t != Table::Dreams)
                std::reverse(ids.begin(), ids.end());
            for (int id : ids) {
                // The ID is given explicitly so that dreams, whose ID column has no AUTOINCREMENT,
                // gets the same IDs as the others.
                f.exec(
                    QStringLiteral("INSERT INTO %1 (ID, premio, acertos, provavel, percent) VALUES (?, ?, ?, ' ', ' ')")
                        .arg(name),
                    {id, QStringLiteral("%1º prémio   ").arg(id), QStringLiteral("%1N").arg(id)});
            }
        }
        f.exec(QStringLiteral("COMMIT"));
    }

private slots:
    void init()
    {
        // Any warning, from Qt or from the store, fails the running test; init runs before every
        // test function, so each one starts from a fresh file.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("probable.db"));
        createDatabase();
    }

    void statementsAreTheFixedTexts_data()
    {
        // Table name and ID are written into the text, while values stay as :text1 and :text2
        // placeholders; clearing writes the same single spaces a fresh row holds.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("odds euro 13") << TdlgDM::oddsStatement(Table::Euro, 13)
                                      << "UPDATE euro SET provavel=:text1,percent=:text2 where ID=13";
        QTest::newRow("odds dreams 1") << TdlgDM::oddsStatement(Table::Dreams, 1)
                                       << "UPDATE dreams SET provavel=:text1,percent=:text2 where ID=1";
        QTest::newRow("clear bola") << TdlgDM::clearStatement(Table::Bola) << "UPDATE bola SET provavel=' ',percent=' '";
        QTest::newRow("clear euro") << TdlgDM::clearStatement(Table::Euro) << "UPDATE euro SET provavel=' ',percent=' '";
        QTest::newRow("clear loto") << TdlgDM::clearStatement(Table::Loto) << "UPDATE loto SET provavel=' ',percent=' '";
        QTest::newRow("clear dreams") << TdlgDM::clearStatement(Table::Dreams)
                                      << "UPDATE dreams SET provavel=' ',percent=' '";
        QTest::newRow("relabel bola 1") << TdlgDM::relabelStatement(Table::Bola, 1)
                                        << "UPDATE bola SET premio=:text1,acertos=:text2 where ID=1";
        QTest::newRow("relabel loto 6") << TdlgDM::relabelStatement(Table::Loto, 6)
                                        << "UPDATE loto SET premio=:text1,acertos=:text2 where ID=6";
        // clang-format on
    }
    void statementsAreTheFixedTexts()
    {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        QCOMPARE(statement, expected);
    }

    void componentsCarryTheirNames()
    {
        // Checks the object names, Portuguese as the default language, that instance() and
        // LanguageDispatcher::instance() point at this module's objects, and that databaseFilePath
        // ends in d/probable.db with native separators.
        TdlgDM dm(m_path);
        QVERIFY(dm.isConnected());
        QCOMPARE(dm.FDtblBola()->objectName(), "FDtblBola");
        QCOMPARE(dm.FDtblDreams()->tableName(), "dreams");
        QCOMPARE(dm.dsTblEuro()->objectName(), "dsTblEuro");
        QCOMPARE(dm.siLangDispatcher()->objectName(), "siLangDispatcher");
        QCOMPARE(dm.siLangDispatcher()->languageCode(), LanguageCode::Portuguese);
        QCOMPARE(TdlgDM::instance(), &dm);
        QCOMPARE(LanguageDispatcher::instance(), dm.siLangDispatcher());
        QVERIFY(TdlgDM::databaseFilePath().endsWith(QDir::toNativeSeparators(QStringLiteral("/d/probable.db"))));
    }

    void gridTitlesGoThroughTheDataSourceOfAClosedView()
    {
        TdlgDM dm(m_path);
        // Header text set on the data source while the view is closed must survive open; column 4
        // keeps its field name, and column 5 lies past the five fields, so setting it fails.
        QAbstractItemModel *source = dm.dsTblLoto();
        QVERIFY(!dm.FDtblLoto()->isOpen());
        QVERIFY(source->setHeaderData(3, Qt::Horizontal, QStringLiteral("Probabilidades: 1 em")));
        QCOMPARE(source->headerData(3, Qt::Horizontal).toString(), "Probabilidades: 1 em");
        QVERIFY(dm.open(TdlgDM::Table::Loto));
        QCOMPARE(source->headerData(3, Qt::Horizontal).toString(), "Probabilidades: 1 em");
        QCOMPARE(source->headerData(4, Qt::Horizontal).toString(), "percent");
        QVERIFY(!source->setHeaderData(5, Qt::Horizontal, QStringLiteral("x")));
    }

    void missingFileLeavesTheStoreClosed()
    {
        // The store must not create a missing file: every operation fails, lastError is set, and
        // provavel stays read-only.
        const QString missing = m_dir.filePath(QStringLiteral("none.db"));
        TdlgDM dm(missing);
        QVERIFY(!dm.isConnected());
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!dm.open(Table::Loto));
        QVERIFY(!dm.FDtblLoto()->isOpen());
        QVERIFY(!dm.scan(Table::Loto));
        QVERIFY(!dm.storeOdds(Table::Loto, 1, QStringLiteral("13"), QStringLiteral("0.07692307692 %")));
        QVERIFY(!dm.lastError().isEmpty());
        QVERIFY(dm.FDtblLoto()->isFieldReadOnly(ProvavelField));
    }

    void viewsReadWholeTablesInIdOrderWithoutTrailingBlanks_data()
    {
        QTest::addColumn<Table>("table");
        for (Table t : TdlgDM::kTables)
            QTest::newRow(qPrintable(TdlgDM::tableName(t))) << t;
    }
    void viewsReadWholeTablesInIdOrderWithoutTrailingBlanks()
    {
        QFETCH(Table, table);
        TdlgDM dm(m_path);
        // A closed view has no rows. After open, rows come in ID order and headers in field order,
        // even though dreams was inserted and declared differently. text() drops trailing blanks,
        // so '1º prémio   ' reads '1º prémio' and ' ' reads empty.
        ResultsTableModel *view = dm.table(table);
        QVERIFY(!view->isOpen());
        QCOMPARE(view->rowCount(), 0);
        QVERIFY(dm.open(table));
        QCOMPARE(view->rowCount(), rowsOf(table));
        QCOMPARE(view->columnCount(), kResultFieldCount);
        const QStringList names{"ID", "premio", "acertos", "provavel", "percent"};
        for (int field = 0; field < kResultFieldCount; ++field)
            QCOMPARE(view->headerData(field, Qt::Horizontal).toString(), names[field]);
        for (int row = 0; row < view->rowCount(); ++row) {
            QCOMPARE(view->value(row, IdField).toInt(), row + 1);
            QCOMPARE(view->text(row, PremioField), QStringLiteral("%1º prémio").arg(row + 1));
            QCOMPARE(view->text(row, AcertosField), QStringLiteral("%1N").arg(row + 1));
            QCOMPARE(view->text(row, ProvavelField), QString());
            QCOMPARE(view->text(row, PercentField), QString());
        }
        // The data source shows the same stripped text as the view.
        QCOMPARE(dm.dataSource(table)->data(dm.dataSource(table)->index(0, PremioField)).toString(), "1º prémio");
        // provavel cells are not editable through the view.
        QVERIFY(!view->flags(view->index(0, ProvavelField)).testFlag(Qt::ItemIsEditable));
    }

    void storingOddsWritesOneRowAsText_data()
    {
        // Line breaks in odds are kept, a digits-only value must still be stored as text, and
        // quotes and SQL-like text must land as plain data.
        QTest::addColumn<Table>("table");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QString>("percent");
        // clang-format off
        QTest::newRow("dreams 1, line break kept") << Table::Dreams << 1 << "19 191 900\r\n" << "0.00000005211 %";
        QTest::newRow("euro 13") << Table::Euro << 13 << "22\r\n" << "4.54545454545 %";
        QTest::newRow("bola 4, digits only") << Table::Bola << 4 << "1066" << "0.09380863039 %";
        QTest::newRow("loto 2, quotes are data") << Table::Loto << 2 << "1' OR '1'='1" << "x'); DROP TABLE loto;--";
        // clang-format on
    }
    void storingOddsWritesOneRowAsText()
    {
        QFETCH(Table, table);
        QFETCH(int, id);
        QFETCH(QString, odds);
        QFETCH(QString, percent);
        TdlgDM dm(m_path);
        ResultsTableModel *view = dm.table(table);
        QVERIFY(dm.open(table));

        // The first write makes the second one an overwrite; storeOdds does not re-read the view,
        // so the view still shows the old empty cell until reload.
        QVERIFY(dm.storeOdds(table, id, QStringLiteral("first"), QStringLiteral("first")));
        QVERIFY2(dm.storeOdds(table, id, odds, percent), qPrintable(dm.lastError()));
        QVERIFY(view->isFieldReadOnly(ProvavelField));
        QVERIFY(view->isFieldReadOnly(PercentField));
        QCOMPARE(view->text(id - 1, ProvavelField), QString()); // the view shows it after a reload
        QVERIFY(dm.reload(table));
        QCOMPARE(view->rowCount(), rowsOf(table));
        // Only the written row changed; every other row keeps empty odds.
        for (int row = 0; row < view->rowCount(); ++row) {
            QCOMPARE(view->text(row, ProvavelField), row == id - 1 ? odds : QString());
            QCOMPARE(view->text(row, PercentField), row == id - 1 ? percent : QString());
        }

        const QString name = TdlgDM::tableName(table);
        QSqlQuery q(dm.FDConnection());
        // SQLite's typeof confirms that both columns hold the text storage class.
        QVERIFY(
            q.exec(QStringLiteral("SELECT typeof(provavel), typeof(percent) FROM %1 WHERE ID=%2").arg(name).arg(id)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), "text");
        QCOMPARE(q.value(1).toString(), "text");
    }

    void rowThatDoesNotExistChangesNothing()
    {
        TdlgDM dm(m_path);
        // ID 99 and ID 0 match no row: both updates report success, leave lastError empty and
        // change nothing.
        QVERIFY(dm.storeOdds(Table::Loto, 99, QStringLiteral("13"), QStringLiteral("7 %")));
        QVERIFY(dm.relabel(Table::Loto, 0, QStringLiteral("x"), QStringLiteral("y")));
        QVERIFY(dm.lastError().isEmpty());
        QVERIFY(dm.open(Table::Loto));
        QCOMPARE(dm.FDtblLoto()->rowCount(), 6);
        QVERIFY(!dm.scan(Table::Loto));
        QCOMPARE(dm.FDtblLoto()->text(0, PremioField), "1º prémio");
    }

    void scanFindsComputedRowsAndNoneAfterClear()
    {
        TdlgDM dm(m_path);
        // Scan on a closed table opens its view and finds no computed row; stored odds only count
        // for scan after reload.
        QVERIFY(!dm.scan(Table::Euro));
        QVERIFY(dm.FDtblEuro()->isOpen());
        QVERIFY(dm.storeOdds(Table::Euro, 7, QStringLiteral("2 067\r\n"), QStringLiteral("0.04837929366 %")));
        QVERIFY(dm.reload(Table::Euro));
        QVERIFY(dm.scan(Table::Euro));

        QVERIFY(dm.clearOdds(Table::Euro));
        QVERIFY(dm.FDtblEuro()->isFieldReadOnly(ProvavelField));
        QVERIFY(dm.reload(Table::Euro));
        QVERIFY(!dm.scan(Table::Euro));
        // After clearOdds neither scan mode finds a row, and the file holds single spaces in both
        // columns of all 13 euro rows.
        QVERIFY(!dm.scan(Table::Euro, TdlgDM::ScanFields::ProvavelOrPercent));
        QSqlQuery q(dm.FDConnection());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM euro WHERE provavel=' ' AND percent=' '")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 13);
    }

    void scanOfPercentAloneCountsForEuromillionsOnly()
    {
        {
            // The enclosing block closes the Fixture before the store opens the file.
            Fixture f(m_path);
            f.exec(QStringLiteral("UPDATE euro SET percent='0.00000071511 %' WHERE ID=2"));
        }
        TdlgDM dm(m_path);
        QVERIFY(!dm.scan(Table::Euro));
        // A row with percent set and provavel blank counts only when ScanFields::ProvavelOrPercent
        // is asked for.
        QVERIFY(dm.scan(Table::Euro, TdlgDM::ScanFields::ProvavelOrPercent));
    }

    void refreshRereadsAnOpenView()
    {
        TdlgDM dm(m_path);
        QVERIFY(dm.open(Table::Bola));
        QVERIFY(dm.storeOdds(Table::Bola, 1, QStringLiteral("4 782 969"), QStringLiteral("0.00000020908 %")));
        // open on a view that is already open does not re-read it; refresh does.
        QVERIFY(dm.open(Table::Bola)); // already open: no re-read
        QCOMPARE(dm.FDtblBola()->text(0, ProvavelField), QString());
        QVERIFY(dm.refresh(Table::Bola));
        QCOMPARE(dm.FDtblBola()->text(0, ProvavelField), "4 782 969");
    }

    void failingStatementsLeaveTheMarksSet()
    {
        {
            Fixture f(m_path);
            // With the euro table gone, every euro operation fails, lastError names the table, and
            // both read-only marks stay set after each failure.
            f.exec(QStringLiteral("DROP TABLE euro"));
        }
        TdlgDM dm(m_path);
        ResultsTableModel *view = dm.FDtblEuro();
        QVERIFY(!dm.storeOdds(Table::Euro, 1, QStringLiteral("1"), QStringLiteral("2")));
        QVERIFY(dm.lastError().contains(QLatin1String("euro")));
        QVERIFY(view->isFieldReadOnly(ProvavelField) && view->isFieldReadOnly(PercentField));
        QVERIFY(!dm.clearOdds(Table::Euro));
        QVERIFY(view->isFieldReadOnly(ProvavelField) && view->isFieldReadOnly(PercentField));
        QVERIFY(!dm.relabel(Table::Euro, 1, QStringLiteral("a"), QStringLiteral("b")));
        QVERIFY(view->isFieldReadOnly(ProvavelField) && view->isFieldReadOnly(PercentField));
        QVERIFY(!dm.open(Table::Euro));
        // Other tables are untouched by the failure.
        QVERIFY(dm.storeOdds(Table::Loto, 1, QStringLiteral("1"), QStringLiteral("2")));
    }

    void relabellingRewritesEveryRowWithTheMarksLifted()
    {
        TdlgDM dm(m_path);
        QVERIFY(dm.open(Table::Dreams));
        QList<std::pair<Table, int>> visited;
        bool marksLifted = true;
        // relabelAll calls the callback once per row, with tables in kTables order and IDs
        // ascending, and lifts the read-only marks while it runs; the returned pair becomes premio
        // and acertos, and the marks are set again afterwards.
        const bool ok = dm.relabelAll([&](Table t, int id) {
            visited.append({t, id});
            marksLifted = marksLifted && !dm.table(t)->isFieldReadOnly(ProvavelField);
            return std::pair{QStringLiteral("%1st prize").arg(id),
                             QStringLiteral("%1 %2").arg(TdlgDM::tableName(t)).arg(id)};
        });
        QVERIFY2(ok, qPrintable(dm.lastError()));
        QVERIFY(marksLifted);
        QCOMPARE(visited.size(), 4 + 13 + 6 + 6);
        QCOMPARE(visited.front(), std::pair(Table::Bola, 1));
        // visited[4] is euro's first row because bola's four rows come first.
        QCOMPARE(visited[4], std::pair(Table::Euro, 1));
        QCOMPARE(visited.back(), std::pair(Table::Dreams, 6));
        for (Table t : TdlgDM::kTables)
            QVERIFY(dm.table(t)->isFieldReadOnly(ProvavelField));
        // The open view shows the new labels at once; closed ones stay closed.
        QCOMPARE(dm.FDtblDreams()->text(5, PremioField), "6st prize");
        QCOMPARE(dm.FDtblDreams()->text(5, AcertosField), "dreams 6");
        QVERIFY(!dm.FDtblBola()->isOpen());
        QVERIFY(dm.open(Table::Euro));
        QCOMPARE(dm.FDtblEuro()->text(12, AcertosField), "euro 13");
    }

    // One transaction: a failure half-way leaves every table in the language it had.
    void relabellingStopsAtTheFirstFailureAndChangesNothing()
    {
        {
            Fixture f(m_path);
            // The trigger aborts any update of premio on euro row 3.
            f.exec(QStringLiteral("CREATE TRIGGER no_third BEFORE UPDATE OF premio ON euro WHEN NEW.ID = 3"
                                  " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        }
        TdlgDM dm(m_path);
        int calls = 0;
        const bool ok = dm.relabelAll([&](Table, int id) {
            ++calls;
            return std::pair{QStringLiteral("new %1").arg(id), QStringLiteral("new")};
        });
        QVERIFY(!ok);
        QVERIFY(dm.lastError().contains(QLatin1String("refused")));
        // Four bola rows, then euro rows 1 to 3: the callback for row 3 runs before its update
        // fails, and no later row is visited. The checks below show that bola row 4 and euro row 2
        // kept their first labels.
        QCOMPARE(calls, 4 + 3);
        for (Table t : TdlgDM::kTables)
            QVERIFY(dm.table(t)->isFieldReadOnly(ProvavelField) && dm.table(t)->isFieldReadOnly(PercentField));
        QVERIFY(dm.open(Table::Euro) && dm.open(Table::Loto) && dm.open(Table::Bola));
        QCOMPARE(dm.FDtblBola()->text(3, PremioField), "4º prémio");
        QCOMPARE(dm.FDtblEuro()->text(1, PremioField), "2º prémio");
        QCOMPARE(dm.FDtblEuro()->text(2, PremioField), "3º prémio");
        QCOMPARE(dm.FDtblLoto()->text(0, PremioField), "1º prémio");
    }

    void closingTheConnectionClosesTheViews()
    {
        TdlgDM dm(m_path);
        QVERIFY(dm.open(Table::Loto));
        // closeConnection closes and empties the views and makes writes fail; the Fixture opened
        // afterwards shows the file has been released.
        dm.closeConnection();
        QVERIFY(!dm.isConnected());
        QVERIFY(!dm.FDtblLoto()->isOpen());
        QCOMPARE(dm.FDtblLoto()->rowCount(), 0);
        QVERIFY(!dm.storeOdds(Table::Loto, 1, QStringLiteral("1"), QStringLiteral("2")));
        // The file is free again: another connection may change it.
        Fixture f(m_path);
        f.exec(QStringLiteral("UPDATE loto SET premio='x'"));
    }

    void twoModulesUseSeparateConnections()
    {
        TdlgDM first(m_path);
        TdlgDM second(m_path);
        QVERIFY(first.isConnected() && second.isConnected());
        // Each module opens its own connection name; instance() keeps pointing at the first one
        // made.
        QVERIFY(first.FDConnection().connectionName() != second.FDConnection().connectionName());
        QCOMPARE(TdlgDM::instance(), &first);
    }
};

QTEST_GUILESS_MAIN(TestResultsStore)
#include "tst_resultsstore.moc"
