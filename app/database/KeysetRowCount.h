// KeysetRowCount: counts the rows of a table in short reads, each a statement of its own that counts at most
// kStepRows rows, from the row after the last one the read before it counted, in the order of an index of the
// table (the key and then the row id): the file's read lock is held for one short read at a time, and another
// program's commit, which waits for the readers, passes between two (its pending lock keeps the next read waiting
// meanwhile). The rows after the last one counted are read as the ranges of the index they make (those that share
// all its keys but the last, then all but the last two, and so on; a NULL key is followed by the key's values that
// are not NULL): in each a read finds the row a step on, or counts the range's rows when they are fewer. No
// transaction holds the reads together: a row another program writes or deletes meanwhile is counted as its part
// of the order stands when that part is read.
// The order walked is that of the index named where it fits, else of the one SQLite would count the table through
// (its smallest that holds every row), else of the table's own tree (its row ids); an index fits when it holds
// every row and its keys are plain columns in ascending order that SQLite can seek along (each read checked so
// beforehand: it must neither sort nor read the table). A table without row ids (a view, a table WITHOUT ROWID) is
// read whole by one statement, its count so far known every kStepRows rows.
// Not thread-safe: the connection belongs to the calling thread while the count runs.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

class KeysetRowCount {
public:
    // The most rows a read counts.
    static constexpr int kStepRows = 4096;

    enum class Step {
        // Rows were counted (counted() grew); more may follow.
        Counted,
        // The table is counted: counted() is its rows.
        Done,
        // Another connection's lock refused the read (after the connection's busy time-out); nothing of it was
        // counted and no lock is held: called again, it tries the same read.
        Busy,
        // The table cannot be read (error()), or its read was interrupted.
        Failed
    };

    // Table and index names are the program's own, never outside input.
    KeysetRowCount(sqlite3* handle, const QString& table, const QString& index = QString());
    ~KeysetRowCount();
    KeysetRowCount(const KeysetRowCount&) = delete;
    KeysetRowCount& operator=(const KeysetRowCount&) = delete;

    // Reads on, at most kStepRows rows a statement, until rows were counted, the end, a refusal or a failure.
    Step next();
    qint64 counted() const { return m_counted; }
    const QString& error() const { return m_error; }
    // Once next() was called: the index whose order is walked; empty when the table's tree is, or when the table is
    // read whole.
    const QString& index() const { return m_index; }
    // Once next() was called: whether the table is read whole by one statement (it has no row ids).
    bool readWhole() const { return m_bWhole; }

    // Counts the table to its end, trying a read that a lock refused again (each try waits for the lock as long as
    // the connection's busy time-out), until stopped() is true between two reads. rows(counted, last) is called
    // each time the count grew and at its end (last true). Such a wait is logged at its first refusal and at its
    // end, and held(true) and held(false) are called then, when given. The table's rows, or -1 when stopped or
    // failed (why in error, when given).
    static qint64 countAll(sqlite3* handle, const QString& table, const QString& index,
                           const std::function<bool()>& stopped,
                           const std::function<void(qint64 rows, bool last)>& rows = {}, QString* error = nullptr,
                           const std::function<void(bool held)>& held = {});

private:
    // Chooses the order to walk and prepares its reads (Counted: done), once the file's schema could be read.
    Step setUp();
    // The index SQLite counts the table through; empty for the table's tree.
    QString chosenIndex();
    // Whether the order of the index (empty: the row ids) can be walked: its keys read, each read prepared and its
    // plan checked.
    bool walks(const QString& index);
    // The details of the statement's plan; false when it cannot be prepared.
    bool plan(const QByteArray& statement, QStringList& details);
    // The text of the first columns of every row of the statement, its parameters bound to values.
    bool rows(const QByteArray& statement, const QStringList& values, int columns, QStringList& read);
    // The read that counts at most kStepRows rows from the given level: 0, the whole order; else the rows after the
    // last one counted that share its first level - 1 keys and come after it at key number level (not NULL when
    // that key of the last row is NULL). It finds the row kStepRows from its start (find), or counts its rows.
    QByteArray statementText(int level, bool nullBound, bool find) const;
    sqlite3_stmt* statement(int level, bool nullBound, bool find);
    void bind(sqlite3_stmt* statement, int level, bool nullBound);
    Step nextWhole();
    // Counts the rows of the range at the level when they are fewer than a step; whether they are a step or more
    // (false when the read was refused or failed: m_bRefused, m_bFailed).
    bool countIsAStep(bool nullBound);
    // To the level above, once the range of this one is counted; false at the end (the count done).
    bool nextLevel();
    // A read that ended on the result, not a row: refused for a lock, or failed.
    Step refused(int result, qint64 before);
    // After a read refused (Counted when rows were counted since before, else Busy) or failed.
    Step refusedOrFailed(qint64 before);
    Step failed(const char* what);
    void forgetStatements();
    void forgetLast();

    sqlite3* m_pHandle;
    const QString m_sTable;
    const QString m_sNamedIndex;
    const QByteArray m_table;
    QString m_index;
    // The keys of the order walked, quoted: the index's columns, the row id last.
    QVector<QByteArray> m_keys;
    QByteArray m_indexClause;
    QHash<int, sqlite3_stmt*> m_statements;
    // The keys of the last row counted; empty before the first.
    QVector<sqlite3_value*> m_last;
    int m_iLevel = 0;
    // The level at which the last row was found a step on (the keys' count: none yet).
    int m_iFoundLevel = 0;
    qint64 m_counted = 0;
    bool m_bReady = false;
    bool m_bSetUpBusy = false;
    bool m_bDone = false;
    bool m_bFailed = false;
    bool m_bRefused = false;
    bool m_bWhole = false;
    sqlite3_stmt* m_pWhole = nullptr;
    QString m_error;
};
