// The first page of each result view's statement on the million-result database (made once per build tree by
// ResultsDatabaseMaker, then reused; a copy of its own, as its indexes are dropped and made again), with the
// template's indexes and, in the same run, on the same file as an earlier build left it (only the indexes the
// template had before the view indexes) once the program's opening has brought it up (Datas::updateIndexes, as
// every opening of a results file runs it): the statements rely on the views' indexes, which such a file gets
// before any view reads it. Prints the times, the query plans (and whether each is the template's), the seconds
// the opening's index update takes and a full count of Result_table for scale.
#include "ResultViewStatements.h"
#include "BenchList.h"
#include "MillionResultsFile.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kBenchPageRows = 100;
const int kBenchRuns = 3;

// The indexes of the template before the view indexes.
const char* const kBenchOldIndexes[] = {
    "CREATE INDEX IF NOT EXISTS IDX_CTRL_UNIQ_ID ON Controllers_table (ctrl_uniqueIdentifier)",
    "CREATE INDEX IF NOT EXISTS IDX_CURVES_GUID ON CurvesResults_table (curve_resGUIDFirstPart, curve_resGUIDecondPart)",
    "CREATE INDEX IF NOT EXISTS IDX_RESULT_GUID ON Result_table (res_GUIDFirstPart, res_GUIDSecondPart)",
    "CREATE INDEX IF NOT EXISTS IDX_RESULT_ID ON Result_table (res_tuID, res_cUniqueIdentifier)",
    "CREATE INDEX IF NOT EXISTS IDX_RESULT_TYPE ON Result_table (res_type)",
    "CREATE INDEX IF NOT EXISTS IDX_TU_ID ON TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID)",
};

bool benchRun(QSqlDatabase& db, const QString& text)
{
    QSqlQuery query(db);
    if (!query.exec(text)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(text), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

// Milliseconds from execution to the last row of the first page, the best of a few runs.
double firstPage(QSqlDatabase& db, const resultviews::Statement& statement, int& rows)
{
    double best = -1;
    for (int run = 0; run < kBenchRuns; ++run) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        QElapsedTimer timer;
        timer.start();
        if (!query.prepare(statement.text)) {
            std::fprintf(stderr, "%s: %s\n", statement.name, qPrintable(query.lastError().text()));
            return -1;
        }
        for (const auto& bind : statement.binds)
            query.bindValue(bind.first, bind.second);
        if (!query.exec()) {
            std::fprintf(stderr, "%s: %s\n", statement.name, qPrintable(query.lastError().text()));
            return -1;
        }
        rows = 0;
        while (rows < kBenchPageRows && query.next())
            ++rows;
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

QString plan(QSqlDatabase& db, const resultviews::Statement& statement)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement.text);
    for (const auto& bind : statement.binds)
        query.bindValue(bind.first, bind.second);
    QStringList lines;
    if (query.exec())
        while (query.next())
            lines << query.value(3).toString();
    return lines.join(QStringLiteral("; "));
}

// The first page of every statement, its rows and its plan printed; the plans are kept in plans when given.
QList<double> measureAll(QSqlDatabase& db, const QList<resultviews::Statement>& statements, QStringList* plans)
{
    QList<double> times;
    for (const auto& statement : statements) {
        int rows = 0;
        times << firstPage(db, statement, rows);
        const QString planned = plan(db, statement);
        std::printf("  %-24s %4d rows  plan: %s\n", statement.name, rows, qPrintable(planned));
        if (plans)
            *plans << planned;
    }
    return times;
}

// The file as an earlier build left it: its indexes dropped, those of the template before the view indexes made.
bool benchEarlierBuildsIndexes(QSqlDatabase& db)
{
    QSqlQuery names(db);
    QStringList dropped;
    names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IDX_%'"));
    while (names.next())
        dropped << names.value(0).toString();
    names.finish();
    bool ok = benchRun(db, QStringLiteral("BEGIN"));
    for (const QString& name : dropped)
        ok = ok && benchRun(db, QStringLiteral("DROP INDEX ") + name);
    for (const char* statement : kBenchOldIndexes)
        ok = ok && benchRun(db, QString::fromLatin1(statement));
    return benchRun(db, ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && ok;
}

// The index update of the program's opening on the file, on a connection of its own; its seconds, -1 when it
// failed.
double benchOpeningsIndexUpdate(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    GenericDataBase database(path, QStringLiteral("QSQLITE"));
    bool ok = database.loadDataBase() && database.connection();
    ok = ok && Datas::updateIndexes(database);
    const double seconds = timer.elapsed() / 1000.0;
    database.disconnection();
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (benchListOnly(argc, argv))
        return benchListSelf(argv[0]);
    QCoreApplication app(argc, argv);
    QTemporaryDir copyFolder;
    const QString path = benchMillionResultsCopy(copyFolder.path());
    if (path.isEmpty())
        return 1;
    QElapsedTimer timer;
    int status = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (!db.open())
            return 1;
        QSqlQuery pset(db);
        QString guid1, guid2;
        int number = 0;
        if (pset.exec(
                QStringLiteral("SELECT Pset_Num, Pset_GUIDFirstPart, Pset_GUIDSecondPart FROM PsetInfo_table WHERE "
                               "Pset_cUniqueIdentifier=1 AND Pset_tuID=1 ORDER BY Pset_Num"))
            && pset.next()) {
            number = pset.value(0).toInt();
            guid1 = pset.value(1).toString();
            guid2 = pset.value(2).toString();
        }
        QList<resultviews::Statement> statements = resultviews::firstPageStatements(guid1, guid2, number);
        QSqlQuery one(db);
        if (one.exec(QStringLiteral("SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM Result_table "
                                    "WHERE res_cUniqueIdentifier=1 AND res_tuID=1 AND res_resNum=12345"))
            && one.next())
            statements.last().binds = {{QStringLiteral(":g1"), one.value(0)},
                                       {QStringLiteral(":g2"), one.value(1)},
                                       {QStringLiteral(":num"), one.value(2)}};

        timer.restart();
        QSqlQuery count(db);
        count.exec(QStringLiteral(
            "SELECT COUNT(*) FROM Result_table JOIN Tools_table ON tools_resGUIDFirstPart=res_GUIDFirstPart"
            " AND tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum"));
        count.next();
        std::printf("results and their tool rows: %lld, joined in %.0f ms\n", count.value(0).toLongLong(),
                    static_cast<double>(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        count.exec(QStringLiteral("SELECT COUNT(*) FROM Result_table"));
        count.next();
        const double full = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        std::printf("full count of Result_table: %lld in %.1f ms\n\n", count.value(0).toLongLong(), full);

        std::printf("with the template's indexes:\n");
        QStringList templatePlans;
        const QList<double> templated = measureAll(db, statements, &templatePlans);

        // The same file as an earlier build left it, brought up as the program's opening does (no statement may
        // be open while indexes are dropped or made).
        pset.finish();
        one.finish();
        count.finish();
        if (!benchEarlierBuildsIndexes(db))
            status = 1;
        const double update = benchOpeningsIndexUpdate(path);
        if (update < 0)
            status = 1;
        std::printf("\nthe file with the indexes of an earlier build, brought up by the opening's index update "
                    "(%.1f s):\n",
                    update);
        QStringList openedPlans;
        const QList<double> opened = measureAll(db, statements, &openedPlans);
        int otherPlans = 0;
        for (int i = 0; i < statements.size(); ++i) {
            if (openedPlans.value(i) != templatePlans.value(i)) {
                std::printf("  %s: plan not the template's\n", statements.at(i).name);
                ++otherPlans;
            }
        }
        std::printf("  %d of %d plans as on the template's indexes\n", static_cast<int>(statements.size()) - otherPlans,
                    static_cast<int>(statements.size()));
        std::printf("\nfirst page (%d rows), best of %d, ms:\n  %-24s %10s %10s\n", kBenchPageRows, kBenchRuns,
                    "statement", "opened", "template");
        for (int i = 0; i < statements.size(); ++i) {
            std::printf("  %-24s %10.2f %10.2f\n", statements.at(i).name, opened.at(i), templated.at(i));
            if (templated.at(i) < 0 || opened.at(i) < 0)
                status = 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return status;
}
