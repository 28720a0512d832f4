// Datas: the process-wide owner of the results database. It knows the loaded file, gives every thread that
// works on it a connection of its own (the GUI thread, the storage, loading and maintenance threads), switches
// to another file on request, and tells the application by signals when the loaded database changed. It also
// offers the file operations on results databases, the controller hierarchy, the last result numbers and the
// column labels.
// Thread-safe: the loaded file and the table of connections are guarded by one mutex; each connection is
// used only by the thread it was opened for. The signals may be emitted on worker threads.
#pragma once

#include "database/DataBaseFileRefusal.h"
#include "database/GenericDataBase.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <condition_variable>
#include <mutex>
#include <QObject>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class BackupDBThread;
class ControllersTree;
class LoadingDBThread;
class QSqlDatabase;
class QSqlQuery;
class QSqlTableModel;
class QThread;

// Type of a results database file.
enum TypeDatabase : int { TYPE_DATABASE_UNKNOWN = -1, TYPE_DATABASE_CURRENT = 0, TYPE_DATABASE_ARCHIVE = 1 };

class Datas : public QObject {
    Q_OBJECT

public:
    // The check code for the same version with another structure.
    static constexpr int DB_CHECK_SAME_VERSION_OTHER_STRUCTURE = 11;
    // Hierarchy levels.
    enum Level : int { LEVEL_FACTORY = 1, LEVEL_ASSEMBLY_LINE = 2, LEVEL_WORKING_AREA = 3, LEVEL_CONTROLLER = 4 };
    using HierarchyMap = QMap<QString, QMap<QString, QStringList>>;

    static Datas* getInstance();
    static Datas* getInstance(const QString& path);
    static void deleteInstance();
    // The loaded database's file of the instance, empty without an instance (none is made).
    static QString loadedFile();

    // The connection of the calling thread to the loaded database, its queries and table models.
    virtual QSqlDatabase* getDataBase();
    // The refusal that failed the opening of the calling thread's connection (none when it opened).
    QSqlError threadOpeningError();
    virtual QSqlQuery* createQuery(bool keep);
    virtual QSqlTableModel* createTableModel();
    // A worker's run that keeps queries of its connection (the build of the controllers tree) or writes one set of
    // rows (a transfer and its storage, an import, an archive's move, a deletion or a purge) stays on the file it
    // began with: while the calling worker thread holds its connection, the connection is not switched to a file
    // loaded meanwhile (the next request after the release is), and the file is not erased. Holds nest; each is
    // released by the thread that took it. A connection inside a transaction is never switched either: a switch
    // would roll the transaction back under its thread. The GUI thread holds its connection the same way against a
    // file loaded on another thread (the tree built in place); a load on the GUI thread itself replaces it. A hold
    // that begins during an erase waits for its end (kEraseWaitMs at most); one whose wait runs out holds a
    // connection that refuses every write (told): its run fails, nothing of it written into a file the erase removes.
    void holdThreadConnection();
    void releaseThreadConnection();
    // For tests: called on a worker thread as it begins its hold of its connection (a job is held there).
    void setThreadHoldHook(std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threadHoldHook = std::move(hook);
    }
    // The steps of an erase a test may stop at: the empty file it made loaded in the place of the file (the erase
    // under way, its holds checked), the file set aside (no file under the name), the empty file under the name
    // (the set-aside file not yet removed).
    enum EraseStep { ERASE_EMPTY_LOADED, ERASE_SET_ASIDE, ERASE_SWAPPED };
    // For tests: how long a hold waits for an erase under way (kEraseWaitMs by default).
    void setEraseWaitMs(int milliseconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_eraseWaitMs = milliseconds;
    }
    // For tests: called by an erase at each of its steps.
    void setEraseHook(std::function<void(EraseStep)> hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_eraseHook = std::move(hook);
    }

    // Start-up, loading and switching.
    bool initialize();
    bool loadDataBase();
    // Opens the file loadDataBase() registered; with makeIndexes, a file of an earlier build of this version then
    // gets the indexes it lacks on the calling thread (updateIndexes). The start-up makes them before, off the GUI
    // thread, and opens without.
    bool connectDataBase(bool makeIndexes = true);
    bool loadUserDataBase(const QString& path);
    void loadUserDataBaseInBackground(const QString& path);
    void openDataBase(const QString& path);
    bool loadDefaultDataBase();
    bool closeDataBase();
    void emitDataBaseChange();

    QString getDatabaseLocation() const;
    int getVersion();
    SQLITE_JOURNAL_MODE getJournalMode();
    SQLITE_JOURNAL_MODE setJournalMode(SQLITE_JOURNAL_MODE mode);
    void releaseQueries();
    LoadingDBThread* getLoadingDBThread() const { return m_pLoadingThread.get(); }
    BackupDBThread* getBackupDBThread() const { return m_pBackupThread.get(); }
    // A worker thread that works on the loaded database (an archive move, a purge): asked to stop and waited for
    // before the connections close, like the loading and backup threads. It may delete itself when it ends.
    void adoptWorker(QThread* worker);

    // Default file and template.
    static QString defaultDataBasePath();
    static QString templateDataBasePath();

    // Files, checks and type.
    static bool createResultDBIfNotExists(bool& created);
    bool copyVirginDb(QString& target);
    // Empties the loaded results database (a new file in its place; through a symbolic link, in the place of the file
    // the link leads to, the link kept); another connection's write lock is waited for heldWaitMs at most, and then
    // nothing is done (held, when given, tells that it was so, as it tells a worker of the program that writes its run
    // into the file).
    bool eraseDBFile(int heldWaitMs = kHeldFileWaitMs, bool* held = nullptr);
    // Puts right what an erase of named that did not end (the program killed) left: the file set aside (<path>old,
    // path the file named leads to through its symbolic links) goes back under the name where no file has it;
    // beside the erase's empty file under the name, it is removed (the erase had passed its point of no return).
    // Both only for a results database, under its lock.
    // Anything else (not a results database, another program holding it) is left as it is, told. Called at
    // the start, before anything opens path or makes a file under its name.
    static void settleUnfinishedErase(const QString& named);
    int checkUserDatabase(QSqlDatabase& userDb);
    // Checks the file read-only against the loaded database: false when it cannot be opened, is not a results
    // database, or holds triggers or views the template does not (named in foreignObjects when given).
    bool checkDataBaseFile(const QString& path, bool& needsUpdate, QStringList* foreignObjects = nullptr);
    // The same, telling why a file is refused: also when it is of a newer version than the loaded database, when
    // another program holds it locked, and when a journal beside it cannot be rolled back (not its own, or in a
    // folder the user cannot write). Without waitForLocks a locked file is refused at once (its reason
    // REFUSAL_LOCKED), so that the caller can wait for the lock on another thread.
    bool checkDataBaseFile(const QString& path, bool& needsUpdate, DataBaseFileRefusal& refusal, bool waitForLocks);
    // The first read of the file at path open on db, which takes the file's shared lock: REFUSAL_NONE when it
    // succeeds, REFUSAL_LOCKED when another program holds the file locked (told at once without waitForLocks,
    // after the busy time-out otherwise), REFUSAL_UNREADABLE for any other failure. Any thread, on its own db.
    static DataBaseFileRefusal::Kind firstReadOf(QSqlDatabase& db, const QString& path, bool waitForLocks);
    // The triggers and views of db that the template does not hold (see DatabaseVersionChecker::foreignObjects);
    // the template is opened read-only on the calling thread. False when either schema cannot be read.
    static bool foreignObjectsOf(QSqlDatabase& db, QStringList& objects);
    // The same for the file at path, opened read-only; false when it cannot be opened or its schema read.
    static bool foreignObjectsIn(const QString& path, QStringList& objects);
    // Whether the file is safe to open for writing: it opens read-only and holds no trigger or view of its own.
    static bool holdsOnlyOwnObjects(const QString& path);
    // What updateIndexesUnlessHeld did.
    enum IndexesUpdate {
        INDEXES_UPDATED, // the file has the template's indexes (or is of another version)
        INDEXES_FILE_HELD, // another program holds the file: nothing changed, a later opening makes them
        INDEXES_FAILED // a statement failed (logged): nothing changed
    };
    // How long the index update waits for another program that holds the file, in milliseconds.
    static constexpr int kHeldFileWaitMs = 500;
    // How long a worker's hold of its connection waits for an erase under way to end, in milliseconds (an erase
    // waits about seven times its own wait for a held file at most).
    static constexpr int kEraseWaitMs = 60000;
    // The template's own indexes (those a primary key makes left out), each its name and its CREATE INDEX
    // statement, in the order of their names; version, when given, takes the template's schema version. False
    // (logged) when the template cannot be read.
    static bool templateIndexes(QList<QPair<QString, QString>>& indexes, int* version = nullptr);
    // For a file of the template's schema version: the statements that make the template's indexes it lacks
    // and drop the program's former indexes that the template no longer has (none when it reads as the template
    // does, or is of another version). False (logged) when a schema cannot be read. Only reads.
    static bool indexUpdateStatements(GenericDataBase& database, QStringList& statements);
    // Runs those statements in one transaction that takes the whole file first, so that a file made by an
    // earlier build of this version reads as the template does. Every statement works without these indexes,
    // only slower: a file another program reads or writes is waited for kHeldFileWaitMs, then left as it is
    // for a later opening; a file of many results takes seconds (a million: about ten), so the start runs it
    // off the GUI thread. A thread asked to stop rolls back within a few thousand steps of its statement.
    static IndexesUpdate updateIndexesUnlessHeld(GenericDataBase& database);
    // The same; true only for INDEXES_UPDATED.
    static bool updateIndexes(GenericDataBase& database);
    static TypeDatabase getDbTypeFromQuery(QSqlQuery& query);
    static TypeDatabase getDbTypeFromFile(const QString& path);
    // Writes the file's type; when the file is the loaded one, its kept type follows.
    static bool setDbType(const QString& path, TypeDatabase type);
    static QString dbTypeToString(TypeDatabase type);
    // A size in mebibytes with one decimal, cut towards zero ("1885.9"; a negative size as "0.0").
    static QString sizeToMegaBytesText(qint64 bytes);
    static QString tempDataBasePath();
    static QString userComparisonReportPath();
    // The purge (OptnDbDeleteControllers set up for every result): deletes every result and what hangs on results
    // (units, controller tools, assembly-process results, PSets, curves, tool rows) in one transaction on the
    // calling thread's connection, then the controllers whose working area is gone; factories, assembly lines and
    // working areas stay. With vacuum the file is compacted after. False when a statement failed. progress, when
    // given, is told how far the purge went out of the rows counted: the rows deleted so far (on the calling thread,
    // and while a table is cleared on another), and before a purge that deletes them all at once, the rows of its
    // count so far. held, when given, is told (on the calling thread, or on the thread that clears a table beside it)
    // when the purge begins to wait for another program's lock of the file (true) and when that wait ends (false).
    // copied, when given, are the versions of the file that a backup copied (FileVersions): a file at others (a
    // commit since the copy, whose rows no backup holds; or empty versions) is not purged, and false is returned.
    bool deleteAllResults(bool vacuum, const std::function<void(int done, int total)>& progress = {},
                          const std::function<void(bool held)>& held = {}, const QByteArray* copied = nullptr);

    // Controller hierarchy.
    QStringList getFactoryList();
    QStringList getAssemblyLineList(const QString& factory);
    QStringList getStationList(const QString& factory, const QString& assemblyLine);
    // The names of the items one level under parent: the factories for an empty path, the assembly lines of a
    // factory, the working areas of an assembly line. False when the read failed (within writeAtOnce, a refusal
    // for a lock is noted and left out of the log): names is then not the stored list.
    bool readChildNames(const QStringList& parent, QStringList& names);
    HierarchyMap getHierarchyMap();
    // The places where controllers can go: only assembly lines with a working area, and factories with such a line.
    HierarchyMap getFactoryTree();
    // The same into tree; false when a read failed (within writeAtOnce, a refusal for a lock is noted): tree is then
    // not the stored places.
    bool readFactoryTree(HierarchyMap& tree);
    bool hasWorkingAreas();
    int controllerCount();
    // The type of the loaded file, read once where the file was loaded and kept up to date by setDbType: no
    // statement runs.
    int getCurrentDbType() const;
    bool addFactory(const QString& name, const QString& description);
    bool addAssemblyLine(const QString& factory, const QString& name, const QString& description);
    bool addStation(const QString& factory, const QString& assemblyLine, const QString& name,
                    const QString& description);
    bool renameTreeItem(int level, const QStringList& path, const QString& newName);
    bool moveTreeItem(int level, const QStringList& item, const QStringList& oldPath, const QStringList& newPath);
    bool moveTreeItemWithOrder(int level, const QStringList& item, const QStringList& oldPath,
                               const QStringList& newPath, int& oldOrder, int& newOrder);
    // Runs write (the hierarchy writes above, or a ControllerDisplayOrderWriter's change) on the calling thread's
    // connection with no busy time-out: a lock another connection holds refuses it at once, nothing of it applied,
    // and the refusal is left out of the log. Whether it passed; held tells whether it was refused for such a lock.
    // The connection is held for the write (holdThreadConnection): all of it runs on the file it began on.
    bool writeAtOnce(const std::function<bool()>& write, bool& held);
    // Notes a statement's error: true within writeAtOnce on the calling thread for a refusal for a lock (it tells
    // held), which the caller leaves out of the log (the wait is told apart).
    static bool noteRefusal(const QSqlError& error);
    // The writes below wait for another connection's write lock up to the busy time-out; a write that still
    // fails is logged as a warning and gives false, nothing of it applied.
    // error, when given, takes the error of the statement or commit that failed.
    bool deleteAllFactory(QSqlError* error = nullptr);
    bool setWorkgroupFlag(const int& controllerId, const bool& isWorkgroup);
    void checkControllerPath();

    // Result numbers and column labels.
    // Per tightening unit of the stored controller, the largest stored result number (0 without results). False
    // (logged) when a query failed: the map is then incomplete and must not be taken as the stored state; error,
    // when given, takes the failed statement's error.
    bool getLastControllerResults(const int& controllerId, QMap<int, unsigned int>& lastResults,
                                  QSqlError* error = nullptr);
    QMap<int, unsigned int> getLastControllerResults(const QString& mac, const QString& serial);
    QMap<QString, QString> getAttributeTranslations() const;

signals:
    void onError(int iErrorType, QString strErrMsg);
    void userDBLoaded(bool, QString);
    void attributesTranslated();
    void dataBaseChange();
    void controllersTreeUpdated(int type, QVariantList path);
    void controllerTreeItemMoved(int type, QVariantList oldpath, QVariantList newpath, ControllersTree* model);
    void controllerTreeItemNameChange(int type, QVariantList oldpath, QString newName, ControllersTree* model);

public slots:
    void CreateAttibuteTranslations();

protected:
    explicit Datas(const QString& path);
    ~Datas() override;

private:
    struct WorkerConnection {
        std::unique_ptr<GenericDataBase> connection;
        quint64 generation = 0;
        int holds = 0;
    };

    // The connection of the calling thread, opened on the loaded file when missing or older than it (unless held,
    // or inside a transaction); with writesRefused, a new one on the loaded file that refuses every write (read-only).
    GenericDataBase* threadConnection(bool writesRefused = false);
    // Whether a connection of an earlier file stays its thread's: held, or inside a transaction.
    static bool keepsEarlierFile(GenericDataBase* connection, int holds);
    // Begins an erase on the calling thread unless a worker's connection is held on the loaded file (then false):
    // from here to endErase(), a worker's hold waits for the erase to end (kEraseWaitMs at most), so that its run
    // writes into the file loaded after it, never into the file set aside or the empty file loaded meanwhile.
    bool beginEraseUnlessHeld();
    // Ends the erase under way (nothing when none is) and wakes the holds that wait for it.
    void endErase();
    // On a thread other than the erase's, waits for the erase under way to end (kEraseWaitMs at most, told): false
    // when it still runs.
    bool waitForErase();
    // What an erase set aside under saved (the file, its log and shared memory), each as it is now.
    struct LeftAside;
    static std::vector<LeftAside> setAsideFiles(const QString& saved);
    // Removes each of files where its name is still that file (by name: a connection still on the file keeps it
    // until its close); earlier: left by an earlier erase (each removal told). What is left is told and kept for the
    // next erase (a name with no file is forgotten). False when any of it is left under saved's names.
    bool removedAside(const std::vector<LeftAside>& files, const QString& saved, bool earlier);
    // Makes the object the calling thread's connection to path, which becomes the loaded file; its type is read
    // on that connection and kept.
    void adoptConnection(GenericDataBase* connection, const QString& path);
    // The type read on an opened connection (unknown without one).
    static TypeDatabase typeOf(GenericDataBase& connection);
    // Keeps type as the loaded file's when path names the loaded file.
    static void noteTypeWritten(const QString& path, TypeDatabase type);
    // Whether both paths name one file (the same text, or the same file once links are resolved).
    static bool sameFile(const QString& path, const QString& other);
    bool isGuiThread() const;
    // Whether a load of path on the calling thread compacts the file when a good share of it is free pages.
    bool compactsOnLoad(const QString& path) const;
    void dropThreadConnection(QThread* thread);
    void stopWorkers();
    // The statements of one hierarchy change, run by changeInTransaction's change on the calling thread's
    // connection.
    struct Binding {
        const char* name;
        QVariant value;
    };
    // A step that names the changed item's own row fails the change when it matches no row.
    struct Step {
        const QString& statement;
        std::initializer_list<Binding> bindings;
        bool mustMatch = false;
    };
    bool runChange(const char* function, std::initializer_list<Step> steps);
    // Runs change as one transaction on the calling thread's connection: committed when it gives true, else
    // rolled back; a failed begin or commit is logged under function's name.
    bool changeInTransaction(const char* function, const std::function<bool()>& change);
    bool changeFactoryName(const QStringList& path, const QString& newName);
    bool changeAssemblyLineName(const QStringList& path, const QString& newName);
    bool changeStationName(const QStringList& path, const QString& newName);
    bool changeAssemblyLinePath(const QStringList& oldPath, const QStringList& newPath, const QString& assemblyLine);
    bool changeStationPath(const QStringList& oldPath, const QStringList& newPath, const QString& station);
    bool changeControllerPath(const QStringList& oldPath, const QStringList& newPath, const QString& mac,
                              const QString& serial);
    bool reorderMovedController(const QStringList& oldPath, const QStringList& newPath, const int& oldOrder,
                                const int& newOrder);
    bool runUpdate(QSqlQuery& query, const QString& statement, std::initializer_list<Binding> bindings);
    // The first column of the rows; read, when given, tells whether the statement ran.
    QStringList selectTexts(const char* function, const QString& statement, std::initializer_list<Binding> bindings,
                            bool* read = nullptr);
    int selectCount(const char* function, const QString& statement);
    bool insertRow(const char* function, const QString& statement, std::initializer_list<Binding> bindings);
    // Ends the reads the calling thread's kept queries left open, so that the next write can wait for a lock.
    void endKeptReads();

    mutable std::mutex m_mutex;
    std::unique_ptr<GenericDataBase> m_pDataBase; // the GUI thread's connection
    quint64 m_guiGeneration = 0;
    int m_guiHolds = 0;
    QString m_sLoadedFile;
    TypeDatabase m_loadedType = TYPE_DATABASE_UNKNOWN;
    quint64 m_generation = 0;
    std::unordered_map<QThread*, WorkerConnection> m_workerConnections;
    QMap<QString, QString> m_attributeTranslations;
    std::unique_ptr<LoadingDBThread> m_pLoadingThread;
    std::unique_ptr<BackupDBThread> m_pBackupThread;
    QList<QPointer<QThread>> m_adoptedWorkers; // GUI thread only
    std::function<void()> m_threadHoldHook;
    std::function<void(EraseStep)> m_eraseHook;
    // The thread of the erase under way (none: nullptr) and what a hold waits on; under m_mutex.
    QThread* m_pErasingThread = nullptr;
    // A file an erase set aside (the file, its log, its shared memory), by its name and the file it was then (device
    // and inode); those it could not remove are kept for the next erase, under m_mutex, until the program loads the
    // file set aside (file): then they are the user's again.
    struct LeftAside {
        QString name;
        QString file;
        quint64 device = 0;
        quint64 inode = 0;
    };
    std::vector<LeftAside> m_leftAside;
    std::condition_variable m_eraseEnded;
    int m_eraseWaitMs = kEraseWaitMs;

    static Datas* s_instance;
};
