/*
 * Counts a table by walking an ordered index in bounded reads. The first call of next() picks an
 * order, checks the plans and prepares the statements that later calls reuse. Between calls it
 * keeps the keys of the last row found, the level of the range being read and the count so far.
 * Finding the row a step on moves the position and goes back to the deepest level; a range counted
 * to its end moves one level up, until none is left. countAll drives next() to the end and waits
 * out locks.
 */
#include "database/KeysetRowCount.h"

#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QStringList>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {
QByteArray quoted(const QString& name)
{
    QByteArray text = name.toUtf8();
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

// The key of a prepared read: its level, whether the bound key of that level is NULL, find or count.
int statementKey(int level, bool nullBound, bool find)
{
    // Four numbers a level keep the keys apart: level 2, NULL bound, find gives 2 * 4 + 2 + 1 =
    // 11, and level 3 starts at 12.
    return level * 4 + (nullBound ? 2 : 0) + (find ? 1 : 0);
}

// How long a read refused for a lock is left before it is tried again, beside the connection's own busy wait.
constexpr std::chrono::milliseconds kRefusedPause{5};
const char* const kKeysetRowCountUnit = "KeysetRowCount";
} // namespace

// Stores only: the first next() does the reading. The handle stays the caller's and must outlive
// this object, whose destructor still finalizes statements on it.
KeysetRowCount::KeysetRowCount(sqlite3* handle, const QString& table, const QString& index)
    : m_pHandle(handle), m_sTable(table), m_sNamedIndex(index), m_table(quoted(table))
{
}

KeysetRowCount::~KeysetRowCount()
{
    forgetStatements();
    forgetLast();
    sqlite3_finalize(m_pWhole);
}

KeysetRowCount::Step KeysetRowCount::next()
{
    if (m_bFailed)
        return Step::Failed;
    if (!m_bReady) {
        const Step step = setUp();
        if (step != Step::Counted)
            return step;
        m_bReady = true;
    }
    if (m_bWhole)
        return nextWhole();
    if (m_bDone)
        return Step::Done;
    const qint64 before = m_counted;
    const int keys = m_keys.size();
    // With keys a, b and the row id, and a last row of (5, 7, 100), the ranges come in index
    // order: a is 5, b is 7, row id above 100 (level 3); a is 5, b above 7 (level 2); a above 5
    // (level 1). Before a row is found, level 0 is the whole order.
    for (;;) {
        // In SQL no value is greater than NULL, and NULLs sort first in ascending order, so what
        // follows a NULL key is asked for as IS NOT NULL. Level 0 has no bound key, and the test
        // on m_iLevel keeps m_last from being read while it is empty.
        const bool nullBound = m_iLevel > 0 && sqlite3_value_type(m_last.at(m_iLevel - 1)) == SQLITE_NULL;
        // Below the level of the last row found, the rows that share more keys with it are few: they are counted
        // first, and sought only when they are a step or more.
        const bool countFirst = m_iLevel > m_iFoundLevel;
        if (countFirst) {
            const bool aStep = countIsAStep(nullBound);
            if (m_bFailed || m_bRefused)
                return refusedOrFailed(before);
            if (!aStep) {
                if (!nextLevel())
                    return Step::Done;
                if (m_counted > before)
                    return Step::Counted;
                continue;
            }
        }
        // The row kStepRows on: the rows up to it are counted, and the next read starts after it.
        sqlite3_stmt* find = statement(m_iLevel, nullBound, true);
        bind(find, m_iLevel, nullBound);
        const int result = sqlite3_step(find);
        if (result == SQLITE_ROW) {
            QVector<sqlite3_value*> last;
            // SQLite's column values are valid only until the statement is stepped or reset, so
            // they are duplicated before the reset.
            for (int key = 0; key < keys; ++key)
                last << sqlite3_value_dup(sqlite3_column_value(find, key));
            sqlite3_reset(find);
            forgetLast();
            m_last = last;
            if (m_last.contains(nullptr))
                return failed("out of memory");
            // If the row was found at level 1 of 3, the next calls count levels 3 and 2 first, and
            // seek first at level 1.
            m_iFoundLevel = m_iLevel;
            m_iLevel = keys;
            m_counted += kStepRows;
            return Step::Counted;
        }
        sqlite3_reset(find);
        if (result != SQLITE_DONE)
            return refused(result, before);
        // Fewer rows than a step (another program deleted some since they were counted: counted again).
        if (countFirst)
            continue;
        const bool aStep = countIsAStep(nullBound);
        if (m_bFailed || m_bRefused)
            return refusedOrFailed(before);
        // Another program wrote rows there between the two reads: they are found again.
        if (aStep)
            continue;
        if (!nextLevel())
            return Step::Done;
        if (m_counted > before)
            return Step::Counted;
    }
}

bool KeysetRowCount::nextLevel()
{
    // Level 0 covers the whole order and level 1 everything beyond the first key, so no rows come
    // after either. A table of 100 rows ends here from level 0.
    if (m_iLevel <= 1) {
        m_bDone = true;
        return false;
    }
    --m_iLevel;
    return true;
}

bool KeysetRowCount::countIsAStep(bool nullBound)
{
    sqlite3_stmt* count = statement(m_iLevel, nullBound, false);
    bind(count, m_iLevel, nullBound);
    const int result = sqlite3_step(count);
    const qint64 rows = result == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
    sqlite3_reset(count);
    if (result != SQLITE_ROW) {
        // The low byte is the primary result code: SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xff =
        // 5, SQLITE_BUSY.
        if ((result & 0xff) == SQLITE_BUSY)
            m_bRefused = true;
        else
            failed("read");
        return false;
    }
    // The inner LIMIT caps the result at 4096, so that value means a step or more and is not
    // added: the find read must move the position. A range of 1200 rows is added and finished.
    if (rows >= kStepRows)
        return true;
    m_counted += rows;
    return false;
}

qint64 KeysetRowCount::countAll(sqlite3* handle, const QString& table, const QString& index,
                                const std::function<bool()>& stopped,
                                const std::function<void(qint64 rows, bool last)>& rows, QString* error,
                                const std::function<void(bool held)>& held)
{
    KeysetRowCount count(handle, table, index);
    // A wait for another program's lock: told once at its first refusal and once at its end.
    QElapsedTimer waited;
    const auto waitEnded = [&](const char* how) {
        // The timer is valid only during a wait, so held(false) follows a held(true) and calls
        // outside a wait do nothing.
        if (!waited.isValid())
            return;
        APP_WARNING(kKeysetRowCountUnit, QStringLiteral("The count of %1 %2 after waiting %3 ms for the file")
                                             .arg(table, QLatin1String(how))
                                             .arg(waited.elapsed()));
        waited.invalidate();
        if (held)
            held(false);
    };
    for (;;) {
        if (stopped && stopped()) {
            waitEnded("stopped");
            return -1;
        }
        const Step step = count.next();
        if (step == Step::Busy) {
            if (!waited.isValid()) {
                waited.start();
                const char* file = sqlite3_db_filename(handle, "main");
                APP_WARNING(kKeysetRowCountUnit, QStringLiteral("The count of %1 waits for another program to let go "
                                                                "of %2 (%3)")
                                                     .arg(table, QString::fromUtf8(file ? file : ""),
                                                          QString::fromUtf8(sqlite3_errmsg(handle))));
                if (held)
                    held(true);
            }
            // Without a pause the loop would spin when the connection has no busy time-out.
            std::this_thread::sleep_for(kRefusedPause);
            continue;
        }
        waitEnded(step == Step::Failed ? "failed" : "went on");
        if (step == Step::Failed) {
            if (error)
                *error = count.error();
            return -1;
        }
        if (rows)
            rows(count.counted(), step == Step::Done);
        if (step == Step::Done)
            return count.counted();
    }
}

KeysetRowCount::Step KeysetRowCount::setUp()
{
    m_bSetUpBusy = false;
    // The file's schema is read first: a lock that keeps it out is waited for, not taken for a missing table.
    sqlite3_stmt* schema = nullptr;
    int result = sqlite3_prepare_v2(m_pHandle, "SELECT 1 FROM sqlite_schema LIMIT 1", -1, &schema, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_step(schema);
    sqlite3_finalize(schema);
    if ((result & 0xff) == SQLITE_BUSY)
        return Step::Busy;
    const QString chosen = chosenIndex();
    // The orders are tried in turn until one fits. A lock also makes walks() return false, so
    // m_bSetUpBusy stops the trying; otherwise a busy file would be taken for one whose index does
    // not fit.
    const bool walked = (!m_sNamedIndex.isEmpty() && walks(m_sNamedIndex))
                        || (!m_bSetUpBusy && !chosen.isEmpty() && chosen != m_sNamedIndex && walks(chosen))
                        || (!m_bSetUpBusy && walks(QString()));
    if (m_bSetUpBusy) {
        forgetStatements();
        return Step::Busy;
    }
    // A missing table fits no order either and ends up here; nextWhole() then fails to prepare and
    // reports why.
    m_bWhole = !walked;
    return Step::Counted;
}

QString KeysetRowCount::chosenIndex()
{
    QStringList details;
    plan("SELECT 1 FROM " + m_table, details);
    for (const QString& detail : details) {
        const QString covering = QStringLiteral("COVERING INDEX ");
        const int at = detail.indexOf(covering);
        if (at >= 0)
            return detail.mid(at + covering.size()).section(QLatin1Char(' '), 0, 0);
    }
    return QString();
}

bool KeysetRowCount::plan(const QByteArray& statement, QStringList& details)
{
    sqlite3_stmt* plan = nullptr;
    int result = sqlite3_prepare_v2(m_pHandle, ("EXPLAIN QUERY PLAN " + statement).constData(), -1, &plan, nullptr);
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(plan)) == SQLITE_ROW)
            details << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    }
    sqlite3_finalize(plan);
    if ((result & 0xff) == SQLITE_BUSY)
        m_bSetUpBusy = true;
    return result == SQLITE_DONE;
}

bool KeysetRowCount::walks(const QString& index)
{
    // Statement keys do not name the index, so those prepared for an order tried before must go
    // first.
    forgetStatements();
    m_keys.clear();
    m_index = index;
    // The row id under a name no column of the table takes.
    QStringList columns;
    if (!rows(QByteArrayLiteral("SELECT name FROM pragma_table_xinfo(?1)"), {m_sTable}, 1, columns)
        || columns.isEmpty())
        return false;
    QByteArray rowid;
    // SQLite matches names without regard to case, and a real column hides the row id under its
    // name: with a column RowID, _rowid_ is used.
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        if (!columns.contains(QLatin1String(name), Qt::CaseInsensitive)) {
            rowid = name;
            break;
        }
    }
    if (rowid.isEmpty())
        return false;
    if (!index.isEmpty()) {
        // An index of every row, its keys plain columns in ascending order.
        QStringList partial;
        // Exactly one row reading 0 is wanted: no row means the table has no such index, 1 means a
        // partial index, which leaves rows out.
        if (!rows(QByteArrayLiteral("SELECT partial FROM pragma_index_list(?1) WHERE name = ?2"), {m_sTable, index}, 1,
                  partial)
            || partial != QStringList{QStringLiteral("0")})
            return false;
        QStringList keys;
        // cid is negative for the row id and for expressions. The result is a flat list of pairs,
        // such as 1, a, 1, b, hence the step of 2 below.
        if (!rows(QByteArrayLiteral("SELECT cid >= 0 AND desc = 0, name FROM pragma_index_xinfo(?1) WHERE key = 1 "
                                    "ORDER BY seqno"),
                  {index}, 2, keys)
            || keys.isEmpty())
            return false;
        for (int key = 0; key < keys.size(); key += 2) {
            if (keys.at(key) != QLatin1String("1"))
                return false;
            m_keys << quoted(keys.at(key + 1));
        }
    }
    // The row id ends the order and breaks ties, so rows with equal index keys still have one
    // definite place each.
    m_keys << rowid;
    m_indexClause = index.isEmpty() ? QByteArrayLiteral(" NOT INDEXED") : " INDEXED BY " + quoted(index);
    // Every read, prepared, seeks along the order walked: none sorts, none reads the table beside an index.
    const QString along = index.isEmpty() ? QStringLiteral("INTEGER PRIMARY KEY")
                                          : QStringLiteral("COVERING INDEX ") + index;
    // With 3 keys this prepares 12 statements: find and count for levels 0 to 3, and again for
    // levels 1 and 2 with a NULL bound.
    for (int level = 0; level <= m_keys.size(); ++level) {
        for (const bool nullBound : {false, true}) {
            // The row id is never NULL.
            if (nullBound && (level == 0 || level == m_keys.size()))
                continue;
            for (const bool find : {true, false}) {
                const QByteArray text = statementText(level, nullBound, find);
                QStringList details;
                if (!plan(text, details))
                    return false;
                bool seeks = false;
                for (const QString& detail : details) {
                    if (detail.contains(QLatin1String("TEMP B-TREE")))
                        return false;
                    seeks = seeks || detail.contains(along)
                            || (index.isEmpty() && level == 0 && detail == QStringLiteral("SCAN ") + m_sTable);
                }
                sqlite3_stmt* prepared = nullptr;
                if (!seeks
                    || sqlite3_prepare_v3(m_pHandle, text.constData(), -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                                          nullptr)
                           != SQLITE_OK) {
                    if ((sqlite3_errcode(m_pHandle) & 0xff) == SQLITE_BUSY)
                        m_bSetUpBusy = true;
                    sqlite3_finalize(prepared);
                    return false;
                }
                m_statements.insert(statementKey(level, nullBound, find), prepared);
            }
        }
    }
    return true;
}

bool KeysetRowCount::rows(const QByteArray& statement, const QStringList& values, int columns, QStringList& read)
{
    sqlite3_stmt* query = nullptr;
    int result = sqlite3_prepare_v2(m_pHandle, statement.constData(), -1, &query, nullptr);
    for (int value = 0; result == SQLITE_OK && value < values.size(); ++value) {
        const QByteArray text = values.at(value).toUtf8();
        result = sqlite3_bind_text(query, value + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(query)) == SQLITE_ROW)
            for (int column = 0; column < columns; ++column)
                read << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, column)));
    }
    sqlite3_finalize(query);
    if ((result & 0xff) == SQLITE_BUSY)
        m_bSetUpBusy = true;
    return result == SQLITE_DONE;
}

QByteArray KeysetRowCount::statementText(int level, bool nullBound, bool find) const
{
    QByteArray keys;
    for (const QByteArray& key : m_keys)
        keys += (keys.isEmpty() ? "" : ", ") + key;
    // The rows after the last one counted that share its first level - 1 keys and come after it at key level.
    QByteArray where;
    // For keys a, b and the row id, level 2 gives WHERE "a" IS ?1 AND "b" > ?2. IS also matches
    // NULL to NULL, which = would not.
    for (int key = 0; key < level; ++key) {
        where += key == 0 ? " WHERE " : " AND ";
        if (key < level - 1)
            where += m_keys.at(key) + " IS ?" + QByteArray::number(key + 1);
        else
            where += m_keys.at(key) + (nullBound ? QByteArray(" IS NOT NULL") : " > ?" + QByteArray::number(key + 1));
    }
    const QByteArray rows = " FROM " + m_table + m_indexClause + where + " ORDER BY " + keys;
    const QByteArray step = QByteArray::number(kStepRows);
    if (find)
        return "SELECT " + keys + rows + " LIMIT 1 OFFSET " + QByteArray::number(kStepRows - 1);
    return "SELECT COUNT(*) FROM (SELECT 1" + rows + " LIMIT " + step + ")";
}

sqlite3_stmt* KeysetRowCount::statement(int level, bool nullBound, bool find)
{
    return m_statements.value(statementKey(level, nullBound, find));
}

void KeysetRowCount::bind(sqlite3_stmt* statement, int level, bool nullBound)
{
    // The statement must have been reset, since SQLite refuses to bind to one still being stepped.
    // A NULL bound has no parameter at its last level.
    sqlite3_clear_bindings(statement);
    for (int key = 0; key < level; ++key)
        if (key < level - 1 || !nullBound)
            sqlite3_bind_value(statement, key + 1, m_last.at(key));
}

KeysetRowCount::Step KeysetRowCount::nextWhole()
{
    if (m_bDone)
        return Step::Done;
    if (!m_pWhole
        && sqlite3_prepare_v2(m_pHandle, ("SELECT 1 FROM " + m_table).constData(), -1, &m_pWhole, nullptr)
               != SQLITE_OK) {
        const int code = sqlite3_errcode(m_pHandle) & 0xff;
        sqlite3_finalize(m_pWhole);
        m_pWhole = nullptr;
        return code == SQLITE_BUSY ? Step::Busy : failed("prepare");
    }
    // The statement stays open between calls and goes on where it stopped: 10000 rows give Counted
    // at 4096 and 8192, then Done at 10000.
    for (;;) {
        const int result = sqlite3_step(m_pWhole);
        if (result == SQLITE_ROW) {
            if (++m_counted % kStepRows == 0)
                return Step::Counted;
            continue;
        }
        // After a reset the next step starts at the first row again, so a retry is possible only
        // while nothing was counted; later it would count rows twice.
        sqlite3_reset(m_pWhole);
        if (result == SQLITE_DONE) {
            m_bDone = true;
            return Step::Done;
        }
        // A lock meets the read at its start only: before it, nothing was counted.
        if ((result & 0xff) == SQLITE_BUSY && m_counted == 0)
            return Step::Busy;
        return failed("read");
    }
}

KeysetRowCount::Step KeysetRowCount::refused(int result, qint64 before)
{
    // A code other than a lock, an interruption included, ends the count for good. After a lock
    // the level and the last row are unchanged, so the next call repeats the read.
    if ((result & 0xff) != SQLITE_BUSY)
        return failed("read");
    return m_counted > before ? Step::Counted : Step::Busy;
}

KeysetRowCount::Step KeysetRowCount::refusedOrFailed(qint64 before)
{
    if (m_bFailed)
        return Step::Failed;
    // Cleared for the next call, which would otherwise take a short range for another refusal.
    m_bRefused = false;
    return m_counted > before ? Step::Counted : Step::Busy;
}

KeysetRowCount::Step KeysetRowCount::failed(const char* what)
{
    m_error = QStringLiteral("%1 of %2: %3")
                  .arg(QLatin1String(what), m_sTable, QString::fromUtf8(sqlite3_errmsg(m_pHandle)));
    m_bFailed = true;
    return Step::Failed;
}

void KeysetRowCount::forgetStatements()
{
    for (sqlite3_stmt* statement : qAsConst(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
}

void KeysetRowCount::forgetLast()
{
    // m_last owns its duplicates; a null left by a failed copy is ignored by sqlite3_value_free.
    for (sqlite3_value* value : qAsConst(m_last))
        sqlite3_value_free(value);
    m_last.clear();
}
