// The CSV export of a whole result view on the million-result file (KELVO_BENCH_RESULTS=10000000: the ten-million
// one), as the result tree view runs it (ResultViewExport: the view's row query read on a row thread of its own,
// each result written as it is built), against the best the same process does with the same meaning: the same
// rows read in one statement that carries their stored markup, each converted by the row thread's conversion (its
// PSet looked up as the export looks it up) and written by the same CSV writer: a run whose two files are not the
// same bytes fails.
// First the pages of an export of the busiest spindle's window of four days, and of its unit's window of the
// file's days by date, page by page on each road the lists take for them, against the best page of the same
// meaning (viewExportSpindlePages).
// Views: the controller with the most results and its whole factory; on a larger file each under the newest days
// that hold the million-result file's share of its results (a tenth of them at ten million; the factory's half
// that). Each view is built as
// a result panel builds it (models maker, first page, count), and the process's resident memory then is the
// program's own; during the export a sampler reads it every 10 ms. Printed per view: the results, the export's
// seconds, the best's, their ratio (at most 2), the peak memory above the program's own (at most 300 MB), the
// memory above it once the export has gone, and the same for the result scan of the controller. Each side runs
// KELVO_BENCH_RUNS times (3 unless set), alternating; the ratio is that of the medians. On a larger file each run
// also tells what each side had read from the disk, as the system's cache may not hold the file.
// The kept file is copied into a folder of the run first (the export opens it as the results database); set
// KELVO_BENCH_EXPORT_DIR to put the copy and the files elsewhere than the system's temporary folder.
// KELVO_BENCH_EXPORT_COPY=0: no copy, the cases that only read (the pages, the views' exports and the result scan) on
// the kept file itself, which must be one that cannot be written (run through scripts/run-bench-read-only, which
// mounts its folder read-only); the cases that write are left out.
// KELVO_BENCH_EXPORT_PAGES_ONLY=1: only the pages of the spindle's export, read on the kept file itself (they only
// read it: no copy, which takes 20 GB at ten million results); KELVO_BENCH_EXPORT_ROADS=N: only the first N roads
// of the spindle's pages (1: the road the list takes), as the others read far more a page at ten million results.
// KELVO_BENCH_EXPORT_PAGES_ONLY=2: the pages of the spindle's export on a copy, then those of the busy spindle (below),
// without the views' exports; =3: on a copy, only the busy spindle's export sorted by assembly process number beside
// a writer (viewExportSortedBesideAWriter), which the other runs end with; =4: on a copy, only the factory's wide
// window of days by date exported beside a writer (viewExportWideBesideAWriter), which the full run has after the views.
#include "utils/AppLog.h"

#include "BenchList.h"
#include "MillionResultsFile.h"
#include "PollingWriter.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"

#include "database/Datas.h"
#include "filtermenus/MakeFilters.h"
#include "resultmodels/KeysetPages.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/NamedIndexes.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "resultmodels/ResultTreeData.h"
#include "resultmodels/ResultViewExport.h"
#include "resultmodels/TimeWindowChoice.h"
#include "settings/Settings.h"
#include "utils/CsvWriter.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

// The resident memory of this process in bytes.
qint64 viewExportResident()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<qint64>(resident) * sysconf(_SC_PAGESIZE);
}

double viewExportMb(qint64 bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The bytes this process has had read from the disk so far (not those found in the system's cache).
qint64 viewExportDiskReads()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "read_bytes:")
            return static_cast<qint64>(value);
    return 0;
}

// The highest resident memory while it runs, read every 10 ms.
class ViewExportSampler {
public:
    ViewExportSampler()
        : itsPeak(viewExportResident()), itsThread([this] {
              while (!itsStop) {
                  const qint64 now = viewExportResident();
                  if (now > itsPeak)
                      itsPeak = now;
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~ViewExportSampler() { stop(); }
    qint64 stop()
    {
        itsStop = true;
        if (itsThread.joinable())
            itsThread.join();
        return itsPeak;
    }

private:
    std::atomic<qint64> itsPeak;
    std::atomic<bool> itsStop{false};
    std::thread itsThread;
};

struct ViewExportView {
    QString name;
    int kind = -1;
    QList<QVariant> selection;
    // A window of days of the view (none when invalid).
    QDate from;
    QDate to;
};

// The model of the view with its first page shown and its count taken, as a result panel has it.
bool viewExportFirstPage(ModelsMakerThread& maker, const ViewExportView& view,
                         const sCustomViewProfile& profile = sCustomViewProfile())
{
    maker.setProfile(profile);
    maker.setSelection(view.kind, view.selection);
    if (view.from.isValid()) {
        struct_FilterConfiguration window;
        window.value = QVariantList{view.from, view.to};
        window.applyType = FILTER_APPLY_RESULT;
        window.valuesType = ARG_DATE_INTERVAL;
        maker.setFilters({{PROFILE_COL_RESULT_DATE, window}});
    }
    QEventLoop loop;
    bool shown = false;
    bool counted = false;
    QObject::connect(&maker, &ModelsMakerThread::sendCustomModels,
                     [](ProfileResultTreeModel* model, bool) { model->rowMaker()->loadNext(); });
    // Heard while the loop lives only (the model's later updates and counts are no longer this page's).
    QObject::connect(maker.model(), &ProfileResultTreeModel::updated, &loop, [&](ProfileResultTreeModel*) {
        shown = true;
        if (counted)
            loop.quit();
    });
    QObject::connect(maker.model()->rowMaker(), &ResultRowMakerThread::sg_recordCount, &loop, [&](int, quint64) {
        counted = true;
        if (shown)
            loop.quit();
    });
    QTimer::singleShot(1800000, &loop, &QEventLoop::quit);
    maker.start(VIEW_MODE_PROFILE_TREE, false);
    loop.exec();
    return shown && counted;
}

struct ViewExportRun {
    double seconds = -1;
    qint64 peak = 0;
    qint64 after = 0;
    qint64 bytes = 0;
};

// One export of the model into path, timed and sampled; the memory after it once the export has gone.
ViewExportRun viewExportRun(ResultViewExport::Kind kind, const ProfileResultTreeModel& model, const QString& path,
                            qint64 own)
{
    ViewExportRun run;
    QElapsedTimer timer;
    {
        ViewExportSampler sampler;
        timer.start();
        auto job = std::make_unique<ResultViewExport>(kind, model, path);
        QEventLoop loop;
        int outcome = -1;
        QObject::connect(job.get(), &ResultViewExport::sg_finished, [&](int done) {
            outcome = done;
            loop.quit();
        });
        if (!job->start())
            return run;
        loop.exec();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        job.reset();
        run.peak = sampler.stop() - own;
        if (outcome != ResultViewExport::OutcomeWritten)
            return run;
        run.seconds = seconds;
    }
    run.after = viewExportResident() - own;
    run.bytes = QFileInfo(path).size();
    return run;
}

// Whether two files hold the same bytes: the best's file is the export's, or it is not the same work.
bool viewExportSameBytes(const QString& first, const QString& second)
{
    QFile one(first);
    QFile other(second);
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) || one.size() != other.size())
        return false;
    while (!one.atEnd())
        if (one.read(1 << 20) != other.read(1 << 20))
            return false;
    return true;
}

// The best: the view's rows read in one statement that also carries their stored markup, each converted as the
// row thread converts it (its PSet looked up and its lines checked as the row thread does) and written by the same
// writer.
double viewExportBest(const QString& database, const ProfileResultTreeModel& model, const QString& path, int& results)
{
    results = 0;
    const ResultRowMakerThread::QueryCopy query = model.rowMaker()->queryCopy();
    QString statement = query.statement;
    const int select = statement.indexOf(QLatin1String("SELECT "), 0, Qt::CaseInsensitive);
    if (select < 0)
        return -1;
    statement.insert(select + 7, QStringLiteral("Result_table.res_markup AS bench_markup, "));
    QElapsedTimer timer;
    timer.start();
    double seconds = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_view_export"));
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return -1;
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        if (!rows.prepare(statement)) {
            std::fprintf(stderr, "best: %s\n", qPrintable(rows.lastError().text()));
            return -1;
        }
        for (auto it = query.binds.constBegin(); it != query.binds.constEnd(); ++it)
            rows.bindValue(it.key(), it.value());
        QFile file(path);
        if (!rows.exec() || !file.open(QIODevice::WriteOnly))
            return -1;
        QTextStream stream(&file);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        stream.setGenerateByteOrderMark(true);
        stream << CsvWriter().terminatedRecord(model.exportHeaders()) << '\n';
        ResultRowMakerThread converter(query.selectionKind, nullptr, query.selection);
        // Each result converted as the export converts it: its PSet looked up (its name and its steps' numbers are
        // written), a selected spindle's lines only.
        if (!converter.convertAsALoad(db))
            return -1;
        // The view's selection as the row thread gives it to the results' controller (a unit's, a spindle's).
        ControllerDataStruct controller;
        controller.selectionKind = query.selectionKind;
        const bool spindle = query.selectionKind == 5 || query.selectionKind == 6;
        if ((spindle || query.selectionKind == 4 || query.selectionKind == 7 || query.selectionKind == 8)
            && query.selection.size() > 4)
            controller.selectedUnit = static_cast<quint8>(query.selection.at(4).toInt());
        if (spindle && query.selection.size() > 5)
            controller.selectedSpindle = query.selection.at(5).toInt();
        const QList<Enum_ProfileColumn>& columns = model.columnEnums();
        while (rows.next()) {
            const QSqlRecord record = rows.record();
            if (results == 0) {
                controller.name = record.value(QStringLiteral("ctrl_name")).toString();
                controller.mac = record.value(QStringLiteral("ctrl_MAC")).toString();
                controller.softVersion = record.value(QStringLiteral("ctrl_softVers")).toString();
                controller.uniqueIdentifier = record.value(QStringLiteral("ctrl_uniqueIdentifier")).toInt();
            }
            if (!converter.convertStoredResult(record.value(QStringLiteral("bench_markup")).toByteArray(), record))
                continue;
            // Each line as the view's row check leaves it, as the row thread checks it.
            QList<ResultToolRow> lines = converter.rows();
            for (ResultToolRow& line : lines) {
                line.psCommonResultPart = &converter.commonData();
                if (query.rowCheck)
                    line.isVisible = line.isVisible && query.rowCheck(line);
            }
            ResultTreeData result(&controller, converter.commonData(), lines);
            result.setControllerRecord(&controller);
            if (result.displayedToolCount() > 0)
                result.exportCsv(stream, columns);
            ++results;
        }
        stream.flush();
        file.close();
        seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_view_export"));
    return seconds;
}

// The pages of an export of a spindle's window of days, of its unit's wide window and of its factory's window in
// the order of the dates, read one after the other as the export (and the result scan, on the same statement)
// reads them (KeysetPages after the last row's keys, a page of kViewExportPageRows rows), on each road the lists
// take for such a window, each page's statement timed to its last row against the best page of the same meaning
// written here (viewExportBestPage). Returns false when a page is over twice its best (a best under 20 ms counted
// as 20 ms) or a page's statement of the road the list takes holds the file over a second.
const int kViewExportPageRows = 1000;

double viewExportPageRun(QSqlDatabase& db, const QString& text, const QMap<QString, QVariant>& binds, int rows,
                         QList<QSqlRecord>* kept)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(text)) {
        std::fprintf(stderr, "page: %s\n", qPrintable(query.lastError().text()));
        return -1;
    }
    for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    QElapsedTimer timer;
    timer.start();
    if (!query.exec())
        return -1;
    int read = 0;
    while (read < rows && query.next()) {
        if (kept)
            kept->append(query.record());
        ++read;
    }
    query.finish();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The quicker of two reads of a page (a single read on a busy machine is as often another process's time as the
// page's), the rows of the first kept.
double viewExportPageQuickest(QSqlDatabase& db, const QString& text, const QMap<QString, QVariant>& binds,
                              QList<QSqlRecord>* kept)
{
    const double first = viewExportPageRun(db, text, binds, kViewExportPageRows, kept);
    const double second = first < 0 ? first : viewExportPageRun(db, text, binds, kViewExportPageRows, nullptr);
    return second < 0 ? second : std::min(first, second);
}

// The plan of a statement: each table read with its index and terms, and its sorts.
QStringList viewExportPlanOf(QSqlDatabase& db, const QString& text, const QMap<QString, QVariant>& binds)
{
    QStringList lines;
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + text))
        return lines;
    for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec())
        return lines;
    while (query.next()) {
        const QString line = query.value(3).toString();
        if (line.startsWith(QLatin1String("SEARCH ")) || line.startsWith(QLatin1String("SCAN "))
            || line.startsWith(QLatin1String("USE TEMP B-TREE")))
            lines << line;
    }
    return lines;
}

// Whether a plan reads the tables of the first on their indexes in its order, each searched on the first's terms
// at least, and sorts no more.
bool viewExportKeepsPlan(const QStringList& first, const QStringList& other)
{
    if (first.size() != other.size())
        return false;
    for (int i = 0; i < first.size(); ++i) {
        const int at = first.at(i).indexOf(QLatin1String(" ("));
        const QString reads = at < 0 ? first.at(i) : first.at(i).left(at);
        if (other.at(i) != reads && !other.at(i).startsWith(reads + QLatin1String(" (")))
            return false;
        const QString terms = at < 0 ? QString() : first.at(i).mid(at + 2).chopped(1);
        for (const QString& term : terms.split(QStringLiteral(" AND "), Qt::SkipEmptyParts))
            if (!other.at(i).contains(term))
                return false;
    }
    return true;
}

// The best of a page after the last row's keys: the road's own statement with its rows after those keys compared
// as a row value, of terms kept off every index (the unary "+"), or, where the planner keeps the road's plan for
// it, as they are (an index of the order searched from the keys, within a run of equal first values too); each
// read to the same number of rows, the quicker of the two.
double viewExportBestPage(QSqlDatabase& db, const QString& text, const QMap<QString, QVariant>& binds,
                          const QStringList& plan, const QSqlRecord& previous)
{
    bool ascending = true;
    const QStringList terms = KeysetPages::orderTerms(text, ascending);
    const int order = text.lastIndexOf(QLatin1String(" ORDER BY "));
    double best = -1;
    for (const QString& sign : {QStringLiteral("+"), QString()}) {
        QStringList tested;
        QStringList values;
        QMap<QString, QVariant> bestBinds = binds;
        for (int i = 0; i < terms.size(); ++i) {
            tested << sign + terms.at(i);
            values << QStringLiteral(":benchKey%1").arg(i);
            bestBinds.insert(values.last(), previous.value(QStringLiteral("rowPageKey%1").arg(i)));
        }
        const QString page = text.left(order) + QStringLiteral(" AND (") + tested.join(QLatin1Char(','))
                             + (ascending ? QStringLiteral(")>(") : QStringLiteral(")<("))
                             + values.join(QLatin1Char(',')) + QStringLiteral(")") + text.mid(order);
        if (sign.isEmpty() && !viewExportKeepsPlan(plan, viewExportPlanOf(db, page, bestBinds)))
            continue;
        const double seconds = viewExportPageQuickest(db, page, bestBinds, nullptr);
        if (seconds >= 0 && (best < 0 || seconds < best))
            best = seconds;
    }
    return best;
}

// The pages of one road read one after the other as the export reads them, each against its best (each side the
// quicker of two reads). False when a
// page is over twice its best (a best under 20 ms counted as 20 ms) or, on the road the list takes (chosen), a
// page's statement holds the file over a second.
bool viewExportRoadPages(QSqlDatabase& db, const char* road, const QString& built, const QString& statement,
                         const QMap<QString, QVariant>& binds, bool chosen)
{
    const QString text = NamedIndexes::runnable(db, statement, built);
    KeysetPages pages(text);
    if (!pages.isPaged()) {
        std::printf("  %s: not read in pages\n", road);
        return true;
    }
    double worst = 0;
    double longest = 0;
    int pageCount = 0;
    int rows = 0;
    QSqlRecord previous;
    const QStringList plan = viewExportPlanOf(db, pages.statement(), binds);
    for (; pageCount < 200; ++pageCount) {
        QMap<QString, QVariant> all = binds;
        const KeysetPages::Binds keys = pages.binds();
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            all.insert(it.key(), it.value());
        QList<QSqlRecord> read;
        double seconds = viewExportPageQuickest(db, pages.statement(), all, &read);
        if (seconds < 0)
            return false;
        double best = pageCount > 0 ? viewExportBestPage(db, text, binds, plan, previous) : seconds;
        if (best < 0)
            return false;
        if (seconds / std::max(0.02, best) > 2.0) {
            // One page over twice its best on a busy machine is as often another process's time: the page and its
            // best are read twice more, in turn, and the medians of the three decide.
            std::vector<double> page{seconds};
            std::vector<double> bests{best};
            for (int again = 0; again < 2; ++again) {
                page.push_back(viewExportPageQuickest(db, pages.statement(), all, nullptr));
                bests.push_back(viewExportBestPage(db, text, binds, plan, previous));
                if (page.back() < 0 || bests.back() < 0)
                    return false;
            }
            std::sort(page.begin(), page.end());
            std::sort(bests.begin(), bests.end());
            seconds = page[1];
            best = bests[1];
        }
        const double ratio = seconds / std::max(0.02, best);
        worst = std::max(worst, ratio);
        longest = std::max(longest, seconds);
        if (pageCount < 3 || ratio > 2.0)
            std::printf("  %s, page %d: %.3f s, best %.3f s, ratio %.2f\n", road, pageCount + 1, seconds, best, ratio);
        std::fflush(stdout);
        rows += read.size();
        bool taken = true;
        for (const QSqlRecord& row : read)
            taken = taken && pages.take(row);
        if (!taken || read.size() < kViewExportPageRows)
            break;
        previous = read.last();
    }
    std::printf("  %s: %d rows in %d pages, the longest page %.3f s, the worst ratio %.2f\n", road, rows, pageCount + 1,
                longest, worst);
    // The file is held about a second at most on the road the list takes; the others are timed for their
    // ratios (a road the list does not choose for this file may read more in any page, its best as well).
    return worst <= 2.0 && (!chosen || longest <= 1.0);
}

// The window of days of a list as a filter of the factory.
void viewExportWindow(ResultToolRowHybridFilterFactory& factory, const QDate& first, const QDate& last)
{
    struct_FilterConfiguration window;
    window.value = QVariantList{first, last};
    window.applyType = FILTER_APPLY_RESULT;
    window.valuesType = ARG_DATE_INTERVAL;
    const QMap<Enum_ProfileColumn, Filter> made = makeFilters({{PROFILE_COL_RESULT_DATE, window}});
    for (auto it = made.constBegin(); it != made.constEnd(); ++it)
        factory.addFilter(it.key(), it.value());
    factory.setBatchDecrementsShown(false);
}

bool viewExportSpindlePages(const QString& path, bool spindleOnly = false)
{
    using Factory = ResultToolRowHybridFilterFactory;
    bool met = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_view_pages"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery pick(db);
        // The busiest spindle of the file, and the four days a quarter into its dates.
        if (!db.open()
            || !pick.exec(QStringLiteral(
                "SELECT tools_cUniqueIdentifier, tools_tuID, tools_spindleID, ctrl_factory, ctrl_assemblyLine, "
                "ctrl_workingArea FROM Tools_table INDEXED BY IDX_TOOLS_SPINDLE JOIN Controllers_table ON "
                "ctrl_uniqueIdentifier=tools_cUniqueIdentifier GROUP BY 1, 2, 3 ORDER BY COUNT(*) DESC LIMIT 1"))
            || !pick.next()) {
            std::fprintf(stderr, "no spindle in %s\n", qPrintable(path));
            return false;
        }
        const QList<QVariant> spindle{pick.value(3), pick.value(4), pick.value(5),
                                      pick.value(0), pick.value(1), pick.value(2)};
        QSqlQuery days(db);
        if (!days.exec(QStringLiteral("SELECT date(res_date) FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER ORDER "
                                      "BY date(res_date), res_date LIMIT 1 OFFSET (SELECT MAX(rowid) / 4 FROM "
                                      "Result_table)"))
            || !days.next())
            return false;
        const QDate first = QDate::fromString(days.value(0).toString(), Qt::ISODate);
        {
            Factory factory;
            viewExportWindow(factory, first, first.addDays(3));
            const Factory::Statement built = factory.rowStatement(Factory::SELECTION_SPINDLE, spindle, false,
                                                                  QStringLiteral("res_resNum"), false);
            const QMap<QString, QVariant> binds = built.bindsByName();
            std::printf("\n== pages of an export of spindle %d/%d/%d, days %s to %s, %d rows a page\n",
                        spindle.at(3).toInt(), spindle.at(4).toInt(), spindle.at(5).toInt() + 1,
                        qPrintable(first.toString(Qt::ISODate)), qPrintable(first.addDays(3).toString(Qt::ISODate)),
                        kViewExportPageRows);
            const QList<QPair<const char*, QString>> roads{
                {"as the list chooses",
                 TimeWindowChoice::forwardStatementFor(db, built.text, binds, kViewExportPageRows)},
                {"the window's results lead (days searched)", Factory::dateWindowSearched(built.text)},
                {"the unit's results of the window lead", Factory::dateWindowOwnUnitSearched(built.text)},
                {"the tool rows walked, each result among its unit's first",
                 Factory::dateWindowOwnResultsFirst(built.text)}};
            // (An index, not the distance between two elements' addresses: a list holds such pairs apart.)
            const int roadCount = qEnvironmentVariableIntValue("KELVO_BENCH_EXPORT_ROADS");
            for (int i = 0; i < roads.size() && (roadCount <= 0 || i < roadCount); ++i)
                met = viewExportRoadPages(db, roads.at(i).first, built.text, roads.at(i).second, binds, i == 0) && met;
        }
        if (spindleOnly) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("bench_view_pages"));
            return met;
        }
        // The spindle's unit over the whole file's days (a wide window), in the order of the dates.
        QSqlQuery span(db);
        if (!span.exec(QStringLiteral("SELECT min(date(res_date)), max(date(res_date)) FROM Result_table INDEXED BY "
                                      "IDX_RESULT_DATE_ORDER"))
            || !span.next())
            return false;
        const QDate oldest = QDate::fromString(span.value(0).toString(), Qt::ISODate);
        const QDate newest = QDate::fromString(span.value(1).toString(), Qt::ISODate);
        Factory factory;
        viewExportWindow(factory, oldest, newest);
        const QList<QVariant> unit = spindle.mid(0, 5);
        const Factory::Statement built = factory.rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                              QStringLiteral(" date(res_date), res_date"), false);
        const QMap<QString, QVariant> binds = built.bindsByName();
        std::printf("\n== pages of an export of unit %d/%d, days %s to %s, by date, %d rows a page\n",
                    unit.at(3).toInt(), unit.at(4).toInt(), qPrintable(oldest.toString(Qt::ISODate)),
                    qPrintable(newest.toString(Qt::ISODate)), kViewExportPageRows);
        const QList<QPair<const char*, QString>> roads{
            {"as the list chooses", TimeWindowChoice::forwardStatementFor(db, built.text, binds, kViewExportPageRows)},
            {"as built (the unit's index of days walked)", built.text},
            {"the unit's days searched", Factory::unitDateWindowSearched(built.text)}};
        for (const auto& road : roads)
            met = viewExportRoadPages(db, road.first, built.text, road.second, binds, &road == &roads.first()) && met;
        // The spindle's factory over the four days, in the order of the dates (its first pages).
        Factory place;
        viewExportWindow(place, first, first.addDays(3));
        const Factory::Statement factoryBuilt = place.rowStatement(Factory::SELECTION_FACTORY, spindle.mid(0, 1), false,
                                                                   QStringLiteral(" date(res_date), res_date"), false);
        const QMap<QString, QVariant> factoryBinds = factoryBuilt.bindsByName();
        std::printf("\n== pages of an export of factory %s, days %s to %s, by date, %d rows a page\n",
                    qPrintable(spindle.at(0).toString()), qPrintable(first.toString(Qt::ISODate)),
                    qPrintable(first.addDays(3).toString(Qt::ISODate)), kViewExportPageRows);
        const QList<QPair<const char*, QString>> factoryRoads{
            {"as the list chooses",
             TimeWindowChoice::forwardStatementFor(db, factoryBuilt.text, factoryBinds, kViewExportPageRows)},
            {"as built (the file's index of days walked)", factoryBuilt.text}};
        for (const auto& road : factoryRoads)
            met = viewExportRoadPages(db, road.first, factoryBuilt.text, road.second, factoryBinds,
                                      &road == &factoryRoads.first())
                  && met;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_view_pages"));
    return met;
}

// The busiest spindle of the file at path made busier: the spindle's tool rows of the next 15 units of the file, with
// their results, moved onto its unit (each result names the controller and unit of its tool row, as the storage
// writes them), 16 units' worth of tool rows on one spindle; false (told) when it cannot be written.
bool viewExportBusySpindle(const QString& path)
{
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_view_busy"));
        db.setDatabaseName(path);
        QSqlQuery write(db);
        if (db.open()
            && write.exec(
                QStringLiteral("SELECT tools_cUniqueIdentifier, tools_tuID, tools_spindleID FROM Tools_table "
                               "INDEXED BY IDX_TOOLS_SPINDLE GROUP BY 1, 2, 3 ORDER BY COUNT(*) DESC LIMIT 1"))
            && write.next()) {
            const QString cid = write.value(0).toString();
            const QString unit = write.value(1).toString();
            const QString spindleId = write.value(2).toString();
            write.finish();
            const QString moved = QStringLiteral(
                                      "SELECT tUnint_cUniqueIdentifier, tUnint_ID FROM TighteningUnits_table WHERE "
                                      "NOT (tUnint_cUniqueIdentifier=%1 AND tUnint_ID=%2) ORDER BY 1, 2 LIMIT 15")
                                      .arg(cid, unit);
            written = db.transaction()
                      && write.exec(QStringLiteral("UPDATE Result_table SET res_cUniqueIdentifier=%1, res_tuID=%2 "
                                                   "WHERE (res_cUniqueIdentifier, res_tuID) IN (%3)")
                                        .arg(cid, unit, moved))
                      && write.exec(QStringLiteral("UPDATE Tools_table SET tools_cUniqueIdentifier=%1, tools_tuID=%2 "
                                                   "WHERE tools_spindleID=%3 AND (tools_cUniqueIdentifier, tools_tuID) "
                                                   "IN (%4)")
                                        .arg(cid, unit, spindleId, moved))
                      && db.commit();
        }
        if (!written)
            std::fprintf(stderr, "the busy spindle not written: %s\n", qPrintable(write.lastError().text()));
        write.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_view_busy"));
    return written;
}

// The view's export as a CSV beside a writer that commits every 100 ms (another analyzer storing its transfer),
// against the best of the same meaning (viewExportBest: the view's statement read in one, which holds the file through
// any sort), with no writer beside it. Each side runs KELVO_BENCH_RUNS times, alternating; printed: the medians and
// their ratio (at most 2), the writer's longest wait for the others' locks (the median of the runs' longest: about
// half a second at most; its whole longest wait, its own writes and syncs included, printed beside it) and its
// refused tries over the runs (none). name: the case's, for its files and its lines.
bool viewExportBesideAWriter(const QString& path, const ProfileResultTreeModel& model, qint64 own, const char* name,
                             int runs)
{
    QFileInfo folder(path);
    const QString exported = folder.absolutePath() + QStringLiteral("/%1.csv").arg(QLatin1String(name));
    const QString bestFile = folder.absolutePath() + QStringLiteral("/%1-best.csv").arg(QLatin1String(name));
    std::vector<double> exports;
    std::vector<double> bests;
    // Each run's longest wait of the writer for the file: the goal is the median's, as the time's.
    std::vector<double> lockWaits;
    std::vector<double> waits;
    qint64 longestLockWait = 0;
    int refused = 0;
    int bestResults = 0;
    for (int run = 0; run < runs; ++run) {
        apptest::PollingWriter writer(path, 100);
        writer.start();
        const ViewExportRun one = viewExportRun(ResultViewExport::KindCsv, model, exported, own);
        writer.stop();
        const double best = viewExportBest(path, model, bestFile, bestResults);
        const bool same = viewExportSameBytes(exported, bestFile);
        std::printf("  run %d: export %.1f s, %.1f MB, best %.1f s (%s); the writer beside the export: %d commits, "
                    "%d refused, the longest wait for the file %.3f s, the longest wait %.3f s (from %.1f s into the "
                    "export)\n",
                    run + 1, one.seconds, viewExportMb(one.bytes), best,
                    same ? "the same bytes" : "NOT the export's bytes", writer.commits, writer.refused,
                    writer.longestLockWaitMs / 1000.0, writer.longestWaitMs / 1000.0,
                    writer.longestWaitFromMs / 1000.0);
        std::fflush(stdout);
        QFile::remove(exported);
        QFile::remove(bestFile);
        if (one.seconds < 0 || best <= 0 || !same)
            return false;
        exports.push_back(one.seconds);
        bests.push_back(best);
        lockWaits.push_back(static_cast<double>(writer.longestLockWaitMs));
        waits.push_back(static_cast<double>(writer.longestWaitMs));
        longestLockWait = std::max(longestLockWait, writer.longestLockWaitMs);
        refused += writer.refused;
    }
    const double lockWait = benchMedian(lockWaits);
    const double seconds = benchMedian(exports);
    const double best = benchMedian(bests);
    const double ratio = seconds / best;
    std::printf("  %s export beside a writer: %.1f s (median); best (one statement, written as CSV here): %.1f s "
                "for %d results; ratio %.2f (goal 2); the writer's longest wait for the file %.3f s (median of the "
                "runs' longest; goal about 0.5 s; the longest of all %.3f s; its whole longest wait, its own writes "
                "and syncs included, %.3f s as the median), %d refused\n",
                name, seconds, best, bestResults, ratio, lockWait / 1000.0, longestLockWait / 1000.0,
                benchMedian(waits) / 1000.0, refused);
    std::fflush(stdout);
    return ratio <= 2.0 && lockWait <= 600 && refused == 0;
}

// The busy spindle's view sorted by its results' assembly process numbers (an order no index gives), exported beside a
// writer (viewExportBesideAWriter).
bool viewExportSortedBesideAWriter(const QString& path, int runs)
{
    QList<QVariant> spindle;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_view_sorted"));
        db.setDatabaseName(path);
        QSqlQuery pick(db);
        if (db.open()
            && pick.exec(QStringLiteral(
                "SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, tools_cUniqueIdentifier, tools_tuID, "
                "tools_spindleID FROM Tools_table INDEXED BY IDX_TOOLS_SPINDLE JOIN Controllers_table ON "
                "ctrl_uniqueIdentifier=tools_cUniqueIdentifier GROUP BY 4, 5, 6 ORDER BY COUNT(*) DESC LIMIT 1"))
            && pick.next())
            for (int i = 0; i < 6; ++i)
                spindle << pick.value(i);
        pick.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_view_sorted"));
    if (spindle.isEmpty()) {
        std::fprintf(stderr, "no spindle in %s\n", qPrintable(path));
        return false;
    }
    ModelsMakerThread maker;
    sCustomViewProfile profile;
    profile.bShowAPID = true;
    const ViewExportView view{QStringLiteral("spindle"), ResultToolRowHybridFilterFactory::SELECTION_SPINDLE, spindle,
                              QDate(), QDate()};
    if (!viewExportFirstPage(maker, view, profile)) {
        std::fprintf(stderr, "the busy spindle's view did not show its first page\n");
        return false;
    }
    ProfileResultTreeModel* model = maker.model();
    int section = -1;
    for (int i = 0; i < model->columnCount() && section < 0; ++i)
        if (model->headerData(i, Qt::Horizontal, ProfileResultTreeModel::HeaderKeyRole).toString()
            == QLatin1String("res_apNum"))
            section = i;
    {
        QEventLoop loop;
        bool shown = false;
        bool counted = false;
        const QMetaObject::Connection showing = QObject::connect(model, &ProfileResultTreeModel::updated,
                                                                 [&](ProfileResultTreeModel*) {
                                                                     shown = true;
                                                                     if (counted)
                                                                         loop.quit();
                                                                 });
        const QMetaObject::Connection counting = QObject::connect(
            model->rowMaker(), &ResultRowMakerThread::sg_recordCount, &loop, [&](int, quint64) {
                counted = true;
                if (shown)
                    loop.quit();
            });
        if (section < 0 || !model->sortData(section, Qt::AscendingOrder)) {
            std::fprintf(stderr, "the busy spindle's view is not sorted by its assembly process numbers\n");
            return false;
        }
        QTimer::singleShot(1800000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(showing);
        QObject::disconnect(counting);
        if (!shown || !counted)
            return false;
    }
    const qint64 own = viewExportResident();
    std::printf("\n== the busy spindle %d/%d/%d sorted by assembly process number: %d results, exported beside a "
                "writer committing every 100 ms\n",
                spindle.at(3).toInt(), spindle.at(4).toInt(), spindle.at(5).toInt() + 1,
                model->rowMaker()->recordCount());
    std::fflush(stdout);
    return viewExportBesideAWriter(path, *model, own, "sorted", runs);
}
// The factory over the newest half of the file's days, by date newest first (the days' index gives the order: the
// export reads it in pages after the last row, no sort), exported beside a writer (viewExportBesideAWriter).
bool viewExportWideBesideAWriter(const QString& path, int runs)
{
    QVariant factory;
    QDate oldest;
    QDate newest;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_view_wide"));
        db.setDatabaseName(path);
        QSqlQuery pick(db);
        if (db.open()
            && pick.exec(QStringLiteral("SELECT ctrl_factory FROM Controllers_table JOIN Result_table ON "
                                        "res_cUniqueIdentifier=ctrl_uniqueIdentifier GROUP BY 1 ORDER BY COUNT(*) "
                                        "DESC LIMIT 1"))
            && pick.next())
            factory = pick.value(0);
        if (pick.exec(QStringLiteral("SELECT min(date(res_date)), max(date(res_date)) FROM Result_table INDEXED BY "
                                     "IDX_RESULT_DATE_ORDER"))
            && pick.next()) {
            oldest = QDate::fromString(pick.value(0).toString(), Qt::ISODate);
            newest = QDate::fromString(pick.value(1).toString(), Qt::ISODate);
        }
        pick.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_view_wide"));
    if (!factory.isValid() || !oldest.isValid() || !newest.isValid()) {
        std::fprintf(stderr, "no factory or no days in %s\n", qPrintable(path));
        return false;
    }
    const QDate from = oldest.addDays(oldest.daysTo(newest) / 2);
    struct_FilterConfiguration window;
    window.value = QVariantList{from, newest};
    window.applyType = FILTER_APPLY_RESULT;
    window.valuesType = ARG_DATE_INTERVAL;
    ModelsMakerThread maker;
    maker.setFilters({{PROFILE_COL_RESULT_DATE, window}});
    sCustomViewProfile byDate;
    byDate.sSortColumn = ProfileResultTreeModel::sortAttributeOfKey(QStringLiteral("res_date"));
    byDate.bSortAscending = false;
    const ViewExportView view{
        QStringLiteral("factory"), ResultToolRowHybridFilterFactory::SELECTION_FACTORY, {factory}, QDate(), QDate()};
    if (!viewExportFirstPage(maker, view, byDate)) {
        std::fprintf(stderr, "the factory's wide window did not show its first page\n");
        return false;
    }
    ProfileResultTreeModel* model = maker.model();
    const qint64 own = viewExportResident();
    std::printf("\n== factory %s by date, days %s to %s: %d results, exported beside a writer committing every "
                "100 ms\n",
                qPrintable(factory.toString()), qPrintable(from.toString(Qt::ISODate)),
                qPrintable(newest.toString(Qt::ISODate)), model->rowMaker()->recordCount());
    std::fflush(stdout);
    return viewExportBesideAWriter(path, *model, own, "wide", runs);
}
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
    const QString base = qEnvironmentVariable("KELVO_BENCH_EXPORT_DIR");
    QTemporaryDir work(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_view_export")
                                      : base + QStringLiteral("/bench_view_export"));
    if (qEnvironmentVariableIntValue("KELVO_BENCH_EXPORT_PAGES_ONLY") == 1) {
        const QString kept = benchMillionResultsFile();
        return !kept.isEmpty() && viewExportSpindlePages(kept) ? 0 : 1;
    }
    // KELVO_BENCH_EXPORT_COPY=0: the cases that only read, on the kept file itself, which must be one that cannot be
    // written (a read-only mount: scripts/run-bench-read-only), as the program opens it as its results database.
    const bool inPlace = qEnvironmentVariableIsSet("KELVO_BENCH_EXPORT_COPY")
                         && qEnvironmentVariableIntValue("KELVO_BENCH_EXPORT_COPY") == 0;
    const QString path = inPlace ? benchMillionResultsFile() : benchMillionResultsCopy(work.path());
    if (path.isEmpty())
        return 1;
    if (inPlace && (QFileInfo(path).isWritable() || QFileInfo(QFileInfo(path).absolutePath()).isWritable())) {
        std::fprintf(stderr,
                     "%s can be written: KELVO_BENCH_EXPORT_COPY=0 reads only a file that cannot be (run "
                     "through scripts/run-bench-read-only)\n",
                     qPrintable(path));
        return 1;
    }
    const bool pagesOnly = qEnvironmentVariableIntValue("KELVO_BENCH_EXPORT_PAGES_ONLY") == 2;
    if (inPlace && qEnvironmentVariableIntValue("KELVO_BENCH_EXPORT_PAGES_ONLY") >= 2) {
        std::fprintf(stderr, "KELVO_BENCH_EXPORT_PAGES_ONLY=2, 3 and 4 write their copy: not with "
                             "KELVO_BENCH_EXPORT_COPY=0\n");
        return 1;
    }
    SimulatedControllerAnswers::ensureSerializers();
    if (!benchLoadResults(path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    const bool million = ResultsDatabaseMaker::benchSizes().resultCount() <= 1000000;
    QList<ViewExportView> views;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_view_pick"));
        db.setDatabaseName(path);
        QSqlQuery pick(db);
        if (!db.open()
            || !pick.exec(QStringLiteral("SELECT ctrl_uniqueIdentifier, ctrl_factory FROM Controllers_table ORDER BY "
                                         "(SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier = "
                                         "ctrl_uniqueIdentifier) DESC LIMIT 1"))
            || !pick.next()) {
            std::fprintf(stderr, "no controller in %s\n", qPrintable(path));
            return 1;
        }
        views << ViewExportView{QStringLiteral("controller %1").arg(pick.value(0).toInt()),
                                3,
                                {QVariant(), QVariant(), QVariant(), pick.value(0)},
                                QDate(),
                                QDate()};
        views << ViewExportView{QStringLiteral("factory"), 0, {pick.value(1)}, QDate(), QDate()};
        // On a larger file each view under the newest days that hold the million-result file's share of its results
        // (a tenth of the days at ten million): the controller's export of the million-result file; the factory
        // (the whole million-result file) under half of that share, so that a run at ten million takes about a
        // quarter of an hour.
        if (!million) {
            if (!pick.exec(QStringLiteral("SELECT min(date(res_date)), max(date(res_date)) FROM Result_table INDEXED "
                                          "BY IDX_RESULT_DATE_ORDER"))
                || !pick.next()) {
                std::fprintf(stderr, "no days in %s\n", qPrintable(path));
                return 1;
            }
            const QDate oldest = QDate::fromString(pick.value(0).toString(), Qt::ISODate);
            const QDate newest = QDate::fromString(pick.value(1).toString(), Qt::ISODate);
            const double share = 1000000.0 / static_cast<double>(ResultsDatabaseMaker::benchSizes().resultCount());
            for (ViewExportView& view : views) {
                const double days = static_cast<double>(oldest.daysTo(newest) + 1) * share * (view.kind == 0 ? 0.5 : 1);
                view.from = newest.addDays(1 - std::max<qint64>(1, qRound64(days)));
                view.to = newest;
                view.name += QStringLiteral(", days %1 to %2")
                                 .arg(view.from.toString(Qt::ISODate), view.to.toString(Qt::ISODate));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_view_pick"));

    const bool sortedOnly = qEnvironmentVariableIntValue("KELVO_BENCH_EXPORT_PAGES_ONLY") == 3;
    if (qEnvironmentVariableIntValue("KELVO_BENCH_EXPORT_PAGES_ONLY") == 4) {
        const bool met = viewExportWideBesideAWriter(path, std::max(1, benchRuns()));
        Datas::deleteInstance();
        return met ? 0 : 1;
    }
    int status = sortedOnly || viewExportSpindlePages(path) ? 0 : 1;
    if (pagesOnly || sortedOnly)
        views.clear();
    const int runs = std::max(1, benchRuns());
    std::printf("\n%d runs a side, alternating\n", runs);
    for (const ViewExportView& view : views) {
        ModelsMakerThread maker;
        if (!viewExportFirstPage(maker, view)) {
            std::fprintf(stderr, "%s: the view did not show its first page\n", qPrintable(view.name));
            status = 1;
            continue;
        }
        ProfileResultTreeModel* model = maker.model();
        const qint64 own = viewExportResident();
        std::printf("\n== %s: %d results; the program holds %.0f MB with the view at its first page\n",
                    qPrintable(view.name), model->rowMaker()->recordCount(), viewExportMb(own));
        std::fflush(stdout);
        const QString exported = work.path() + QStringLiteral("/export.csv");
        const QString bestFile = work.path() + QStringLiteral("/best.csv");
        // The two sides alternate; the medians are compared, and the memory is the highest of the runs.
        std::vector<double> exports;
        std::vector<double> bests;
        ViewExportRun csv;
        int bestResults = 0;
        for (int run = 0; run < runs; ++run) {
            const qint64 before = viewExportDiskReads();
            const ViewExportRun one = viewExportRun(ResultViewExport::KindCsv, *model, exported, own);
            const qint64 between = viewExportDiskReads();
            const double best = viewExportBest(path, *model, bestFile, bestResults);
            const qint64 after = viewExportDiskReads();
            const bool same = viewExportSameBytes(exported, bestFile);
            // On a file larger than the million-result one, which the system's cache may not hold, also what each
            // side had read from the disk (the side that runs first reads the pages the other then finds in memory).
            const QString disk = million ? QString()
                                         : QStringLiteral("; read from the disk: export %1 MB, best %2 MB")
                                               .arg(viewExportMb(between - before), 0, 'f', 0)
                                               .arg(viewExportMb(after - between), 0, 'f', 0);
            std::printf("  run %d: export %.1f s, best %.1f s (%s)%s\n", run + 1, one.seconds, best,
                        same ? "the same bytes" : "NOT the export's bytes", qPrintable(disk));
            std::fflush(stdout);
            if (one.seconds < 0 || best <= 0 || !same) {
                csv.seconds = -1;
                break;
            }
            exports.push_back(one.seconds);
            bests.push_back(best);
            csv.peak = std::max(csv.peak, one.peak);
            csv.after = std::max(csv.after, one.after);
            csv.bytes = one.bytes;
            csv.seconds = benchMedian(exports);
        }
        const double best = benchMedian(bests);
        const double ratio = best > 0 && csv.seconds > 0 ? csv.seconds / best : -1;
        std::printf("  CSV export: %.1f s (median), %.1f MB; best (one statement, written as CSV here): %.1f s for %d "
                    "results, %.1f MB; ratio %.2f\n",
                    csv.seconds, viewExportMb(csv.bytes), best, bestResults, viewExportMb(QFileInfo(bestFile).size()),
                    ratio);
        std::printf("  memory above the program's own: %.0f MB at the peak, %.0f MB once the export has gone\n",
                    viewExportMb(csv.peak), viewExportMb(csv.after));
        QFile::remove(exported);
        QFile::remove(bestFile);
        if (csv.seconds < 0 || ratio > 2.0 || csv.peak > 300LL * 1024 * 1024)
            status = 1;
        if (view.kind == 3) {
            const ViewExportRun scan = viewExportRun(ResultViewExport::KindResultScan, *model, exported, own);
            std::printf("  result scan: %.1f s, %.1f MB; memory above the program's own %.0f MB at the peak, %.0f MB "
                        "once it has gone\n",
                        scan.seconds, viewExportMb(scan.bytes), viewExportMb(scan.peak), viewExportMb(scan.after));
            QFile::remove(exported);
            if (scan.seconds < 0 || scan.peak > 300LL * 1024 * 1024)
                status = 1;
        }
        std::fflush(stdout);
    }
    if (inPlace) {
        std::printf("\nthe cases that write (the exports beside a writer, the busy spindle) left out: the file is read "
                    "in place (KELVO_BENCH_EXPORT_COPY=0)\n");
        Datas::deleteInstance();
        return status;
    }
    if (!pagesOnly && !sortedOnly && !viewExportWideBesideAWriter(path, runs))
        status = 1;
    // Then, on the same copy, the pages of the spindle's export once the spindle holds 16 units' tool rows: the file's
    // four days hold fewer results than its tool rows, its unit's fewer still. The road the list takes only
    // (KELVO_BENCH_EXPORT_ROADS, if set, takes more): each page of the others reads the file's four days or 16 units'
    // tool rows again, for every page of the export.
    if (!viewExportBusySpindle(path)) {
        status = 1;
    } else {
        std::printf("\nthe copy's spindle made busy (16 units' tool rows)\n");
        if (!qEnvironmentVariableIsSet("KELVO_BENCH_EXPORT_ROADS"))
            qputenv("KELVO_BENCH_EXPORT_ROADS", "1");
        if (!sortedOnly && !viewExportSpindlePages(path, true))
            status = 1;
        if (!viewExportSortedBesideAWriter(path, runs))
            status = 1;
    }
    Datas::deleteInstance();
    return status;
}
