// The first page of the result views on the million-result database (made once per build tree by
// ResultsDatabaseMaker, then reused), from the request to the rows in the model, against the same page read and
// decoded in this process in the same run, and against a full count of Result_table.
//
// Model side, as a result panel does it, in the GUI thread of this process (QApplication, offscreen): a fresh
// ModelsMakerThread gets the view profile, the selection and the column filters and starts a build; when it
// hands the model over (sendCustomModels) the row thread is started on the first page, as the result tree view
// does; the time ends when the model tells that it holds the page (updated). Two figures: the whole road (the
// statements and the page; the view is counted after the page) and the model's load alone (from the hand-over to
// the rows). The count of the view is then waited for, untimed, and printed.
// Baseline, the same statement: in this process, on a read-only connection of the benchmark's own with every
// statement prepared once (no process start, opening or schema read in its time), the row statement the model's
// filter factory wrote, read to the page's size, then what the row thread does with the page: each result's
// stored markup read by the row thread's statement, each PSet's markup once, each result converted to its lines
// by the row thread's own conversion. Nothing is subtracted from either side.
// Second baseline, the best statement: the same with the row statement that this benchmark writes for the view's
// meaning instead of the model's (the page's results of Result_table alone, walked in the page's order on the
// index one would choose, their controller and unit joined after the page). Its rows must be the model's, and
// those of both statements in the sqlite3 command line (untimed), or the run fails.
// Each side runs KELVO_BENCH_RUNS times after one untimed warm-up, alternating (each model run with a fresh
// ModelsMakerThread, so with connections of its own); the median of each is printed with every run, and the
// ratios of the medians (SqliteBaselines.h: the figure is the request to the rows). Then, untimed for the ratios,
// the times of the steps of the page (count, statement, markup reads, conversion), so that what the model adds
// shows.
// Environment: KELVO_BENCH_PAGE_SIZE (default 50), KELVO_BENCH_RUNS (default 5).
#include "utils/AppLog.h"

#include "BenchList.h"
#include "MillionResultsFile.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"
#include "SqliteBaselines.h"

#include "database/Datas.h"
#include "filtermenus/MakeFilters.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int firstPageSetting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

double firstPageMs(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

double firstPageMedian(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One filtered view: the tree selection, the column filters and what the model's factory writes for them.
struct FirstPageView {
    const char* name = "";
    int kind = -1;
    QList<QVariant> selection;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters;
    ResultToolRowHybridFilterFactory::Statement row;
    // The best statement's conditions on the result r (its values written in) and the index that its walk in the
    // order of the page takes (none: the planner's choice).
    QString bestCondition;
    QString bestIndex;
};

// The row columns of the page, as the model's statement selects them.
const char* const kFirstPageColumns = "res_tuID, res_date, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                      "tUnint_name, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_name, "
                                      "ctrl_IP, ctrl_MAC, ctrl_serial, ctrl_type, ctrl_softVers, ctrl_isWorkgroup, "
                                      "ctrl_uniqueIdentifier, Result_table.rowid AS res_rowid";

// The best statement of a view's first page, as one would write it by hand: the page's rows of Result_table
// alone, found in the order of the page (newest result number first) on the index of the view, and only then
// their controller and unit columns.
QString firstPageBest(const FirstPageView& view, int pageSize)
{
    // The batch decrements take no line unless the profile shows them.
    const QString types = view.row.text.contains(QLatin1String("res_type = 4")) ? QStringLiteral("1, 2, 3, 4")
                                                                                : QStringLiteral("1, 2, 3");
    return QStringLiteral("SELECT %1 FROM (SELECT r.rowid AS pageRow FROM Result_table r%2 WHERE r.res_type IN (%3) "
                          "AND %4 AND EXISTS (SELECT 1 FROM TighteningUnits_table u WHERE "
                          "u.tUnint_cUniqueIdentifier=r.res_cUniqueIdentifier AND u.tUnint_ID=r.res_tuID) ORDER BY "
                          "r.res_resNum DESC LIMIT %5) AS page CROSS JOIN Result_table ON "
                          "Result_table.rowid=page.pageRow JOIN Controllers_table ON "
                          "ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN TighteningUnits_table ON "
                          "tUnint_cUniqueIdentifier=res_cUniqueIdentifier AND tUnint_ID=res_tuID ORDER BY res_resNum "
                          "DESC")
        .arg(QLatin1String(kFirstPageColumns),
             view.bestIndex.isEmpty() ? QString() : QStringLiteral(" INDEXED BY ") + view.bestIndex, types,
             view.bestCondition)
        .arg(pageSize);
}

// The result numbers of the command line's rows (one row a line, the number the fifth column) and the rows
// themselves.
QList<qint64> firstPageNumbers(const QByteArray& output, QList<QByteArray>* lines = nullptr)
{
    QList<qint64> numbers;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        numbers << line.split('|').value(4).toLongLong();
        if (lines)
            *lines << line;
    }
    return numbers;
}

// Whether two pages in the order of falling result numbers are the same: the same numbers in the same order,
// and the same rows above the last number (results of the same number may stand in any order, and which of
// them fill the end of the page is open).
bool firstPageSameRows(const QByteArray& one, const QByteArray& other)
{
    QList<QByteArray> a, b;
    const QList<qint64> numbers = firstPageNumbers(one, &a);
    if (numbers != firstPageNumbers(other, &b))
        return false;
    if (numbers.isEmpty())
        return true;
    QList<QByteArray> above[2];
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers.at(i) != numbers.last()) {
            above[0] << a.at(i);
            above[1] << b.at(i);
        }
    }
    std::sort(above[0].begin(), above[0].end());
    std::sort(above[1].begin(), above[1].end());
    return above[0] == above[1];
}

// What the page reads, found once through QtSql (untimed): the result numbers in page order, the row columns
// the markup reads bind, the page's PSets.
struct FirstPagePage {
    QList<qint64> numbers;
    QList<QSqlRecord> records;
    QList<QByteArray> markups;
    QList<QPair<QString, QString>> psets;
    double rowMs = 0;
    double markupMs = 0;
    double psetMs = 0;
};

bool firstPageRead(QSqlDatabase& db, const FirstPageView& view, int pageSize, FirstPagePage& page)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.prepare(view.row.text)) {
        std::fprintf(stderr, "%s: %s\n", view.name, qPrintable(rows.lastError().text()));
        return false;
    }
    for (const auto& bind : view.row.binds())
        rows.bindValue(bind.first, bind.second);
    if (!rows.exec()) {
        std::fprintf(stderr, "%s: %s\n", view.name, qPrintable(rows.lastError().text()));
        return false;
    }
    while (page.records.size() < pageSize && rows.next())
        page.records << rows.record();
    rows.finish();
    page.rowMs = firstPageMs(timer.nsecsElapsed());

    QSqlQuery markup(db);
    markup.setForwardOnly(true);
    markup.prepare(QStringLiteral("SELECT res_markup FROM Result_table WHERE res_GUIDFirstPart=:g1 AND "
                                  "res_GUIDSecondPart=:g2 AND res_resNum=:num"));
    timer.restart();
    for (const QSqlRecord& record : page.records) {
        markup.bindValue(QStringLiteral(":g1"), record.value(QStringLiteral("res_GUIDFirstPart")).toString());
        markup.bindValue(QStringLiteral(":g2"), record.value(QStringLiteral("res_GUIDSecondPart")).toString());
        markup.bindValue(QStringLiteral(":num"), record.value(QStringLiteral("res_resNum")));
        page.markups << (markup.exec() && markup.next() ? markup.value(0).toByteArray() : QByteArray());
        markup.finish();
    }
    page.markupMs = firstPageMs(timer.nsecsElapsed());
    QSqlQuery psetColumns(db);
    psetColumns.prepare(QStringLiteral("SELECT res_type, res_psetGUIDFirstPart, res_psetGUIDSecondPart FROM "
                                       "Result_table WHERE res_GUIDFirstPart=:g1 AND res_GUIDSecondPart=:g2 AND "
                                       "res_resNum=:num"));
    QSet<QPair<QString, QString>> seen;
    for (const QSqlRecord& record : page.records) {
        const QString g1 = record.value(QStringLiteral("res_GUIDFirstPart")).toString();
        const QString g2 = record.value(QStringLiteral("res_GUIDSecondPart")).toString();
        const QVariant number = record.value(QStringLiteral("res_resNum"));
        page.numbers << number.toLongLong();
        // The row thread reads the PSet of a tightening or a batch increment once per model contents.
        psetColumns.bindValue(QStringLiteral(":g1"), g1);
        psetColumns.bindValue(QStringLiteral(":g2"), g2);
        psetColumns.bindValue(QStringLiteral(":num"), number);
        if (psetColumns.exec() && psetColumns.next()) {
            const int type = psetColumns.value(0).toInt();
            const QPair<QString, QString> pset(psetColumns.value(1).toString(), psetColumns.value(2).toString());
            const bool none = pset.first.isEmpty()
                              || (pset.first == QLatin1String("0") && pset.second == QLatin1String("0"));
            if ((type == 1 || type == 3) && !none && !seen.contains(pset)) {
                seen.insert(pset);
                page.psets << pset;
            }
        }
        psetColumns.finish();
    }
    QSqlQuery psetMarkup(db);
    psetMarkup.setForwardOnly(true);
    psetMarkup.prepare(QStringLiteral("SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUIDFirstPart=:g1 AND "
                                      "Pset_GUIDSecondPart=:g2"));
    timer.restart();
    for (const auto& pset : page.psets) {
        psetMarkup.bindValue(QStringLiteral(":g1"), pset.first);
        psetMarkup.bindValue(QStringLiteral(":g2"), pset.second);
        if (!psetMarkup.exec() || !psetMarkup.next()) {
            std::fprintf(stderr, "%s: no stored PSet %s %s\n", view.name, qPrintable(pset.first),
                         qPrintable(pset.second));
            return false;
        }
        psetMarkup.finish();
    }
    page.psetMs = firstPageMs(timer.nsecsElapsed());
    return true;
}

// A page as the row thread reads and decodes it, in this process, on a read-only connection of the benchmark's own
// with its statements prepared once (a baseline with nothing of a process start, an opening or a schema read in
// its time): a statement's rows to the page's size, each result's stored markup by the row thread's statement,
// each of the page's PSets' markup once, and each result converted to its lines as the row thread converts it.
struct FirstPageInProcess {
    BenchConnection connection;
    QSqlQuery rows;
    QSqlQuery markup;
    QSqlQuery pset;
    ResultRowMakerThread converter;
    QList<QPair<QString, QString>> psets;
    bool prepared = false;

    FirstPageInProcess(const QString& path, const QString& name, const FirstPageView& view, const QString& statement,
                       const ResultToolRowHybridFilterFactory::Binds& binds, const FirstPagePage& page)
        : connection(path, name),
          rows(connection.db),
          markup(connection.db),
          pset(connection.db),
          converter(view.kind, nullptr, view.selection),
          psets(page.psets)
    {
        rows.setForwardOnly(true);
        markup.setForwardOnly(true);
        pset.setForwardOnly(true);
        prepared = connection.open && rows.prepare(statement)
                   && markup.prepare(QStringLiteral("SELECT CASE WHEN length(res_markup) <= %1 THEN res_markup END "
                                                    "FROM Result_table WHERE res_GUIDFirstPart=:GUID1 AND "
                                                    "res_GUIDSecondPart=:GUID2 AND res_resNum=:resNum")
                                         .arg(ResultRowMakerThread::kMaxStoredResultBytes))
                   && pset.prepare(QStringLiteral("SELECT Pset_markup FROM PsetInfo_table WHERE "
                                                  "Pset_GUIDFirstPart=:GUID1 AND Pset_GUIDSecondPart=:GUID2"));
        for (const auto& bind : binds)
            rows.bindValue(bind.first, bind.second);
    }

    // The seconds of one page, its result numbers in numbers when given; negative when a read failed.
    double run(int pageSize, QList<qint64>* numbers = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        if (!prepared || !rows.exec())
            return -1;
        QList<QSqlRecord> records;
        while (records.size() < pageSize && rows.next())
            records << rows.record();
        rows.finish();
        bool ok = true;
        for (const auto& one : psets) {
            pset.bindValue(QStringLiteral(":GUID1"), one.first);
            pset.bindValue(QStringLiteral(":GUID2"), one.second);
            ok = pset.exec() && pset.next() && !pset.value(0).toByteArray().isEmpty() && ok;
            pset.finish();
        }
        for (const QSqlRecord& record : records) {
            markup.bindValue(QStringLiteral(":GUID1"), record.value(QStringLiteral("res_GUIDFirstPart")).toString());
            markup.bindValue(QStringLiteral(":GUID2"), record.value(QStringLiteral("res_GUIDSecondPart")).toString());
            markup.bindValue(QStringLiteral(":resNum"), record.value(QStringLiteral("res_resNum")));
            if (!markup.exec() || !markup.next()) {
                ok = false;
                continue;
            }
            const QByteArray stored = markup.value(0).toByteArray();
            markup.finish();
            ok = converter.convertStoredResult(stored, record) && ok;
            if (numbers)
                *numbers << record.value(QStringLiteral("res_resNum")).toLongLong();
        }
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        return ok ? seconds : -1;
    }
};

QString firstPagePlan(QSqlDatabase& db, const QString& statement, const ResultToolRowHybridFilterFactory::Binds& binds)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
    for (const auto& bind : binds)
        query.bindValue(bind.first, bind.second);
    QStringList lines;
    if (query.exec())
        while (query.next())
            lines << query.value(3).toString();
    return lines.join(QStringLiteral("; "));
}

// One model-side run: the whole road and the model's load alone, in ms; the page's result numbers.
struct FirstPageModelRun {
    double roadMs = -1;
    double loadMs = -1;
    int records = 0;
    // Whether the view's count reached the model before its first page (the page must not wait for it).
    bool countedFirst = false;
    QList<qint64> numbers;
};

FirstPageModelRun firstPageModel(const FirstPageView& view, const sCustomViewProfile& profile, int pageSize)
{
    FirstPageModelRun run;
    ModelsMakerThread maker;
    emit maker.sg_pageSizeChange(pageSize);
    maker.setProfile(profile);
    maker.setSelection(view.kind, view.selection);
    maker.setFilters(view.filters);
    QEventLoop loop;
    QElapsedTimer timer;
    qint64 handedOver = -1;
    QObject::connect(&maker, &ModelsMakerThread::sendCustomModels, [&](ProfileResultTreeModel* model, bool) {
        handedOver = timer.nsecsElapsed();
        // As the result tree view does with a new model: the row thread starts on the first page.
        model->rowMaker()->loadNext();
    });
    bool counted = false;
    QObject::connect(maker.model(), &ProfileResultTreeModel::updated, [&](ProfileResultTreeModel*) {
        if (run.roadMs < 0)
            run.countedFirst = counted;
        run.roadMs = firstPageMs(timer.nsecsElapsed());
        loop.quit();
    });
    QEventLoop counting;
    QObject::connect(maker.model(), &ProfileResultTreeModel::sg_resultCount, [&](bool, int) {
        counted = true;
        counting.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    timer.start();
    maker.start(VIEW_MODE_PROFILE_TREE, false);
    loop.exec();
    if (run.roadMs < 0 || handedOver < 0)
        return FirstPageModelRun();
    run.loadMs = run.roadMs - firstPageMs(handedOver);
    // The count, untimed: it comes after the page.
    if (!counted) {
        QTimer::singleShot(120000, &counting, &QEventLoop::quit);
        counting.exec();
    }
    ProfileResultTreeModel* model = maker.model();
    run.records = counted ? model->rowMaker()->recordCount() : -1;
    for (int r = 0; r < model->rowCount(); ++r)
        run.numbers << model->getResultFromRow(r).commonResultData().resNum;
    return run;
}

double firstPageCount(QSqlDatabase& db, qint64& count)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool counted = query.exec(QStringLiteral("SELECT COUNT(*) FROM Result_table")) && query.next();
    count = counted ? query.value(0).toLongLong() : -1;
    return firstPageMs(timer.nsecsElapsed());
}

QString firstPageRuns(const std::vector<double>& runs)
{
    QStringList texts;
    for (double ms : runs)
        texts << QString::number(ms, 'f', 2);
    return texts.join(QStringLiteral(" "));
}

// The views: every kind of the tree (factory, line, area, controller, unit, spindle, tool, PSet) without a filter
// and with a status filter (OK results only); the whole base with a date, a time-of-day and a date-time filter; an
// area with the time-of-day filter and a line with the date-time filter. Each with the conditions of its best
// statement.
QList<FirstPageView> firstPageViews(QSqlDatabase& db)
{
    struct_FilterConfiguration ok;
    ok.value = 1;
    ok.applyType = FILTER_APPLY_RESULT;
    ok.valuesType = ARG_INTEGER_CODE;
    QList<FirstPageView> views;
    // Each kind with its selection, as it is and with the status filter.
    const auto both = [&views, &ok](const char* name, const char* filteredName, int kind,
                                    const QList<QVariant>& selection, const QString& condition, const QString& index) {
        FirstPageView view;
        view.name = name;
        view.kind = kind;
        view.selection = selection;
        view.bestCondition = condition;
        view.bestIndex = index;
        views << view;
        view.name = filteredName;
        view.filters.insert(PROFILE_COL_RESULT_STATUS, ok);
        view.bestCondition += QStringLiteral(" AND r.res_status=1");
        views << view;
    };
    // The results of the controllers of a place, tested on each result of the walk of the result numbers.
    const auto place = [](const QList<QVariant>& selection) {
        static const char* const columns[] = {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea"};
        QStringList terms;
        for (int i = 0; i < selection.size() && i < 3; ++i)
            terms << QLatin1String(columns[i]) + QLatin1Char('=') + benchSqlLiteral(selection.at(i));
        return QStringLiteral("r.res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ")
               + terms.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    };
    const QString byNumber = QStringLiteral("IDX_RESULT_NUM");
    QSqlQuery query(db);
    QDate day;
    struct_FilterConfiguration date, time, dateTime;
    // The filters on the date, on the time of day, and on the date and time: the day of the newest results, the
    // morning hours, and that day's working hours; and the conditions of the best statement for them.
    QSqlQuery newest(db);
    if (newest.exec(QStringLiteral("SELECT date(res_date) FROM Result_table ORDER BY res_date DESC LIMIT 1"))
        && newest.next())
        day = QDate::fromString(newest.value(0).toString(), Qt::ISODate);
    newest.finish();
    const QString dayText = day.toString(Qt::ISODate);
    const QString dateCondition = QStringLiteral("date(r.res_date)='%1'").arg(dayText);
    const QString timeCondition = QStringLiteral("time(r.res_date)>='08:00:00' AND time(r.res_date)<='11:59:59'");
    // The normalised date and time on its own index: it reads the window's results alone, as the stored text's
    // range (the stored dates are UTC text "yyyy-MM-ddTHH:mm:ss.zzzZ") does on the index of res_date, as fast
    // or a little faster in the command line, and it selects the same rows whatever the form of a stored text.
    const QString dateTimeCondition
        = QStringLiteral("replace(datetime(r.res_date), ' ', 'T') BETWEEN '%1T06:00:00' AND '%1T17:59:59'")
              .arg(dayText);
    if (day.isValid()) {
        date.value = QVariantList{day, day};
        date.applyType = FILTER_APPLY_RESULT;
        date.valuesType = ARG_DATE_INTERVAL;
        time.value = QVariantList{QTime(8, 0, 0), QTime(11, 59, 59)};
        time.applyType = FILTER_APPLY_RESULT;
        time.valuesType = ARG_TIME_INTERVAL;
        dateTime.value = QVariantList{QDateTime(day, QTime(6, 0, 0), Qt::UTC).toLocalTime(),
                                      QDateTime(day, QTime(17, 59, 59), Qt::UTC).toLocalTime()};
        dateTime.applyType = FILTER_APPLY_RESULT;
        dateTime.valuesType = ARG_DATE_TIME_INTERVAL;
    }
    const auto filtered = [&views](const char* name, int kind, const QList<QVariant>& selection,
                                   Enum_ProfileColumn column, const struct_FilterConfiguration& filter,
                                   const QString& condition, const QString& index) {
        FirstPageView view;
        view.name = name;
        view.kind = kind;
        view.selection = selection;
        view.filters.insert(column, filter);
        view.bestCondition = condition;
        view.bestIndex = index;
        views << view;
    };
    // The whole base: the factory of the first controller.
    if (query.exec(QStringLiteral("SELECT ctrl_factory FROM Controllers_table ORDER BY ctrl_uniqueIdentifier LIMIT 1"))
        && query.next()) {
        const QList<QVariant> factory = {query.value(0)};
        query.finish();
        both("factory", "factory, status OK", ResultToolRowHybridFilterFactory::SELECTION_FACTORY, factory,
             place(factory), byNumber);
        if (day.isValid()) {
            const int kind = ResultToolRowHybridFilterFactory::SELECTION_FACTORY;
            // The day's results of each controller of the factory, then sorted: a day is a small part of the base.
            filtered("factory, date (newest day)", kind, factory, PROFILE_COL_RESULT_DATE, date,
                     place(factory) + QStringLiteral(" AND ") + dateCondition, QStringLiteral("IDX_RESULT_CTRL_DATE"));
            // A third of each day: the walk of the result numbers meets the page soon.
            filtered("factory, time of day (08:00 to 11:59:59)", kind, factory, PROFILE_COL_RESULT_TIME, time,
                     place(factory) + QStringLiteral(" AND ") + timeCondition, byNumber);
            filtered("factory, date and time (newest day, 06:00 to 17:59:59 UTC)", kind, factory,
                     PROFILE_COL_RESULT_DATE_TIME, dateTime,
                     place(factory) + QStringLiteral(" AND ") + dateTimeCondition,
                     QStringLiteral("IDX_RESULT_DATE_TIME_UTC"));
        }
    }
    if (query.exec(QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_uniqueIdentifier "
                                  "FROM Controllers_table ORDER BY ctrl_uniqueIdentifier LIMIT 1"))
        && query.next()) {
        FirstPageView view;
        view.kind = ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER;
        view.selection = {query.value(0), query.value(1), query.value(2), query.value(3)};
        query.finish();
        const QString controller
            = QStringLiteral("r.res_cUniqueIdentifier=%1").arg(view.selection.value(3).toLongLong());
        both("line", "line, status OK", ResultToolRowHybridFilterFactory::SELECTION_ASSEMBLY_LINE,
             view.selection.mid(0, 2), place(view.selection.mid(0, 2)), byNumber);
        both("area", "area, status OK", ResultToolRowHybridFilterFactory::SELECTION_WORKING_AREA,
             view.selection.mid(0, 3), place(view.selection.mid(0, 3)), byNumber);
        if (day.isValid()) {
            filtered("area, time of day (08:00 to 11:59:59)", ResultToolRowHybridFilterFactory::SELECTION_WORKING_AREA,
                     view.selection.mid(0, 3), PROFILE_COL_RESULT_TIME, time,
                     place(view.selection.mid(0, 3)) + QStringLiteral(" AND ") + timeCondition, byNumber);
            filtered("line, date and time (newest day, 06:00 to 17:59:59 UTC)",
                     ResultToolRowHybridFilterFactory::SELECTION_ASSEMBLY_LINE, view.selection.mid(0, 2),
                     PROFILE_COL_RESULT_DATE_TIME, dateTime,
                     place(view.selection.mid(0, 2)) + QStringLiteral(" AND ") + dateTimeCondition,
                     QStringLiteral("IDX_RESULT_DATE_TIME_UTC"));
        }
        both("controller", "controller, status OK", view.kind, view.selection, controller,
             QStringLiteral("IDX_RESULT_CTRL_NUM"));
        // A spindle and its tool of the controller's first unit.
        QSqlQuery tool(db);
        if (tool.exec(QStringLiteral("SELECT tools_tuID, tools_spindleID, tools_spindleSerial FROM Tools_table WHERE "
                                     "tools_cUniqueIdentifier=%1 ORDER BY tools_tuID LIMIT 1")
                          .arg(view.selection.value(3).toLongLong()))
            && tool.next()) {
            const QList<QVariant> unit = QList<QVariant>(view.selection) << tool.value(0);
            const QString inUnit = controller + QStringLiteral(" AND r.res_tuID=") + benchSqlLiteral(tool.value(0));
            // The results of the unit in the order of their numbers that have a tool row of the spindle (and tool).
            const QString toolRow
                = inUnit
                  + QStringLiteral(" AND EXISTS (SELECT 1 FROM Tools_table t WHERE "
                                   "t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND "
                                   "t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum AND "
                                   "+t.tools_cUniqueIdentifier=%1 AND +t.tools_tuID=%2 AND +t.tools_spindleID=%3")
                        .arg(view.selection.value(3).toLongLong())
                        .arg(benchSqlLiteral(tool.value(0)), benchSqlLiteral(tool.value(1)));
            const QString byUnit = QStringLiteral("IDX_RESULT_UNIT_NUM");
            both("unit", "unit, status OK", ResultToolRowHybridFilterFactory::SELECTION_UNIT, unit, inUnit, byUnit);
            both("spindle", "spindle, status OK", ResultToolRowHybridFilterFactory::SELECTION_SPINDLE,
                 QList<QVariant>(unit) << tool.value(1), toolRow + QLatin1Char(')'), byUnit);
            both("tool", "tool, status OK", ResultToolRowHybridFilterFactory::SELECTION_TOOL,
                 QList<QVariant>(unit) << tool.value(1) << tool.value(2),
                 toolRow + QStringLiteral(" AND +t.tools_spindleSerial=") + benchSqlLiteral(tool.value(2))
                     + QLatin1Char(')'),
                 byUnit);
        }
        tool.finish();
        if (query.exec(QStringLiteral("SELECT Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
                                      "Pset_GUIDSecondPart FROM PsetInfo_table WHERE Pset_cUniqueIdentifier=%1 "
                                      "ORDER BY Pset_tuID, Pset_Num LIMIT 1")
                           .arg(view.selection.value(3).toLongLong()))
            && query.next()) {
            both("PSet", "PSet, status OK", ResultToolRowHybridFilterFactory::SELECTION_PSET,
                 {view.selection.value(0), view.selection.value(1), view.selection.value(2), query.value(0),
                  query.value(1), query.value(2), query.value(3).toString(), query.value(4).toString()},
                 QStringLiteral("r.res_cUniqueIdentifier=%1 AND r.res_tuID=%2 AND r.res_psetNum=%3 AND "
                                "r.res_psetGUIDFirstPart=%4 AND r.res_psetGUIDSecondPart=%5")
                     .arg(benchSqlLiteral(query.value(0)), benchSqlLiteral(query.value(1)),
                          benchSqlLiteral(query.value(2)), benchSqlLiteral(query.value(3).toString()),
                          benchSqlLiteral(query.value(4).toString())),
                 QStringLiteral("IDX_RESULT_UNIT_NUM"));
        }
    }
    return views;
}

} // namespace

int main(int argc, char** argv)
{
    if (benchListOnly(argc, argv))
        return benchListSelf(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings and anything else the program keeps per user go to a folder of this run.
    QTemporaryDir dataFolder;
    qputenv("KELVO_DATA_DIR", dataFolder.path().toUtf8());
    const int pageSize = firstPageSetting("KELVO_BENCH_PAGE_SIZE", 50);
    const int runs = firstPageSetting("KELVO_BENCH_RUNS", 5);

    const QString path = benchMillionResultsFile(
        QStringLiteral("; page size %1, %2 runs a side after a warm-up").arg(pageSize).arg(runs));
    if (path.isEmpty())
        return 1;
    QElapsedTimer timer;
    // The serializers the program makes with its storage thread or its controller client, for the result markup.
    SimulatedControllerAnswers::ensureSerializers();
    Settings::getInstance()->load();
    Datas* datas = Datas::getInstance(path);
    if (!datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    const sCustomViewProfile profile; // the default view profile: newest result number first
    int status = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_first_page"));
        db.setDatabaseName(path);
        if (!db.open())
            return 1;
        QList<FirstPageView> views = firstPageViews(db);
        if (views.isEmpty()) {
            std::fprintf(stderr, "no controller in %s\n", qPrintable(path));
            return 1;
        }
        for (FirstPageView& view : views) {
            // The statement the model's factory writes for the view, as the models maker has it write it.
            ProfileResultTreeModel statements;
            statements.setFilters(makeFilters(view.filters));
            statements.setProfileFromModelMaker(profile);
            view.row = statements.filterFactory()->rowStatement(view.kind, view.selection, false, profile.sSortColumn,
                                                                profile.bSortAscending);
            FirstPagePage page;
            if (!firstPageRead(db, view, pageSize, page)) {
                status = 1;
                continue;
            }
            const QString best = firstPageBest(view, pageSize);
            std::printf("\n== %s: %d rows on the page, %d PSet markup reads\n  statement: %s\n  plan: %s\n"
                        "  best statement: %s\n  its plan: %s\n",
                        view.name, static_cast<int>(page.records.size()), static_cast<int>(page.psets.size()),
                        qPrintable(view.row.text), qPrintable(firstPagePlan(db, view.row.text, view.row.binds())),
                        qPrintable(best), qPrintable(firstPagePlan(db, best, {})));

            // Warm-up, and the check that every side shows the same rows.
            const FirstPageModelRun warm = firstPageModel(view, profile, pageSize);
            const QString limited = benchWithLiterals(view.row.text, view.row.binds())
                                    + QStringLiteral(" LIMIT %1").arg(pageSize);
            const BenchSqliteRun cli = benchSqlite(path, limited + QStringLiteral(";\n"), true);
            const BenchSqliteRun bestRows = benchSqlite(path, best + QStringLiteral(";\n"), true);
            FirstPageInProcess sameSide(path, QStringLiteral("bench_first_page_same"), view, view.row.text,
                                        view.row.binds(), page);
            FirstPageInProcess bestSide(path, QStringLiteral("bench_first_page_best"), view, best, {}, page);
            QList<qint64> sameNumbers, bestNumbers;
            const bool inProcess = sameSide.run(pageSize, &sameNumbers) >= 0
                                   && bestSide.run(pageSize, &bestNumbers) >= 0;
            qint64 count = 0;
            firstPageCount(db, count);
            const QList<qint64> numbers = firstPageNumbers(cli.output);
            if (warm.numbers != page.numbers || numbers != page.numbers || !inProcess || sameNumbers != page.numbers
                || bestNumbers != page.numbers) {
                std::fprintf(stderr,
                             "  the sides differ: model %d rows, sqlite3 %d, QtSql %d, in process %d and %d%s\n",
                             static_cast<int>(warm.numbers.size()), static_cast<int>(numbers.size()),
                             static_cast<int>(page.numbers.size()), static_cast<int>(sameNumbers.size()),
                             static_cast<int>(bestNumbers.size()), inProcess ? "" : " (a read failed)");
                status = 1;
                continue;
            }
            if (bestRows.capped || !firstPageSameRows(cli.output, bestRows.output)) {
                std::fprintf(stderr, "  the best statement's rows are not the model's:\n%s--\n%s",
                             cli.output.constData(), bestRows.output.constData());
                status = 1;
                continue;
            }
            std::printf("  the view holds %d results; model, sqlite3, QtSql and the best statement show the same %d\n",
                        warm.records, static_cast<int>(page.numbers.size()));

            std::vector<double> road, load, baseline, bestBaseline, full;
            int pageFirst = 0;
            BenchFigure figure;
            figure.name = QStringLiteral("first page, ") + QLatin1String(view.name);
            for (int run = 0; run < runs; ++run) {
                const FirstPageModelRun model = firstPageModel(view, profile, pageSize);
                road.push_back(model.roadMs);
                load.push_back(model.loadMs);
                if (model.roadMs >= 0 && !model.countedFirst)
                    ++pageFirst;
                const double same = sameSide.run(pageSize);
                const double hand = bestSide.run(pageSize);
                baseline.push_back(same * 1e3);
                bestBaseline.push_back(hand * 1e3);
                full.push_back(firstPageCount(db, count));
                figure.program.add(model.roadMs / 1e3, model.roadMs < 0);
                figure.same.add(same, false);
                figure.best.add(hand, false);
                if (model.roadMs < 0 || same < 0 || hand < 0)
                    status = 1;
            }
            const double roadMedian = firstPageMedian(road);
            const double loadMedian = firstPageMedian(load);
            const double baselineMedian = firstPageMedian(baseline);
            const double bestMedian = firstPageMedian(bestBaseline);
            const double fullMedian = firstPageMedian(full);
            std::printf("  ms, each run, then the median:\n");
            std::printf("    model, request to rows (build and page)     %s  median %.2f\n",
                        qPrintable(firstPageRuns(road)), roadMedian);
            std::printf("    model, the load alone (hand-over to rows)   %s  median %.2f\n",
                        qPrintable(firstPageRuns(load)), loadMedian);
            std::printf("    in process, row statement, reads, decoding  %s  median %.2f\n",
                        qPrintable(firstPageRuns(baseline)), baselineMedian);
            std::printf("    in process, best statement, reads, decoding %s  median %.2f\n",
                        qPrintable(firstPageRuns(bestBaseline)), bestMedian);
            std::printf("    full count of Result_table (%lld rows)   %s  median %.2f\n", count,
                        qPrintable(firstPageRuns(full)), fullMedian);
            std::printf("  ratios of the medians: load / same statement %.2f, load / best statement %.2f;"
                        " request to rows / full count %.3f, load / full count %.3f\n",
                        loadMedian / baselineMedian, loadMedian / bestMedian, roadMedian / fullMedian,
                        loadMedian / fullMedian);
            std::printf("  the first page before the view's count in %d of %d runs (goal every run)\n", pageFirst,
                        runs);
            benchPrintFigure(figure);

            // Where the time of the page goes, in this process: the steps on a warm connection.
            ResultRowMakerThread converter(view.kind, nullptr, view.selection);
            timer.restart();
            int lines = 0;
            for (int i = 0; i < page.records.size(); ++i)
                if (converter.convertStoredResult(page.markups.at(i), page.records.at(i)))
                    lines += converter.rows().size();
            const double convertMs = firstPageMs(timer.nsecsElapsed());
            // The count statement the row thread runs after the first page.
            const ResultToolRowHybridFilterFactory::Statement countStatement
                = statements.filterFactory()->countStatement(view.kind, view.selection, false, profile.sSortColumn,
                                                             profile.bSortAscending);
            QSqlQuery viewCount(db);
            viewCount.prepare(countStatement.text);
            for (const auto& bind : countStatement.binds())
                viewCount.bindValue(bind.first, bind.second);
            timer.restart();
            const bool counted = viewCount.exec() && viewCount.next();
            const double viewCountMs = firstPageMs(timer.nsecsElapsed());
            viewCount.finish();
            std::printf("  steps in process (QtSql, warm): the view's count statement %.2f%s, row statement to the "
                        "page's last row %.2f, result markup reads %.2f, PSet markup reads %.2f, conversion of the %d "
                        "results to %d lines (no PSet) %.2f\n",
                        viewCountMs, counted ? "" : " (failed)", page.rowMs, page.markupMs, page.psetMs,
                        static_cast<int>(page.records.size()), lines, convertMs);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_first_page"));
    Datas::deleteInstance();
    Settings::deleteInstance();
    return status;
}
