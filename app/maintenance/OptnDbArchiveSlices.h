// OptnDbArchiveSlices: the slices of an archive's move, on one connection to a results database ("main") with an
// archive file attached to it under a plain schema name. The move goes batch by batch: a batch is up to
// kMaxBatchResults old results of the listed controllers, taken in the order of their dates and rows on the index of
// the dates, so that the deletions take neighbouring entries of the indexes led by the dates, where the units'
// results lie side by side (in the order of the rows on a file without that index), read out of the results
// database slice after slice (each slice's results in the order of their rows), each read a statement of its own
// (pick() notes a slice's keys in a temporary table of the connection, copy() reads its results, their tool rows and
// their curves into temporary tables), then written into the archive in one transaction of the archive alone
// (endBatch(): it reads nothing of the results database, whose other writers so never wait for the archive's writes
// or commit), then deleted from the results database in short transactions of their own, in the order they were
// picked in (remove(), also on another connection to the same files that the batch is handed to: takeLeft(),
// putLeft(); the archive is only read, and before the transaction). Another connection reads the results database
// meanwhile, and waits for it at most while a deletion commits; the archive, which nobody reads while it is written,
// commits once a batch and so writes the pages of its indexes once a batch rather than once a slice.
// A batch is always copied and committed before any of it is deleted, so a kill at any point loses nothing: what
// it can leave is the last two batches in both files (the next one is copied while one is deleted), which
// pickArchiveTail() and remove() take out of the results database when the move is finished later (the newest
// results of the archive are the last batches'; only those above the
// archive's last row before the move, when that is known, so that a result archived by an earlier move and stored
// again in the results database since stays there; and of them not those stored in the results database after the
// move's count, which another program or transfer stored there again meanwhile).
// A curve leaves the results database only once no result there names it; an assembly-process result that the
// moved results named is deleted at the end (removeAssemblyProcesses()) when no result left names it.
// Column names come from the schemas of the two files and are quoted; controller identifiers are numbers; the
// limit date is bound. Not thread-safe: a connection belongs to the thread that opened it.
#pragma once

#include "database/HeldFileWait.h"
#include "maintenance/OptnDbArchiveCommitPace.h"

#include <QDateTime>
#include <QMap>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

class OptnDbArchiveSlices {
public:
    // The most results of a slice, and of a batch; the newest results of an archive that a finishing looks at: a
    // move's last two batches may be in both files (a batch's deletion runs beside the copy of the next one, which
    // may be committed in the archive before it).
    static constexpr int kMaxSliceResults = 4000;
    static constexpr int kMaxBatchResults = 16000;
    static constexpr int kMaxTailResults = 2 * kMaxBatchResults;
    static constexpr int kRemovePartResults = 2000;
    // A deletion with an aim goes in about kAimedParts parts, of at least kLeastAimedPartResults results.
    static constexpr int kAimedParts = 8;
    static constexpr int kLeastAimedPartResults = 100;
    // The rows of the results read by one statement of removeAssemblyProcesses(): about a slice's time.
    static constexpr qint64 kAssemblyScanRows = 20000;
    // The entries of the dates' index that a piece of countOldResults() walks to (it walks them twice, once to
    // its end, once to count them: together about a slice's time, other writers' commits waiting for one of its
    // statements at most), and those of its first piece (each next one twice the last).
    static constexpr qint64 kCountRows = 20000;
    static constexpr qint64 kFirstCountRows = 512;
    // The old results of one statement of tallyOld(): it runs beside the deletions, whose commits wait for it.
    static constexpr qint64 kTallyRows = 2500;

    OptnDbArchiveSlices(QSqlDatabase& db, const QString& archiveSchema);
    // The spill threshold of the schemas' caches on pragma's connection, in pages (0: no spill at all on the
    // connection). The number alone would also switch the spill on or off by its lowest byte, as SQLite reads it
    // as a flag too: the flag is set on its own.
    static void setCacheSpill(QSqlQuery& pragma, const QStringList& schemas, qint64 pages);
    // A deletion's cache on pragma's connection: cacheKiB for each schema, spilling beyond spillPages (none set
    // when 0), and the freed pages of main not written over with zeros (the rollback journal would take each).
    static void setDeletionCache(QSqlQuery& pragma, const QStringList& schemas, int cacheKiB, qint64 spillPages);
    ~OptnDbArchiveSlices();

    // The time between two steps of the count of the old results.
    static constexpr qint64 kCountStepMs = 500;

    // The old results of the listed controllers, dated before limitDate (the whole of the move); also bounds the
    // slices' rows. Needs no archive attached. The results are counted in SQL, in pieces of up to kCountRows
    // entries of the dates' index in the order of their dates and rows, each piece by short statements (a
    // result stored meanwhile is in a later row than the last one the count looks at, and not counted): every
    // stepMs at most (also while the reading passes over results that are not old), counting is told how many
    // have been counted so far (by the pieces before), and its false answer gives the count up (false). It is
    // called from within a statement or between two: it must not use the connection. When no result of the file
    // lies outside the listed controllers (a look at the ends and gaps of their list on the controllers' index),
    // the dates' index alone is read, no result's row; otherwise each listed controller's results are counted day
    // after day on the index of controllers, days and dates (its entries alone: those of old results), or, on a
    // file without that index, on the dates' index with each result's row.
    bool countOldResults(const QList<int>& controllers, const QDateTime& limitDate, int& count,
                         const std::function<bool(int)>& counting = {}, qint64 stepMs = kCountStepMs);
    // The most entries of a piece of the count (kCountRows unless set; a test cuts the count finer).
    void setCountRows(qint64 rows) { m_iCountRows = std::max<qint64>(1, rows); }
    // The tool rows and the curves of the results the last count counted (those of their keys), tallied after the
    // count a piece of kTallyRows results at a time in the order the move picks them in (tallyOld(), beside the
    // move): once every piece is (tallied()); meanwhile those of the talliedResults() first.
    bool tallyOld();
    bool tallied() const { return m_bTallied; }
    qint64 talliedResults() const { return m_iTallied; }
    int oldTools() const { return m_iOldTools; }
    int oldCurves() const { return m_iOldCurves; }
    // For a move, after the count: the controllers (results database id to archive id) and the date before which
    // a result is old. A new archive holds no tool row of a moved result yet: none is looked for there before the
    // copy.
    bool prepare(const QMap<int, int>& controllers, const QDateTime& limitDate, bool newArchive);
    // The archive's last result row (0 when it holds none): the rows a move writes come after it.
    bool archiveLastRow(qint64& row);
    // The last row of the results database that the counted results bound: a result stored after the count is in
    // a later row.
    qint64 endRow() const { return m_endRow; }
    // For a finishing: only the temporary tables.
    bool prepareFinishing();
    // A batch, and its end: with commit true, what its slices read out is written into the archive in one
    // transaction (then true when it could be committed); otherwise, or when that fails, nothing of the batch is
    // in the archive or left to delete. With heldFile given, a commit that another program's read of the archive
    // refuses is tried again until it passes or heldFile's stop (HeldFileWait). meanwhile, when given, is called
    // every few thousand steps of the statements that write the batch (it must not use the connection);
    // committing, when given, just before the commit (true: its false answer makes none, the batch ends as not
    // committed) and after it (false, its answer unused).
    bool beginBatch();
    bool endBatch(bool commit, const HeldFileWait::Watch* heldFile = nullptr,
                  const std::function<void()>& meanwhile = {}, const std::function<bool(bool)>& committing = {});
    // How long the last batch's commit into the archive took.
    qint64 lastBatchCommitMs() const { return m_iLastBatchCommitMs; }
    // The archive's pages that the last batch added or changed (0 when it wrote none): the connection's cache holds
    // them all until the commit, beyond its size when they are more.
    qint64 lastBatchPages() const { return m_iLastBatchPages; }
    // The pages the last batch's commit wrote into the archive (SQLite's count; 0 when it wrote none).
    qint64 lastBatchWrites() const { return m_iLastBatchWrites; }
    // In the batch: the next slice of at most count old results, after those picked before; the results it holds,
    // -1 on failure. Once a tally has begun, only among the results tallied (a deletion of results not tallied yet
    // would take their tool rows out of the tally): 0 while it has not reached the next.
    int pick(int count);
    // The newest count results of the archive, above its row aboveRow when given, as what is left to delete; the
    // results they are, -1 on failure.
    int pickArchiveTail(int count, std::optional<qint64> aboveRow);
    // Of what is left to delete, the results that the results database holds in a row after endRow (stored again
    // after the move's count) stay there.
    bool keepStoredSince(qint64 endRow);
    // In the batch: the slice picked last read out for the archive; the results and tool rows read.
    bool copy(int& tools);
    // The curves the last copy read.
    int lastCopiedCurves() const { return m_iLastCopiedCurves; }
    // Up to count of the results copied and not deleted yet, oldest first, out of the results database, committed
    // there (only what the archive holds is deleted); the results taken, -1 on failure. The deletion goes part by
    // part of kRemovePartResults results, and deleted is told each part's results as it is deleted (before the
    // commit, which may still fail).
    // beforeBegin, when given, is called just before its transaction begins, once what it reads of the archive is
    // read (nothing of the transaction reads the archive), beforeCommit just before the commit: a deletion on a
    // connection of its own waits there for its turn to lock the results database. A false answer of either rolls
    // the deletion back, nothing taken: -1, with gaveWay() true. With aimMs, the deletion goes in about
    // kAimedParts parts, and a next part is done only when its statements, as long as the longest part before, and
    // the commit that the parts up to it need, at the slowest commit pace of the last deletions
    // (OptnDbArchiveCommitPace), end within aimMs (counted from its transaction's beginning): the write lock of the
    // results file is held about that long at most, commit included, also where the file's pages come slowly; what
    // it did not take stays to delete (its first part is always done). locked, when given, is called once the
    // transaction holds the results database's write lock (its first statement has run): a wait for that lock is over.
    int remove(int count, const std::function<void(int)>& deleted = {}, qint64 aimMs = 0,
               const std::function<bool()>& beforeBegin = {}, const std::function<bool()>& beforeCommit = {},
               const std::function<void()>& locked = {});
    // Whether the last deletion was rolled back by a false answer of beforeBegin or beforeCommit.
    bool gaveWay() const { return m_bGaveWay; }
    // What is copied and not deleted yet, each result's row as noted (takeLeft() takes it out of the slices, oldest
    // first; putLeft() notes it again, also in the slices of another connection to the same files).
    using SliceRows = std::vector<QVariantList>;
    bool takeLeft(SliceRows& rows);
    bool putLeft(const SliceRows& rows);
    // The error of the last statement or commit that failed.
    const QSqlError& lastError() const { return m_lastError; }
    // How long the last deletion's commit took: the time the results database's readers waited for it at most.
    qint64 lastCommitMs() const { return m_iLastCommitMs; }
    // The pages of the results database that the last deletion's commit wrote (the records of its journal).
    qint64 lastCommitPages() const { return m_iLastCommitPages; }
    // The pages the last deletion's commit wrote into the results database (SQLite's count): those of the journal's
    // records that still hold something (a page the deletion emptied is journaled, not written).
    qint64 lastCommitWrites() const { return m_iLastCommitWrites; }
    // How many of the results database's results the last deletion took out (of its results, those still there),
    // once committed.
    int lastRemovedResults() const { return m_iLastRemovedResults; }
    // What is copied and not deleted yet out of the archive again, after its deletion from the results database
    // failed.
    bool undoCopy();
    // The assembly-process results that the moved results named and no result left names, out of the results
    // database in a transaction of its own. Only the candidates that both files hold are looked for among the
    // results left (none: no read of them); going, when given, is asked between two ranges of that read, and its
    // false answer ends it (false, nothing deleted).
    bool removeAssemblyProcesses(const std::function<bool()>& going = {});
    // For a finishing: the assembly processes that the archive's results in rows after aboveRow name (what a move
    // wrote), candidates for removeAssemblyProcesses().
    bool noteAssemblyProcessesAbove(qint64 aboveRow);

private:
    // affected, when given, takes the rows the statement changed.
    bool exec(const QString& statement, const QMap<QString, QVariant>& bindings = {}, int* affected = nullptr);
    // The batch's rows read out so far, dropped.
    bool emptyStage();
    // The archive's pages, those its open transaction added included.
    qint64 archivePages();
    // The pages of the results database that its open transaction changed: the records of its rollback journal
    // (0 when there is none).
    qint64 mainJournalPages();
    // The columns of table in main, each as written into the archive: the controller column mapped to the
    // archive's identifiers. False (logged) when the archive lacks one of them.
    bool columnsOf(const QString& table, const QString& controllerColumn, QStringList& names, QStringList& values);

    QSqlDatabase& m_db;
    QString m_schema;
    QString m_controllers; // the listed controllers, comma-separated numbers
    QString m_limit;
    bool m_bNewArchive = false;
    qint64 m_endRow = 0;
    // A place in the order the results are picked in: a result's date and row (its row alone in the order of the
    // rows).
    struct PickKey {
        QVariant date;
        qint64 row = 0;
    };
    // Whether the results are picked in the order of their dates (the file has an index of the dates; not looked at
    // yet: empty).
    std::optional<bool> m_bDateOrder;
    bool dateOrder();
    // The statement that selects up to count of the old results (of controllers, dated before limit, in a row up to
    // the count's last) after after (from the first: none), up to bound (when given), in the pick's order: their row
    // as rid, date as d, key as g1, g2, num, controller as ctrl and assembly process as ap1, ap2, apn; its bindings
    // into bindings.
    QString pickedStatement(const std::optional<PickKey>& after, const std::optional<PickKey>& bound,
                            const QString& controllers, const QString& limit, qint64 count,
                            QMap<QString, QVariant>& bindings);
    // The pick's order of the results the statement selects.
    QString pickOrder();
    // The results picked, read out and copied so far, numbered in the order they were picked in (the slices' seq),
    // and the place in the pick's order of the last of each.
    qint64 m_lastSeq = 0;
    qint64 m_stagedSeq = 0;
    qint64 m_copiedSeq = 0;
    std::optional<PickKey> m_pickKey;
    std::optional<PickKey> m_stagedKey;
    std::optional<PickKey> m_copiedKey;
    qint64 m_iLastBatchCommitMs = 0;
    qint64 m_iLastBatchPages = 0;
    qint64 m_iLastBatchWrites = 0;
    QString m_archiveFile;
    qint64 m_iArchivePageSize = 0;
    qint64 m_iLastCommitMs = 0;
    // The commit time a result of the last deletions (0 before the first).
    OptnDbArchiveCommitPace m_commitPace;
    qint64 m_iLastCommitPages = 0;
    qint64 m_iLastCommitWrites = 0;
    // The results database's journal and page size (0: not looked at yet; -1: unknown).
    QString m_mainJournal;
    qint64 m_iMainPageSize = 0;
    int m_iLastRemovedResults = 0;
    bool m_bGaveWay = false;
    int m_iOldTools = 0;
    int m_iOldCurves = 0;
    // The count's selection, for the tally: the listed controllers (all of those with results when empty) and the
    // limit date.
    QString m_countControllers;
    QString m_countLimit;
    qint64 m_iCountRows = kCountRows;
    std::optional<PickKey> m_tallyKey; // the last result tallied
    qint64 m_iTallied = 0;
    qint64 m_iTalliedTools = 0;
    qint64 m_iTalliedCurves = 0;
    bool m_bTallied = false;
    int m_iLastCopiedCurves = 0;
    QSqlError m_lastError;
    QMap<QString, QPair<QStringList, QStringList>> m_columns; // table: names, values written
};
