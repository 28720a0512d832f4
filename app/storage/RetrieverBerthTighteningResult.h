// RetrieverBerthTighteningResult: reads the tightening results of a battery tool on a docking station. For a tool
// new to the results database it reads the newest results (at most the settings' number to retrieve) and stores
// them all, except those whose GUIDs are stored under another system already, in the results database or handed
// to the storage thread earlier in the run (QueuedResults; counted and told in the transfer's errors); for a stored
// tool it finds where the newest stored result sits in the tool, by testing the tool's oldest result and then
// single results (ToolResultBoundary: what is stored gives the first guess only), and reads every newer one,
// looking each one up before it is stored. A record that the search or the read cannot read (while the tool
// answers around it) is told once in the transfer's errors and stepped past; a search that meets many of them
// reads everything above the highest result it knows stored instead. Each record is read at most once in a run:
// what the search read and found not stored waits here until the read reaches its place, and what it read
// otherwise is not read again. The tool's newest result that an archive moved out of the results database counts as
// stored, in the search and in the read, so that a tool the archive emptied is read only above it.
// The records a run could not read are kept per tool in the results database (STORAGE_UNREAD_RECORDS, through the
// storage thread, after the results read before them and before any result read after them, so that a run stopped
// or ended half-way never leaves a record behind newer results stored): each later run of the tool asks them again
// while the tool still holds them, tells those still unread, and forgets one once it is read or gone from the tool.
// A result read that cannot be handed to the storage thread (its look-up or its stored form fails) is kept so too,
// and told. The tool holds its results at offsets 0 (oldest) to count - 1 (newest); a kept offset moves down as
// the number of the tool's oldest result grows (the tool let its oldest results go). The transfer reads on its
// requests (12 count, 27 battery check and read, 14 test read) and the docking-station client hands each result to
// onBerthClientResultRead before it reads the next one.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "berth/BerthEnums.h"
#include "storage/ItemRetriever.h"
#include "storage/QueuedResults.h"
#include "storage/ToolResultBoundary.h"

#include <QSqlQuery>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class BerthClient;
class Result;

class RetrieverBerthTighteningResult : public ItemRetriever {
    Q_OBJECT

public:
    // What the next result received is for.
    enum EMode : int { MODE_READ = 0, MODE_TEST_OLDEST = 1, MODE_TEST_STORED_NEWEST = 2 };
    // The tightening-unit entry of a battery tool in the last stored results.
    static constexpr int kToolUnit = -1;
    // The first offset of a read request (27, 13) that reads the offsets of offsetsToRead().
    static constexpr int kPlannedRead = -2;

    RetrieverBerthTighteningResult(CommunicationStack* communicationStack, TransferContext* context,
                                   StorageStack* storageStack, QObject* parent = nullptr);
    ~RetrieverBerthTighteningResult() override;

    void init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
              const ControllerRetrieveParameterData* parameters) override;
    // For the transfer's count request: reads the tool's count and asks for the first read or test.
    bool initResultCount(BerthClient* client);
    // Looks the result read at offset up and hands it to the storage thread when it is not stored. In an update, a
    // result whose look-up fails (after any wait for the file) is not handed over: its record stays among those
    // to read again, and it is told in the unit's errors; so is a result whose stored form cannot be made.
    void processResult(Result& result, int offset);
    // The end of a read of results (kind 13, or a test read that failed), however it ended: tells what the read did
    // not store and keeps the records still unread; read tells whether the read went through.
    void endOfRead(bool read = true);
    // The offsets that a read of kPlannedRead asks the tool for, ascending.
    const std::vector<int>& offsetsToRead() const { return m_toRead; }
    void testFirstResultInTamsel(Result& result);
    void testLastResultInBDD(Result& result);

    // A new transfer run: what an earlier run handed to the storage thread is in the results database (or lost).
    void beginRun();

    // The steps of a tool's read that a check can make fail.
    enum ECheckedStep : int { STEP_LOOK_UP, STEP_STORED_FORM, STEP_LOAD_UNREAD };
    // For the checks: called on the retriever's thread before each look-up of a result read, before it is put in
    // its stored form, and before the load of the records kept to read again (with an empty result); false makes
    // that step fail. Empty: none.
    static void setStepHook(std::function<bool(ECheckedStep, Result&)> hook);

    QString getCurrentControllerName() const;
    QString getCurrentControllerAddress() const;
    // The number of results the current read is for (the tool's count before it is chosen).
    quint16 getNumberOfResultsToRead() const { return m_uiResultsToRead; }
    int getMode() const { return m_iMode; }

signals:
    void sg_stopReadingResult();

public slots:
    void start() override;
    void onBerthClientResultRead(Result& result, bool p_bLast);
    // The client reads the record at offset next.
    void onBerthClientReadingRecord(int offset);
    void onBerthClientError(Enum_BerthClientErrorType eType, Enum_DeviceRwResult eResult);
    // The client skipped the record at offset, which it could not read while the tool answered: it is told,
    // and the boundary search or the read goes on past it.
    void onBerthClientRecordNotRead(int offset, Enum_DeviceRwResult status);

private:
    static void bindResult(QSqlQuery& query, Result& result);
    // The result in its stored form (binary); false when it cannot be made.
    static bool serializeResult(Result& result, QByteArray& bytes);
    // A result read at offset that is not handed to the storage thread: kept among the records to read again, and
    // written down before the next result is handed over.
    void keepToReadAgain(int offset);
    // The same for a result whose stored form cannot be made, told in the unit's storage errors.
    void keepUnsaved(int offset);
    // Whether the result (by its GUID) is stored under this tool's system, in the results database (or as the
    // tool's newest result that an archive moved) or handed to the storage thread in this run: 1 stored, 0 not stored, -1 when the query failed; pElsewhere tells whether
    // it is stored under another system. A look-up refused because another program holds the file waits for it.
    int lookUp(QSqlQuery& query, Result& result, bool* pElsewhere = nullptr);
    // Prepares the look-up of the tool's newest result that an archive moved (none when the file has no such
    // table); when it cannot be known, every look-up that finds a result missing fails.
    void prepareArchivedLookUp();
    // The tool's results stored since the stored result oldest (in the order they were stored); -1 on failure.
    int storedSince(Result& oldest);
    // The same on a query of its own, for the test steps; a failure skips the tool, told in its errors.
    int testLookUp(Result& result);
    // Kind 12 with the number, then a read request (27) for the offsets; first -1 reads the newest.
    void askRead(quint16 uiCount, int first, const QVariant& last);
    void pushCount(int type, int value);
    // The next test read of the boundary search, or once it is known the read of the results after it.
    void testNextOrRead();
    // Reads the tool's results from offset first to its newest (the newest of them up to the maximum count), or
    // its newest as for a new tool (kAsNewTool).
    void readAbove(int first);
    // Reads the offsets wanted but those read or told in this run; the results that the search read there come in
    // at their places. The number of results to read is target, or with -1 the number of those offsets.
    void readPlanned(const std::set<int>& wanted, int target = -1);
    // The search read the result at offset: kept for the read when it is not stored.
    void keepProbed(int offset, Result& result, bool stored);
    // Hands the kept results below offset over as the read does.
    void processProbed(int below);
    // The records kept unread by earlier runs, at this run's offsets once the tool's oldest result number is known
    // (or known unreadable); marked in the search, which does not look them up but leaves them to the read. When an
    // update cannot load them, nothing of the tool is stored in the run and their list is not written over.
    void loadUnread();
    void placeUnread();
    // Writes down (STORAGE_UNREAD_RECORDS) what is left unread now, when that differs from what was written last
    // for the tool, so that no result the storage thread takes after it lands above a record not written down. The
    // results the search read that still wait here count as unread.
    void noteUnread();
    // Keeps what this run left unread for the next one, once per tool.
    void saveUnread();
    // Nothing (more) to read from the tool: what is still unread is kept and the retrieval ends.
    void finishTool();

    int m_iResultsProcessed = 0;
    const ControllerRetrieveParameterData* m_pParameters = nullptr;
    int m_iNumberToRetrieve = 0;
    int m_iResultsAlreadyStored = 0;
    // Results of the current read not stored because their GUIDs are stored under another system.
    int m_iResultsOfAnotherSystem = 0;
    // Records of the tool that the boundary search could not read.
    int m_iUnreadableRecords = 0;
    // The offsets of the records told as not read for this tool in this run.
    std::set<int> m_namedRecords;
    std::unique_ptr<QSqlQuery> m_pExistQuery;
    // Whether a result not in the results database is the tool's newest that an archive moved.
    std::unique_ptr<QSqlQuery> m_pArchivedQuery;
    bool m_bArchivedUnknown = false;
    // The results handed to the storage thread in this run, for every tool of the run.
    QueuedResults m_queued;
    quint16 m_uiResultsToRead = 0;
    int m_iMode = MODE_READ;
    int m_iOldestResultNumber = -1;
    // The tool's result count, for an update.
    quint16 m_uiToolCount = 0;
    ToolResultBoundary m_boundary;
    // The offset of the test read under way.
    int m_iTestedOffset = 0;
    // The offset of the record the client reads now.
    int m_iReadingOffset = -1;
    // The number of the tool's oldest result (offset 0) when read in this run; -1 otherwise.
    qint64 m_iOldestNumber = -1;
    // The offsets of the planned read.
    std::vector<int> m_toRead;
    // The results the search read and found not stored, in their serialised form, by offset.
    std::map<int, QByteArray> m_probed;
    // The offsets whose results were read in this run.
    std::set<int> m_readRecords;
    // The records earlier runs could not read, and the tool's oldest result number then (-1: unknown).
    std::set<int> m_unread;
    qint64 m_iUnreadBase = -1;
    // Whether earlier runs kept records, and whether this run kept its own.
    bool m_bHadUnread = false;
    // An update whose records kept by earlier runs could not be loaded: each look-up fails, so that no result
    // of the tool lands above one of those records, and their list stays as it is in the file.
    bool m_bUnreadUnknown = false;
    bool m_bUnreadSaved = false;
    // What noteUnread() wrote last for the tool; null when nothing yet. Whether what is left unread may have
    // changed since: written down before the next result is handed to the storage thread.
    QString m_sUnreadNoted;
    bool m_bUnreadChanged = false;
};
