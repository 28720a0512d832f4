// GenericDataBase: one named QtSql connection to one SQLite file. It registers the connection under a free
// name, opens it with foreign keys on and full auto-vacuum (or read-only), hands out queries and table models on it, reads
// the schema version and the journal mode, and tears the connection down again. Failures go out on onError
// with a kind (1 file missing, 2 cannot load, 5 open failed) and are logged.
// Each connection has a cache of its own: a statement that needs a lock another connection of the process
// holds waits for it up to the busy time-out, as it would for another program's lock (with a shared cache a
// lock between two connections fails at once and no time-out applies).
// Not thread-safe: one object and its connection serve the thread that loaded and opened it; a connection
// is never shared between threads (each thread opens its own object over the same file).
#pragma once

#include "database/OpenDatabaseFiles.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

class QSqlQuery;
class QSqlTableModel;

enum SQLITE_JOURNAL_MODE : int {
    SQLITE_JOURNAL_MODE_UNKNOWN = -1,
    SQLITE_JOURNAL_MODE_DELETE = 0,
    SQLITE_JOURNAL_MODE_TRUNCATE = 1,
    SQLITE_JOURNAL_MODE_PERSIST = 2,
    SQLITE_JOURNAL_MODE_MEMORY = 3,
    SQLITE_JOURNAL_MODE_WAL = 4,
    SQLITE_JOURNAL_MODE_OFF = 5
};

class GenericDataBase : public QObject {
    Q_OBJECT

public:
    // Why recoverJournal() left a journal beside the file: another connection holds the file or it could not be
    // read (or is no database); the journal cannot be the file's own; or the folder or the file cannot be
    // written, so that the journal cannot be rolled back.
    enum JournalLeft { JOURNAL_LEFT_NONE = 0, JOURNAL_LEFT_HELD, JOURNAL_LEFT_NOT_ITS_OWN, JOURNAL_LEFT_NOT_WRITABLE };

    // How long a statement waits for another connection's lock before it fails, in milliseconds, by default.
    static constexpr int kBusyTimeoutMs = 10000;
    // The share of free pages, in percent of the file's pages, from which a file is worth compacting.
    static constexpr int kCompactFreePagePercent = 25;

    GenericDataBase(const QString& fileName, const QString& driverName);
    ~GenericDataBase() override;

    virtual QSqlDatabase* getDataBase();
    // The bytes of the database (databaseBytes() of its file).
    virtual int64_t getDataBaseSize();
    // The bytes of the database in the file at path: its pages as SQLite counts them (the page count its header
    // tells, or the file's size when the header tells none), read by a connection of its own that waits for no
    // lock; the file's size when it cannot be read so at once; 0 when there is no such file. A tail that a stopped shrink left past the database's
    // pages is not counted.
    static qint64 databaseBytes(const QString& path);
    // A new query on the open handle (nullptr otherwise); with keep the query stays owned by this object.
    virtual QSqlQuery* createQuery(bool keep);
    // A new table model without parent on the open handle (nullptr otherwise); the caller owns it.
    virtual QSqlTableModel* createTableModel();
    // Registers the handle for the file under a free connection name; does not open it.
    virtual bool loadDataBase();
    // Opens the registered handle and runs the opening statements.
    virtual bool connection();

    bool loadDataBase(const QString& fileName);
    bool loadDataBase(const QString& fileName, const QString& connectionName);

    // Schema version d1*1000 + d2*100 + d3*10 + d4 of BDDVersion_table; 0 when it cannot be read,
    // StoredVersion::kNotAVersion when its numbers make no version of that form (negative, no number, d2 to d4
    // above 9, or too large).
    int getVersion();
    SQLITE_JOURNAL_MODE getJournalMode();
    SQLITE_JOURNAL_MODE setJournalMode(SQLITE_JOURNAL_MODE mode);

    // Closes and unregisters the handle without deleting kept queries or emitting sg_removeDB().
    void closeConnection();
    // Deletes every kept query; the handle stays open.
    void releaseQueries();

    // Ends the reads that kept queries left open on a row (each query stays prepared with its bindings). A
    // connection with a read open cannot wait for another connection's write lock: its write would fail at once.
    void endKeptReads();

    // Whether connection() may compact the file ("VACUUM") after its pragmas; off unless set. It then does so
    // only when compactionDue(). Only a connection that opens a file no other connection uses yet, off the
    // GUI thread, is set to compact: a compaction holds the file's write lock for as long as it runs.
    void setCompactOnOpen(bool compact) { m_bCompactOnOpen = compact; }
    bool compactOnOpen() const { return m_bCompactOnOpen; }
    // Whether more than kCompactFreePagePercent of the open file's pages are free; false when not open.
    bool compactionDue();

    // Whether connection() opens the file read-only (off unless set): SQLite opens it without write access, the
    // connection refuses every write, and none of the opening statements that write (auto-vacuum, compaction)
    // runs. Templates and files that are only checked are opened so.
    void setReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    bool isReadOnly() const { return m_bReadOnly; }
    // What the last connection() of a read-only file found of a journal beside it (JOURNAL_LEFT_NONE when there
    // was none, or it was rolled back).
    JournalLeft journalLeft() const { return m_journalLeft; }
    // The refusal of the last connection()'s statement that failed it (none when it opened or its open() failed).
    const QSqlError& openingError() const { return m_openingError; }

    const QString& fileName() const { return m_sDataBaseFileName; }
    const QString& connectionName() const { return m_sConnectionName; }
    const QString& driverName() const { return m_sDriverName; }

    static void closeAndRemoveConnection(const QString& connectionName);
    static SQLITE_JOURNAL_MODE journalModeFromString(const QString& text);
    static QString journalModeToString(SQLITE_JOURNAL_MODE mode);
    // The connect options every connection is opened with.
    static QString connectOptions();
    // The busy time-out of the connections opened from now on, in milliseconds (tests shorten it).
    static void setBusyTimeoutMs(int milliseconds);
    static int busyTimeoutMs();
    // The SQLite connection under a QtSql connection, nullptr for another driver or a closed connection.
    static sqlite3* sqliteHandle(const QSqlDatabase& database);
    // Sets the busy time-out of an open connection for a while and returns the one it had, to be given back by the
    // same call after (busyTimeoutMs() when it cannot be read). Setting it replaces a handler of watchLockWaits().
    static int swapBusyTimeout(QSqlDatabase& database, int milliseconds);
    // The busy time-out of an open connection (0 while watchLockWaits() governs its waits; busyTimeoutMs() when it
    // cannot be read).
    static int busyTimeoutOf(QSqlDatabase& database);
    // Grows the page cache of an open connection to the KiB that wantedKiB gives for its page size and page count
    // (never shrinks it), so that the pages a job changes stay in it until the commit: a page written out before
    // (a spill) takes the file's exclusive lock until the commit. The cache_size it had, to be given back after
    // with PRAGMA cache_size, or none when it was left as it was. job names it in the log.
    static QVariant growCache(QSqlDatabase& database,
                              const std::function<qint64(qint64 pageSize, qint64 pageCount)>& wantedKiB,
                              const QString& job);
    // Rolls back what a writer that died inside a transaction left in the rollback journal beside the file, as
    // SQLite does it, the file first resolved as SQLite resolves it (a symbolic link leads to the file whose
    // journal it is). Only a journal that can be the file's own is played (RollbackJournal): one that cannot is
    // left with the file, both as they are; so are both when the folder or the file cannot be written, and when
    // another connection is inside a write transaction on the file (the journal is its live one: told held).
    // Otherwise, when a journal lies there, the file is opened read-write on a connection of its own and its
    // schema is read, nothing else (a journal whose super-journal is gone is deleted unplayed, its transaction
    // having been committed). Then, under the file's write lock (taken and let go, nothing written), a journal
    // that a writer left before it made it hot and every super-journal of the file that no journal names any more
    // and no transaction may still write (no other connection holds a database it lists) are removed: SQLite reads
    // neither. No lock is waited for: a file that another connection holds is left to the
    // read that follows. True when no journal is left beside the file; left, when given, tells why one is. A
    // read-only connection cannot roll a journal back and refuses the file while one is there, so connection()
    // calls this before it opens a file read-only.
    static bool recoverJournal(const QString& fileName, JournalLeft* left = nullptr);
    // The journal SQLite keeps for the file: beside the file a symbolic link leads to.
    static QString journalOf(const QString& fileName);
    // Whether the SQLite connection is inside a transaction (SQLite keeps one open when its COMMIT is refused
    // for a busy database); false for a connection of another driver.
    static bool isInTransaction(const QSqlDatabase& database);
    // How a connection waits for another connection's lock once watchLockWaits() gave it these: each wait lasts
    // timeoutMs (the busy time-out of the connections when negative) at most, and never past deadline once bounded;
    // met(), when set, is called at the start of each wait, looking() at each look at the lock, whose false ends the
    // wait at once. The looks come about every 5 ms, or, stepped as SQLite's own busy time-out steps them, after 1
    // ms, then after longer and longer steps up to 100 ms (so that the connection takes a lock as often as it would
    // by its time-out beside other waiting connections). Read and written on the connection's thread while the
    // connection lives.
    struct LockWaits {
        std::chrono::steady_clock::time_point deadline;
        bool bounded = false;
        int timeoutMs = -1;
        bool steppedAsSQLite = false;
        std::function<void()> met;
        std::function<bool()> looking;
        // Called when a wait ends with SQLITE_BUSY because its time ran out (not when looking() ended it).
        std::function<void()> timedOut;
        // Only for the statements of the opening (watchLockWaitsOfOpenings): the connection waits by its busy
        // time-out once it is open.
        bool openingOnly = false;
        std::chrono::steady_clock::time_point since; // the start of the current wait
    };
    // Makes every later wait of the SQLite connection for another connection's lock follow *waits, in place of
    // its busy time-out: a statement still waiting at the end fails as busy. False for a connection of another
    // driver.
    static bool watchLockWaits(const QSqlDatabase& database, LockWaits* waits);
    // Makes each connection that the calling thread opens from now on (connection()) follow *waits from its first
    // statement, as watchLockWaits() would once it is open (null: none). Set by the thread for its own openings;
    // returns the one it replaces.
    static LockWaits* watchLockWaitsOfOpenings(LockWaits* waits);

signals:
    void onError(int iErrorType, QString strErrMsg);
    void sg_removeDB();

public slots:
    virtual void disconnection();

protected:
    QSqlDatabase m_dataBase;
    QString m_sDataBaseFileName;
    QString m_sConnectionName;
    // The file held open in the register of open files, from before the handle's open to its close.
    OpenDatabaseFiles::Hold m_openFile;

private:
    bool registerHandle(bool translatedLoadError);
    static QString lastComponent(const QString& fileName);
    static QString resolvedFile(const QString& fileName);
    static bool playOwnJournal(const QString& fileName, JournalLeft& left);
    SQLITE_JOURNAL_MODE runJournalStatement(const QString& statement);

    QString m_sDriverName;
    std::vector<std::unique_ptr<QSqlQuery>> m_keptQueries;
    bool m_bCompactOnOpen = false;
    bool m_bReadOnly = false;
    JournalLeft m_journalLeft = JOURNAL_LEFT_NONE;
    QSqlError m_openingError;
};
