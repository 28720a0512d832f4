#include "maintenance/OptnDbArchiveSlices.h"

#include "database/ArchivedNewest.h"

#include "database/GenericDataBase.h"
#include "database/StatementCancel.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <vector>

namespace {
const char* const kOptnDbArchiveSlicesUnit = "OptnDbArchiveSlices";

QString quoted(QString name)
{
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The results copied and not deleted yet (the order they were picked in, their row in main and its date, key,
// controller and assembly process), those of them being deleted (with whether the archive holds them), the curves
// of these that the archive holds, and the assembly processes that the moved results named.
const QString kSliceTable = QStringLiteral("temp.archive_slice");
const QString kRemovingTable = QStringLiteral("temp.archive_removing");
const QString kHeldCurvesTable = QStringLiteral("temp.archive_held_curves");
const QString kAssemblyTable = QStringLiteral("temp.archive_assembly");
// A batch's rows as read out of the results database, slice after slice in statements of their own, until the
// archive's transaction writes them: the results, their tool rows and their curves, with the columns of main.
const struct {
    const char* table;
    const char* stage;
} kStaged[] = {{"Result_table", "temp.archive_stage_results"},
               {"Tools_table", "temp.archive_stage_tools"},
               {"CurvesResults_table", "temp.archive_stage_curves"}};
const QString kSliceColumns = QStringLiteral("seq, rid, d, g1, g2, num, ctrl, ap1, ap2, apn");
// The index of the results' controllers, days and dates, whose entries alone count a controller's old results.
const QString kCountIndex = QStringLiteral("IDX_RESULT_CTRL_DATE_ORDER");
// The header that begins a rollback journal (padded to a sector) before its records.
const qint64 kJournalHeaderBytes = 4096;

// The records of the rollback journal of that name, of a database of pages of pageSize bytes (a page and 8 bytes
// each; 0 without a journal or a page size). Only its size, by name: a descriptor opened and closed on it would drop
// the connection's locks.
qint64 archiveSlicesJournalRecords(const QString& journal, qint64 pageSize)
{
    const qint64 size = pageSize > 0 && !journal.isEmpty() ? QFileInfo(journal).size() : 0;
    return size > kJournalHeaderBytes ? (size - kJournalHeaderBytes) / (pageSize + 8) : 0;
}

// The pages the connection has written into its database files so far (SQLite's count; 0 when unknown).
qint64 archiveSlicesPagesWritten(const QSqlDatabase& db)
{
    sqlite3* connection = GenericDataBase::sqliteHandle(db);
    int current = 0;
    int highest = 0;
    return connection && sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) == SQLITE_OK
               ? current
               : 0;
}
} // namespace

OptnDbArchiveSlices::OptnDbArchiveSlices(QSqlDatabase& db, const QString& archiveSchema)
    : m_db(db), m_schema(archiveSchema)
{
}

OptnDbArchiveSlices::~OptnDbArchiveSlices()
{
    exec(QStringLiteral("DROP TABLE IF EXISTS ") + kSliceTable);
    exec(QStringLiteral("DROP TABLE IF EXISTS ") + kRemovingTable);
    exec(QStringLiteral("DROP TABLE IF EXISTS ") + kHeldCurvesTable);
    exec(QStringLiteral("DROP TABLE IF EXISTS ") + kAssemblyTable);
    for (const auto& staged : kStaged)
        exec(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(staged.stage));
}

bool OptnDbArchiveSlices::exec(const QString& statement, const QMap<QString, QVariant>& bindings, int* affected)
{
    QSqlQuery query(m_db);
    bool ok = query.prepare(statement);
    if (ok) {
        for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
            query.bindValue(it.key(), it.value());
        ok = query.exec();
    }
    if (ok && affected != nullptr)
        *affected = query.numRowsAffected();
    if (!ok) {
        m_lastError = query.lastError();
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + statement.left(160)
                                                   + QStringLiteral(" : ") + query.lastError().text());
    }
    return ok;
}

void OptnDbArchiveSlices::setCacheSpill(QSqlQuery& pragma, const QStringList& schemas, qint64 pages)
{
    if (pages <= 0) {
        pragma.exec(QStringLiteral("PRAGMA cache_spill=OFF"));
        return;
    }
    for (const QString& schema : schemas)
        pragma.exec(QStringLiteral("PRAGMA %1.cache_spill=%2").arg(schema).arg(pages));
    pragma.exec(QStringLiteral("PRAGMA cache_spill=ON"));
}

void OptnDbArchiveSlices::setDeletionCache(QSqlQuery& pragma, const QStringList& schemas, int cacheKiB,
                                           qint64 spillPages)
{
    for (const QString& schema : schemas)
        pragma.exec(QStringLiteral("PRAGMA %1.cache_size=-%2").arg(schema).arg(cacheKiB));
    if (spillPages > 0)
        setCacheSpill(pragma, schemas, spillPages);
    pragma.exec(QStringLiteral("PRAGMA main.secure_delete=FAST"));
}

bool OptnDbArchiveSlices::prepareFinishing()
{
    const QString columns = QStringLiteral(" (seq INTEGER PRIMARY KEY, rid, d, g1, g2, num, ctrl, ap1, ap2, apn");
    return exec(QStringLiteral("DROP TABLE IF EXISTS ") + kSliceTable)
           && exec(QStringLiteral("DROP TABLE IF EXISTS ") + kRemovingTable)
           && exec(QStringLiteral("DROP TABLE IF EXISTS ") + kHeldCurvesTable)
           && exec(QStringLiteral("CREATE TABLE ") + kSliceTable + columns + QLatin1Char(')'))
           && exec(QStringLiteral("CREATE TABLE ") + kRemovingTable + columns + QStringLiteral(", held)"))
           && exec(QStringLiteral("CREATE TABLE ") + kHeldCurvesTable
                   + QStringLiteral(" (cg1, cg2, PRIMARY KEY (cg1, cg2))"))
           && exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kAssemblyTable
                   + QStringLiteral(" (ap1, ap2, apn, PRIMARY KEY (ap1, ap2, apn))"));
}

bool OptnDbArchiveSlices::prepare(const QMap<int, int>& controllers, const QDateTime& limitDate, bool newArchive)
{
    QStringList listed;
    QString mapping;
    for (auto it = controllers.cbegin(); it != controllers.cend(); ++it) {
        listed << QString::number(it.key());
        mapping += QStringLiteral(" WHEN %1 THEN %2").arg(it.key()).arg(it.value());
    }
    if (listed.isEmpty())
        return false;
    m_controllers = listed.join(QLatin1Char(','));
    m_limit = limitDate.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    m_bNewArchive = newArchive;
    m_lastSeq = m_stagedSeq = m_copiedSeq = 0;
    m_pickKey = m_stagedKey = m_copiedKey = std::nullopt;
    m_columns.clear();
    const struct {
        const char* table;
        const char* controller;
    } tables[] = {{"Result_table", "res_cUniqueIdentifier"},
                  {"Tools_table", "tools_cUniqueIdentifier"},
                  {"CurvesResults_table", "curve_cUniqueIdentifier"}};
    for (const auto& table : tables) {
        QStringList names;
        QStringList values;
        if (!columnsOf(QLatin1String(table.table), QLatin1String(table.controller), names, values))
            return false;
        for (QString& value : values)
            if (value.startsWith(QLatin1String("CASE")))
                value += mapping + QStringLiteral(" END");
        m_columns.insert(QLatin1String(table.table), qMakePair(names, values));
    }
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = :schema"));
        query.bindValue(QStringLiteral(":schema"), m_schema);
        m_archiveFile = query.exec() && query.next() ? query.value(0).toString() : QString();
        query.finish();
        m_iArchivePageSize = query.exec(QStringLiteral("PRAGMA ") + m_schema + QStringLiteral(".page_size"))
                                     && query.next()
                                 ? query.value(0).toLongLong()
                                 : 0;
    }
    for (const auto& staged : kStaged)
        if (!exec(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(staged.stage))
            || !exec(QStringLiteral("CREATE TABLE ") + QLatin1String(staged.stage)
                     + QStringLiteral(" AS SELECT * FROM main.") + QLatin1String(staged.table)
                     + QStringLiteral(" WHERE 0")))
            return false;
    return prepareFinishing();
}

bool OptnDbArchiveSlices::columnsOf(const QString& table, const QString& controllerColumn, QStringList& names,
                                    QStringList& values)
{
    const auto columns = [this, &table](const QString& schema, QStringList& into) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table))) {
            APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
            return false;
        }
        while (query.next())
            into << query.value(1).toString();
        return !into.isEmpty();
    };
    QStringList source;
    QStringList archive;
    if (!columns(QStringLiteral("main"), source) || !columns(m_schema, archive))
        return false;
    QStringList lowered;
    for (const QString& name : archive)
        lowered << name.toLower();
    for (const QString& name : source) {
        if (!lowered.contains(name.toLower())) {
            APP_CRITICAL(kOptnDbArchiveSlicesUnit,
                         QStringLiteral("The archive's %1 has no column %2").arg(table, name));
            return false;
        }
        names << quoted(name);
        // The controller column takes the archive's identifier (the mapping follows the CASE).
        values << (name.compare(controllerColumn, Qt::CaseInsensitive) == 0 ? QStringLiteral("CASE src.") + quoted(name)
                                                                            : QStringLiteral("src.") + quoted(name));
    }
    return true;
}

bool OptnDbArchiveSlices::countOldResults(const QList<int>& controllers, const QDateTime& limitDate, int& count,
                                          const std::function<bool(int)>& counting, qint64 stepMs)
{
    QStringList listed;
    for (int controller : controllers)
        listed << QString::number(controller);
    // Piece by piece, the count and the last row kept here: one COUNT(*) of the same selection holds the file for
    // seconds at millions of results, without a word.
    qint64 counted = 0;
    std::optional<qint64> lastRow;
    bool going = true;
    QElapsedTimer step;
    step.start();
    // Asked every few thousand steps of a statement of the count, also while it walks entries it does not count.
    const auto gaveUp = [&]() {
        if (!going || step.elapsed() < stepMs)
            return !going;
        going = counting(static_cast<int>(counted));
        step.restart();
        return !going;
    };
    // The rows there are when the count begins: those stored later are not looked at.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    bool ok = query.exec(QStringLiteral("SELECT MAX(rowid) FROM main.Result_table")) && query.next();
    const QVariant endRow = ok ? query.value(0) : QVariant();
    query.finish();
    // Whether a result lies outside the listed controllers: one with none, below the first, between two of them or
    // above the last (in SQLite's order of values, texts and blobs above every number), each a look at the ends
    // of a range of the controllers' index.
    std::vector<int> sorted(controllers.cbegin(), controllers.cend());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList outside{QStringLiteral("res_cUniqueIdentifier IS NULL")};
    if (!sorted.empty()) {
        outside << QStringLiteral("res_cUniqueIdentifier < %1").arg(sorted.front())
                << QStringLiteral("res_cUniqueIdentifier > %1").arg(sorted.back());
        for (std::size_t i = 1; i < sorted.size(); ++i)
            outside << QStringLiteral("(res_cUniqueIdentifier > %1 AND res_cUniqueIdentifier < %2)")
                           .arg(sorted[i - 1])
                           .arg(sorted[i]);
    }
    QStringList looks;
    for (const QString& condition : outside)
        looks << QStringLiteral("EXISTS (SELECT 1 FROM main.Result_table WHERE ") + condition + QLatin1Char(')');
    ok = ok && query.exec(QStringLiteral("SELECT ") + looks.join(QStringLiteral(" OR "))) && query.next();
    const bool others = !ok || sorted.empty() || query.value(0).toBool();
    query.finish();
    // With other controllers' results, each listed controller's results are counted on the index of controllers,
    // days and dates when the file holds it (a file opened without this build's indexes may not): its entries alone.
    bool ownIndex = false;
    if (ok && others) {
        ok = query.exec(QStringLiteral("PRAGMA main.index_list(Result_table)"));
        while (ok && !ownIndex && query.next())
            ownIndex = query.value(1).toString().compare(kCountIndex, Qt::CaseInsensitive) == 0;
        ok = ok && !query.lastError().isValid();
        query.finish();
    }
    m_countControllers = listed.join(QLatin1Char(','));
    m_countLimit = limitDate.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    m_tallyKey.reset();
    m_iTallied = m_iTalliedTools = m_iTalliedCurves = 0;
    m_bTallied = false;
    // The old results a piece at a time, on an index in the order of their dates from the oldest: a statement walks
    // the index to the piece's end (the date and row of its last entry) without returning a row, then the old
    // results between the piece's two ends are counted by statements of their own (the index's entries alone, the
    // result's row too only to see its controller when another controller has results and the file lacks the index
    // of controllers and days). The results database is read for a statement's time only; between them other
    // writers commit. The ends are looked for among the index's entries dated before the limit, whatever their
    // controller or row: a piece holds at most the entries after its start that share its start's date and
    // m_iCountRows of later dates (ranges of dates, walked without comparing each entry's row). The first pieces
    // are smaller, each next one twice the last: a small file's count tells its steps too.
    // On the index of controllers and days, the same walk goes over each listed controller's results of each day
    // of date(res_date) and over those without a day, one after the other: every result has one day or none, so
    // none is passed over or counted twice whatever its text, and each piece reads old results' entries only.
    const QString table = QStringLiteral(" FROM main.Result_table AS r");
    const QString selection = others && !ownIndex ? QStringLiteral(" AND +r.res_cUniqueIdentifier IN (")
                                                        + m_countControllers + QLatin1Char(')')
                                                  : QString();
    const qint64 end = endRow.toLongLong();
    QVariantList values;
    // One row of a statement into values (none: empty), the statement reset at once (no read held after it).
    const auto select = [&query, &values](const QString& statement, const QMap<QString, QVariant>& bindings) {
        values.clear();
        bool done = query.prepare(statement);
        for (auto it = bindings.cbegin(); done && it != bindings.cend(); ++it)
            query.bindValue(it.key(), it.value());
        done = done && query.exec();
        if (done && query.next())
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i);
        done = done && !query.lastError().isValid();
        query.finish();
        return done;
    };
    // A date that the walk's statements ask to equal is bound through a subquery: SQLite would otherwise put the
    // bound value for the column into the group's terms (date(r.res_date) = :day turning into date(:date) = :day)
    // and no longer find them in the index of controllers and days, whose controller's entries it would then read
    // and sort whole.
    struct Key {
        QVariant date;
        qint64 row = 0;
    };
    qint64 rows = std::min<qint64>(kFirstCountRows, m_iCountRows);
    // The walk over the entries that from (the table, its index and the terms of a group, up to a last "AND " or
    // "WHERE ") selects with the bindings of group.
    const auto walk = [&](const QString& from, const QMap<QString, QVariant>& group) {
        // The bindings of a statement with those of the group.
        const auto with = [&group](QMap<QString, QVariant> bindings) {
            for (auto it = group.cbegin(); it != group.cend(); ++it)
                bindings.insert(it.key(), it.value());
            return bindings;
        };
        // The old results of a range of the index (where, with its bindings); those in a row after the count's
        // start are left out (stored since), their rows compared only in a range that holds one.
        const auto countRange = [&](const QString& where, const QMap<QString, QVariant>& own) {
            QMap<QString, QVariant> bindings = with(own);
            const QString statement = QStringLiteral("SELECT COUNT(*), MAX(r.rowid)") + from + where + selection;
            bool done = select(statement, bindings);
            if (done && values.size() == 2 && !values.at(1).isNull() && values.at(1).toLongLong() > end) {
                bindings.insert(QStringLiteral(":end"), end);
                done = select(statement + QStringLiteral(" AND +r.rowid <= :end"), bindings);
            }
            if (!done || values.size() != 2)
                return false;
            counted += values.at(0).toLongLong();
            if (!values.at(1).isNull() && (!lastRow || values.at(1).toLongLong() > *lastRow))
                lastRow = values.at(1).toLongLong();
            return true;
        };
        // A group of fewer old results than a piece (most of a controller's days) is counted by one statement
        // that walks its entries once; a larger one is walked piece by piece from its start.
        {
            const QString statement = QStringLiteral("SELECT COUNT(*), MAX(rid) FROM (SELECT r.rowid AS rid") + from
                                      + QStringLiteral("r.res_date < :limit") + selection;
            const QString order = QStringLiteral(" ORDER BY r.res_date, r.rowid LIMIT :rows)");
            QMap<QString, QVariant> bindings = with(
                {{QStringLiteral(":limit"), m_countLimit}, {QStringLiteral(":rows"), rows}});
            bool done = select(statement + order, bindings);
            if (done && values.size() == 2 && !values.at(1).isNull() && values.at(1).toLongLong() > end) {
                bindings.insert(QStringLiteral(":end"), end);
                done = select(statement + QStringLiteral(" AND +r.rowid <= :end") + order, bindings);
            }
            if (!done || values.size() != 2)
                return false;
            if (values.at(0).toLongLong() < rows) {
                counted += values.at(0).toLongLong();
                if (!values.at(1).isNull() && (!lastRow || values.at(1).toLongLong() > *lastRow))
                    lastRow = values.at(1).toLongLong();
                rows = std::min(2 * rows, m_iCountRows);
                // Asked between two statements too: a count of many short ones may never reach SQLite's progress
                // handler.
                if (counting)
                    gaveUp();
                return true;
            }
        }
        std::optional<Key> lower;
        bool done = true;
        for (bool more = true; more;) {
            // The piece's end: among the entries of its start's date, else among those of later dates.
            std::optional<Key> upper;
            bool ofStartDate = false;
            if (lower) {
                done = select(
                    QStringLiteral("SELECT r.rowid") + from
                        + QStringLiteral("r.res_date = (SELECT :date) AND r.rowid > :row ORDER BY r.rowid LIMIT 1 "
                                         "OFFSET :skip"),
                    with({{QStringLiteral(":date"), lower->date},
                          {QStringLiteral(":row"), lower->row},
                          {QStringLiteral(":skip"), rows - 1}}));
                ofStartDate = done && !values.isEmpty();
                if (ofStartDate)
                    upper = Key{lower->date, values.at(0).toLongLong()};
            }
            if (done && !upper) {
                QMap<QString, QVariant> bindings{{QStringLiteral(":limit"), m_countLimit},
                                                 {QStringLiteral(":skip"), rows - 1}};
                if (lower)
                    bindings.insert(QStringLiteral(":date"), lower->date);
                done = select(QStringLiteral("SELECT r.res_date, r.rowid") + from
                                  + QStringLiteral("r.res_date < :limit")
                                  + (lower ? QStringLiteral(" AND r.res_date > :date") : QString())
                                  + QStringLiteral(" ORDER BY r.res_date, r.rowid LIMIT 1 OFFSET :skip"),
                              with(bindings));
                if (done && !values.isEmpty())
                    upper = Key{values.at(0), values.at(1).toLongLong()};
            }
            // The piece: after lower (the rest of its date, then later dates) up to and with upper (the entries of
            // its date up to its row), or to the limit when it is the last.
            if (done && ofStartDate) {
                done = countRange(
                    QStringLiteral("r.res_date = (SELECT :low) AND r.rowid > :lowRow AND r.rowid <= :highRow"),
                    {{QStringLiteral(":low"), lower->date},
                     {QStringLiteral(":lowRow"), lower->row},
                     {QStringLiteral(":highRow"), upper->row}});
            } else if (done) {
                if (lower)
                    done = countRange(QStringLiteral("r.res_date = (SELECT :low) AND r.rowid > :lowRow"),
                                      {{QStringLiteral(":low"), lower->date}, {QStringLiteral(":lowRow"), lower->row}});
                QMap<QString, QVariant> between{
                    {QStringLiteral(":high"), upper ? upper->date : QVariant(m_countLimit)}};
                if (lower)
                    between.insert(QStringLiteral(":low"), lower->date);
                done = done
                       && countRange((lower ? QStringLiteral("r.res_date > :low AND ") : QString())
                                         + QStringLiteral("r.res_date < :high"),
                                     between);
                if (upper)
                    done = done
                           && countRange(
                               QStringLiteral("r.res_date = (SELECT :high) AND r.rowid <= :highRow"),
                               {{QStringLiteral(":high"), upper->date}, {QStringLiteral(":highRow"), upper->row}});
            }
            more = done && upper.has_value() && !(counting && gaveUp());
            lower = upper;
            rows = std::min(2 * rows, m_iCountRows);
        }
        return done;
    };
    {
        const StatementCancel cancel(m_db, counting ? std::function<bool()>(gaveUp) : std::function<bool()>());
        if (ok && !endRow.isNull() && !ownIndex) {
            ok = walk(table + QStringLiteral(" WHERE "), {});
        } else if (ok && !endRow.isNull()) {
            // Each controller's days from the first, a seek each, then its results without a day.
            const QString own = table + QStringLiteral(" INDEXED BY ") + kCountIndex
                                + QStringLiteral(" WHERE r.res_cUniqueIdentifier = :controller AND ");
            for (auto controller = sorted.cbegin(); ok && going && controller != sorted.cend(); ++controller) {
                QMap<QString, QVariant> group{{QStringLiteral(":controller"), *controller}};
                for (bool more = true; ok && more && going;) {
                    ok = select(QStringLiteral("SELECT MIN(date(r.res_date))") + own
                                    + (group.contains(QStringLiteral(":day"))
                                           ? QStringLiteral("date(r.res_date) > :day")
                                           : QStringLiteral("1")),
                                group);
                    more = ok && !values.isEmpty() && !values.at(0).isNull();
                    if (more) {
                        group.insert(QStringLiteral(":day"), values.at(0));
                        ok = walk(own + QStringLiteral("date(r.res_date) = :day AND "), group);
                    }
                }
                group.remove(QStringLiteral(":day"));
                ok = ok && (!going || walk(own + QStringLiteral("date(r.res_date) IS NULL AND "), group));
            }
        }
    }
    if (!going) {
        APP_WARNING(kOptnDbArchiveSlicesUnit, QStringLiteral("Count of the old results given up"));
        return false;
    }
    if (!ok) {
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    count = static_cast<int>(counted);
    m_iOldTools = m_iOldCurves = 0;
    m_endRow = lastRow.value_or(0);
    m_bTallied = !lastRow;
    return true;
}

bool OptnDbArchiveSlices::dateOrder()
{
    if (!m_bDateOrder) {
        // An index whose first column is the results' date, with every result (no partial one).
        bool indexed = false;
        QSqlQuery indexes(m_db);
        QStringList names;
        if (indexes.exec(QStringLiteral("SELECT name FROM pragma_index_list('Result_table', 'main') WHERE "
                                        "partial = 0")))
            while (indexes.next())
                names << indexes.value(0).toString();
        indexes.finish();
        for (const QString& name : names) {
            QSqlQuery first(m_db);
            first.prepare(QStringLiteral("SELECT name FROM pragma_index_info(:index, 'main') WHERE seqno = 0"));
            first.bindValue(QStringLiteral(":index"), name);
            indexed = first.exec() && first.next() && first.value(0).toString() == QLatin1String("res_date");
            if (indexed)
                break;
        }
        m_bDateOrder = indexed;
    }
    return *m_bDateOrder;
}

QString OptnDbArchiveSlices::pickOrder()
{
    return dateOrder() ? QStringLiteral("d, rid") : QStringLiteral("rid");
}

QString OptnDbArchiveSlices::pickedStatement(const std::optional<PickKey>& after, const std::optional<PickKey>& bound,
                                             const QString& controllers, const QString& limit, qint64 count,
                                             QMap<QString, QVariant>& bindings)
{
    const bool dates = dateOrder();
    // The ranges after after, each a statement of its own on the index (the rest of after's date, then the later
    // dates): a range of dates and rows in one term would be walked from the first entry of after's date.
    QStringList ranges;
    if (!dates)
        ranges << (after ? QStringLiteral("r.rowid > :afterRow%1 AND r.rowid <= :end%1")
                         : QStringLiteral("r.rowid <= :end%1"))
                      + QStringLiteral(" AND +r.res_date < :limit%1");
    else if (after)
        ranges << QStringLiteral("r.res_date = :afterDate%1 AND r.rowid > :afterRow%1 AND +r.rowid <= :end%1")
               << QStringLiteral("r.res_date > :afterDate%1 AND r.res_date < :limit%1 AND +r.rowid <= :end%1");
    else
        ranges << QStringLiteral("r.res_date < :limit%1 AND +r.rowid <= :end%1");
    const QString upTo = !bound  ? QString()
                         : dates ? QStringLiteral(" AND r.res_date <= :boundDate%1 AND (r.res_date < :boundDate%1 OR "
                                                  "r.rowid <= :boundRow%1)")
                                 : QStringLiteral(" AND r.rowid <= :boundRow%1");
    const QString order = dates ? QStringLiteral(" ORDER BY r.res_date, r.rowid") : QStringLiteral(" ORDER BY r.rowid");
    QStringList selects;
    for (int i = 0; i < ranges.size(); ++i) {
        const QString n = QString::number(i);
        selects << QStringLiteral(
                       "SELECT * FROM (SELECT r.rowid AS rid, r.res_date AS d, r.res_GUIDFirstPart AS g1, "
                       "r.res_GUIDSecondPart AS g2, r.res_resNum AS num, r.res_cUniqueIdentifier AS ctrl, "
                       "r.res_apGUIDFirstPart AS ap1, r.res_apGUIDSecondPart AS ap2, r.res_apNum AS apn FROM "
                       "main.Result_table AS r WHERE ")
                       + ranges.at(i).arg(n) + (bound ? upTo.arg(n) : QString())
                       + QStringLiteral(" AND +r.res_cUniqueIdentifier IN (") + controllers + QLatin1Char(')') + order
                       + QStringLiteral(" LIMIT :count") + n + QLatin1Char(')');
        bindings.insert(QStringLiteral(":count") + n, count);
        bindings.insert(QStringLiteral(":end") + n, m_endRow);
        bindings.insert(QStringLiteral(":limit") + n, limit);
        if (after) {
            bindings.insert(QStringLiteral(":afterRow") + n, after->row);
            if (dates)
                bindings.insert(QStringLiteral(":afterDate") + n, after->date);
        }
        if (bound) {
            bindings.insert(QStringLiteral(":boundRow") + n, bound->row);
            if (dates)
                bindings.insert(QStringLiteral(":boundDate") + n, bound->date);
        }
    }
    // The first count of the ranges' results.
    bindings.insert(QStringLiteral(":count"), count);
    return selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ") + pickOrder()
           + QStringLiteral(" LIMIT :count");
}

bool OptnDbArchiveSlices::tallyOld()
{
    if (m_bTallied)
        return true;
    // The counted results in the order the move picks them in, each one's tool rows and curves by its keys (the
    // indexes of their results hold every column those counts read), after the last one tallied.
    QMap<QString, QVariant> bindings;
    const QString picked = pickedStatement(m_tallyKey, std::nullopt, m_countControllers, m_countLimit, kTallyRows,
                                           bindings);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    bool ok = query.prepare(
        QStringLiteral("SELECT COUNT(*), MAX(o), rid, d, TOTAL(t), TOTAL(c) FROM (SELECT row_number() OVER (ORDER BY ")
        + pickOrder()
        + QStringLiteral(") AS o, rid, d, (SELECT COUNT(*) FROM main.Tools_table AS t WHERE t.tools_resGUIDFirstPart "
                         "= g1 AND t.tools_resGUIDSecondPart = g2 AND t.tools_resNum = num) AS t, (SELECT COUNT(*) "
                         "FROM main.CurvesResults_table AS c WHERE c.curve_resGUIDFirstPart = g1 AND "
                         "c.curve_resGUIDecondPart = g2) AS c FROM (")
        + picked + QStringLiteral("))"));
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bindValue(it.key(), it.value());
    ok = ok && query.exec() && query.next();
    if (!ok) {
        m_lastError = query.lastError();
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    const qint64 rows = query.value(0).toLongLong();
    if (rows > 0)
        m_tallyKey = PickKey{query.value(3), query.value(2).toLongLong()};
    m_iTallied += rows;
    m_iTalliedTools += static_cast<qint64>(query.value(4).toDouble());
    m_iTalliedCurves += static_cast<qint64>(query.value(5).toDouble());
    m_iOldTools = static_cast<int>(qMin<qint64>(m_iTalliedTools, INT_MAX));
    m_iOldCurves = static_cast<int>(qMin<qint64>(m_iTalliedCurves, INT_MAX));
    // The last piece: fewer than asked for, or (in the order of the rows) up to the count's last row.
    m_bTallied = rows < kTallyRows || (!dateOrder() && m_tallyKey && m_tallyKey->row >= m_endRow);
    return true;
}

bool OptnDbArchiveSlices::archiveLastRow(qint64& row)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MAX(rowid) FROM ") + m_schema + QStringLiteral(".Result_table"))
        || !query.next()) {
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    row = query.value(0).toLongLong();
    return true;
}

bool OptnDbArchiveSlices::beginBatch()
{
    m_stagedSeq = m_lastSeq = m_copiedSeq;
    m_stagedKey = m_pickKey = m_copiedKey;
    return true;
}

qint64 OptnDbArchiveSlices::mainJournalPages()
{
    if (m_iMainPageSize == 0) {
        QSqlQuery query(m_db);
        m_mainJournal = query.exec(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'main'"))
                                && query.next()
                            ? GenericDataBase::journalOf(query.value(0).toString())
                            : QString();
        query.finish();
        m_iMainPageSize = query.exec(QStringLiteral("PRAGMA main.page_size")) && query.next()
                              ? query.value(0).toLongLong()
                              : -1;
    }
    return archiveSlicesJournalRecords(m_mainJournal, m_iMainPageSize);
}

qint64 OptnDbArchiveSlices::archivePages()
{
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("PRAGMA ") + m_schema + QStringLiteral(".page_count")) && query.next()
               ? query.value(0).toLongLong()
               : 0;
}

bool OptnDbArchiveSlices::emptyStage()
{
    bool ok = true;
    for (const auto& staged : kStaged)
        ok = exec(QStringLiteral("DELETE FROM ") + QLatin1String(staged.stage)) && ok;
    return ok;
}

bool OptnDbArchiveSlices::endBatch(bool commit, const HeldFileWait::Watch* heldFile,
                                   const std::function<void()>& meanwhile, const std::function<bool(bool)>& committing)
{
    m_iLastBatchCommitMs = 0;
    m_iLastBatchPages = 0;
    m_iLastBatchWrites = 0;
    const auto insert = [this](const QString& verb, const char* table, const char* stage, const QString& order) {
        const QPair<QStringList, QStringList>& columns = m_columns.value(QLatin1String(table));
        return verb + QStringLiteral(" INTO ") + m_schema + QLatin1Char('.') + QLatin1String(table)
               + QStringLiteral(" (") + columns.first.join(QLatin1Char(',')) + QStringLiteral(") SELECT ")
               + columns.second.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + QLatin1String(stage)
               + QStringLiteral(" AS src") + order;
    };
    bool ok = commit;
    if (ok && m_stagedSeq > m_copiedSeq) {
        // The archive's transaction reads nothing of the results database: another program's commit into it
        // never waits for the archive's writes and commit.
        TransactionGuard batch(
            m_db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ")));
        const QMap<QString, QVariant> rows{{QStringLiteral(":copied"), m_copiedSeq}};
        std::optional<StatementCancel> during;
        if (meanwhile)
            during.emplace(m_db, [&meanwhile] {
                meanwhile();
                return false;
            });
        ok = batch.began();
        const qint64 pagesBefore = ok ? archivePages() : 0;
        ok = ok
             // A result archived before (and stored again since) leaves its older tool rows: the key is no
             // constraint.
             && (m_bNewArchive
                 || exec(QStringLiteral("DELETE FROM ") + m_schema
                             + QStringLiteral(".Tools_table WHERE (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                                              "tools_resNum) IN (SELECT g1, g2, num FROM ")
                             + kSliceTable + QStringLiteral(" WHERE seq > :copied)"),
                         rows))
             && exec(insert(QStringLiteral("INSERT OR REPLACE"), kStaged[0].table, kStaged[0].stage,
                            QStringLiteral(" ORDER BY src.rowid")))
             && exec(insert(QStringLiteral("INSERT"), kStaged[1].table, kStaged[1].stage,
                            QStringLiteral(" ORDER BY src.rowid")))
             && exec(insert(QStringLiteral("INSERT OR REPLACE"), kStaged[2].table, kStaged[2].stage, QString()));
        during.reset();
        // The archive's pages the batch changed, all held in the cache until the commit: those it added, and
        // those it changed of what the archive held (a record each in its journal).
        if (ok) {
            const qint64 pagesNow = archivePages();
            m_iLastBatchPages = std::max<qint64>(0, pagesNow - pagesBefore)
                                + archiveSlicesJournalRecords(m_archiveFile + QStringLiteral("-journal"),
                                                              m_iArchivePageSize);
        }
        qint64 waitedMs = 0;
        if (ok && committing)
            ok = committing(true);
        QElapsedTimer commitTimer;
        commitTimer.start();
        const qint64 writtenBefore = archiveSlicesPagesWritten(m_db);
        ok = ok && (heldFile ? batch.commit(*heldFile, waitedMs) : batch.commit());
        m_iLastBatchCommitMs = commitTimer.elapsed();
        m_iLastBatchWrites = ok ? archiveSlicesPagesWritten(m_db) - writtenBefore : 0;
        if (committing)
            committing(false);
        if (!ok && batch.lastError().isValid())
            m_lastError = batch.lastError();
    }
    if (ok) {
        m_copiedSeq = m_stagedSeq;
        m_copiedKey = m_stagedKey;
    } else if (m_stagedSeq > m_copiedSeq || m_lastSeq > m_copiedSeq) {
        // Not in the archive: neither copied nor left to delete.
        exec(QStringLiteral("DELETE FROM ") + kSliceTable + QStringLiteral(" WHERE seq > :copied"),
             {{QStringLiteral(":copied"), m_copiedSeq}});
    }
    m_stagedSeq = m_lastSeq = m_copiedSeq;
    m_stagedKey = m_pickKey = m_copiedKey;
    const bool emptied = emptyStage();
    return ok && emptied;
}

int OptnDbArchiveSlices::pick(int count)
{
    // Numbered on from the last picked, in the pick's order; once a tally has begun, up to its last result.
    QMap<QString, QVariant> bindings;
    const QString slice = pickedStatement(m_pickKey, m_tallyKey && !m_bTallied ? m_tallyKey : std::nullopt,
                                          m_controllers, m_limit, count, bindings);
    bindings.insert(QStringLiteral(":seq"), m_lastSeq);
    if (!exec(QStringLiteral("INSERT INTO ") + kSliceTable + QStringLiteral(" (") + kSliceColumns
                  + QStringLiteral(") SELECT :seq + row_number() OVER (ORDER BY ") + pickOrder()
                  + QStringLiteral("), rid, d, g1, g2, num, ctrl, ap1, ap2, apn FROM (") + slice + QLatin1Char(')'),
              bindings))
        return -1;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COUNT(*), MAX(seq), rid, d FROM ") + kSliceTable
                  + QStringLiteral(" WHERE seq > :last"));
    query.bindValue(QStringLiteral(":last"), m_lastSeq);
    if (!query.exec() || !query.next()) {
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return -1;
    }
    const int picked = query.value(0).toInt();
    if (picked > 0) {
        m_lastSeq = query.value(1).toLongLong();
        m_pickKey = PickKey{query.value(3), query.value(2).toLongLong()};
    }
    return picked;
}

int OptnDbArchiveSlices::pickArchiveTail(int count, std::optional<qint64> aboveRow)
{
    QMap<QString, QVariant> bindings{{QStringLiteral(":count"), count}};
    QString above;
    if (aboveRow) {
        above = QStringLiteral(" WHERE rowid > :above");
        bindings.insert(QStringLiteral(":above"), *aboveRow);
    }
    if (!exec(QStringLiteral("DELETE FROM ") + kSliceTable)
        || !exec(QStringLiteral("INSERT INTO ") + kSliceTable
                     + QStringLiteral(" SELECT rowid, rowid, NULL, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                      "NULL, res_apGUIDFirstPart, res_apGUIDSecondPart, res_apNum FROM ")
                     + m_schema + QStringLiteral(".Result_table") + above
                     + QStringLiteral(" ORDER BY rowid DESC LIMIT :count"),
                 bindings))
        return -1;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + kSliceTable) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool OptnDbArchiveSlices::keepStoredSince(qint64 endRow)
{
    return exec(QStringLiteral("DELETE FROM ") + kSliceTable
                    + QStringLiteral(" WHERE (g1, g2, num) IN (SELECT res_GUIDFirstPart, res_GUIDSecondPart, "
                                     "res_resNum FROM main.Result_table WHERE rowid > :end)"),
                {{QStringLiteral(":end"), endRow}});
}

bool OptnDbArchiveSlices::copy(int& tools)
{
    tools = 0;
    m_iLastCopiedCurves = 0;
    // The slice picked last (the batch's rows after those staged before), read out of the results database in
    // statements of their own, each ending its read.
    const QString slice = QStringLiteral("(SELECT %1 FROM ") + kSliceTable + QStringLiteral(" WHERE seq > :staged)");
    const QMap<QString, QVariant> staged{{QStringLiteral(":staged"), m_stagedSeq}};
    const QString into = QStringLiteral("INSERT INTO %1 SELECT src.* FROM ");
    // A copy refused part way (another program's lock) leaves nothing of the slice staged: it can be tried again.
    // Without its mark it is not begun: taking back from row 0 would drop earlier slices' staged rows too.
    std::vector<qint64> stagedBefore;
    for (const auto& stage : kStaged) {
        QSqlQuery last(m_db);
        if (!last.exec(QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM ") + QLatin1String(stage.stage))
            || !last.next()) {
            m_lastError = last.lastError();
            APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + m_lastError.text());
            return false;
        }
        stagedBefore.push_back(last.value(0).toLongLong());
    }
    const bool ok = exec(into.arg(QLatin1String(kStaged[0].stage))
                             + QStringLiteral("main.Result_table AS src WHERE src.rowid IN ")
                             + slice.arg(QStringLiteral("rid")) + QStringLiteral(" ORDER BY src.rowid"),
                         staged)
                    && exec(into.arg(QLatin1String(kStaged[1].stage)) + kSliceTable
                                + QStringLiteral(
                                    " AS s JOIN main.Tools_table AS src ON src.tools_resGUIDFirstPart = s.g1 AND "
                                    "src.tools_resGUIDSecondPart = s.g2 AND src.tools_resNum = s.num AND "
                                    "src.tools_cUniqueIdentifier = s.ctrl WHERE s.seq > :staged ORDER BY s.rid"),
                            staged, &tools)
                    && exec(into.arg(QLatin1String(kStaged[2].stage))
                                + QStringLiteral("main.CurvesResults_table AS src WHERE (src.curve_resGUIDFirstPart, "
                                                 "src.curve_resGUIDecondPart) IN ")
                                + slice.arg(QStringLiteral("g1, g2"))
                                + QStringLiteral(" AND src.curve_cUniqueIdentifier IN (") + m_controllers
                                + QLatin1Char(')'),
                            staged, &m_iLastCopiedCurves);
    if (ok) {
        m_stagedSeq = m_lastSeq;
        m_stagedKey = m_pickKey;
        return true;
    }
    const QSqlError refusal = m_lastError;
    for (std::size_t i = 0; i < stagedBefore.size(); ++i)
        exec(QStringLiteral("DELETE FROM ") + QLatin1String(kStaged[i].stage)
                 + QStringLiteral(" WHERE rowid > :before"),
             {{QStringLiteral(":before"), stagedBefore[i]}});
    m_lastError = refusal;
    return false;
}

int OptnDbArchiveSlices::remove(int count, const std::function<void(int)>& deleted, qint64 aimMs,
                                const std::function<bool()>& beforeBegin, const std::function<bool()>& beforeCommit,
                                const std::function<void()>& locked)
{
    m_iLastRemovedResults = 0;
    m_bGaveWay = false;
    // The oldest of what is left to delete, noted in a table of its own (emptied first) with whether the archive
    // holds each, and the curves of them that the archive holds: read before the deletion's transaction, which so
    // never holds a lock on the archive (a copy into the archive on another connection commits meanwhile).
    if (!exec(QStringLiteral("DELETE FROM ") + kRemovingTable)
        || !exec(QStringLiteral("DELETE FROM ") + kHeldCurvesTable)
        || !exec(QStringLiteral("INSERT INTO ") + kRemovingTable + QStringLiteral(" SELECT s.*, EXISTS (SELECT 1 FROM ")
                     + m_schema
                     + QStringLiteral(".Result_table AS a WHERE a.res_GUIDFirstPart = s.g1 AND a.res_GUIDSecondPart = "
                                      "s.g2 AND a.res_resNum = s.num) FROM ")
                     + kSliceTable + QStringLiteral(" AS s ORDER BY s.seq LIMIT :count"),
                 {{QStringLiteral(":count"), count}})
        // The curves in two statements, neither reading both files: one waiting for the archive (its copy's
        // commit on another connection) while it holds a read of the results file would keep another program's
        // commit into the results file waiting as long.
        || !exec(QStringLiteral("INSERT OR IGNORE INTO ") + kHeldCurvesTable
                 + QStringLiteral(" SELECT c.curve_GUIDFirstPart, c.curve_GUIDSecondPart FROM main.CurvesResults_table "
                                  "AS c WHERE (c.curve_resGUIDFirstPart, c.curve_resGUIDecondPart) IN (SELECT g1, g2 "
                                  "FROM ")
                 + kRemovingTable + QLatin1Char(')'))
        || !exec(QStringLiteral("DELETE FROM ") + kHeldCurvesTable + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ")
                 + m_schema
                 + QStringLiteral(".CurvesResults_table AS a WHERE a.curve_GUIDFirstPart = cg1 AND "
                                  "a.curve_GUIDSecondPart = cg2)")))
        return -1;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT seq FROM ") + kRemovingTable + QStringLiteral(" ORDER BY seq"))) {
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return -1;
    }
    std::vector<qint64> rows;
    while (query.next())
        rows.push_back(query.value(0).toLongLong());
    query.finish();
    int taken = static_cast<int>(rows.size());
    if (taken == 0)
        return 0;
    // A deletion with an aim goes in smaller parts: it can end closer to its aim.
    const int partResults = aimMs > 0 ? std::clamp(taken / kAimedParts, kLeastAimedPartResults, kRemovePartResults)
                                      : kRemovePartResults;
    // A file of an earlier build gets the table of the units' newest archived results first, on its own: inside
    // the transaction, its reading of the schema would begin it as a read, and the deletion's write would then not
    // wait for another program's lock.
    if (!ArchivedNewest::present(m_db) && !exec(ArchivedNewest::createStatement(QStringLiteral("main"))))
        return -1;
    int removedResults = 0;
    if (beforeBegin && !beforeBegin()) {
        m_bGaveWay = true;
        return -1;
    }
    TransactionGuard transaction(
        m_db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ")));
    QElapsedTimer statements;
    statements.start();
    bool ok = transaction.began();
    // The longest part so far, and when the last one ended (ms into the statements).
    qint64 longestPartMs = 0;
    qint64 partsMs = 0;
    // Deleted part after part, each told, in the one transaction.
    for (int first = 0; ok && first < taken; first += partResults) {
        const int last = qMin(first + partResults, taken) - 1;
        const QMap<QString, QVariant> part{{QStringLiteral(":first"), rows[first]},
                                           {QStringLiteral(":last"), rows[last]}};
        const QString inPart = QStringLiteral(" FROM ") + kRemovingTable
                               + QStringLiteral(" WHERE seq BETWEEN :first AND :last");
        // Only what the archive holds leaves: a result and its tool rows with it, then a curve once no result of
        // the results database names it any more.
        const QString archived = QStringLiteral("(SELECT g1, g2, num") + inPart + QStringLiteral(" AND held)");
        // A unit's newest result that leaves stays known to the results database (its number bounds the next
        // update), with the deletion of its part (the part's bounds are row ids of the move's own table).
        const QString partRows = QStringLiteral(" FROM ") + kRemovingTable + QStringLiteral(" WHERE seq BETWEEN ")
                                 + QString::number(rows[first]) + QStringLiteral(" AND ") + QString::number(rows[last])
                                 + QStringLiteral(" AND held)");
        int partRemoved = 0;
        ok = exec(ArchivedNewest::keepStatement(QStringLiteral("main"), QStringLiteral("(SELECT ctrl") + partRows,
                                                QStringLiteral("(SELECT g1, g2, num") + partRows));
        // The transaction's first statement, a write, holds the results file's write lock from here on.
        if (ok && first == 0 && locked)
            locked();
        ok = ok
             && exec(
                 QStringLiteral("DELETE FROM main.Tools_table WHERE (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                                "tools_resNum) IN ")
                     + archived,
                 part)
             && exec(QStringLiteral("DELETE FROM main.Result_table WHERE (res_GUIDFirstPart, res_GUIDSecondPart, "
                                    "res_resNum) IN ")
                         + archived,
                     part, &partRemoved)
             && exec(QStringLiteral("DELETE FROM main.CurvesResults_table AS c WHERE (c.curve_resGUIDFirstPart, "
                                    "c.curve_resGUIDecondPart) IN (SELECT g1, g2")
                         + inPart
                         + QStringLiteral(") AND (c.curve_GUIDFirstPart, c.curve_GUIDSecondPart) IN (SELECT "
                                          "cg1, cg2 FROM ")
                         + kHeldCurvesTable
                         + QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM main.Result_table AS r WHERE "
                                          "r.res_GUIDFirstPart = c.curve_resGUIDFirstPart AND r.res_GUIDSecondPart = "
                                          "c.curve_resGUIDecondPart)"),
                     part);
        removedResults += partRemoved;
        if (ok && deleted)
            deleted(last - first + 1);
        // The next part is done only when it, as long as the longest part so far, and the commit that the parts up
        // to it need, at the slowest pace of the last commits, end within the aim: otherwise the deletion ends with
        // this part, and the rest stays to delete.
        const qint64 now = statements.elapsed();
        longestPartMs = std::max(longestPartMs, now - partsMs);
        partsMs = now;
        const int nextEnd = qMin(last + 1 + partResults, taken);
        if (ok && aimMs > 0 && last + 1 < taken && now + longestPartMs + m_commitPace.msFor(nextEnd) > aimMs) {
            ok = exec(QStringLiteral("DELETE FROM ") + kRemovingTable + QStringLiteral(" WHERE seq > :last"),
                      {{QStringLiteral(":last"), rows[last]}});
            taken = last + 1;
        }
    }
    ok = ok
         // The assembly processes the slice's results named: candidates for the deletion at the end.
         && exec(QStringLiteral("INSERT OR IGNORE INTO ") + kAssemblyTable
                 + QStringLiteral(" SELECT ap1, ap2, apn FROM ") + kRemovingTable
                 + QStringLiteral(" WHERE ap1 IS NOT NULL"))
         // Deleted: no longer left to delete (the temporary table commits with the results database).
         && exec(QStringLiteral("DELETE FROM ") + kSliceTable + QStringLiteral(" WHERE seq IN (SELECT seq FROM ")
                 + kRemovingTable + QLatin1Char(')'));
    if (ok && beforeCommit && !beforeCommit()) {
        // Rolled back with the guard.
        m_bGaveWay = true;
        return -1;
    }
    const qint64 commitPages = ok ? mainJournalPages() : 0;
    QElapsedTimer commit;
    commit.start();
    const qint64 writtenBefore = archiveSlicesPagesWritten(m_db);
    const bool committed = ok && transaction.commit();
    if (ok && !committed)
        m_lastError = transaction.lastError();
    m_iLastCommitMs = commit.elapsed();
    if (committed) {
        m_iLastRemovedResults = removedResults;
        m_iLastCommitPages = commitPages;
        m_iLastCommitWrites = archiveSlicesPagesWritten(m_db) - writtenBefore;
        m_commitPace.took(taken, m_iLastCommitMs);
    }
    return committed ? taken : -1;
}

bool OptnDbArchiveSlices::takeLeft(SliceRows& rows)
{
    rows.clear();
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT ") + kSliceColumns + QStringLiteral(" FROM ") + kSliceTable
                    + QStringLiteral(" ORDER BY seq"))) {
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
        rows.push_back(std::move(row));
    }
    query.finish();
    if (!exec(QStringLiteral("DELETE FROM ") + kSliceTable)) {
        rows.clear();
        return false;
    }
    return true;
}

bool OptnDbArchiveSlices::putLeft(const SliceRows& rows)
{
    TransactionGuard transaction(
        m_db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ")));
    QSqlQuery insert(m_db);
    bool ok = transaction.began()
              && insert.prepare(QStringLiteral("INSERT OR REPLACE INTO ") + kSliceTable + QStringLiteral(" (")
                                + kSliceColumns + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (auto row = rows.cbegin(); ok && row != rows.cend(); ++row) {
        for (int column = 0; column < row->size(); ++column)
            insert.bindValue(column, row->at(column));
        ok = insert.exec();
    }
    if (!ok)
        APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + insert.lastError().text());
    return ok && transaction.commit();
}

bool OptnDbArchiveSlices::undoCopy()
{
    const QString archive = m_schema + QLatin1Char('.');
    TransactionGuard transaction(
        m_db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ")));
    return transaction.began()
           && exec(QStringLiteral("DELETE FROM ") + archive
                   + QStringLiteral("Tools_table WHERE (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum) "
                                    "IN (SELECT g1, g2, num FROM ")
                   + kSliceTable + QLatin1Char(')'))
           && exec(QStringLiteral("DELETE FROM ") + archive
                   + QStringLiteral("Result_table WHERE (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum) IN (SELECT "
                                    "g1, g2, num FROM ")
                   + kSliceTable + QLatin1Char(')'))
           && exec(
               QStringLiteral("DELETE FROM ") + archive
               + QStringLiteral("CurvesResults_table AS c WHERE (c.curve_resGUIDFirstPart, c.curve_resGUIDecondPart) "
                                "IN (SELECT g1, g2 FROM ")
               + kSliceTable + QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM ") + archive
               + QStringLiteral("Result_table AS r WHERE r.res_GUIDFirstPart = c.curve_resGUIDFirstPart AND "
                                "r.res_GUIDSecondPart = c.curve_resGUIDecondPart)"))
           && transaction.commit();
}

bool OptnDbArchiveSlices::removeAssemblyProcesses(const std::function<bool()>& going)
{
    // A candidate that one of the files does not hold leaves neither: the results left are not read for it. One
    // statement a file: one reading both would wait for the one file (its writer's commit) with a lock of the other
    // held. The archive is looked at here only, never in the deletion's transaction, which so waits for the results
    // file with nothing of the archive held: a move never takes an assembly process out of its archive.
    for (const QString& schema : {QStringLiteral("main"), m_schema})
        if (!exec(QStringLiteral("DELETE FROM ") + kAssemblyTable + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ")
                  + schema
                  + QStringLiteral(".AssemblyProcessResults_table AS p WHERE p.ap_GUIDFirstPart = ap1 AND "
                                   "p.ap_GUIDSecondPart = ap2 AND p.ap_num = apn)")))
            return false;
    QSqlQuery any(m_db);
    if (!any.exec(QStringLiteral("SELECT 1 FROM ") + kAssemblyTable + QStringLiteral(" LIMIT 1")))
        return false;
    if (!any.next())
        return true;
    any.finish();
    // The candidates that a result names are dropped first, outside the deletion's transaction and a range of rows
    // at a time (no index has the column: a read of all the results in one statement would keep other writers'
    // commits waiting, and a transaction would keep them out): a result stored meanwhile is in a later row than
    // the last one read, which the transaction looks at.
    qint64 lastRow = 0;
    if (!any.exec(QStringLiteral("SELECT MAX(rowid) FROM main.Result_table")) || !any.next())
        return false;
    lastRow = any.value(0).toLongLong();
    any.finish();
    // The ranges go from row to row as they are, whatever their numbers (negative, far apart, at the ends of 64
    // bits). Each range starts at a row of its own on the table's key: a bound on the key beside another condition
    // (an OR) would have every range read the table from its first row.
    qint64 from = std::numeric_limits<qint64>::min();
    for (;;) {
        if (going && !going()) {
            m_lastError = QSqlError(QString(), QStringLiteral("stopped"));
            APP_WARNING(kOptnDbArchiveSlicesUnit, QStringLiteral("Look for the assembly processes left stopped"));
            return false;
        }
        QSqlQuery range(m_db);
        range.prepare(QStringLiteral("SELECT MAX(rowid) FROM (SELECT rowid FROM main.Result_table WHERE rowid >= "
                                     ":from ORDER BY rowid LIMIT :rows)"));
        range.bindValue(QStringLiteral(":from"), from);
        range.bindValue(QStringLiteral(":rows"), kAssemblyScanRows);
        if (!range.exec() || !range.next()) {
            APP_CRITICAL(kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ") + range.lastError().text());
            return false;
        }
        const QVariant upTo = range.value(0);
        range.finish();
        if (upTo.isNull())
            break;
        if (!exec(QStringLiteral("DELETE FROM ") + kAssemblyTable
                      + QStringLiteral(" WHERE (ap1, ap2, apn) IN (SELECT res_apGUIDFirstPart, res_apGUIDSecondPart, "
                                       "res_apNum FROM main.Result_table WHERE rowid >= :from AND rowid <= :upTo AND "
                                       "res_apGUIDFirstPart IS NOT NULL)"),
                  {{QStringLiteral(":from"), from}, {QStringLiteral(":upTo"), upTo}}))
            return false;
        const qint64 last = upTo.toLongLong();
        if (last >= lastRow || last == std::numeric_limits<qint64>::max())
            break;
        from = last + 1;
    }
    TransactionGuard transaction(
        m_db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveSlicesUnit, QStringLiteral("SQL Error : ")));
    const bool deleted
        = transaction.began()
          && exec(QStringLiteral("DELETE FROM main.AssemblyProcessResults_table AS p WHERE (p.ap_GUIDFirstPart, "
                                 "p.ap_GUIDSecondPart, p.ap_num) IN (SELECT ap1, ap2, apn FROM ")
                      + kAssemblyTable
                      + QStringLiteral(" EXCEPT SELECT res_apGUIDFirstPart, res_apGUIDSecondPart, res_apNum FROM "
                                       "main.Result_table WHERE rowid > :last AND res_apGUIDFirstPart IS NOT NULL)"),
                  {{QStringLiteral(":last"), lastRow}})
          && exec(QStringLiteral("DELETE FROM ") + kAssemblyTable);
    if (deleted && !transaction.commit()) {
        m_lastError = transaction.lastError();
        return false;
    }
    return deleted;
}

bool OptnDbArchiveSlices::noteAssemblyProcessesAbove(qint64 aboveRow)
{
    return exec(QStringLiteral("INSERT OR IGNORE INTO ") + kAssemblyTable
                    + QStringLiteral(" SELECT res_apGUIDFirstPart, res_apGUIDSecondPart, res_apNum FROM ") + m_schema
                    + QStringLiteral(".Result_table WHERE rowid > :above AND res_apGUIDFirstPart IS NOT NULL"),
                {{QStringLiteral(":above"), aboveRow}});
}
