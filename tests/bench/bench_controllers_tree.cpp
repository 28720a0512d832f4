// The controllers tree filled (its builder run to its end, every level read) on the million-result file
// against the same on an empty results database (a copy of the template) and on the million-result file's
// hierarchy with only the results its tree needs (the same factories, controllers, units and spindles, and the
// first result of each PSet a unit's results were run with: the same tree, item for item), in the same run and
// process. "ratio" is the million-result build's time / the empty one's, "ratio_hierarchy" / the hierarchy's,
// taken for each iteration from one build of each, one right after the other (so that all see the machine
// alike), the median of the iterations reported.
#include "MillionResultsFile.h"

#include "controllerstree/ControllersTreeBuilder.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"
#include "settings/Settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Bases {
    QString million;
    QString empty;
    QString hierarchy;
};

Bases* bases()
{
    static QTemporaryDir folder;
    static Bases made = [] {
        Bases b;
        // The kept file names its controllers' places, with or without their rows: a copy of it gets those it
        // lacks, so that the tree reaches every controller.
        const QString kept = benchMillionResultsFile();
        const QString million = folder.path() + QStringLiteral("/million.db");
        if (!kept.isEmpty() && QFile::copy(kept, million)) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_tree"));
                db.setDatabaseName(million);
                QSqlQuery q(db);
                if (db.open()
                    && q.exec(
                        QStringLiteral("INSERT OR IGNORE INTO Factory_table (fact_name) SELECT DISTINCT ctrl_factory "
                                       "FROM Controllers_table"))
                    && q.exec(
                        QStringLiteral("INSERT OR IGNORE INTO AssemblyLine_table (as_name, as_factory) SELECT DISTINCT "
                                       "ctrl_assemblyLine, ctrl_factory FROM Controllers_table"))
                    && q.exec(QStringLiteral(
                        "INSERT OR IGNORE INTO WorkingArea_table (wka_name, wka_factory, wka_assemblyLine) "
                        "SELECT DISTINCT ctrl_workingArea, ctrl_factory, ctrl_assemblyLine FROM "
                        "Controllers_table")))
                    b.million = million;
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("bench_tree"));
        }
        // The hierarchy's base: the template with every table of the copy but its results and tool rows, copied
        // row for row (no second copy of the whole file: at ten million results it would need as much disk again),
        // and the results that give its units' PSets.
        const QString hierarchy = folder.path() + QStringLiteral("/hierarchy.db");
        if (!b.million.isEmpty() && QFile::copy(Datas::templateDataBasePath(), hierarchy)) {
            QFile::setPermissions(hierarchy, QFile::ReadOwner | QFile::WriteOwner);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_tree"));
                db.setDatabaseName(hierarchy);
                QSqlQuery q(db);
                bool copied = db.open() && q.prepare(QStringLiteral("ATTACH DATABASE ? AS full"));
                q.addBindValue(million);
                copied = copied && q.exec();
                QStringList tables;
                if (copied
                    && q.exec(QStringLiteral("SELECT name FROM full.sqlite_master WHERE type='table' AND name "
                                             "NOT IN ('Result_table', 'Tools_table', 'BDDVersion_table', "
                                             "'InfoBase_table')"))) {
                    while (q.next())
                        tables << q.value(0).toString();
                }
                copied = copied && db.transaction();
                for (const QString& table : tables) {
                    copied = copied && q.exec(QStringLiteral("DELETE FROM main.%1").arg(table))
                             && q.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM full.%1").arg(table));
                }
                // The tree shows under each unit the PSets its results were run with, ordered by the date of each
                // one's first result: the first result of each (number and GUID) of the unit, the row the tree's
                // walk lands on, gives the same items in the same order.
                copied = copied
                         && q.exec(QStringLiteral(
                             "INSERT INTO main.Result_table SELECT * FROM full.Result_table WHERE rowid IN (SELECT "
                             "(SELECT rowid FROM full.Result_table r WHERE r.res_cUniqueIdentifier=u.cid AND "
                             "r.res_tuID=u.tuID AND r.res_psetNum+0 IS u.num+0 AND r.res_psetGUIDFirstPart=u.g1 AND "
                             "r.res_psetGUIDSecondPart IS u.g2 ORDER BY r.res_resNum, r.rowid LIMIT 1) FROM (SELECT "
                             "DISTINCT res_cUniqueIdentifier AS cid, res_tuID AS tuID, res_psetNum AS num, "
                             "res_psetGUIDFirstPart AS g1, res_psetGUIDSecondPart AS g2 FROM full.Result_table "
                             "WHERE res_psetGUIDFirstPart IS NOT NULL) AS u)"));
                copied = copied && db.commit() && q.exec(QStringLiteral("DETACH DATABASE full"));
                if (copied && !tables.isEmpty())
                    b.hierarchy = hierarchy;
                else
                    std::fprintf(stderr, "hierarchy base: %s\n", qPrintable(q.lastError().text()));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("bench_tree"));
        }
        const QString empty = folder.path() + QStringLiteral("/empty.db");
        if (QFile::copy(Datas::templateDataBasePath(), empty))
            b.empty = empty;
        return b;
    }();
    return &made;
}

// One whole build of the tree over the results database at path, in seconds, and the items it made; negative
// when the base cannot be opened. Opening the base is not timed.
double buildOnce(const QString& path, int& items)
{
    Datas::deleteInstance();
    Datas* datas = Datas::getInstance(path);
    if (!datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize())
        return -1;
    QElapsedTimer timer;
    timer.start();
    double seconds = 0;
    {
        ControllersTreeBuilder builder;
        builder.build();
        seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        FilteredTreeItem* root = builder.takeRoot();
        items = 0;
        std::vector<TreeItem*> open{root};
        while (!open.empty()) {
            TreeItem* item = open.back();
            open.pop_back();
            ++items;
            for (TreeItem* child : item->m_childItems)
                open.push_back(child);
        }
        delete root;
    }
    Datas::deleteInstance();
    return seconds;
}

void BM_TreeFilledMillionAgainstEmptyDatabase(benchmark::State& state)
{
    Bases* b = bases();
    if (b->million.isEmpty() || b->empty.isEmpty() || b->hierarchy.isEmpty()) {
        state.SkipWithError("the results databases could not be made");
        return;
    }
    double millionSeconds = 0;
    double emptySeconds = 0;
    double hierarchySeconds = 0;
    int millionItems = 0;
    int emptyItems = 0;
    int hierarchyItems = 0;
    std::vector<double> ratios;
    std::vector<double> hierarchyRatios;
    for (auto _ : state) {
        const double million = buildOnce(b->million, millionItems);
        const double empty = buildOnce(b->empty, emptyItems);
        const double hierarchy = buildOnce(b->hierarchy, hierarchyItems);
        if (million < 0 || empty < 0 || hierarchy < 0) {
            state.SkipWithError("a results database could not be opened");
            return;
        }
        state.SetIterationTime(million);
        millionSeconds += million;
        emptySeconds += empty;
        hierarchySeconds += hierarchy;
        if (empty > 0)
            ratios.push_back(million / empty);
        if (hierarchy > 0)
            hierarchyRatios.push_back(million / hierarchy);
    }
    if (hierarchyItems != millionItems) {
        state.SkipWithError("the hierarchy's tree is not the million-result file's");
        return;
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["million_ms"] = millionSeconds / passes * 1e3;
    state.counters["empty_ms"] = emptySeconds / passes * 1e3;
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["hierarchy_ms"] = hierarchySeconds / passes * 1e3;
    std::sort(hierarchyRatios.begin(), hierarchyRatios.end());
    state.counters["ratio_hierarchy"] = hierarchyRatios.empty() ? 0 : hierarchyRatios[hierarchyRatios.size() / 2];
    state.counters["items"] = millionItems;
    state.counters["empty_items"] = emptyItems;
    state.counters["hierarchy_items"] = hierarchyItems;
}

} // namespace

BENCHMARK(BM_TreeFilledMillionAgainstEmptyDatabase)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The settings and anything else the program keeps per user go to a folder of this run.
    QTemporaryDir dataFolder;
    qputenv("KELVO_DATA_DIR", dataFolder.path().toUtf8());
    Settings::getInstance()->load();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Datas::deleteInstance();
    Settings::deleteInstance();
    return 0;
}
