// The pages a user reaches from a result view's first page in one click besides the next one (the last page and the
// page before it), the view's count, and the first page of a time-of-day window that holds few or no results, on
// the benchmarks' results file (made once per build tree by ResultsDatabaseMaker, then reused), each against the
// best statement of the same meaning that this benchmark writes itself, timed in this process in the same run.
//
// Pages, model side, as a result panel does it, in the GUI thread of this process (QApplication, offscreen): a
// fresh ModelsMakerThread builds the view's model, the row thread loads the first page and counts; then the model
// is asked for its last page, timed from the request to the page shown (sg_currentPage), then for the page before
// it, timed the same way. The page's result numbers must be those of the best statement, or the run fails.
// Best statement of a page: the page's rows of Result_table (or of the spindle's tool rows) alone, walked from the
// oldest end of the index of the view's order with LIMIT and OFFSET, then their controller and unit and their stored
// markup with them, and each PSet markup of the page once (what the row thread reads for a page). "Same statement":
// the row statement the row thread runs for the page, alone (its rows read, nothing converted).
// Counts and windows, statement side: the program's statement as its factory writes it, run to its last row (a
// count) or to the page's last row (a window's first page) through QtSql, against the best statement; the
// statement the program ran before ("former") is timed beside them for the notes, not judged.
// Next and previous pages, model side: from the page a quarter and a half (KELVO_BENCH_PAGES_NEXT_FROM) into the
// factory's, line's, area's, controller's, unit's, spindle's and tool's lists, the factory's and the spindle's by
// date, the unit's by the time of day (its statement sorts), a line's and an area's under the middle half of the file's days and the factory's under the day in the middle
// of them (the jump there from the first page timed against the best statement of that page, with the next
// pages), three next (or previous) pages at the result panel's page size, then three jumps of five
// pages back each (a page chosen in the page box), each timed from the request to the page shown, against the best
// statement of the page after the last (or before the first) result shown, newest first (for a jump, the rows above it
// past the four pages passed over); and each of those views' openings, from the model's start to its first page: the
// first of the process (the view's pages not read by it before), and the others against its best first page.
// Once per view, untimed for the ratios, the page as the row thread read it before it read pages from the end: the
// row statement positioned on the page's first row (every row before it read), capped.
// Then, on a copy of the file in a folder of the run, the last pages of the factory, line, area and controller under
// the windows of days in both orders, each click after a writer of another connection committed a few results (a view
// open while the storage writes), against the best statement run after the same commit (the writer's results deleted
// again after them); then a tool used only on older results of a busy spindle (the
// spindle holds 16 units' tool rows; a second serial in the tool rows of its oldest fortieth, as a tool exchanged long
// ago leaves them): its last pages and its first page as above, its first page's statement and its count as the
// counts, each against the tool's own rows read apart.
// Then every place (factory, line, area of several controllers, controller, unit, spindle, tool) under every window
// (none, a date-and-time window a quarter into the file's dates, a minute of each day at night, the day a quarter into
// the file, the days of the whole file, their older half (a year of two), their newest fifth, their middle half, a
// twenty-fourth of them a twelfth in (a month of two years), a month past the
// file's end (no result), the newest day) in both orders (number, date): its first page, its last page and its count,
// statement side, the program's statements as the row thread runs them (a window's road chosen first, in their time: a
// first page with the roads of both ends, as a view's opening chooses them, a last page with its end's, as a click on
// it does) against the fastest of the best statements of the same meaning that give its rows (a view's count and pages
// sharing what their choices learnt, as the row thread's do), then the spindle and the tool under three days from that
// day, then the windows of days again at the page size a result panel opens with (10) where the run's is another, and
// at that page size in ascending order (oldest first) the first and last pages of the places above the spindle under
// the windows of days and the newest day; then the busy spindle of the copy below in both orders, and an area of that
// copy whose controllers number their results apart from (below) every other controller's. The figures over 2 times
// their best (a best under 20 ms counted as 20 ms) are listed at the end.
// Environment: KELVO_BENCH_PAGE_SIZE (default 50), KELVO_BENCH_RUNS (3), KELVO_BENCH_CAP_S (60),
// KELVO_BENCH_PAGES_COPY (0: no copy, its figures left out), KELVO_BENCH_PAGES_PARTS (the parts run, of "views"
// (the views' last pages), "next" (next and previous pages from a view's middle), "figures" (the counts and
// windows), "matrix", "days10" (the windows of days at ten rows a page), "ascending" (the places' windows of days in
// ascending order at ten rows a page), "writer" (the last pages beside a writer, on the copy) and "copy",
// comma-separated; all unless set), KELVO_BENCH_PAGES_NEXT_FROM (where in a view its next and
// previous pages start, as parts of its pages, comma-separated; default 0.25,0.5: at ten million results a page
// reached in the middle of a list is read row by row from its first one, so 0,1 starts from its first and last
// page), KELVO_BENCH_PAGES_JUMP_BACK (the pages a jump back passes over; five unless set, a farther jump made once a
// run), KELVO_BENCH_PAGES_FIRST_OPENING (1: the first pages of the matrix, the windows of days at ten rows and the
// ascending lists, each run's roads chosen with nothing known of the file, as at a view's first opening) and
// KELVO_BENCH_PAGES_MATCH (a regular expression: of the matrix and the windows of days at ten rows, only the places
// and windows whose "place, window" it finds; of the next and previous pages, the places whose "place, next and
// previous pages" it finds), so that a file of ten million results can be timed on some parts within the hour.
#include "utils/AppLog.h"

#include "BenchList.h"
#include "MillionResultsFile.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"
#include "SqliteBaselines.h"

#include "database/Datas.h"
#include "database/SplitCount.h"
#include "filtermenus/MakeFilters.h"
#include "resultmodels/FirstRowsAhead.h"
#include "resultmodels/KeyedPage.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "resultmodels/SortedPages.h"
#include "resultmodels/TimeWindowChoice.h"
#include "settings/Settings.h"
#include "utils/FileCacheDrop.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

// The results a writer beside a view commits before each click on a last page (about a second of a busy line's).
constexpr int kPagesWriterResults = 10;

const char* const kPagesColumns = "res_tuID, res_date, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, tUnint_name, "
                                  "ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_name, ctrl_IP, ctrl_MAC, "
                                  "ctrl_serial, ctrl_type, ctrl_softVers, ctrl_isWorkgroup, ctrl_uniqueIdentifier, "
                                  "res_type, res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_markup";

// Whether KELVO_BENCH_PAGES_PARTS names the part (every part when it is not set); none in a cold mode
// (KELVO_BENCH_COLD), whose part alone runs: another part before it would read the file back into the cache.
bool pagesPart(const char* part)
{
    if (qEnvironmentVariableIntValue("KELVO_BENCH_COLD") > 0)
        return false;
    const QString parts = qEnvironmentVariable("KELVO_BENCH_PAGES_PARTS");
    return parts.isEmpty() || parts.split(QLatin1Char(',')).contains(QLatin1String(part));
}

// Whether KELVO_BENCH_PAGES_MATCH finds "place, window" (always when it is not set).
bool pagesMatch(const char* place, const std::string& window)
{
    const QString match = qEnvironmentVariable("KELVO_BENCH_PAGES_MATCH");
    return match.isEmpty()
           || QRegularExpression(match)
                  .match(QLatin1String(place) + QStringLiteral(", ") + QString::fromStdString(window))
                  .hasMatch();
}

int pagesSetting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// A view: its selection, filters and order, and how its best statement finds its rows from the oldest end: the
// conditions on the result r (or on the tool row t as well), the index of the walk, the walk's order.
struct PagesView {
    const char* name = "";
    int kind = -1;
    QList<QVariant> selection;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters;
    QString sortColumn = QStringLiteral("res_resNum");
    QString condition;
    QString from = QStringLiteral("Result_table r INDEXED BY IDX_RESULT_NUM");
    QString order = QStringLiteral("r.res_resNum");
    // Its first page is timed as well, from the model's start to the page in it.
    bool firstPage = false;
    // Its next and previous pages and its jumps back are timed, and its openings beside them.
    bool paged = false;
};

QString pagesBest(const PagesView& view, int limit, int offset, bool newestFirst = false)
{
    return QStringLiteral(
               "SELECT %1 FROM (SELECT r.rowid AS pageRow FROM %2 WHERE r.res_type IN (1, 2, 3) AND %3 AND "
               "EXISTS (SELECT 1 FROM TighteningUnits_table u WHERE "
               "u.tUnint_cUniqueIdentifier=r.res_cUniqueIdentifier AND u.tUnint_ID=r.res_tuID) ORDER BY %4%5 "
               "LIMIT %6 OFFSET %7) AS page CROSS JOIN Result_table ON Result_table.rowid=page.pageRow JOIN "
               "Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN TighteningUnits_table "
               "ON tUnint_cUniqueIdentifier=res_cUniqueIdentifier AND tUnint_ID=res_tuID")
        .arg(QLatin1String(kPagesColumns), view.from, view.condition, view.order,
             newestFirst ? QStringLiteral(" DESC") : QString())
        .arg(limit)
        .arg(offset);
}

// Runs the best statement of a page and reads its PSets' markups once: the page's result numbers (their order is
// the walk's, oldest first), or false.
bool pagesBestRun(QSqlDatabase& db, const QString& statement, int kind, QList<qint64>& numbers)
{
    numbers.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        std::fprintf(stderr, "best statement: %s\n%s\n", qPrintable(query.lastError().text()), qPrintable(statement));
        return false;
    }
    QSet<QPair<QString, QString>> psets;
    qint64 bytes = 0;
    // Each result decoded into its lines as the row thread does (the PSets read once below, not decoded).
    ResultRowMakerThread converter(kind, nullptr, QList<QVariant>());
    while (query.next()) {
        numbers << query.value(4).toLongLong();
        const QByteArray markup = query.value(20).toByteArray();
        bytes += markup.size();
        converter.convertStoredResult(markup, query.record());
        const int type = query.value(17).toInt();
        const QPair<QString, QString> pset(query.value(18).toString(), query.value(19).toString());
        if ((type == 1 || type == 3) && !pset.first.isEmpty() && pset.first != QLatin1String("0"))
            psets.insert(pset);
    }
    query.finish();
    QSqlQuery markup(db);
    markup.setForwardOnly(true);
    markup.prepare(QStringLiteral("SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUIDFirstPart=:g1 AND "
                                  "Pset_GUIDSecondPart=:g2"));
    for (const auto& pset : psets) {
        markup.bindValue(QStringLiteral(":g1"), pset.first);
        markup.bindValue(QStringLiteral(":g2"), pset.second);
        if (markup.exec() && markup.next())
            bytes += markup.value(0).toByteArray().size();
        markup.finish();
    }
    return bytes > 0 || numbers.isEmpty();
}

// Runs a statement with its values to its last row (or to row limit); its seconds, -1 on an error. keys, when
// given, gets the value of column key of each row read (of its column res_resNum for a key below 0).
double pagesStatementSeconds(QSqlDatabase& db, const QString& text,
                             const ResultToolRowHybridFilterFactory::Binds& binds, int limit,
                             QList<qint64>* keys = nullptr, int key = 0)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(text)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(query.lastError().text()), qPrintable(text));
        return -1;
    }
    for (const auto& bind : binds)
        query.bindValue(bind.first, bind.second);
    if (!query.exec()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(query.lastError().text()), qPrintable(text));
        return -1;
    }
    const int column = key >= 0 ? key : std::max(0, query.record().indexOf(QStringLiteral("res_resNum")));
    for (int row = 0; (limit <= 0 || row < limit) && query.next(); ++row)
        if (keys)
            *keys << query.value(column).toLongLong();
    return timer.nsecsElapsed() / 1e9;
}

// The program's count as the row thread runs it on its road (chosen before): split into arms counted at once on
// connections of their own where the road is so split, else the road's statement alone; the count (-1 on a failure).
qint64 pagesProgramCount(QSqlDatabase& db, const QString& road,
                         const ResultToolRowHybridFilterFactory::Statement& count)
{
    const QMap<QString, QVariant> binds = count.bindsByName();
    // KELVO_BENCH_SPLIT_CONNECTIONS: the connections of a split count (0: not split, the road's statement alone).
    const bool split = !qEnvironmentVariableIsSet("KELVO_BENCH_SPLIT_CONNECTIONS")
                       || qEnvironmentVariableIntValue("KELVO_BENCH_SPLIT_CONNECTIONS") > 0;
    const TimeWindowChoice::CountParts parts = split ? TimeWindowChoice::countParts(db, road, count.text, binds)
                                                     : TimeWindowChoice::CountParts();
    if (!parts.text.isEmpty()) {
        SplitCount arms(db.databaseName(), parts.text, binds, parts.parts);
        return arms.run(pagesSetting("KELVO_BENCH_SPLIT_CONNECTIONS", SplitCount::kMostConnections), {})
                       == SplitCount::Outcome::Counted
                   ? arms.count()
                   : -1;
    }
    QList<qint64> counted;
    return pagesStatementSeconds(db, road, count.binds(), 0, &counted, 0) < 0 ? -1 : counted.value(0, -1);
}

// A road's first rows run (to its row limit) as the row thread runs them: a place's wide window walked on its units'
// ranges read ahead meanwhile where it takes long, and walked again on the arms' bounds once they are all read
// (FirstRowsAhead; none with KELVO_BENCH_SPLIT_CONNECTIONS=0); the run's seconds, -1 on an error.
double pagesFirstRows(QSqlDatabase& db, const QString& text, const ResultToolRowHybridFilterFactory::Statement& rows,
                      int pageSize, QList<qint64>* keys)
{
    QElapsedTimer timer;
    timer.start();
    const QMap<QString, QVariant> binds = rows.bindsByName();
    FirstRowsAhead ahead;
    const TimeWindowChoice::CountParts arms = !qEnvironmentVariableIsSet("KELVO_BENCH_SPLIT_CONNECTIONS")
                                                      || qEnvironmentVariableIntValue("KELVO_BENCH_SPLIT_CONNECTIONS")
                                                             > 0
                                                  ? TimeWindowChoice::rowsAhead(
                                                      db, text.left(text.lastIndexOf(QLatin1String(" LIMIT "))),
                                                      rows.text, binds, pageSize)
                                                  : TimeWindowChoice::CountParts();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool done = ahead.walk(db, arms, binds, {}, text, [&](const QString& walked) {
        if (!query.prepare(walked))
            return false;
        for (const auto& bind : rows.binds())
            query.bindValue(bind.first, bind.second);
        return query.exec();
    });
    const int column = std::max(0, query.record().indexOf(QStringLiteral("res_resNum")));
    while (done && query.next())
        if (keys)
            *keys << query.value(column).toLongLong();
    if (!done)
        std::fprintf(stderr, "%s\n%s\n", qPrintable(query.lastError().text()), qPrintable(text));
    return done ? timer.nsecsElapsed() / 1e9 : -1;
}

// One model run: the seconds of the last page and of the page before it, the count, the pages' result numbers.
struct PagesModelRun {
    // From the start of the model's build to its first page in it.
    double firstSeconds = -1;
    double lastSeconds = -1;
    double previousSeconds = -1;
    // Of the last page: from the request to the rows handed over by the row thread (its reply sent).
    double lastThreadSeconds = -1;
    int count = -1;
    int pages = 0;
    QList<qint64> first;
    QList<qint64> last;
    QList<qint64> previous;
};

// Runs the loop until one of its signals or the cap ends it, unless done already; whether done.
bool pagesWaitFor(QEventLoop& loop, const bool& done)
{
    if (!done) {
        QTimer cap;
        cap.setSingleShot(true);
        QObject::connect(&cap, &QTimer::timeout, &loop, &QEventLoop::quit);
        cap.start(static_cast<int>(benchCapSeconds() * 1000));
        loop.exec();
    }
    return done;
}

QList<qint64> pagesShown(ProfileResultTreeModel* model)
{
    QList<qint64> numbers;
    for (int r = 0; r < model->rowCount(); ++r)
        numbers << model->getResultFromRow(r).commonResultData().resNum;
    return numbers;
}

// What a model built for a view told: its first page (and when, from started), its count, the page it shows.
struct PagesModelState {
    bool firstPage = false;
    bool counted = false;
    int shown = -1;
    double firstSeconds = -1;
    QElapsedTimer started;
};

// Sets the maker up for the view and follows its model's signals into the state, each ending a run of the loop.
ProfileResultTreeModel* pagesWatch(ModelsMakerThread& maker, const PagesView& view, const sCustomViewProfile& profile,
                                   int pageSize, QEventLoop& loop, PagesModelState& state)
{
    emit maker.sg_pageSizeChange(pageSize);
    maker.setProfile(profile);
    maker.setSelection(view.kind, view.selection);
    maker.setFilters(view.filters);
    QObject::connect(&maker, &ModelsMakerThread::sendCustomModels,
                     [](ProfileResultTreeModel* model, bool) { model->rowMaker()->loadNext(); });
    ProfileResultTreeModel* model = maker.model();
    QObject::connect(model, &ProfileResultTreeModel::updated, [&](ProfileResultTreeModel*) {
        if (!state.firstPage)
            state.firstSeconds = state.started.nsecsElapsed() / 1e9;
        state.firstPage = true;
        loop.quit();
    });
    QObject::connect(model, &ProfileResultTreeModel::sg_resultCount, [&](bool, int) {
        state.counted = true;
        loop.quit();
    });
    QObject::connect(model, &ProfileResultTreeModel::sg_currentPage, [&](int page) {
        state.shown = page;
        loop.quit();
    });
    return model;
}

PagesModelRun pagesModel(const PagesView& view, const sCustomViewProfile& profile, int pageSize)
{
    PagesModelRun run;
    ModelsMakerThread maker;
    QEventLoop loop;
    PagesModelState state;
    ProfileResultTreeModel* model = pagesWatch(maker, view, profile, pageSize, loop, state);
    const bool& firstPage = state.firstPage;
    const bool& counted = state.counted;
    int& shown = state.shown;
    state.started.start();
    maker.start(VIEW_MODE_PROFILE_TREE, false);
    const bool opened = pagesWaitFor(loop, firstPage);
    run.firstSeconds = state.firstSeconds;
    if (!opened)
        return run;
    run.first = pagesShown(model);
    if (!pagesWaitFor(loop, counted))
        return run;
    run.count = model->rowMaker()->recordCount();
    run.pages = (run.count + pageSize - 1) / pageSize;
    if (run.pages < 3)
        return run;
    QElapsedTimer timer;
    std::atomic<qint64> replied{-1};
    QObject::connect(
        model->rowMaker(), &ResultRowMakerThread::sg_rowsLoaded, model->rowMaker(),
        [&](RowLoadReply) { replied = timer.nsecsElapsed(); }, Qt::DirectConnection);
    bool there = false;
    const auto moveTo = [&](int page, void (ProfileResultTreeModel::*move)(), QList<qint64>& numbers) {
        shown = -1;
        timer.start();
        (model->*move)();
        while (shown != page && !pagesWaitFor(loop, there)) {
            if (timer.elapsed() > benchCapSeconds() * 1000)
                return -1.0;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        numbers = pagesShown(model);
        return seconds;
    };
    run.lastSeconds = moveTo(run.pages - 1, &ProfileResultTreeModel::lastPage, run.last);
    run.lastThreadSeconds = replied / 1e9;
    if (run.lastSeconds >= 0)
        run.previousSeconds = moveTo(run.pages - 2, &ProfileResultTreeModel::previousPage, run.previous);
    return run;
}

// One run of next (or previous) pages: the model shows page startPage (not timed), then each of clicks next (or
// previous) pages is timed from the request to the page shown; a jump of back pages (more than one) asks for the page
// that many before the one shown, as the page box does. Of each page before a click, the number and row id of its
// last (or first) result; of each page after one, its result numbers.
struct PagesNextRun {
    int count = -1;
    // The seconds from the model's start to its first page shown.
    double openSeconds = -1;
    // The seconds until the start page was shown (a page far on from the first: a jump in the page box), the page
    // and its results.
    double startSeconds = -1;
    int start = -1;
    QList<qint64> startPage;
    QList<double> seconds;
    QList<QPair<QVariant, qint64>> lastKeys;
    QList<QList<qint64>> pages;
};

PagesNextRun pagesNext(QSqlDatabase& db, const PagesView& view, const sCustomViewProfile& profile, int pageSize,
                       double startPart, int clicks, bool previous, int back = 1)
{
    PagesNextRun run;
    ModelsMakerThread maker;
    QEventLoop loop;
    PagesModelState state;
    ProfileResultTreeModel* model = pagesWatch(maker, view, profile, pageSize, loop, state);
    int& shown = state.shown;
    state.started.start();
    maker.start(VIEW_MODE_PROFILE_TREE, false);
    if (!pagesWaitFor(loop, state.firstPage))
        return run;
    run.openSeconds = state.firstSeconds;
    if (!pagesWaitFor(loop, state.counted))
        return run;
    run.count = model->rowMaker()->recordCount();
    const int pages = (run.count + pageSize - 1) / pageSize;
    const int start = std::min(pages - 1, static_cast<int>(pages * startPart));
    if (previous ? start < clicks * back : start + clicks >= pages)
        return run;
    bool there = false;
    QElapsedTimer timer;
    const auto moveTo = [&](int page, const std::function<void()>& move) {
        shown = -1;
        timer.start();
        move();
        while (shown != page && !pagesWaitFor(loop, there)) {
            if (timer.elapsed() > benchCapSeconds() * 1000)
                return -1.0;
        }
        return timer.nsecsElapsed() / 1e9;
    };
    // The order's value of the result: its stored date in a list by date, its time of day in a list by the time of
    // day, else its number.
    const bool byDate = view.order == QLatin1String("r.res_date");
    const bool byTime = view.order == QLatin1String("time(r.res_date)");
    QSqlQuery rowId(db);
    rowId.prepare(QStringLiteral("SELECT rowid, %1 FROM Result_table WHERE res_GUIDFirstPart=:g1 AND "
                                 "res_GUIDSecondPart=:g2 AND res_resNum=:n")
                      .arg(byDate   ? QStringLiteral("res_date")
                           : byTime ? QStringLiteral("time(res_date)")
                                    : QStringLiteral("res_resNum")));
    const auto lastKey = [&] {
        const CommonResultDataStruct last
            = model->getResultFromRow(previous ? 0 : model->rowCount() - 1).commonResultData();
        rowId.bindValue(QStringLiteral(":g1"), last.resultGuidFirstPart);
        rowId.bindValue(QStringLiteral(":g2"), last.resultGuidSecondPart);
        rowId.bindValue(QStringLiteral(":n"), static_cast<qint64>(last.resNum));
        const bool found = rowId.exec() && rowId.next();
        const QPair<QVariant, qint64> key(found ? rowId.value(1) : QVariant(),
                                          found ? rowId.value(0).toLongLong() : -1);
        rowId.finish();
        return key;
    };
    run.startSeconds = moveTo(start, [&] { model->loadPage(start); });
    if (run.startSeconds < 0)
        return run;
    run.start = start;
    run.startPage = pagesShown(model);
    for (int click = 1; click <= clicks; ++click) {
        run.lastKeys << lastKey();
        const int page = previous ? start - click * back : start + click;
        const double seconds = back > 1   ? moveTo(page, [&] { model->loadPage(page); })
                               : previous ? moveTo(page, [&] { model->previousPage(); })
                                          : moveTo(page, [&] { model->nextPage(); });
        if (seconds < 0)
            return run;
        run.seconds << seconds;
        run.pages << pagesShown(model);
    }
    return run;
}

QList<qint64> pagesSorted(QList<qint64> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The place conditions of a factory, line or area on the result r.
QString pagesPlace(const QList<QVariant>& selection)
{
    static const char* const columns[] = {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea"};
    QStringList terms;
    for (int i = 0; i < selection.size() && i < 3; ++i)
        terms << QLatin1String(columns[i]) + QLatin1Char('=') + benchSqlLiteral(selection.at(i));
    return QStringLiteral("r.res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ")
           + terms.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

struct_FilterConfiguration pagesFilter(const QVariant& value, Enum_ARG_Types valuesType)
{
    struct_FilterConfiguration filter;
    filter.value = value;
    filter.applyType = FILTER_APPLY_RESULT;
    filter.valuesType = valuesType;
    return filter;
}

// A count or a window's first page: the program's statement, the best one, and the program's former one.
struct PagesStatementFigure {
    QString name;
    ResultToolRowHybridFilterFactory::Statement program;
    QString best;
    QString former;
    int rows = 0; // 0: to the last row
    // The column that both statements' rows must agree on (the count; a page's result number).
    int key = 0;
    // The row statement as the row thread runs it: its time-of-day window's road chosen first, in its time.
    bool chosen = false;
};

// The result r's unit is stored (the program's rows join it).
QString pagesUnitExists()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM TighteningUnits_table u WHERE "
                          "u.tUnint_cUniqueIdentifier=r.res_cUniqueIdentifier AND u.tUnint_ID=r.res_tuID)");
}

// A best statement's figures under this count as this: the fixed cost of a model is a few milliseconds.
constexpr double kPagesFloorSeconds = 0.020;
// The page size a result panel opens with (the first of its choices).
constexpr int kPagesProgramPageSize = 10;
// The pages a jump back passes over at once (a page chosen in the page box a few pages before the one shown).
constexpr int kPagesJumpBack = 5;

// A place of the matrix: its selection, its results' condition on the result r (a factory to a unit) or its tool
// rows' on the tool row t (a spindle, a tool), and the best statement of its count without a window.
struct PagesPlace {
    const char* name;
    int kind;
    QList<QVariant> selection;
    QString results;
    QString tools;
    QString count;
    // A place's controllers, whose rows in the order of the numbers a best statement merges (none: not written).
    QList<qlonglong> controllers = {};
    // A spindle's or a tool's unit, on the result r, whose own index of days a best statement of a window of days
    // reads (its results tested for a tool row of the place: the rows of the place on a file whose tool rows name
    // results of their own unit only, as this one's do).
    QString unit = {};
    // The units of a factory's, line's, area's or controller's controllers (controller, unit), whose rows in the order
    // of the numbers under a window of days a best statement merges, each unit's and type's walked on its own range
    // of IDX_RESULT_VIEW_COUNT (none: not written).
    QList<QPair<qlonglong, qlonglong>> units = {};
};

// A window of the matrix: its filters, its condition on the result r and the index that searches it.
struct PagesWindow {
    std::string name;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters;
    QString condition;
    QString index;
};

// The first page, the last page and the count of each place under each window, in both orders, against the
// fastest of the best statements of the same meaning (each checked against the program's rows first): the walk of
// the place's own order (its tool rows for a spindle or a tool) with the window tested, the window searched on its
// index with the place tested, and for a day the place's own index of days.
class PagesMatrix {
public:
    PagesMatrix(QSqlDatabase& db, int pageSize, int runs, const QString& dateSort, int& status,
                const std::string& suffix = std::string())
        : m_db(db), m_pageSize(pageSize), m_runs(runs), m_dateSort(dateSort), m_status(status), m_suffix(suffix)
    {
    }

    // The lists of the places in ascending order (oldest first): their first and last pages alone, no count (the
    // count is the same whatever the order).
    void setAscending() { m_ascending = true; }

    using Built = std::function<ResultToolRowHybridFilterFactory::Statement(bool count, const QString& sort)>;

    void run(const PagesPlace& place, const PagesWindow& window, const Built& built)
    {
        // A view's count and pages share what their roads' choices learnt, as the row thread's do (a new order is
        // a new query).
        m_known.clear();
        const ResultToolRowHybridFilterFactory::Statement count = built(true, QStringLiteral("res_resNum"));
        QList<qint64> counted;
        const QString countText = chosen(count, nullptr, 0);
        pagesStatementSeconds(m_db, countText, count.binds(), 0, &counted, 0);
        const int results = static_cast<int>(counted.value(0, -1));
        const std::string where = std::string(place.name) + ", " + window.name + m_suffix;
        std::printf("\n== matrix: %s: %d results\n  count: %s\n  its plan: %s\n", where.c_str(), results,
                    qPrintable(countText), qPrintable(benchQueryPlan(m_db, countText, count.binds())));
        if (!m_ascending)
            figure("count, " + where, count, 0, countBests(place, window), 0, false);
        const int pages = (std::max(0, results) + m_pageSize - 1) / m_pageSize;
        const int rest = results > 0 ? results - (pages - 1) * m_pageSize : m_pageSize;
        for (const bool byDate : {false, true}) {
            if (byDate)
                m_known.clear();
            const ResultToolRowHybridFilterFactory::Statement rows = built(
                false, byDate ? m_dateSort : QStringLiteral("res_resNum"));
            const std::string sorted = where + (byDate ? ", by date" : ", by number");
            figure(std::string(m_firstOpening ? "first page at a first opening, " : "first page, ") + sorted, rows, 1,
                   rowBests(place, window, byDate, !m_ascending, m_pageSize), m_pageSize, byDate);
            figure("last page, " + sorted, rows, -1, rowBests(place, window, byDate, m_ascending, rest), rest, byDate);
        }
    }

    // Only the last pages of the place under the window, in both orders, each click after the writer's commit (its
    // count untimed).
    void lastPages(const PagesPlace& place, const PagesWindow& window, const Built& built)
    {
        m_known.clear();
        const ResultToolRowHybridFilterFactory::Statement count = built(true, QStringLiteral("res_resNum"));
        QList<qint64> counted;
        pagesStatementSeconds(m_db, chosen(count, nullptr, 0), count.binds(), 0, &counted, 0);
        const int results = static_cast<int>(counted.value(0, -1));
        const std::string where = std::string(place.name) + ", " + window.name + m_suffix;
        std::printf("\n== %s: %d results\n", where.c_str(), results);
        const int pages = (std::max(0, results) + m_pageSize - 1) / m_pageSize;
        const int rest = results > 0 ? results - (pages - 1) * m_pageSize : m_pageSize;
        for (const bool byDate : {false, true}) {
            m_known.clear();
            const ResultToolRowHybridFilterFactory::Statement rows = built(
                false, byDate ? m_dateSort : QStringLiteral("res_resNum"));
            // The view's opening: the roads of both ends.
            chosen(rows, nullptr, 1);
            figure("last page, " + where + (byDate ? ", by date" : ", by number"), rows, -1,
                   rowBests(place, window, byDate, false, rest), rest, byDate);
        }
    }

    // A writer that commits a few results before each timed click on a last page, as the storage writes beside an
    // open view (none: the file is unchanged between the clicks); each run's rows are then checked against the
    // best's of the same run.
    void setWriter(std::function<bool()> write) { m_write = std::move(write); }

    // The figures over the goal, the best floored.
    void summary() const
    {
        std::printf("\nmatrix: %d figures, %d over 2 times the best (a best under %.0f ms counted as %.0f ms)%s\n",
                    m_figures, static_cast<int>(m_over.size()), kPagesFloorSeconds * 1000, kPagesFloorSeconds * 1000,
                    m_over.isEmpty() ? "" : ":");
        for (const QString& over : m_over)
            std::printf("  %s\n", qPrintable(over));
        std::fflush(stdout);
    }

private:
    // The statement as the row thread runs it, its window's road chosen for the figure's way (a count: 0; rows
    // from the first one: 1; the last rows from the last one: -1); its seconds, those of the row thread's choices
    // for the figure: a view's opening chooses the roads of both ends before its first page, a click on its last
    // page the end's road for the rows it reads (the road from the first row known since the opening, untimed).
    QString chosen(const ResultToolRowHybridFilterFactory::Statement& statement, double* seconds, int way, int rows = 0)
    {
        const QMap<QString, QVariant> binds = statement.bindsByName();
        QElapsedTimer timer;
        timer.start();
        if (way == 0) {
            m_counted = TimeWindowChoice::Counted();
            const QString text = TimeWindowChoice::statementFor(m_db, statement.text, binds, m_pageSize, &m_known, {},
                                                                &m_counted);
            if (seconds)
                *seconds = timer.nsecsElapsed() / 1e9;
            return text;
        }
        const QString forward = TimeWindowChoice::forwardStatementFor(m_db, statement.text, binds, m_pageSize,
                                                                      &m_known);
        if (way < 0)
            timer.restart();
        const QString end = TimeWindowChoice::endStatementFor(m_db, statement.text, binds, m_pageSize, forward,
                                                              way < 0 ? rows : 0, &m_known);
        if (seconds)
            *seconds = timer.nsecsElapsed() / 1e9;
        return way < 0 ? end : forward;
    }

    // The program's text for the figure: the count (way 0), the rows from the first (1) or the last (-1) one; the rows
    // from the first of a statement that sorts them, and those of a merge whose arms sort theirs from either end, read
    // as the row thread reads them, their keys alone sorted.
    QString programText(const QString& text, int way, int rows)
    {
        if (way == 0)
            return text;
        // A merge whose arms sort their rows has its keys alone sorted, from either end.
        const QString read = way > 0 ? text : ResultToolRowHybridFilterFactory::reversedRowStatement(text);
        const bool merge = read.contains(QLatin1String(" UNION ALL "));
        const bool keys = merge
                              ? !KeyedPage::statement(m_db, read, 1).isEmpty() && SortedPages::sortsRows(m_db, read, {})
                              : way > 0 && SortedPages::sorts(m_db, text, {});
        const QString keyed = keys ? KeyedPage::statement(m_db, read, rows) : QString();
        if (!keyed.isEmpty())
            return keyed;
        return read + QStringLiteral(" LIMIT %1").arg(rows);
    }

    // The program's run of the text chosen for the figure (its keys into keys): a count as the row thread counts
    // it; its seconds.
    double programRun(const ResultToolRowHybridFilterFactory::Statement& statement, const QString& text, int way,
                      QList<qint64>* keys)
    {
        if (way < 0)
            return pagesStatementSeconds(m_db, text, statement.binds(), 0, keys, -1);
        if (way > 0)
            return pagesFirstRows(m_db, text, statement, m_pageSize, keys);
        QElapsedTimer timer;
        timer.start();
        // The count the choice read whole, while the file is as it was then (as the row thread takes it).
        const qint64 handed = TimeWindowChoice::stillCounted(m_db, m_counted);
        const qint64 counted = handed >= 0 ? handed : pagesProgramCount(m_db, text, statement);
        if (keys)
            *keys << counted;
        return counted < 0 ? -1 : timer.nsecsElapsed() / 1e9;
    }

    void figure(const std::string& name, const ResultToolRowHybridFilterFactory::Statement& statement, int way,
                const QStringList& bests, int rows, bool unordered)
    {
        const QString text = programText(chosen(statement, nullptr, way, rows), way, rows);
        QList<qint64> programKeys;
        programRun(statement, text, way, &programKeys);
        if (unordered)
            programKeys = pagesSorted(programKeys);
        // The fastest best statement that gives the program's rows.
        QString best;
        double bestSeconds = -1;
        for (const QString& candidate : bests) {
            QList<qint64> keys;
            const double seconds = pagesStatementSeconds(m_db, candidate, {}, 0, &keys, 0);
            if ((unordered ? pagesSorted(keys) : keys) != programKeys) {
                std::fprintf(stderr, "  %s: the program gives %lld (%d rows), a best statement %lld (%d rows)\n%s\n",
                             name.c_str(), programKeys.value(0, -1), static_cast<int>(programKeys.size()),
                             keys.value(0, -1), static_cast<int>(keys.size()), qPrintable(candidate));
                m_status = 1;
            } else if (bestSeconds < 0 || seconds < bestSeconds) {
                best = candidate;
                bestSeconds = seconds;
            }
        }
        if (best.isEmpty())
            return;
        BenchFigure timed;
        timed.name = QString::fromStdString(name);
        // Of the program's seconds, those of its road's choice.
        BenchSide choices;
        const bool written = way < 0 && m_write;
        for (int run = 0; run < m_runs; ++run) {
            if (written && !m_write()) {
                std::fprintf(stderr, "  %s: the writer did not commit\n", name.c_str());
                m_status = 1;
                return;
            }
            double choice = 0;
            if (way > 0 && m_firstOpening)
                m_known.clear();
            const QString again = programText(chosen(statement, &choice, way, rows), way, rows);
            QList<qint64> keys;
            QList<qint64> bestKeys;
            choices.add(choice, false);
            timed.program.add(choice + programRun(statement, again, way, written ? &keys : nullptr), false);
            timed.same.add(timed.program.seconds.back(), false);
            timed.best.add(pagesStatementSeconds(m_db, best, {}, 0, written ? &bestKeys : nullptr, 0), false);
            if (written && (unordered ? pagesSorted(keys) != pagesSorted(bestKeys) : keys != bestKeys)) {
                std::fprintf(stderr, "  %s, beside the writer: the program gives %d rows, the best %d\n", name.c_str(),
                             static_cast<int>(keys.size()), static_cast<int>(bestKeys.size()));
                m_status = 1;
            }
        }
        std::printf("  %s\n    program: %s\n    its plan: %s\n    best: %s\n    its plan: %s\n", name.c_str(),
                    qPrintable(text), qPrintable(benchQueryPlan(m_db, text, statement.binds())), qPrintable(best),
                    qPrintable(benchQueryPlan(m_db, best, {})));
        benchPrintFigure(timed);
        std::printf("    of the program's, its road's choice: %.4f s\n", choices.median());
        ++m_figures;
        const double ratio = timed.program.median() / std::max(kPagesFloorSeconds, timed.best.median());
        if (ratio > 2)
            m_over << QStringLiteral("%1: %2 (program %3 s, best %4 s)")
                          .arg(timed.name)
                          .arg(ratio, 0, 'f', 2)
                          .arg(timed.program.median(), 0, 'f', 4)
                          .arg(timed.best.median(), 0, 'f', 4);
    }

    static QString onResult()
    {
        return QStringLiteral("t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND "
                              "t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum");
    }

    // The place's condition on the result r, its tool rows tested by the result's key for a spindle or a tool.
    static QString placeTested(const PagesPlace& place)
    {
        return place.tools.isEmpty() ? place.results
                                     : QStringLiteral("EXISTS (SELECT 1 FROM Tools_table t WHERE ") + onResult()
                                           + QStringLiteral(" AND ") + place.tools + QLatin1Char(')');
    }

    // The place's own index of the order (or of days, newest day), with the results it reads from.
    static QString placeFrom(const PagesPlace& place, bool byDate, bool days = false)
    {
        if (!place.tools.isEmpty())
            return QStringLiteral("Tools_table t INDEXED BY IDX_TOOLS_SPINDLE_NUM CROSS JOIN Result_table r ON ")
                   + onResult();
        static const char* const indexes[3][3] = {
            {"IDX_RESULT_NUM", "IDX_RESULT_DATE_ORDER", "IDX_RESULT_CTRL_DATE"},
            {"IDX_RESULT_CTRL_NUM", "IDX_RESULT_CTRL_DATE_ORDER", "IDX_RESULT_CTRL_DATE_ORDER"},
            {"IDX_RESULT_UNIT_NUM", "IDX_RESULT_UNIT_DATE_ORDER", "IDX_RESULT_UNIT_DATE_ORDER"}};
        const int level = place.kind <= ResultToolRowHybridFilterFactory::SELECTION_WORKING_AREA
                              ? 0
                              : (place.kind == ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER ? 1 : 2);
        return QStringLiteral("Result_table r INDEXED BY ")
               + QLatin1String(indexes[level][days ? 2 : (byDate ? 1 : 0)]);
    }

    QStringList countBests(const PagesPlace& place, const PagesWindow& window) const
    {
        if (window.condition.isEmpty())
            return {place.count};
        const QString counted = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND r.res_type IN (1, 2, 3) AND %3");
        QStringList made{place.count + QStringLiteral(" AND ") + window.condition,
                         counted.arg(QStringLiteral("Result_table r INDEXED BY ") + window.index,
                                     window.condition + QStringLiteral(" AND ") + placeTested(place),
                                     pagesUnitExists())};
        if (place.tools.isEmpty() && window.index == QLatin1String("IDX_RESULT_DATE_ORDER"))
            made << counted.arg(placeFrom(place, false, true),
                                place.results + QStringLiteral(" AND ") + window.condition, pagesUnitExists());
        if (!place.unit.isEmpty() && window.index == QLatin1String("IDX_RESULT_DATE_ORDER"))
            made << counted.arg(QStringLiteral("Result_table r INDEXED BY IDX_RESULT_UNIT_DATE_ORDER"),
                                place.unit + QStringLiteral(" AND ") + window.condition + QStringLiteral(" AND ")
                                    + placeTested(place),
                                pagesUnitExists());
        return made;
    }

    QStringList rowBests(const PagesPlace& place, const PagesWindow& window, bool byDate, bool newestFirst,
                         int rows) const
    {
        const QString direction = newestFirst ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
        const bool tools = !place.tools.isEmpty();
        QString order = byDate ? QStringLiteral("date(r.res_date)%1, r.res_date%1, r.rowid%1")
                               : (tools && window.condition.isEmpty() ? QStringLiteral("t.tools_resNum%1, r.rowid%1")
                                                                      : QStringLiteral("r.res_resNum%1, r.rowid%1"));
        order = order.arg(direction);
        const QString common = QStringLiteral("r.res_type IN (1, 2, 3) AND ") + pagesUnitExists();
        const auto statement = [&](const QString& from, const QString& condition) {
            return QStringLiteral("SELECT r.res_resNum FROM %1 WHERE %2 AND %3 ORDER BY %4 LIMIT %5")
                .arg(from, condition, common, order)
                .arg(rows);
        };
        const QString walked = tools ? place.tools : place.results;
        QStringList made{
            statement(placeFrom(place, byDate),
                      window.condition.isEmpty() ? walked : walked + QStringLiteral(" AND ") + window.condition)};
        // In the order of the numbers, each controller's page of rows on its own number index, merged (a window of
        // days tested along each walk).
        const bool daysWindow = window.index == QLatin1String("IDX_RESULT_DATE_ORDER");
        if (!place.controllers.isEmpty() && !byDate && (window.condition.isEmpty() || daysWindow)) {
            QStringList arms;
            for (const qlonglong controller : place.controllers)
                arms << QStringLiteral(
                            "SELECT * FROM (SELECT r.res_resNum, r.rowid AS atRow FROM Result_table r INDEXED "
                            "BY IDX_RESULT_CTRL_NUM WHERE r.res_cUniqueIdentifier=%1 AND %2 ORDER BY "
                            "r.res_resNum%3, r.rowid%3 LIMIT %4)")
                            .arg(controller)
                            .arg(window.condition.isEmpty() ? common
                                                            : window.condition + QStringLiteral(" AND ") + common,
                                 direction)
                            .arg(rows);
            made << QStringLiteral("SELECT res_resNum FROM (%1) ORDER BY res_resNum%2, atRow%2 LIMIT %3")
                        .arg(arms.join(QStringLiteral(" UNION ALL ")), direction)
                        .arg(rows);
        }
        // In the order of the numbers under a window of days, each unit's rows of each type walked on its range of
        // IDX_RESULT_VIEW_COUNT with the window tested on the index, merged.
        if (!place.units.isEmpty() && !byDate && daysWindow) {
            QStringList arms;
            for (const auto& unit : place.units)
                for (const int type : {1, 2, 3})
                    arms << QStringLiteral(
                                "SELECT * FROM (SELECT r.res_resNum, r.rowid AS atRow FROM Result_table r INDEXED BY "
                                "IDX_RESULT_VIEW_COUNT WHERE r.res_cUniqueIdentifier=%1 AND r.res_tuID=%2 AND "
                                "r.res_type=%3 AND %4 ORDER BY r.res_resNum%5, r.rowid%5 LIMIT %6)")
                                .arg(unit.first)
                                .arg(unit.second)
                                .arg(type)
                                .arg(window.condition, direction)
                                .arg(rows);
            made << QStringLiteral("SELECT res_resNum FROM (%1) ORDER BY res_resNum%2, atRow%2 LIMIT %3")
                        .arg(arms.join(QStringLiteral(" UNION ALL ")), direction)
                        .arg(rows);
        }
        if (!window.condition.isEmpty())
            made << statement(QStringLiteral("Result_table r INDEXED BY ") + window.index,
                              window.condition + QStringLiteral(" AND ") + placeTested(place));
        if (!tools && window.index == QLatin1String("IDX_RESULT_DATE_ORDER"))
            made << statement(placeFrom(place, byDate, true), walked + QStringLiteral(" AND ") + window.condition);
        if (!place.unit.isEmpty() && window.index == QLatin1String("IDX_RESULT_DATE_ORDER"))
            made << statement(QStringLiteral("Result_table r INDEXED BY IDX_RESULT_UNIT_DATE_ORDER"),
                              place.unit + QStringLiteral(" AND ") + window.condition + QStringLiteral(" AND ")
                                  + placeTested(place));
        // In the order of the days, a spindle's or a tool's results walked in it, each tested for a tool row of the
        // selection (not for a window the day index does not search: that walk would read the whole file).
        if (tools && byDate && (window.condition.isEmpty() || window.index == QLatin1String("IDX_RESULT_DATE_ORDER")))
            made << statement(QStringLiteral("Result_table r INDEXED BY IDX_RESULT_DATE_ORDER"),
                              window.condition.isEmpty()
                                  ? placeTested(place)
                                  : window.condition + QStringLiteral(" AND ") + placeTested(place));
        return made;
    }

    QSqlDatabase& m_db;
    int m_pageSize;
    int m_runs;
    QString m_dateSort;
    int& m_status;
    // After each figure's place and window (the page size where it is not the run's).
    std::string m_suffix;
    int m_figures = 0;
    QStringList m_over;
    TimeWindowChoice::Known m_known;
    // The count the choice of a count statement read whole (way 0), with the state of the file then.
    TimeWindowChoice::Counted m_counted;
    std::function<bool()> m_write;
    bool m_ascending = false;
    // KELVO_BENCH_PAGES_FIRST_OPENING=1: each run of a first page chosen with nothing known of the file, as a view's
    // first opening chooses it (else with what the count's and the page's choices before it learnt).
    bool m_firstOpening = qEnvironmentVariableIntValue("KELVO_BENCH_PAGES_FIRST_OPENING") > 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (benchListOnly(argc, argv))
        return benchListSelf(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dataFolder;
    qputenv("KELVO_DATA_DIR", dataFolder.path().toUtf8());
    const int pageSize = pagesSetting("KELVO_BENCH_PAGE_SIZE", 50);
    const int runs = pagesSetting("KELVO_BENCH_RUNS", 3);
    const QString path = benchMillionResultsFile(
        QStringLiteral("; page size %1, %2 runs a side after a warm-up").arg(pageSize).arg(runs));
    if (path.isEmpty())
        return 1;
    // KELVO_BENCH_COLD=1: the file's pages dropped from the system's cache before any connection of this process opens
    // it (as after a restart), for the cold part: the first page and the count of the first place and window of the
    // matrix that KELVO_BENCH_PAGES_MATCH finds, once each (2: the count alone), then nothing else. 3: the same part
    // on the file as it is in the cache, a warm-up and three runs. 4: the program's own first opening instead, the
    // pages dropped the same way: the file loaded as the program loads it, then a view's model of that place and window
    // started (its own connection), timed to its first page and to its count. In these modes the windows a quarter into
    // the file (its date and time, its day) are left out: finding their bounds reads a quarter of two indexes.
    const int cold = qEnvironmentVariableIntValue("KELVO_BENCH_COLD");
    if (cold == 1 || cold == 2 || cold == 4) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !FileCacheDrop::drop(path)) {
            std::fprintf(stderr, "cannot drop the pages of %s\n", qPrintable(path));
            return 1;
        }
    }
    SimulatedControllerAnswers::ensureSerializers();
    QElapsedTimer loading;
    loading.start();
    if (!benchLoadResults(path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    if (cold == 4)
        std::printf("cold opening: the file loaded in %.3f s\n", loading.nsecsElapsed() / 1e9);
    int status = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_pages"));
        db.setDatabaseName(path);
        if (!db.open())
            return 1;
        QSqlQuery query(db);
        if (!query.exec(
                QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_uniqueIdentifier "
                               "FROM Controllers_table ORDER BY ctrl_uniqueIdentifier LIMIT 1"))
            || !query.next())
            return 1;
        const QList<QVariant> controller = {query.value(0), query.value(1), query.value(2), query.value(3)};
        query.finish();
        const qlonglong cid = controller.value(3).toLongLong();
        if (!query.exec(QStringLiteral("SELECT tools_tuID, tools_spindleID, tools_spindleSerial FROM Tools_table WHERE "
                                       "tools_cUniqueIdentifier=%1 ORDER BY tools_tuID LIMIT 1")
                            .arg(cid))
            || !query.next())
            return 1;
        const QList<QVariant> unit = QList<QVariant>(controller) << query.value(0);
        const QList<QVariant> spindle = QList<QVariant>(unit) << query.value(1);
        const QList<QVariant> tool = QList<QVariant>(spindle) << query.value(2);
        query.finish();
        QDate day;
        if (query.exec(QStringLiteral("SELECT date(res_date) FROM Result_table ORDER BY res_date DESC LIMIT 1"))
            && query.next())
            day = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        query.finish();

        const QString inController = QStringLiteral("r.res_cUniqueIdentifier=%1").arg(cid);
        const QString inUnit = inController + QStringLiteral(" AND r.res_tuID=") + benchSqlLiteral(unit.value(4));
        const QString toolRows = QStringLiteral(
            "Tools_table t INDEXED BY IDX_TOOLS_SPINDLE_NUM CROSS JOIN Result_table r ON "
            "r.res_GUIDFirstPart=t.tools_resGUIDFirstPart AND "
            "r.res_GUIDSecondPart=t.tools_resGUIDSecondPart AND r.res_resNum=t.tools_resNum");
        const QString spindleRows = QStringLiteral("t.tools_cUniqueIdentifier=%1 AND t.tools_tuID=%2 AND "
                                                   "t.tools_spindleID=%3")
                                        .arg(cid)
                                        .arg(benchSqlLiteral(unit.value(4)), benchSqlLiteral(spindle.value(5)));
        const QString toolOnly = spindleRows + QStringLiteral(" AND t.tools_spindleSerial=")
                                 + benchSqlLiteral(tool.value(6));
        const struct_FilterConfiguration morning = pagesFilter(QVariantList{QTime(8, 0, 0), QTime(11, 59, 59)},
                                                               ARG_TIME_INTERVAL);
        const struct_FilterConfiguration nok = pagesFilter(-1, ARG_INTEGER_CODE);
        const QString morningCondition = QStringLiteral(
            "time(r.res_date)>='08:00:00' AND time(r.res_date)<='11:59:59'");

        QList<PagesView> views;
        const auto add = [&views](const char* name, int kind, const QList<QVariant>& selection,
                                  const QString& condition) {
            PagesView view;
            view.name = name;
            view.kind = kind;
            view.selection = selection;
            view.condition = condition;
            views << view;
            return &views.last();
        };
        using Kind = ResultToolRowHybridFilterFactory;
        const QList<QVariant> factory = controller.mid(0, 1);
        add("factory", Kind::SELECTION_FACTORY, factory, pagesPlace(factory));
        PagesView* byDate = add("factory, by date", Kind::SELECTION_FACTORY, factory, pagesPlace(factory));
        byDate->sortColumn = ProfileResultTreeModel::sortAttributeOfKey(QStringLiteral("res_date"));
        // The stored texts are UTC in one form: their order is that of their days and times.
        byDate->from = QStringLiteral("Result_table r INDEXED BY IDX_RESULT_DATE_TIME");
        byDate->order = QStringLiteral("r.res_date");
        PagesView* timeOfDay = add("factory, time of day (08:00 to 11:59:59)", Kind::SELECTION_FACTORY, factory,
                                   pagesPlace(factory) + QStringLiteral(" AND ") + morningCondition);
        timeOfDay->filters.insert(PROFILE_COL_RESULT_TIME, morning);
        PagesView* timeNok = add("factory, time of day (08:00 to 11:59:59), Not OK", Kind::SELECTION_FACTORY, factory,
                                 pagesPlace(factory) + QStringLiteral(" AND ") + morningCondition
                                     + QStringLiteral(" AND r.res_status=-1"));
        timeNok->filters.insert(PROFILE_COL_RESULT_TIME, morning);
        timeNok->filters.insert(PROFILE_COL_RESULT_STATUS, nok);
        if (day.isValid()) {
            PagesView* newestDay = add(
                "factory, date (newest day)", Kind::SELECTION_FACTORY, factory,
                pagesPlace(factory) + QStringLiteral(" AND date(r.res_date)='%1'").arg(day.toString(Qt::ISODate)));
            newestDay->filters.insert(PROFILE_COL_RESULT_DATE, pagesFilter(QVariantList{day, day}, ARG_DATE_INTERVAL));
            // The day's results of each controller, then sorted: a day is a small part of the base.
            newestDay->from = QStringLiteral("Result_table r INDEXED BY IDX_RESULT_CTRL_DATE");
        }
        add("line", Kind::SELECTION_ASSEMBLY_LINE, controller.mid(0, 2), pagesPlace(controller.mid(0, 2)));
        add("area", Kind::SELECTION_WORKING_AREA, controller.mid(0, 3), pagesPlace(controller.mid(0, 3)));
        add("controller", Kind::SELECTION_CONTROLLER, controller, inController)->from = QStringLiteral(
            "Result_table r INDEXED BY IDX_RESULT_CTRL_NUM");
        add("unit", Kind::SELECTION_UNIT, unit, inUnit)->from = QStringLiteral(
            "Result_table r INDEXED BY IDX_RESULT_UNIT_NUM");
        PagesView* spindleView = add("spindle", Kind::SELECTION_SPINDLE, spindle, spindleRows);
        spindleView->from = toolRows;
        spindleView->order = QStringLiteral("t.tools_resNum");
        PagesView* spindleByDate = add("spindle, by date", Kind::SELECTION_SPINDLE, spindle, spindleRows);
        spindleByDate->from = toolRows;
        spindleByDate->sortColumn = byDate->sortColumn;
        spindleByDate->order = QStringLiteral("r.res_date");
        PagesView* toolView = add("tool", Kind::SELECTION_TOOL, tool, toolOnly);
        toolView->from = toolRows;
        toolView->order = QStringLiteral("t.tools_resNum");
        // A unit's list by the time of day: an order no index of a unit gives (its statement sorts).
        PagesView* unitByTime = add("unit, by time of day", Kind::SELECTION_UNIT, unit, inUnit);
        unitByTime->from = QStringLiteral("Result_table r INDEXED BY IDX_RESULT_UNIT_NUM");
        unitByTime->sortColumn = ProfileResultTreeModel::sortAttributeOfKey(QStringLiteral("res_time"));
        unitByTime->order = QStringLiteral("time(r.res_date)");
        for (PagesView& view : views)
            view.paged = QStringList{QStringLiteral("factory"),
                                     QStringLiteral("line"),
                                     QStringLiteral("area"),
                                     QStringLiteral("controller"),
                                     QStringLiteral("unit"),
                                     QStringLiteral("spindle"),
                                     QStringLiteral("tool"),
                                     QStringLiteral("factory, by date"),
                                     QStringLiteral("spindle, by date"),
                                     QStringLiteral("unit, by time of day")}
                             .contains(QLatin1String(view.name));
        // Windows of days for the next and previous pages: the middle half of the file's days (a line's and an
        // area's), and the day in the middle of them (a factory's).
        {
            QSqlQuery first(db);
            const QDate oldest
                = day.isValid()
                          && first.exec(QStringLiteral(
                              "SELECT date(res_date) FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER WHERE "
                              "date(res_date) IS NOT NULL ORDER BY date(res_date) LIMIT 1"))
                          && first.next()
                      ? QDate::fromString(first.value(0).toString(), Qt::ISODate)
                      : QDate();
            first.finish();
            if (oldest.isValid() && oldest < day) {
                const qint64 span = oldest.daysTo(day);
                const auto within = [&](const char* name, int kind, const QList<QVariant>& selection, const QDate& from,
                                        const QDate& to) {
                    PagesView* view = add(name, kind, selection,
                                          pagesPlace(selection)
                                              + QStringLiteral(" AND date(r.res_date) BETWEEN '%1' AND '%2'")
                                                    .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
                    view->filters.insert(PROFILE_COL_RESULT_DATE,
                                         pagesFilter(QVariantList{from, to}, ARG_DATE_INTERVAL));
                    view->paged = true;
                };
                const QDate quarter = oldest.addDays(span / 4);
                const QDate threeQuarters = oldest.addDays(span - span / 4);
                within("line, days (the middle half of the file's)", Kind::SELECTION_ASSEMBLY_LINE,
                       controller.mid(0, 2), quarter, threeQuarters);
                within("area, days (the middle half of the file's)", Kind::SELECTION_WORKING_AREA, controller.mid(0, 3),
                       quarter, threeQuarters);
                within("factory, date (the day in the middle of the file)", Kind::SELECTION_FACTORY, factory,
                       oldest.addDays(span / 2), oldest.addDays(span / 2));
            }
        }

        // Times each view's last pages on db, the file the models read (Datas).
        const auto runViews = [&](const QList<PagesView>& timedViews) {
            for (const PagesView& view : timedViews) {
                sCustomViewProfile profile;
                profile.sSortColumn = view.sortColumn;
                ProfileResultTreeModel statements;
                statements.setFilters(makeFilters(view.filters));
                statements.setProfileFromModelMaker(profile);
                const ResultToolRowHybridFilterFactory::Statement row = statements.filterFactory()->rowStatement(
                    view.kind, view.selection, false, profile.sSortColumn, profile.bSortAscending);
                const QString reversed = ResultToolRowHybridFilterFactory::reversedRowStatement(row.text);
                const PagesModelRun warm = pagesModel(view, profile, pageSize);
                // A small file holds fewer pages of a narrow view: its pages are those of the figures below.
                if (warm.count >= 0 && warm.pages < 3) {
                    std::printf("\n== %s: %d results, fewer than three pages: its last pages not timed here\n",
                                view.name, warm.count);
                    continue;
                }
                if (warm.lastSeconds < 0 || warm.previousSeconds < 0) {
                    std::fprintf(stderr, "%s: the model did not show its last pages (count %d)\n", view.name,
                                 warm.count);
                    status = 1;
                    continue;
                }
                const int rest = warm.count - (warm.pages - 1) * pageSize;
                std::printf(
                    "  the last page (warm-up): %.4f s, of them %.4f s until the row thread handed its rows over\n",
                    warm.lastSeconds, warm.lastThreadSeconds);
                const QString lastBest = pagesBest(view, rest, 0);
                const QString previousBest = pagesBest(view, pageSize, rest);
                std::printf(
                    "\n== %s: %d results, %d pages, %d on the last\n  statement: %s\n  plan: %s\n"
                    "  from the end: %s\n  its plan: %s\n  best statement of the last page: %s\n  its plan: %s\n",
                    view.name, warm.count, warm.pages, rest, qPrintable(row.text),
                    qPrintable(benchQueryPlan(db, row.text, row.binds())), qPrintable(reversed),
                    qPrintable(benchQueryPlan(db, reversed, row.binds())), qPrintable(lastBest),
                    qPrintable(benchQueryPlan(db, lastBest, {})));
                QList<qint64> bestLast, bestPrevious;
                if (!pagesBestRun(db, lastBest, view.kind, bestLast)
                    || !pagesBestRun(db, previousBest, view.kind, bestPrevious)
                    || pagesSorted(bestLast) != pagesSorted(warm.last)
                    || pagesSorted(bestPrevious) != pagesSorted(warm.previous)) {
                    std::fprintf(stderr,
                                 "  %s: the best statement's pages are not the model's (%d/%d and %d/%d rows)\n",
                                 view.name, static_cast<int>(bestLast.size()), static_cast<int>(warm.last.size()),
                                 static_cast<int>(bestPrevious.size()), static_cast<int>(warm.previous.size()));
                    status = 1;
                    continue;
                }
                // The row thread's read before: the statement positioned on the last page's first row.
                {
                    QElapsedTimer timer;
                    timer.start();
                    QSqlQuery positioned(db);
                    positioned.prepare(row.text);
                    for (const auto& bind : row.binds())
                        positioned.bindValue(bind.first, bind.second);
                    bool reached = positioned.exec();
                    for (int at = 0; reached && at < (warm.pages - 1) * pageSize; ++at)
                        reached = positioned.next() && timer.elapsed() < benchCapSeconds() * 1000;
                    std::printf(
                        "  the statement positioned on the last page, as the row thread read it before: %s%.3f s\n",
                        reached ? "" : ">=", timer.nsecsElapsed() / 1e9);
                }
                // The first page, newest first: the model's from its start, its row statement to the page's last row,
                // the best statement of the page decoded as the last page's.
                const QString firstBest = pagesBest(view, pageSize, 0, true);
                if (view.firstPage) {
                    QList<qint64> bestFirst;
                    if (!pagesBestRun(db, firstBest, view.kind, bestFirst)
                        || pagesSorted(bestFirst) != pagesSorted(warm.first)) {
                        std::fprintf(stderr, "  %s: the best statement's first page is not the model's (%d/%d rows)\n",
                                     view.name, static_cast<int>(bestFirst.size()),
                                     static_cast<int>(warm.first.size()));
                        status = 1;
                        continue;
                    }
                    std::printf("  best statement of the first page: %s\n  its plan: %s\n", qPrintable(firstBest),
                                qPrintable(benchQueryPlan(db, firstBest, {})));
                }
                BenchFigure first, last, previous;
                first.name = QStringLiteral("first page, ") + QLatin1String(view.name);
                last.name = QStringLiteral("last page, ") + QLatin1String(view.name);
                previous.name = QStringLiteral("page before the last, ") + QLatin1String(view.name);
                for (int run = 0; run < runs; ++run) {
                    const PagesModelRun model = pagesModel(view, profile, pageSize);
                    last.program.add(std::max(0.0, model.lastSeconds), model.lastSeconds < 0);
                    previous.program.add(std::max(0.0, model.previousSeconds), model.previousSeconds < 0);
                    last.same.add(
                        pagesStatementSeconds(db, reversed + QStringLiteral(" LIMIT %1").arg(rest), row.binds(), 0),
                        false);
                    previous.same.add(pagesStatementSeconds(db,
                                                            reversed + QStringLiteral(" LIMIT %1").arg(rest + pageSize),
                                                            row.binds(), 0),
                                      false);
                    QList<qint64> numbers;
                    QElapsedTimer timer;
                    timer.start();
                    pagesBestRun(db, lastBest, view.kind, numbers);
                    last.best.add(timer.nsecsElapsed() / 1e9, false);
                    timer.restart();
                    pagesBestRun(db, previousBest, view.kind, numbers);
                    previous.best.add(timer.nsecsElapsed() / 1e9, false);
                    if (view.firstPage) {
                        first.program.add(std::max(0.0, model.firstSeconds), model.firstSeconds < 0);
                        first.same.add(pagesStatementSeconds(db, row.text + QStringLiteral(" LIMIT %1").arg(pageSize),
                                                             row.binds(), 0),
                                       false);
                        timer.restart();
                        pagesBestRun(db, firstBest, view.kind, numbers);
                        first.best.add(timer.nsecsElapsed() / 1e9, false);
                    }
                    if (model.lastSeconds < 0 || model.previousSeconds < 0)
                        status = 1;
                }
                if (view.firstPage)
                    benchPrintFigure(first);
                benchPrintFigure(last);
                benchPrintFigure(previous);
            }
        };
        if (pagesPart("views"))
            runViews(views);

        // Next and previous pages from the middle of each place's view, newest first: from the page a quarter and
        // a half into the view (shown untimed), three next (or previous) pages each timed, against the best statement
        // of the page that follows the last (or precedes the first) result shown: the view's rows below (or above) its
        // number and row id on the index of the number (a spindle's or tool's tool rows on theirs), walked from it.
        if (pagesPart("next")) {
            std::printf("\n== next and previous pages (a best under 20 ms counted as 20 ms)\n");
            // KELVO_BENCH_PAGES_JUMP_BACK: the pages a jump back passes over (five unless set); a jump farther than
            // that is made once a run, from the page the run starts on.
            const int jumpBack = pagesSetting("KELVO_BENCH_PAGES_JUMP_BACK", kPagesJumpBack);
            QList<double> nextFrom;
            for (const QString& part : qEnvironmentVariable("KELVO_BENCH_PAGES_NEXT_FROM", QStringLiteral("0.25,0.5"))
                                           .split(QLatin1Char(','), Qt::SkipEmptyParts))
                nextFrom << part.toDouble();
            int over = 0;
            int figures = 0;
            for (const PagesView& view : views) {
                const QString name = QLatin1String(view.name);
                if (!view.paged || !pagesMatch(view.name, "next and previous pages"))
                    continue;
                // The order's first term (a list by date: the stored date, whose order is its days' and times').
                const QString number = view.order == QLatin1String("r.res_date")
                                               || view.order == QLatin1String("time(r.res_date)")
                                           ? view.order
                                       : view.order.startsWith(QLatin1String("t.")) ? QStringLiteral("t.tools_resNum")
                                                                                    : QStringLiteral("r.res_resNum");
                sCustomViewProfile profile;
                profile.sSortColumn = view.sortColumn;
                // Its openings, each from the model's start to its first page shown: the first of this process (the
                // file's pages of the view not read by it before), then the others, against the best statement of the
                // first page run after each.
                BenchFigure opening;
                opening.name = QStringLiteral("opening, ") + name;
                double firstOpening = -1;
                {
                    ProfileResultTreeModel statements;
                    statements.setFilters(makeFilters(view.filters));
                    statements.setProfileFromModelMaker(profile);
                    const ResultToolRowHybridFilterFactory::Statement row = statements.filterFactory()->rowStatement(
                        view.kind, view.selection, false, profile.sSortColumn, profile.bSortAscending);
                    std::printf("\n== %s, next and previous pages\n  statement: %s\n  its plan: %s\n", view.name,
                                qPrintable(row.text), qPrintable(benchQueryPlan(db, row.text, row.binds())));
                }
                // A next page, a previous one, and a jump of jumpBack pages back (the page box).
                for (const int move : {1, -1, -jumpBack})
                    for (const double part : nextFrom) {
                        const int clicks = move < -kPagesJumpBack ? 1 : 3;
                        const bool previous = move < 0;
                        const int back = -move;
                        const QString moved = move == 1    ? QStringLiteral("next page")
                                              : move == -1 ? QStringLiteral("previous page")
                                                           : QStringLiteral("jump back %1 pages").arg(back);
                        BenchFigure figure;
                        figure.name = QStringLiteral("%1, %2, from %3 of its pages").arg(moved, name).arg(part);
                        // The jump to the start page, far on from the first page (with the next pages), against the
                        // best statement of that page.
                        BenchFigure far;
                        far.name = QStringLiteral("far page on, %1, at %2 of its pages").arg(name).arg(part);
                        bool agrees = true;
                        for (int run = 0; run < runs + 1 && agrees; ++run) {
                            const PagesNextRun next = pagesNext(db, view, profile, kPagesProgramPageSize, part, clicks,
                                                                previous, std::max(1, back));
                            if (move == 1 && next.start >= 0) {
                                PagesView at = view;
                                // Ties as the list's: a spindle's tool rows by serial and row id, else by row id.
                                at.order += view.from.startsWith(QLatin1String("Tools_table t"))
                                                ? QStringLiteral(" DESC, t.tools_spindleSerial DESC, t.rowid")
                                                : QStringLiteral(" DESC, r.rowid");
                                QList<qint64> numbers;
                                QElapsedTimer timer;
                                timer.start();
                                const bool ran = pagesBestRun(
                                    db, pagesBest(at, kPagesProgramPageSize, next.start * kPagesProgramPageSize, true),
                                    view.kind, numbers);
                                const double bestSeconds = timer.nsecsElapsed() / 1e9;
                                if (ran && pagesSorted(numbers) != pagesSorted(next.startPage)) {
                                    std::fprintf(stderr, "  %s: the best statement's page is not the model's\n",
                                                 qPrintable(far.name));
                                    status = 1;
                                } else if (ran && run > 0) {
                                    far.program.add(next.startSeconds, false);
                                    far.best.add(bestSeconds, false);
                                }
                            }
                            if (next.openSeconds >= 0 && firstOpening < 0) {
                                firstOpening = next.openSeconds;
                            } else if (next.openSeconds >= 0) {
                                QList<qint64> numbers;
                                QElapsedTimer timer;
                                timer.start();
                                pagesBestRun(db, pagesBest(view, kPagesProgramPageSize, 0, true), view.kind, numbers);
                                opening.best.add(timer.nsecsElapsed() / 1e9, false);
                                opening.program.add(next.openSeconds, false);
                            }
                            if (next.seconds.size() != clicks) {
                                std::printf("  %s: %d results, no %d pages there\n", qPrintable(figure.name),
                                            next.count, clicks);
                                agrees = false;
                                break;
                            }
                            for (int click = 0; click < clicks; ++click) {
                                PagesView after = view;
                                const QPair<QVariant, qint64> key = next.lastKeys.at(click);
                                // Newest first: the page after holds the rows below the key, the page before the
                                // rows above it (read upwards).
                                after.condition += QStringLiteral(" AND %1%2%3 AND (%1%4%3 OR r.rowid%4%5)")
                                                       .arg(number,
                                                            previous ? QStringLiteral(">=") : QStringLiteral("<="),
                                                            benchSqlLiteral(key.first),
                                                            previous ? QStringLiteral(">") : QStringLiteral("<"),
                                                            QString::number(key.second));
                                after.order = number
                                              + (previous ? QStringLiteral(", r.rowid")
                                                          : QStringLiteral(" DESC, r.rowid DESC"));
                                // A jump: the pages between the key and the one asked are passed over.
                                const QString best = pagesBest(after, kPagesProgramPageSize,
                                                               (std::max(1, back) - 1) * kPagesProgramPageSize);
                                QList<qint64> numbers;
                                QElapsedTimer timer;
                                timer.start();
                                if (!pagesBestRun(db, best, view.kind, numbers)) {
                                    agrees = false;
                                    break;
                                }
                                const double bestSeconds = timer.nsecsElapsed() / 1e9;
                                if (pagesSorted(numbers) != pagesSorted(next.pages.at(click))) {
                                    std::fprintf(stderr, "  %s: the best statement's page is not the model's\n%s\n",
                                                 qPrintable(figure.name), qPrintable(best));
                                    status = 1;
                                    agrees = false;
                                    break;
                                }
                                if (run == 0) {
                                    if (click == 0)
                                        std::printf("  %s: %d results, its start shown in %.3f s (untimed)\n    best: "
                                                    "%s\n    its plan: %s\n",
                                                    qPrintable(figure.name), next.count, next.startSeconds,
                                                    qPrintable(best), qPrintable(benchQueryPlan(db, best, {})));
                                    continue; // the warm-up
                                }
                                figure.program.add(next.seconds.at(click), false);
                                figure.best.add(bestSeconds, false);
                            }
                        }
                        if (!far.program.seconds.empty()) {
                            benchPrintFigure(far);
                            std::printf("  far page on: program %.4f s, best %.4f s, program/best %.2f (best at least "
                                        "20 ms)\n",
                                        far.program.median(), far.best.median(),
                                        far.program.median() / std::max(0.020, far.best.median()));
                        }
                        if (!agrees)
                            continue;
                        benchPrintFigure(figure);
                        const double ratio = figure.program.median() / std::max(0.020, figure.best.median());
                        ++figures;
                        if (ratio > 2)
                            ++over;
                        std::printf("  %s: program %.4f s, best %.4f s, program/best %.2f (best at least 20 ms)\n",
                                    qPrintable(moved), figure.program.median(), figure.best.median(), ratio);
                    }
                if (firstOpening >= 0)
                    std::printf("  opening, %s: the first of this process %.4f s\n", qPrintable(name), firstOpening);
                if (!opening.program.seconds.empty()) {
                    benchPrintFigure(opening);
                    const double ratio = opening.program.median() / std::max(0.020, opening.best.median());
                    std::printf("  opening, %s: program %.4f s, best %.4f s, program/best %.2f (best at least 20 ms)\n",
                                qPrintable(name), opening.program.median(), opening.best.median(), ratio);
                }
            }
            std::printf("\nnext and previous pages: %d figures, %d over 2 times the best\n", figures, over);
        }

        // The counts and the windows.
        const auto unitsOf = [](const QString& place) {
            return QStringLiteral(
                       "SELECT COUNT(*) FROM Controllers_table c CROSS JOIN TighteningUnits_table u ON "
                       "u.tUnint_cUniqueIdentifier=c.ctrl_uniqueIdentifier CROSS JOIN Result_table r INDEXED "
                       "BY IDX_RESULT_VIEW_COUNT ON r.res_cUniqueIdentifier=c.ctrl_uniqueIdentifier AND "
                       "r.res_tuID=u.tUnint_ID WHERE %1 AND r.res_type IN (1, 2, 3)")
                .arg(place);
        };
        const auto placeOf = [](const QList<QVariant>& selection) {
            static const char* const columns[] = {"c.ctrl_factory", "c.ctrl_assemblyLine", "c.ctrl_workingArea"};
            QStringList terms;
            for (int i = 0; i < selection.size() && i < 3; ++i)
                terms << QLatin1String(columns[i]) + QLatin1Char('=') + benchSqlLiteral(selection.at(i));
            return terms.join(QStringLiteral(" AND "));
        };
        // The count as the program wrote it before: every result of the place joined to its unit.
        const auto formerCount = [](const ResultToolRowHybridFilterFactory::Statement& statement) {
            QString text = statement.text;
            const int from = text.indexOf(QLatin1String(" FROM ("));
            const int join = text.indexOf(QLatin1String(" CROSS JOIN TighteningUnits_table"));
            const int where = text.indexOf(QLatin1String(" WHERE (("));
            if (from < 0 || join < 0 || where < 0)
                return QString();
            return text.left(from) + QStringLiteral(" FROM Result_table JOIN ") + text.mid(from + 6, join - from - 6)
                   + QStringLiteral(" ON res_cUniqueIdentifier=ctrl_uniqueIdentifier JOIN TighteningUnits_table ON "
                                    "tUnint_ID=res_tuID AND tUnint_cUniqueIdentifier=res_cUniqueIdentifier")
                   + text.mid(where);
        };
        QList<PagesStatementFigure> figures;
        const auto statementOf = [](int kind, const QList<QVariant>& selection,
                                    const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters, bool count,
                                    const QString& sort = QStringLiteral("res_resNum"), bool ascending = false) {
            ResultToolRowHybridFilterFactory factory;
            const QMap<Enum_ProfileColumn, Filter> made = makeFilters(filters);
            for (auto it = made.constBegin(); it != made.constEnd(); ++it)
                factory.addFilter(it.key(), it.value());
            factory.setBatchDecrementsShown(false);
            return count ? factory.countStatement(kind, selection, false, sort, ascending)
                         : factory.rowStatement(kind, selection, false, sort, ascending);
        };
        using Named = QPair<const char*, QList<QVariant>>;
        for (const Named& place :
             {Named("factory", factory), Named("line", controller.mid(0, 2)), Named("area", controller.mid(0, 3))}) {
            PagesStatementFigure figure;
            figure.name = QStringLiteral("count, ") + QLatin1String(place.first);
            figure.program = statementOf(place.second.size() - 1, place.second, {}, true);
            figure.best = unitsOf(placeOf(place.second));
            figure.former = formerCount(figure.program);
            figures << figure;
        }
        {
            PagesStatementFigure figure;
            figure.name = QStringLiteral("count, area, time of day (08:00 to 11:59:59)");
            figure.program = statementOf(Kind::SELECTION_WORKING_AREA, controller.mid(0, 3),
                                         {{PROFILE_COL_RESULT_TIME, morning}}, true);
            figure.best = unitsOf(placeOf(controller.mid(0, 3)) + QStringLiteral(" AND ") + morningCondition);
            figure.former = formerCount(figure.program);
            figures << figure;
        }
        const QString toolCount = QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT DISTINCT t.tools_resGUIDFirstPart, t.tools_resGUIDSecondPart, "
            "t.tools_resNum FROM Tools_table t INDEXED BY %1 WHERE %2) AS t CROSS "
            "JOIN Result_table r ON r.res_GUIDFirstPart=t.tools_resGUIDFirstPart AND "
            "r.res_GUIDSecondPart=t.tools_resGUIDSecondPart AND r.res_resNum=t.tools_resNum WHERE "
            "r.res_type IN (1, 2, 3) AND EXISTS (SELECT 1 FROM Controllers_table WHERE "
            "ctrl_uniqueIdentifier=r.res_cUniqueIdentifier) AND EXISTS (SELECT 1 FROM "
            "TighteningUnits_table u WHERE u.tUnint_cUniqueIdentifier=r.res_cUniqueIdentifier AND "
            "u.tUnint_ID=r.res_tuID)");
        for (const Named& selected : {Named("spindle", spindle), Named("tool", tool)}) {
            PagesStatementFigure figure;
            const bool isTool = selected.second.size() > 6;
            figure.name = QStringLiteral("count, ") + QLatin1String(selected.first);
            figure.program = statementOf(isTool ? Kind::SELECTION_TOOL : Kind::SELECTION_SPINDLE, selected.second, {},
                                         true);
            figure.best = toolCount.arg(QStringLiteral("IDX_TOOLS_SPINDLE_NUM"), isTool ? toolOnly : spindleRows);
            // Before: the unit's results with a tool row of the spindle (and tool).
            figure.former
                = QStringLiteral(
                      "SELECT COUNT(res_resNum) FROM Result_table JOIN (SELECT * FROM Controllers_table WHERE "
                      "ctrl_uniqueIdentifier=:cid) ON res_cUniqueIdentifier=ctrl_uniqueIdentifier JOIN "
                      "TighteningUnits_table ON tUnint_ID=res_tuID AND "
                      "tUnint_cUniqueIdentifier=res_cUniqueIdentifier WHERE ((res_type = 1) OR (res_type = 2) "
                      "OR (res_type = 3)) AND res_tuID=:tuID AND EXISTS (SELECT 1 FROM Tools_table WHERE "
                      "+tools_cUniqueIdentifier=:cid AND +tools_tuID=:tuID AND +tools_spindleID=:spID%1 AND "
                      "tools_resGUIDFirstPart=res_GUIDFirstPart AND tools_resGUIDSecondPart=res_GUIDSecondPart "
                      "AND tools_resNum=res_resNum)")
                      .arg(isTool ? QStringLiteral(" AND +tools_spindleSerial=:toolSerial") : QString());
            figures << figure;
        }
        const struct_FilterConfiguration night = pagesFilter(QVariantList{QTime(22, 0, 0), QTime(5, 59, 59)},
                                                             ARG_TIME_INTERVAL);
        {
            PagesStatementFigure figure;
            figure.name = QStringLiteral("first page, area, time of day 22:00 to 05:59:59");
            figure.program = statementOf(Kind::SELECTION_WORKING_AREA, controller.mid(0, 3),
                                         {{PROFILE_COL_RESULT_TIME, night}}, false);
            // Nothing is both after 22:00 and before 06:00 of one day: the time index's empty range.
            figure.best = QStringLiteral("SELECT res_resNum FROM Result_table INDEXED BY IDX_RESULT_TIME WHERE "
                                         "time(res_date)>='22:00:00' AND time(res_date)<='05:59:59' LIMIT %1")
                              .arg(pageSize);
            figure.former = figure.program.text;
            figure.former.replace(QStringLiteral("time(:BeginTime)<=time(:EndTime) AND "), QString());
            figure.rows = pageSize;
            figures << figure;
        }
        // A window that few results fall in (a minute of each day), and a window of hours under a range of days.
        const QString areaResults = QStringLiteral("r.res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM "
                                                   "Controllers_table c WHERE %1) AND r.res_type IN (1, 2, 3)")
                                        .arg(placeOf(controller.mid(0, 3)));
        // A minute of each day: 40 % of it is the area's; of them, Not OK, fewer than a page (the walk reads every
        // result). The best statement: the window's results on the time index, the area's of them sorted.
        for (bool notOk : {false, true}) {
            PagesStatementFigure figure;
            figure.name = QStringLiteral("first page, area, time of day 03:00:00 to 03:00:59")
                          + (notOk ? QStringLiteral(", Not OK") : QString());
            QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters{
                {PROFILE_COL_RESULT_TIME,
                 pagesFilter(QVariantList{QTime(3, 0, 0), QTime(3, 0, 59)}, ARG_TIME_INTERVAL)}};
            if (notOk)
                filters.insert(PROFILE_COL_RESULT_STATUS, nok);
            figure.program = statementOf(Kind::SELECTION_WORKING_AREA, controller.mid(0, 3), filters, false);
            figure.chosen = true;
            figure.key = -1;
            figure.best = QStringLiteral("SELECT r.res_resNum FROM Result_table r INDEXED BY IDX_RESULT_TIME WHERE "
                                         "time(r.res_date)>='03:00:00' AND time(r.res_date)<='03:00:59' AND %1%2 "
                                         "ORDER BY r.res_resNum DESC, r.rowid DESC LIMIT %3")
                              .arg(areaResults, notOk ? QStringLiteral(" AND r.res_status=-1") : QString())
                              .arg(pageSize);
            figure.former = figure.program.text;
            figure.rows = pageSize;
            figures << figure;
        }
        if (day.isValid()) {
            PagesStatementFigure figure;
            const QDate from = day.addDays(-2);
            figure.name = QStringLiteral("first page, line, date (newest three days), time of day (08:00 to 11:59:59)");
            figure.program = statementOf(
                Kind::SELECTION_ASSEMBLY_LINE, controller.mid(0, 2),
                {{PROFILE_COL_RESULT_DATE, pagesFilter(QVariantList{from, day}, ARG_DATE_INTERVAL)},
                 {PROFILE_COL_RESULT_TIME, morning}},
                false);
            figure.chosen = true;
            figure.key = -1;
            // The days' results on the date index, the time of day tested, the line's of them sorted.
            figure.best = QStringLiteral(
                              "SELECT r.res_resNum FROM Result_table r INDEXED BY IDX_RESULT_DATE_ORDER WHERE "
                              "date(r.res_date)>='%1' AND date(r.res_date)<='%2' AND %3 AND "
                              "r.res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM "
                              "Controllers_table c WHERE %4) AND r.res_type IN (1, 2, 3) "
                              "ORDER BY r.res_resNum DESC, r.rowid DESC LIMIT %5")
                              .arg(from.toString(Qt::ISODate), day.toString(Qt::ISODate), morningCondition,
                                   placeOf(controller.mid(0, 2)))
                              .arg(pageSize);
            figure.former = figure.program.text;
            figure.rows = pageSize;
            figures << figure;
        }
        // Times each figure on db, the file the models read (Datas).
        const auto runFigures = [&](const QList<PagesStatementFigure>& timedFigures) {
            for (PagesStatementFigure figure : timedFigures) {
                // The program's road, chosen as the row thread chooses it; its time is added to each run's.
                const QString walk = figure.program.text;
                const auto chosen = [&db, &figure, &walk, pageSize](double* seconds) {
                    QElapsedTimer choice;
                    choice.start();
                    const QString text = TimeWindowChoice::statementFor(db, walk, figure.program.bindsByName(),
                                                                        pageSize);
                    if (seconds)
                        *seconds = choice.nsecsElapsed() / 1e9;
                    return text;
                };
                if (figure.chosen) {
                    figure.program.text = chosen(nullptr);
                    std::printf("\n== %s: the row thread's road %s\n", qPrintable(figure.name),
                                figure.program.text == walk ? "the walk" : "the time index");
                }
                std::printf("\n== %s\n  statement: %s\n  plan: %s\n  best statement: %s\n  its plan: %s\n  former: %s\n"
                            "  its plan: %s\n",
                            qPrintable(figure.name), qPrintable(figure.program.text),
                            qPrintable(benchQueryPlan(db, figure.program.text, figure.program.binds())),
                            qPrintable(figure.best), qPrintable(benchQueryPlan(db, figure.best, {})),
                            qPrintable(figure.former),
                            qPrintable(benchQueryPlan(db, figure.former, figure.program.binds())));
                QList<qint64> programKeys, bestKeys;
                pagesStatementSeconds(db, figure.program.text, figure.program.binds(), figure.rows, &programKeys,
                                      figure.key);
                pagesStatementSeconds(db, figure.best, {}, figure.rows, &bestKeys, figure.key);
                if (programKeys != bestKeys) {
                    std::fprintf(stderr, "  %s: the program gives %lld (%d rows), the best statement %lld (%d rows)\n",
                                 qPrintable(figure.name), programKeys.value(0, -1),
                                 static_cast<int>(programKeys.size()), bestKeys.value(0, -1),
                                 static_cast<int>(bestKeys.size()));
                    status = 1;
                }
                BenchFigure timed;
                timed.name = figure.name;
                BenchSide former;
                for (int run = 0; run < runs; ++run) {
                    double choice = 0;
                    if (figure.chosen)
                        chosen(&choice);
                    timed.program.add(
                        choice + pagesStatementSeconds(db, figure.program.text, figure.program.binds(), figure.rows),
                        false);
                    timed.same.add(timed.program.seconds.back(), false);
                    timed.best.add(pagesStatementSeconds(db, figure.best, {}, figure.rows), false);
                    if (!figure.former.isEmpty())
                        former.add(pagesStatementSeconds(db, figure.former, figure.program.binds(), figure.rows),
                                   false);
                }
                std::printf("  former statement %.3f s (median), program's %.3f s\n", former.median(),
                            timed.program.median());
                benchPrintFigure(timed);
            }
        };
        if (pagesPart("figures"))
            runFigures(figures);

        // Every place under every window and in both orders: its first page, its last page and its count, the
        // program's statements as the row thread runs them (the road of a window chosen first, in their time)
        // against the best statement of each; a best under kPagesFloorSeconds counts as that (a model's fixed cost).
        QList<PagesPlace> places;
        for (const Named& place :
             {Named("factory", factory), Named("line", controller.mid(0, 2)), Named("area", controller.mid(0, 3))})
            places << PagesPlace{place.first,
                                 place.second.size() - 1,
                                 place.second,
                                 QStringLiteral("r.res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM "
                                                "Controllers_table c WHERE %1)")
                                     .arg(placeOf(place.second)),
                                 QString(),
                                 unitsOf(placeOf(place.second))};
        // The controllers of the factory, line and area, whose rows a best statement merges, and their units.
        for (PagesPlace& place : places) {
            QSqlQuery listed(db);
            if (listed.exec(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table c WHERE %1 ORDER BY 1")
                                .arg(placeOf(place.selection))))
                while (listed.next())
                    place.controllers << listed.value(0).toLongLong();
        }
        const auto unitsIn = [&db](const QString& controllers) {
            QList<QPair<qlonglong, qlonglong>> units;
            QSqlQuery listed(db);
            if (listed.exec(QStringLiteral("SELECT tUnint_cUniqueIdentifier, tUnint_ID FROM TighteningUnits_table u "
                                           "JOIN Controllers_table c ON c.ctrl_uniqueIdentifier="
                                           "u.tUnint_cUniqueIdentifier WHERE %1 ORDER BY 1, 2")
                                .arg(controllers)))
                while (listed.next())
                    units << qMakePair(listed.value(0).toLongLong(), listed.value(1).toLongLong());
            return units;
        };
        for (PagesPlace& place : places)
            place.units = unitsIn(placeOf(place.selection));
        places << PagesPlace{"controller", Kind::SELECTION_CONTROLLER,
                             controller,   inController,
                             QString(),    unitsOf(QStringLiteral("c.ctrl_uniqueIdentifier=%1").arg(cid))};
        places.last().units = unitsIn(QStringLiteral("c.ctrl_uniqueIdentifier=%1").arg(cid));
        places << PagesPlace{"unit",
                             Kind::SELECTION_UNIT,
                             unit,
                             inUnit,
                             QString(),
                             QStringLiteral("SELECT COUNT(*) FROM Result_table r INDEXED BY IDX_RESULT_VIEW_COUNT "
                                            "WHERE %1 AND r.res_type IN (1, 2, 3) AND %2")
                                 .arg(inUnit, pagesUnitExists())};
        places << PagesPlace{"spindle",   Kind::SELECTION_SPINDLE,
                             spindle,     QString(),
                             spindleRows, toolCount.arg(QStringLiteral("IDX_TOOLS_SPINDLE_NUM"), spindleRows)};
        places.last().unit = inUnit;
        places << PagesPlace{"tool",   Kind::SELECTION_TOOL,
                             tool,     QString(),
                             toolOnly, toolCount.arg(QStringLiteral("IDX_TOOLS_SPINDLE"), toolOnly)};
        places.last().unit = inUnit;
        // A date-and-time window away from the newest results: the seconds of about 200 results a quarter into
        // the file's dates (a few of a unit, fewer of a tool).
        QList<PagesWindow> windows{{"no window", {}, QString(), QString()}};
        if (cold == 0 || cold == 3) {
            QSqlQuery keys(db);
            QStringList bounds;
            for (const char* at : {"(SELECT MAX(rowid) / 4 FROM Result_table)", "(SELECT MAX(rowid) / 4 + 200 FROM "
                                                                                "Result_table)"})
                if (keys.exec(
                        QStringLiteral("SELECT replace(datetime(res_date), ' ', 'T') FROM Result_table INDEXED BY "
                                       "IDX_RESULT_DATE_TIME_UTC WHERE res_date IS NOT NULL ORDER BY 1 LIMIT 1 "
                                       "OFFSET %1")
                            .arg(QLatin1String(at)))
                    && keys.next())
                    bounds << keys.value(0).toString();
            if (bounds.size() == 2) {
                struct_FilterConfiguration window;
                window.value = QVariantList{QDateTime::fromString(bounds[0] + QLatin1Char('Z'), Qt::ISODate),
                                            QDateTime::fromString(bounds[1] + QLatin1Char('Z'), Qt::ISODate)};
                windows << PagesWindow{"date and time " + bounds[0].toStdString() + " to " + bounds[1].toStdString(),
                                       {{PROFILE_COL_RESULT_DATE_TIME, window}},
                                       QStringLiteral("replace(datetime(r.res_date), ' ', 'T') BETWEEN '%1' AND '%2'")
                                           .arg(bounds[0], bounds[1]),
                                       QStringLiteral("IDX_RESULT_DATE_TIME_UTC")};
            }
        }
        windows << PagesWindow{
            "time of day 03:00:00 to 03:00:59",
            {{PROFILE_COL_RESULT_TIME, pagesFilter(QVariantList{QTime(3, 0, 0), QTime(3, 0, 59)}, ARG_TIME_INTERVAL)}},
            QStringLiteral("time(r.res_date)>='03:00:00' AND time(r.res_date)<='03:00:59'"),
            QStringLiteral("IDX_RESULT_TIME")};
        // A day a quarter into the file: away from the newest results, a small share of the file's and of a unit's.
        PagesWindow olderDays;
        if (cold == 0 || cold == 3) {
            QSqlQuery quarter(db);
            if (quarter.exec(
                    QStringLiteral("SELECT date(res_date) FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER ORDER BY "
                                   "date(res_date), res_date LIMIT 1 OFFSET (SELECT MAX(rowid) / 4 FROM Result_table)"))
                && quarter.next()) {
                const QDate older = QDate::fromString(quarter.value(0).toString(), Qt::ISODate);
                if (older.isValid() && older != day)
                    windows << PagesWindow{
                        "day " + older.toString(Qt::ISODate).toStdString(),
                        {{PROFILE_COL_RESULT_DATE, pagesFilter(QVariantList{older, older}, ARG_DATE_INTERVAL)}},
                        QStringLiteral("date(r.res_date)='%1'").arg(older.toString(Qt::ISODate)),
                        QStringLiteral("IDX_RESULT_DATE_ORDER")};
                // Three days from it: of a spindle, its unit's results in them within the bound, the file's more
                // than the spindle's tool rows (the walk of every tool row chosen before).
                const QDate last = older.addDays(2);
                if (older.isValid() && last < day)
                    olderDays = PagesWindow{
                        "days " + older.toString(Qt::ISODate).toStdString() + " to "
                            + last.toString(Qt::ISODate).toStdString(),
                        {{PROFILE_COL_RESULT_DATE, pagesFilter(QVariantList{older, last}, ARG_DATE_INTERVAL)}},
                        QStringLiteral("date(r.res_date) BETWEEN '%1' AND '%2'")
                            .arg(older.toString(Qt::ISODate), last.toString(Qt::ISODate)),
                        QStringLiteral("IDX_RESULT_DATE_ORDER")};
            }
        }
        // Wide windows of days: the days of the whole file, and the older half of them (a wide window away from the
        // newest results, as a year of a file of several years).
        QList<PagesWindow> wideDays;
        {
            QSqlQuery first(db);
            if (day.isValid()
                && first.exec(QStringLiteral("SELECT date(res_date) FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER "
                                             "WHERE date(res_date) IS NOT NULL ORDER BY date(res_date) LIMIT 1"))
                && first.next()) {
                const QDate oldest = QDate::fromString(first.value(0).toString(), Qt::ISODate);
                const QDate middle = oldest.isValid() ? oldest.addDays(oldest.daysTo(day) / 2) : QDate();
                const auto daysFrom = [](const QDate& from, const QDate& to) {
                    return PagesWindow{
                        "days " + from.toString(Qt::ISODate).toStdString() + " to "
                            + to.toString(Qt::ISODate).toStdString(),
                        {{PROFILE_COL_RESULT_DATE, pagesFilter(QVariantList{from, to}, ARG_DATE_INTERVAL)}},
                        QStringLiteral("date(r.res_date) BETWEEN '%1' AND '%2'")
                            .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)),
                        QStringLiteral("IDX_RESULT_DATE_ORDER")};
                };
                if (oldest.isValid() && oldest < day) {
                    const qint64 span = oldest.daysTo(day);
                    wideDays << daysFrom(oldest, day);
                    wideDays.last().name += " (the whole file)";
                    wideDays << daysFrom(oldest, middle);
                    wideDays.last().name += " (its older half, as a year of a file of two years)";
                    // Reaching the newest end: its newest fifth.
                    wideDays << daysFrom(day.addDays(-span / 5), day);
                    wideDays.last().name += " (its newest fifth)";
                    // Touching neither end: its middle half.
                    wideDays << daysFrom(oldest.addDays(span / 4), oldest.addDays(span - span / 4));
                    wideDays.last().name += " (its middle half)";
                    // A twenty-fourth of its days a twelfth into them, as a month of a file of two years (at least a
                    // day).
                    wideDays << daysFrom(oldest.addDays(span / 12),
                                         oldest.addDays(span / 12 + std::max<qint64>(0, span / 24 - 1)));
                    wideDays.last().name += " (a twenty-fourth of its days, as a month of two years)";
                    // A month past its newest day: no result in it.
                    wideDays << daysFrom(day.addDays(30), day.addDays(60));
                    wideDays.last().name += " (past its end, empty)";
                }
            }
        }
        windows << wideDays;
        if (day.isValid())
            windows << PagesWindow{"newest day",
                                   {{PROFILE_COL_RESULT_DATE, pagesFilter(QVariantList{day, day}, ARG_DATE_INTERVAL)}},
                                   QStringLiteral("date(r.res_date)='%1'").arg(day.toString(Qt::ISODate)),
                                   QStringLiteral("IDX_RESULT_DATE_ORDER")};
        if (cold > 0) {
            for (const PagesPlace& place : places)
                for (const PagesWindow& window : windows) {
                    if (!pagesMatch(place.name, window.name))
                        continue;
                    const std::string where = std::string(place.name) + ", " + window.name;
                    if (cold == 4) {
                        PagesView view;
                        view.kind = place.kind;
                        view.selection = place.selection;
                        view.filters = window.filters;
                        ModelsMakerThread maker;
                        QEventLoop loop;
                        PagesModelState state;
                        pagesWatch(maker, view, sCustomViewProfile(), pageSize, loop, state);
                        state.started.start();
                        maker.start(VIEW_MODE_PROFILE_TREE, false);
                        const bool opened = pagesWaitFor(loop, state.firstPage);
                        const bool counted = opened && pagesWaitFor(loop, state.counted);
                        std::printf("cold first opening, %s: its first page in %.3f s, its count in %.3f s (%d "
                                    "results)%s\n",
                                    where.c_str(), state.firstSeconds, state.started.nsecsElapsed() / 1e9,
                                    counted ? maker.model()->rowMaker()->recordCount() : -1,
                                    counted ? "" : ", not shown within the cap");
                        std::fflush(stdout);
                        return counted ? status : 1;
                    }
                    for (int run = 0; run < (cold == 3 ? 4 : 1); ++run) {
                        TimeWindowChoice::Known known;
                        QElapsedTimer timer;
                        if (cold != 2) {
                            // A view's opening: the roads of both ends chosen, then its first page.
                            const ResultToolRowHybridFilterFactory::Statement rows = statementOf(
                                place.kind, place.selection, window.filters, false);
                            timer.start();
                            const QString forward = TimeWindowChoice::forwardStatementFor(
                                db, rows.text, rows.bindsByName(), pageSize, &known);
                            TimeWindowChoice::endStatementFor(db, rows.text, rows.bindsByName(), pageSize, forward, 0,
                                                              &known);
                            const double choice = timer.nsecsElapsed() / 1e9;
                            QList<qint64> numbers;
                            const double run = pagesFirstRows(db, forward + QStringLiteral(" LIMIT %1").arg(pageSize),
                                                              rows, pageSize, &numbers);
                            std::printf("cold first page, %s: %.3f s (%d rows%s; its roads chosen in %.3f s)\n",
                                        where.c_str(), run < 0 ? -1.0 : timer.nsecsElapsed() / 1e9,
                                        static_cast<int>(numbers.size()), run < 0 ? ", failed" : "", choice);
                        }
                        const ResultToolRowHybridFilterFactory::Statement count = statementOf(
                            place.kind, place.selection, window.filters, true);
                        timer.start();
                        TimeWindowChoice::Counted read;
                        const QString road = TimeWindowChoice::statementFor(db, count.text, count.bindsByName(),
                                                                            pageSize, &known, {}, &read);
                        const double choice = timer.nsecsElapsed() / 1e9;
                        const qint64 handed = TimeWindowChoice::stillCounted(db, read);
                        const qint64 counted = handed >= 0 ? handed : pagesProgramCount(db, road, count);
                        std::printf("cold count, %s: %.3f s (%lld results; its road chosen in %.3f s)\n", where.c_str(),
                                    timer.nsecsElapsed() / 1e9, static_cast<long long>(counted), choice);
                        std::fflush(stdout);
                        if (counted < 0)
                            return 1;
                    }
                    return status;
                }
            std::fprintf(stderr, "no place and window of the matrix for the cold part\n");
            return 1;
        }
        PagesMatrix matrix{db, pageSize, runs, byDate->sortColumn, status};
        for (const PagesPlace& place : places)
            for (const PagesWindow& window : windows)
                if (pagesPart("matrix") && pagesMatch(place.name, window.name))
                    matrix.run(place, window, [&](bool count, const QString& sort) {
                        return statementOf(place.kind, place.selection, window.filters, count, sort);
                    });
        for (const PagesPlace& place : places)
            if (pagesPart("matrix") && !olderDays.filters.isEmpty() && !place.tools.isEmpty()
                && pagesMatch(place.name, olderDays.name))
                matrix.run(place, olderDays, [&](bool count, const QString& sort) {
                    return statementOf(place.kind, place.selection, olderDays.filters, count, sort);
                });
        // The windows of days again at the page size a result panel opens with, where the run's is another: the
        // bound of a window's road is of the page size (a unit's window of days over it at ten rows, within it at
        // fifty).
        if (pageSize != kPagesProgramPageSize && pagesPart("days10")) {
            PagesMatrix programPages{db,     kPagesProgramPageSize,
                                     runs,   byDate->sortColumn,
                                     status, ", page size " + std::to_string(kPagesProgramPageSize)};
            for (const PagesPlace& place : places) {
                QList<PagesWindow> daysWindows = wideDays;
                if (!olderDays.filters.isEmpty() && !place.tools.isEmpty())
                    daysWindows << olderDays;
                for (const PagesWindow& window : daysWindows)
                    if (pagesMatch(place.name, window.name))
                        programPages.run(place, window, [&](bool count, const QString& sort) {
                            return statementOf(place.kind, place.selection, window.filters, count, sort);
                        });
            }
            programPages.summary();
        }
        // The windows of days and the newest day again in ascending order (oldest first), at the page size a result
        // panel opens with, for the places above the spindle: their first and last pages.
        if (pagesPart("ascending")) {
            PagesMatrix ascending{db,     kPagesProgramPageSize,
                                  runs,   byDate->sortColumn,
                                  status, ", page size " + std::to_string(kPagesProgramPageSize) + ", ascending"};
            ascending.setAscending();
            for (const PagesPlace& place : places)
                for (const PagesWindow& window : windows)
                    if (place.kind <= Kind::SELECTION_UNIT && window.index == QLatin1String("IDX_RESULT_DATE_ORDER")
                        && pagesMatch(place.name, window.name))
                        ascending.run(place, window, [&](bool count, const QString& sort) {
                            return statementOf(place.kind, place.selection, window.filters, count, sort, true);
                        });
            ascending.summary();
        }

        // A tool used only on older results of a unit, as a tool exchanged on a spindle long ago leaves its rows: on a
        // copy of the file in a folder of this run (the kept file is only read), the spindle above, made busy, holds a
        // second tool, of a serial of its own, in the tool rows of the oldest fortieth of its results. The program walks the
        // spindle's tool rows in the order of their result numbers and tests the serial; the best statements read
        // the tool's own rows (IDX_TOOLS_SPINDLE, the serial in the search), wherever they stand, and sort them.
        // KELVO_BENCH_PAGES_COPY=0 leaves the copy out (a copy of the ten-million-result file takes 20 GB).
        // The run's end without the copy's figures: the matrix's summary, the connection and the program's data let go.
        const auto endedWithoutCopy = [&] {
            matrix.summary();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("bench_pages"));
            Datas::deleteInstance();
            Settings::deleteInstance();
            return status;
        };
        if ((qEnvironmentVariableIsSet("KELVO_BENCH_PAGES_COPY")
             && qEnvironmentVariableIntValue("KELVO_BENCH_PAGES_COPY") == 0)
            || (!pagesPart("copy") && !pagesPart("writer"))) {
            std::printf("\nthe copy for the last pages beside a writer, the tool of older results and the busy "
                        "spindle left out (KELVO_BENCH_PAGES_COPY=0 or KELVO_BENCH_PAGES_PARTS)\n");
            return endedWithoutCopy();
        }
        db.close();
        Datas::deleteInstance();
        QTemporaryDir copyFolder;
        const QString copy = benchMillionResultsCopy(copyFolder.path(),
                                                     QStringLiteral("; copied for a tool of older results"));
        if (copy.isEmpty())
            return 1;
        db.setDatabaseName(copy);
        if (!db.open())
            return 1;
        // The copy is this run's own and goes with it: its rewrite below keeps no journal (at ten million results
        // the rolled-back pages would need gigabytes of disk beside the copy) and waits for no disk write.
        for (const char* pragma : {"PRAGMA journal_mode=OFF", "PRAGMA synchronous=OFF"})
            QSqlQuery(db).exec(QLatin1String(pragma));
        // The last pages of the places under the windows of days (those KELVO_BENCH_PAGES_MATCH finds), each click
        // after a writer of another connection committed a few results, as the storage does beside an open view:
        // copies of the file's newest results under GUIDs of their own and numbers above every other, then
        // deleted again (the copy as it was for the figures below).
        if (pagesPart("writer")) {
            QStringList columns;
            {
                QSqlQuery listed(db);
                if (listed.exec(QStringLiteral("PRAGMA table_info(Result_table)")))
                    while (listed.next())
                        columns << listed.value(1).toString();
            }
            // Each commit's statement: its GUIDs of the commit's number, its numbers above by that many times the
            // file's largest.
            const auto writes = [&columns](int commit, qint64 above) {
                QStringList copied = columns;
                copied.replaceInStrings(QRegularExpression(QStringLiteral("^res_GUIDFirstPart$")),
                                        QStringLiteral("'written-") + QString::number(commit)
                                            + QStringLiteral("-' || rowid"));
                copied.replaceInStrings(QRegularExpression(QStringLiteral("^res_resNum$")),
                                        QStringLiteral("res_resNum + ") + QString::number(above));
                return QStringLiteral("INSERT INTO Result_table (") + columns.join(QStringLiteral(", "))
                       + QStringLiteral(") SELECT ") + copied.join(QStringLiteral(", "))
                       + QStringLiteral(" FROM Result_table WHERE rowid > (SELECT MAX(rowid) FROM Result_table) - ")
                       + QString::number(kPagesWriterResults);
            };
            const QString writerName = QStringLiteral("bench_pages_writer");
            {
                QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerName);
                writer.setDatabaseName(copy);
                if (!writer.open())
                    return 1;
                qint64 above = 0;
                {
                    QSqlQuery numbers(writer);
                    if (numbers.exec(QStringLiteral("SELECT MAX(res_resNum) FROM Result_table")) && numbers.next())
                        above = numbers.value(0).toLongLong();
                }
                int commits = 0;
                PagesMatrix besideWriter{db, pageSize, runs, byDate->sortColumn, status, ", beside a writer"};
                besideWriter.setWriter([&] {
                    ++commits;
                    QSqlQuery write(writer);
                    return write.exec(writes(commits, above * commits))
                           && write.numRowsAffected() == kPagesWriterResults;
                });
                for (const PagesPlace& place : places)
                    if (place.kind <= Kind::SELECTION_CONTROLLER)
                        for (const PagesWindow& window : wideDays)
                            if (pagesMatch(place.name, window.name))
                                besideWriter.lastPages(place, window, [&](bool count, const QString& sort) {
                                    return statementOf(place.kind, place.selection, window.filters, count, sort);
                                });
                besideWriter.summary();
                if (!QSqlQuery(writer).exec(
                        QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart LIKE 'written-%'")))
                    return 1;
                writer.close();
            }
            QSqlDatabase::removeDatabase(writerName);
            if (!pagesPart("copy"))
                return endedWithoutCopy();
        }
        const QString olderSerial = tool.value(6).toString() + QStringLiteral("-before");
        {
            QSqlQuery write(db);
            // A busy spindle: the spindle-0 tool rows of the next 15 units of the file, with their results, moved
            // onto the spindle above (each result names the controller and unit of its tool row, as the storage
            // writes them), 16 units' worth of tool rows on one spindle.
            const QString moved = QStringLiteral(
                                      "SELECT tUnint_cUniqueIdentifier, tUnint_ID FROM TighteningUnits_table WHERE "
                                      "NOT (tUnint_cUniqueIdentifier=%1 AND tUnint_ID=%2) ORDER BY 1, 2 LIMIT 15")
                                      .arg(cid)
                                      .arg(benchSqlLiteral(unit.value(4)));
            if (!db.transaction()
                || !write.exec(QStringLiteral("UPDATE Result_table SET res_cUniqueIdentifier=%1, res_tuID=%2 WHERE "
                                              "(res_cUniqueIdentifier, res_tuID) IN (%3)")
                                   .arg(cid)
                                   .arg(benchSqlLiteral(unit.value(4)), moved))
                || !write.exec(QStringLiteral("UPDATE Tools_table SET tools_cUniqueIdentifier=%1, tools_tuID=%2 "
                                              "WHERE tools_spindleID=%3 AND (tools_cUniqueIdentifier, tools_tuID) IN "
                                              "(%4)")
                                   .arg(cid)
                                   .arg(benchSqlLiteral(unit.value(4)), benchSqlLiteral(spindle.value(5)), moved))
                || !db.commit()) {
                std::fprintf(stderr, "the busy spindle not written: %s\n", qPrintable(write.lastError().text()));
                return 1;
            }
            if (!write.exec(QStringLiteral("SELECT COUNT(*) FROM Tools_table t WHERE %1").arg(spindleRows))
                || !write.next())
                return 1;
            const qlonglong spindleCount = write.value(0).toLongLong();
            // At least three pages of the tool where the spindle holds them (a small file), else half its rows.
            const qlonglong block = std::max(spindleCount / 40, std::min<qlonglong>(3 * pageSize, spindleCount / 2));
            write.finish();
            if (block <= 0
                || !write.exec(QStringLiteral("UPDATE Tools_table SET tools_spindleSerial=%1 WHERE rowid IN (SELECT "
                                              "t.rowid FROM Tools_table t WHERE %2 ORDER BY t.tools_resNum LIMIT %3)")
                                   .arg(benchSqlLiteral(olderSerial), spindleRows)
                                   .arg(block))) {
                std::fprintf(stderr, "the older tool not written: %s\n", qPrintable(write.lastError().text()));
                return 1;
            }
            std::printf("\nthe copy: %lld tool rows on spindle %s of unit %s, tool %s in the oldest %lld of them\n",
                        spindleCount, qPrintable(spindle.value(5).toString()), qPrintable(unit.value(4).toString()),
                        qPrintable(olderSerial), block);
        }
        if (!benchLoadResults(copy)) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(copy));
            return 1;
        }
        const QList<QVariant> olderTool = QList<QVariant>(spindle) << olderSerial;
        const QString olderToolOnly = spindleRows + QStringLiteral(" AND t.tools_spindleSerial=")
                                      + benchSqlLiteral(olderSerial);
        PagesView olderView;
        olderView.name = "tool of older results";
        olderView.kind = Kind::SELECTION_TOOL;
        olderView.selection = olderTool;
        olderView.condition = olderToolOnly;
        olderView.from = QString(toolRows).replace(QStringLiteral("IDX_TOOLS_SPINDLE_NUM"),
                                                   QStringLiteral("IDX_TOOLS_SPINDLE"));
        olderView.order = QStringLiteral("t.tools_resNum");
        olderView.firstPage = true;
        runViews({olderView});
        PagesStatementFigure olderFirst;
        olderFirst.name = QStringLiteral("first page's statement, tool of older results");
        olderFirst.program = statementOf(Kind::SELECTION_TOOL, olderTool, {}, false);
        olderFirst.best = pagesBest(olderView, pageSize, 0, true);
        olderFirst.rows = pageSize;
        olderFirst.key = 4;
        PagesStatementFigure olderCount;
        olderCount.name = QStringLiteral("count, tool of older results");
        olderCount.program = statementOf(Kind::SELECTION_TOOL, olderTool, {}, true);
        olderCount.best = toolCount.arg(QStringLiteral("IDX_TOOLS_SPINDLE"), olderToolOnly);
        // Before: the spindle's tool rows walked on IDX_TOOLS_SPINDLE_NUM, the serial only tested.
        olderCount.former = QString(olderCount.program.text)
                                .replace(QStringLiteral(" AND tools_spindleSerial="),
                                         QStringLiteral(" AND +tools_spindleSerial="));
        runFigures({olderFirst, olderCount});
        // The busy spindle (16 units' tool rows) in both orders, its first page by date among them; then under the
        // day a quarter into the file, whose results of the file are fewer than half the spindle's tool rows and
        // those of its unit fewer still (no tool row of it names a result of another unit).
        for (PagesPlace busy : places) {
            if (busy.kind != Kind::SELECTION_SPINDLE)
                continue;
            busy.name = "busy spindle";
            for (const PagesWindow& window : windows) {
                if (&window != &windows.first() && window.name.rfind("day 2", 0) != 0)
                    continue;
                matrix.run(busy, window, [&](bool count, const QString& sort) {
                    return statementOf(busy.kind, busy.selection, window.filters, count, sort);
                });
            }
        }
        // An area whose controllers number their results apart from the others' (below every one of theirs, as
        // controllers of another make may): the other places' results and tool rows numbered from a thousand
        // million on, then the area without a window in both orders, against its controllers' rows merged as well.
        {
            const QString others = QStringLiteral("(SELECT ctrl_uniqueIdentifier FROM Controllers_table c WHERE NOT "
                                                  "(%1))")
                                       .arg(placeOf(controller.mid(0, 3)));
            QSqlQuery write(db);
            if (!db.transaction()
                || !write.exec(QStringLiteral("UPDATE Result_table SET res_resNum=res_resNum + 1000000000 WHERE "
                                              "res_cUniqueIdentifier IN ")
                               + others)
                || !write.exec(QStringLiteral("UPDATE Tools_table SET tools_resNum=tools_resNum + 1000000000 WHERE "
                                              "tools_cUniqueIdentifier IN ")
                               + others)
                || !db.commit()) {
                std::fprintf(stderr, "the area numbered apart not written: %s\n", qPrintable(write.lastError().text()));
                return 1;
            }
            QList<qlonglong> ids;
            if (write.exec(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table c WHERE %1 ORDER BY 1")
                               .arg(placeOf(controller.mid(0, 3)))))
                while (write.next())
                    ids << write.value(0).toLongLong();
            for (PagesPlace apart : places) {
                if (apart.kind != Kind::SELECTION_WORKING_AREA)
                    continue;
                apart.name = "area numbered apart";
                apart.controllers = ids;
                matrix.run(apart, windows.first(), [&](bool count, const QString& sort) {
                    return statementOf(apart.kind, apart.selection, {}, count, sort);
                });
            }
        }
        matrix.summary();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_pages"));
    Datas::deleteInstance();
    Settings::deleteInstance();
    return status;
}
