// The first page of the result views on the million-result database (made once per build tree by
// ResultsDatabaseMaker, then reused), from the request to the rows in the model, against the sqlite3 command
// line running the same statements on the same file in the same run, and against a full count of Result_table.
//
// Model side, as a result panel does it, in the GUI thread of this process (QApplication, offscreen): a fresh
// ModelsMakerThread gets the view profile, the selection and the column filters and starts a build; when it
// hands the model over (sendCustomModels) the row thread is started on the first page, as the result tree view
// does; the time ends when the model tells that it holds the page (updated). Two figures: the whole road (the
// statements and the page; the view is counted after the page) and the model's load alone (from the hand-over to
// the rows). The count of the view is then waited for, untimed, and printed.
// Baseline: /usr/bin/sqlite3 on the same file, one script from process start to end: the row statement the
// model's filter factory wrote, its values written in as literals, with " LIMIT <page size>" after it (the
// command line would otherwise step through every row of the statement, where the model reads one page), then
// the markup reads the row thread makes for that page: each result's stored markup, and each PSet's once.
// Output goes to the null device. Nothing is subtracted from either side.
// Each side runs KELVO_BENCH_RUNS times after one untimed warm-up, alternating (each model run with a fresh
// ModelsMakerThread, so with connections of its own, as the command line opens the file anew); the median of
// each is printed with every run, and the ratios of the medians. Then, untimed for the ratios, the in-process
// times of the steps of the page (count, statement, markup reads, conversion), so that what the model adds shows.
// Environment: KELVO_BENCH_PAGE_SIZE (default 50), KELVO_BENCH_RUNS (default 5).
#include "utils/AppLog.h"

#include "BenchList.h"
#include "MillionResultsFile.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"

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
#include <QFile>
#include <QProcess>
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
#include <cstdio>
#include <vector>

namespace {

const char* const kFirstPageSqlite = "/usr/bin/sqlite3";
// The row thread's markup statements, with the values of one row written in.
const char* const kFirstPageResultMarkup = "SELECT res_markup FROM Result_table WHERE res_GUIDFirstPart=%1 AND "
                                           "res_GUIDSecondPart=%2 AND res_resNum=%3;\n";
const char* const kFirstPagePsetMarkup = "SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUIDFirstPart=%1 AND "
                                         "Pset_GUIDSecondPart=%2;\n";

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

// A bound value as an SQL literal, of the type QtSql's SQLite driver binds it with.
QString firstPageLiteral(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDate:
        return QLatin1Char('\'') + value.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    case QMetaType::QTime:
        return QLatin1Char('\'') + value.toTime().toString(Qt::ISODateWithMs) + QLatin1Char('\'');
    case QMetaType::QDateTime:
        return QLatin1Char('\'') + value.toDateTime().toString(Qt::ISODateWithMs) + QLatin1Char('\'');
    default: {
        QString text = value.toString();
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
}

// The statement with each named placeholder replaced by the literal of its value (NULL when it is not bound,
// as the driver leaves it).
QString firstPageWithLiterals(const QString& text, const ResultToolRowHybridFilterFactory::Binds& binds)
{
    QMap<QString, QVariant> values;
    for (const auto& bind : binds)
        values.insert(bind.first, bind.second);
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    QString out;
    int last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.midRef(last, match.capturedStart() - last);
        out += firstPageLiteral(values.value(match.captured(), QVariant()));
        last = match.capturedEnd();
    }
    out += text.midRef(last);
    return out;
}

// One filtered view: the tree selection, the column filters and what the model's factory writes for them.
struct FirstPageView {
    const char* name = "";
    int kind = -1;
    QList<QVariant> selection;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters;
    ResultToolRowHybridFilterFactory::Statement row;
};

// What the page reads, found once through QtSql (untimed): the result numbers in page order, the row columns
// the markup reads bind, and the script of the baseline.
struct FirstPagePage {
    QList<qint64> numbers;
    QList<QSqlRecord> records;
    QList<QByteArray> markups;
    QList<QPair<QString, QString>> psets;
    QString script;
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

    page.script = firstPageWithLiterals(view.row.text, view.row.binds()) + QStringLiteral(" LIMIT %1;\n").arg(pageSize);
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
        page.script += QString::fromLatin1(kFirstPageResultMarkup)
                           .arg(firstPageLiteral(g1), firstPageLiteral(g2), firstPageLiteral(number));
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
                page.script += QString::fromLatin1(kFirstPagePsetMarkup)
                                   .arg(firstPageLiteral(pset.first), firstPageLiteral(pset.second));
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

QStringList firstPagePlan(QSqlDatabase& db, const FirstPageView& view)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + view.row.text);
    for (const auto& bind : view.row.binds())
        query.bindValue(bind.first, bind.second);
    QStringList lines;
    if (query.exec())
        while (query.next())
            lines << query.value(3).toString();
    return lines;
}

// One model-side run: the whole road and the model's load alone, in ms; the page's result numbers.
struct FirstPageModelRun {
    double roadMs = -1;
    double loadMs = -1;
    int records = 0;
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
    QObject::connect(maker.model(), &ProfileResultTreeModel::updated, [&](ProfileResultTreeModel*) {
        run.roadMs = firstPageMs(timer.nsecsElapsed());
        loop.quit();
    });
    bool counted = false;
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

double firstPageSqlite(const QString& database, const QString& scriptFile)
{
    QProcess process;
    process.setProgram(QString::fromLatin1(kFirstPageSqlite));
    process.setArguments({database});
    process.setStandardInputFile(scriptFile);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3: %s %s\n", qPrintable(process.errorString()),
                     process.readAllStandardError().constData());
        return -1;
    }
    return firstPageMs(timer.nsecsElapsed());
}

// The result numbers the command line gives for the row statement of the script (its first statement).
QList<qint64> firstPageSqliteNumbers(const QString& database, const QString& rowStatement)
{
    QProcess process;
    process.start(QString::fromLatin1(kFirstPageSqlite), {database, rowStatement});
    process.waitForFinished(120000);
    QList<qint64> numbers;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            numbers << line.split('|').value(4).toLongLong();
    return numbers;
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
// and with a status filter (OK results only), and the whole base with a date, a time-of-day and a date-time
// filter.
QList<FirstPageView> firstPageViews(QSqlDatabase& db)
{
    struct_FilterConfiguration ok;
    ok.value = 1;
    ok.applyType = FILTER_APPLY_RESULT;
    ok.valuesType = ARG_INTEGER_CODE;
    QList<FirstPageView> views;
    // Each kind with its selection, as it is and with the status filter.
    const auto both = [&views, &ok](const char* name, const char* filteredName, int kind,
                                    const QList<QVariant>& selection) {
        FirstPageView view;
        view.name = name;
        view.kind = kind;
        view.selection = selection;
        views << view;
        view.name = filteredName;
        view.filters.insert(PROFILE_COL_RESULT_STATUS, ok);
        views << view;
    };
    QSqlQuery query(db);
    // The whole base (the factory of the first controller) with a filter on the date, on the time of day, and
    // on the date and time: the day of the newest results, the morning hours, and that day's working hours.
    if (query.exec(QStringLiteral("SELECT ctrl_factory FROM Controllers_table ORDER BY ctrl_uniqueIdentifier LIMIT 1"))
        && query.next()) {
        const QVariant factory = query.value(0);
        query.finish();
        both("factory", "factory, status OK", ResultToolRowHybridFilterFactory::SELECTION_FACTORY, {factory});
        QSqlQuery newest(db);
        const QDate day = newest.exec(
                              QStringLiteral("SELECT date(res_date) FROM Result_table ORDER BY res_date DESC LIMIT 1"))
                                  && newest.next()
                              ? QDate::fromString(newest.value(0).toString(), Qt::ISODate)
                              : QDate();
        newest.finish();
        if (day.isValid()) {
            struct_FilterConfiguration date;
            date.value = QVariantList{day, day};
            date.applyType = FILTER_APPLY_RESULT;
            date.valuesType = ARG_DATE_INTERVAL;
            struct_FilterConfiguration time;
            time.value = QVariantList{QTime(8, 0, 0), QTime(11, 59, 59)};
            time.applyType = FILTER_APPLY_RESULT;
            time.valuesType = ARG_TIME_INTERVAL;
            struct_FilterConfiguration dateTime;
            dateTime.value = QVariantList{QDateTime(day, QTime(6, 0, 0), Qt::UTC).toLocalTime(),
                                          QDateTime(day, QTime(17, 59, 59), Qt::UTC).toLocalTime()};
            dateTime.applyType = FILTER_APPLY_RESULT;
            dateTime.valuesType = ARG_DATE_TIME_INTERVAL;
            const struct {
                const char* name;
                Enum_ProfileColumn column;
                struct_FilterConfiguration filter;
            } filtered[] = {
                {"factory, date (newest day)", PROFILE_COL_RESULT_DATE, date},
                {"factory, time of day (08:00 to 11:59:59)", PROFILE_COL_RESULT_TIME, time},
                {"factory, date and time (newest day, 06:00 to 17:59:59 UTC)", PROFILE_COL_RESULT_DATE_TIME, dateTime}};
            for (const auto& f : filtered) {
                FirstPageView view;
                view.name = f.name;
                view.kind = ResultToolRowHybridFilterFactory::SELECTION_FACTORY;
                view.selection = {factory};
                view.filters.insert(f.column, f.filter);
                views << view;
            }
        }
    }
    if (query.exec(QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_uniqueIdentifier "
                                  "FROM Controllers_table ORDER BY ctrl_uniqueIdentifier LIMIT 1"))
        && query.next()) {
        FirstPageView view;
        view.kind = ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER;
        view.selection = {query.value(0), query.value(1), query.value(2), query.value(3)};
        query.finish();
        both("line", "line, status OK", ResultToolRowHybridFilterFactory::SELECTION_ASSEMBLY_LINE,
             view.selection.mid(0, 2));
        both("area", "area, status OK", ResultToolRowHybridFilterFactory::SELECTION_WORKING_AREA,
             view.selection.mid(0, 3));
        both("controller", "controller, status OK", view.kind, view.selection);
        // A spindle and its tool of the controller's first unit.
        QSqlQuery tool(db);
        if (tool.exec(QStringLiteral("SELECT tools_tuID, tools_spindleID, tools_spindleSerial FROM Tools_table WHERE "
                                     "tools_cUniqueIdentifier=%1 ORDER BY tools_tuID LIMIT 1")
                          .arg(view.selection.value(3).toLongLong()))
            && tool.next()) {
            const QList<QVariant> unit = QList<QVariant>(view.selection) << tool.value(0);
            both("unit", "unit, status OK", ResultToolRowHybridFilterFactory::SELECTION_UNIT, unit);
            both("spindle", "spindle, status OK", ResultToolRowHybridFilterFactory::SELECTION_SPINDLE,
                 QList<QVariant>(unit) << tool.value(1));
            both("tool", "tool, status OK", ResultToolRowHybridFilterFactory::SELECTION_TOOL,
                 QList<QVariant>(unit) << tool.value(1) << tool.value(2));
        }
        tool.finish();
        if (query.exec(QStringLiteral("SELECT Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
                                      "Pset_GUIDSecondPart FROM PsetInfo_table WHERE Pset_cUniqueIdentifier=%1 "
                                      "ORDER BY Pset_tuID, Pset_Num LIMIT 1")
                           .arg(view.selection.value(3).toLongLong()))
            && query.next()) {
            both("PSet", "PSet, status OK", ResultToolRowHybridFilterFactory::SELECTION_PSET,
                 {view.selection.value(0), view.selection.value(1), view.selection.value(2), query.value(0),
                  query.value(1), query.value(2), query.value(3).toString(), query.value(4).toString()});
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
            QTemporaryDir scriptFolder;
            const QString scriptFile = scriptFolder.filePath(QStringLiteral("first-page.sql"));
            QFile script(scriptFile);
            if (!script.open(QIODevice::WriteOnly) || script.write(page.script.toUtf8()) < 0) {
                status = 1;
                continue;
            }
            script.close();
            std::printf("\n== %s: %d rows on the page, %d PSet markup reads\n  statement: %s\n  plan: %s\n", view.name,
                        static_cast<int>(page.records.size()), static_cast<int>(page.psets.size()),
                        qPrintable(view.row.text), qPrintable(firstPagePlan(db, view).join(QStringLiteral("; "))));

            // Warm-up, and the check that both sides show the same rows.
            const FirstPageModelRun warm = firstPageModel(view, profile, pageSize);
            const QString limited = firstPageWithLiterals(view.row.text, view.row.binds())
                                    + QStringLiteral(" LIMIT %1").arg(pageSize);
            const QList<qint64> cli = firstPageSqliteNumbers(path, limited);
            firstPageSqlite(path, scriptFile);
            qint64 count = 0;
            firstPageCount(db, count);
            if (warm.numbers != page.numbers || cli != page.numbers) {
                std::fprintf(stderr, "  the sides differ: model %d rows, sqlite3 %d, QtSql %d\n",
                             static_cast<int>(warm.numbers.size()), static_cast<int>(cli.size()),
                             static_cast<int>(page.numbers.size()));
                status = 1;
                continue;
            }
            std::printf("  the view holds %d results; model, sqlite3 and QtSql show the same %d\n", warm.records,
                        static_cast<int>(page.numbers.size()));

            std::vector<double> road, load, baseline, full;
            for (int run = 0; run < runs; ++run) {
                const FirstPageModelRun model = firstPageModel(view, profile, pageSize);
                road.push_back(model.roadMs);
                load.push_back(model.loadMs);
                baseline.push_back(firstPageSqlite(path, scriptFile));
                full.push_back(firstPageCount(db, count));
                if (model.roadMs < 0 || baseline.back() < 0)
                    status = 1;
            }
            const double roadMedian = firstPageMedian(road);
            const double loadMedian = firstPageMedian(load);
            const double baselineMedian = firstPageMedian(baseline);
            const double fullMedian = firstPageMedian(full);
            std::printf("  ms, each run, then the median:\n");
            std::printf("    model, request to rows (build and page)     %s  median %.2f\n",
                        qPrintable(firstPageRuns(road)), roadMedian);
            std::printf("    model, the load alone (hand-over to rows)   %s  median %.2f\n",
                        qPrintable(firstPageRuns(load)), loadMedian);
            std::printf("    sqlite3, row statement and markup reads     %s  median %.2f\n",
                        qPrintable(firstPageRuns(baseline)), baselineMedian);
            std::printf("    full count of Result_table (%lld rows)   %s  median %.2f\n", count,
                        qPrintable(firstPageRuns(full)), fullMedian);
            std::printf("  ratios of the medians: request to rows / sqlite3 %.2f, load / sqlite3 %.2f (goal at most 2);"
                        " request to rows / full count %.3f, load / full count %.3f (goal at most 0.05)\n",
                        roadMedian / baselineMedian, loadMedian / baselineMedian, roadMedian / fullMedian,
                        loadMedian / fullMedian);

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
