#include "database/OptnDbDeleteTableFull.h"

#include "database/ArchivedNewest.h"
#include "database/ConcurrentRowCounts.h"
#include "database/CtxtOptnDbDeleteTable.h"
#include "utils/AppLog.h"
#include "utils/FileCacheDrop.h"
#include "utils/ThreadReadWatch.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <climits>

namespace {
const char* const kFullUnit = "OptnDbDeleteTable";
// The big tables are cleared once what is left to read is below this part of what the clearing reads in all.
const qint64 kLeftWhenCleared = 8;
// The pages dropped from the system's cache at once (at about 0.1 s a cached gigabyte).
const qint64 kDropSliceBytes = 256LL << 20;
}

OptnDbDeleteTableFull::OptnDbDeleteTableFull(QSqlDatabase* database, QObject* parent)
    : OptnDbDeleteTable(database, parent)
{
}

bool OptnDbDeleteTableFull::init(Enum_DeleteType type, QVariantList& values)
{
    if (type < DeleteFactory || type > DeleteResults || type == 3) {
        APP_CRITICAL(kFullUnit, QStringLiteral("Unknown delete type %1").arg(int(type)));
        return true;
    }
    m_sTableName = QLatin1String(deleteTypeTable(type));
    if (type != DeleteResults) {
        auto* node = new OptnDbDeleteTableFull(m_pDatabase, this);
        node->init(Enum_DeleteType(type == DeleteWorkingArea ? DeleteController : type + 1), values);
    }
    return true;
}

bool OptnDbDeleteTableFull::count(const std::atomic<bool>& abort, int& total)
{
    m_countError = QSqlError();
    for (OptnDbDeleteTable* child : childNodes())
        if (!abort && !child->count(abort, total)) {
            m_countError = child->countError();
            return false;
        }
    if (m_sTableName.isEmpty())
        return true;
    // The span of the table's row ids, not a count: a count reads the whole of a table's smallest index (seconds
    // at ten million rows, with no progress told), the span reads two of its pages. It is never below the count,
    // and equal to it while no row of the span was deleted; the steps tell the rows each deletion really took.
    QSqlQuery query(*m_pDatabase);
    // Each end in a query of its own: SQLite reads one end of the table's tree only for a lone MIN or MAX.
    if (!query.exec(QStringLiteral("SELECT MIN((SELECT MAX(rowid) FROM %1) - (SELECT MIN(rowid) FROM %1) + 1, %2)")
                        .arg(m_sTableName)
                        .arg(INT_MAX))
        || !query.next()) {
        m_countError = query.lastError();
        APP_CRITICAL(kFullUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                    + query.lastError().text());
        return false;
    }
    m_iRowCount = query.isNull(0) ? 0 : int(query.value(0).toLongLong());
    total = int(std::min<qint64>(INT_MAX, qint64(total) + m_iRowCount));
    return true;
}

bool OptnDbDeleteTableFull::doDelete(CtxtOptnDbDeleteTable& context)
{
    bool result = true;
    for (QObject* child : children()) {
        if (context.aborted())
            return true;
        auto* node = qobject_cast<OptnDbDeleteTable*>(child);
        if (!node) {
            APP_WARNING(kFullUnit, QStringLiteral("OptnDbDeleteTable is null."));
            continue;
        }
        result = node->doDelete(context);
        if (!result)
            break;
    }
    // A failed child fails the node: its own table is left for the rollback, and the failure is not hidden by
    // the success of a later statement.
    if (context.aborted() || !result)
        return result;
    if (m_sTableName.isEmpty())
        return false;
    // The whole table at once (SQLite clears its pages, far faster than a deletion row by row), inside the run's
    // transaction: the freed pages are not written over (secure_delete is FAST for the run), so the journal stays
    // small and another connection reads until the commit.
    // SQLite reads every page of the table and of its indexes meanwhile, without a word until the end.
    QSqlQuery query(*m_pDatabase);
    int told = 0;
    if (!clear(context, query, told)) {
        APP_CRITICAL(kFullUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                    + query.lastError().text());
        context.noteError(query.lastError());
        return false;
    }
    const int affected = query.numRowsAffected();
    const int deleted = affected < 0 ? m_iRowCount : affected;
    // What an archive kept of the units goes with them.
    if (m_sTableName == QLatin1String(deleteTypeTable(DeleteTighteningUnits))
        && !ArchivedNewest::forget(*m_pDatabase, false, QVariant()))
        return false;
    // Once the big tables are cleared (what is left to read is a small part of what was; else with the last table,
    // the tree's root), the pages the clearing read leave the system's cache before this table's end is told.
    const bool cleared = context.clearingBytes() > 0
                         && context.bytesToClear() < context.clearingBytes() / kLeftWhenCleared;
    if (context.dropsCache() && (cleared || !qobject_cast<OptnDbDeleteTable*>(parent()))) {
        context.setDropsCache(false);
        dropCache(told, deleted);
    }
    emit sg_deleteDone(deleted);
    return true;
}

bool OptnDbDeleteTableFull::clear(CtxtOptnDbDeleteTable& context, QSqlQuery& query, int& told)
{
    const QString statement = QStringLiteral("DELETE FROM ") + m_sTableName;
    // The run's first deletion takes the file's write lock: another program's write transaction keeps it waiting.
    const auto exec = [&] {
        return context.runWaitingForHeldFile([&] { return query.exec(statement); },
                                             [&query] { return query.lastError(); });
    };
    const qint64 left = context.bytesToClear();
    const ConcurrentRowCounts* counts = context.rowCounts();
    if (left <= 0 || !counts)
        return exec();
    // The bytes the job's thread read tell how far the clearing went; the table's rows are the ones counted beside
    // it (its span of row ids may be far more than its rows): while that count still runs, those counted so far.
    // told is written on the watch's thread only, and read here after its stop.
    ThreadReadWatch watch(context.underwayPeriodMs(), [this, left, counts, &told](qint64 read) {
        const int rows = underwayRows(counts->countedSoFar(m_sTableName), read, left);
        if (rows > told) {
            told = rows;
            emit sg_deleteUnderway(rows);
        }
    });
    const bool ok = exec();
    const qint64 read = watch.stop();
    context.setBytesToClear(read < 0 || read >= left ? 0 : left - read);
    return ok;
}

void OptnDbDeleteTableFull::dropCache(int told, int deleted)
{
    // In slices, each a few tens of milliseconds at most: the table's rows are told on as they go, below its end.
    // The pages are the file's as it is on disk, which a rollback reads again.
    const QString file = m_pDatabase->databaseName();
    const qint64 slices = std::max<qint64>(1, (QFileInfo(file).size() + kDropSliceBytes - 1) / kDropSliceBytes);
    for (qint64 slice = 0; slice < slices; ++slice) {
        if (!FileCacheDrop::drop(file, slice * kDropSliceBytes, kDropSliceBytes))
            return;
        const int rows = told + int(double(deleted - 1 - told) * double(slice + 1) / double(slices));
        if (rows > told) {
            told = rows;
            emit sg_deleteUnderway(rows);
        }
    }
}

int OptnDbDeleteTableFull::underwayRows(qint64 rowCount, qint64 bytesRead, qint64 bytesLeft)
{
    if (rowCount <= 1 || bytesRead <= 0 || bytesLeft <= 0)
        return 0;
    const qint64 rowsKnown = std::min<qint64>(rowCount, INT_MAX);
    const qint64 most = rowsKnown - 1 - rowsKnown / 10;
    const double rows = double(rowsKnown) * (double(bytesRead) / double(bytesLeft));
    return rows >= double(most) ? int(most) : int(rows);
}

void OptnDbDeleteTableFull::myTrace(int indent)
{
    APP_DEBUG(kFullUnit,
              QString(indent, QLatin1Char(' ')) + m_sTableName + QStringLiteral("; count(%1)").arg(m_iRowCount));
}

#include "moc_OptnDbDeleteTableFull.cpp"
