#include "storage/RetrieverBerthTighteningResult.h"

#include "berth/BerthClient.h"
#include "database/ArchivedNewest.h"
#include "database/DatabaseStructureQueries.h"
#include "database/Datas.h"
#include "database/StatementRun.h"
#include "database/StorageStatements.h"
#include "database/StoredForms.h"
#include "settings/Settings.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/RetrieveConfiguration.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include "base/RhpBinary.h"
#include "results/Result.h"

#include <atomic>
#include <climits>
#include <mutex>
#include <utility>

namespace {
const char* const kRetrieverBerthTighteningResultUnit = "RetrieverBerthTighteningResult";
// The transfer's requests this retriever posts.
enum ERequest : int { REQUEST_COUNT = 12, REQUEST_TEST_READ = 14, REQUEST_CHECK_AND_READ = 27 };
// The error notice of a failed test step: the base skips the tool.
const int kErrorTest = 12;
// The records of the tool that a boundary search steps past, each in a test read of its own, before it reads
// everything above the highest result it knows stored in one read instead.
const int kMostUnreadableRecords = 8;
// readAbove's first offset for a tool none of whose results is known stored: its newest are read as new.
const int kAsNewTool = -1;

int numberToRetrieve()
{
    return static_cast<int>(Settings::getInstance()->getNumberToRetrieve());
}

QSqlQuery* newQuery()
{
    return Datas::getInstance()->createQuery(false);
}

std::mutex s_stepHookMutex;
std::function<bool(RetrieverBerthTighteningResult::ECheckedStep, Result&)> s_stepHook;
// Whether a hook is set, changed with it under the mutex: a step without one takes no lock and copies nothing.
std::atomic<bool> s_stepHookSet{false};

std::function<bool(RetrieverBerthTighteningResult::ECheckedStep, Result&)> stepHook()
{
    if (!s_stepHookSet.load(std::memory_order_acquire))
        return {};
    std::lock_guard<std::mutex> lock(s_stepHookMutex);
    return s_stepHook;
}

// Whether the check lets the step of the result go on (always without a check).
bool stepGoesOn(RetrieverBerthTighteningResult::ECheckedStep step, Result& result)
{
    const auto hook = stepHook();
    return !hook || hook(step, result);
}

// The same for a step of no result: the check is given an empty one.
bool stepGoesOn(RetrieverBerthTighteningResult::ECheckedStep step)
{
    const auto hook = stepHook();
    if (!hook)
        return true;
    Result none;
    return hook(step, none);
}
} // namespace

void RetrieverBerthTighteningResult::setStepHook(std::function<bool(ECheckedStep, Result&)> hook)
{
    std::lock_guard<std::mutex> lock(s_stepHookMutex);
    s_stepHook = std::move(hook);
    s_stepHookSet.store(static_cast<bool>(s_stepHook), std::memory_order_release);
}

bool RetrieverBerthTighteningResult::serializeResult(Result& result, QByteArray& bytes)
{
    if (!stepGoesOn(STEP_STORED_FORM, result))
        return false;
    RhpBinary binary;
    if (!result.serialize(binary, SERIALIZATION_BINARY))
        return false;
    bytes = QByteArray(reinterpret_cast<const char*>(binary.getData()), static_cast<int>(binary.getLength()));
    return true;
}

RetrieverBerthTighteningResult::RetrieverBerthTighteningResult(CommunicationStack* communicationStack,
                                                               TransferContext* context, StorageStack* storageStack,
                                                               QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent), m_iNumberToRetrieve(numberToRetrieve())
{
}

RetrieverBerthTighteningResult::~RetrieverBerthTighteningResult() = default;

void RetrieverBerthTighteningResult::init(const int& iControllerId, const int& iTU,
                                          const RetrieveConfiguration* configuration,
                                          const ControllerRetrieveParameterData* parameters)
{
    ItemRetriever::init(iControllerId, iTU, configuration, parameters);
    m_pParameters = parameters;
    m_iResultsProcessed = 0;
    m_storageObject.baData.clear();
    m_iMode = MODE_READ;
    m_uiResultsToRead = 0;
    m_iNumberToRetrieve = numberToRetrieve();
}

void RetrieverBerthTighteningResult::start()
{
    m_iMode = MODE_READ;
    m_iNumberToRetrieve = numberToRetrieve();
    if (!m_pStorageStack || (m_pSharedContext && m_pSharedContext->isCanceled())) {
        APP_CRITICAL(kRetrieverBerthTighteningResultUnit, QStringLiteral("Stack shared is null"));
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
        return;
    }
    pushRequest(REQUEST_COUNT, m_storageObject.iTuId);
}

void RetrieverBerthTighteningResult::pushCount(int type, int value)
{
    QByteArray payload;
    intToPayload(value, payload);
    pushStorage(type, payload);
}

void RetrieverBerthTighteningResult::askRead(quint16 uiCount, int first, const QVariant& last)
{
    pushCount(STORAGE_RESULT_TARGET, uiCount);
    pushRequest(REQUEST_CHECK_AND_READ, m_storageObject.iTuId, first, last);
}

bool RetrieverBerthTighteningResult::initResultCount(BerthClient* client)
{
    if (!client) {
        APP_CRITICAL(kRetrieverBerthTighteningResultUnit, QStringLiteral("p_pBerthClient is null."));
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
        return false;
    }
    m_iOldestResultNumber = -1;
    m_iResultsProcessed = 0;
    m_iResultsAlreadyStored = 0;
    m_iResultsOfAnotherSystem = 0;
    m_iUnreadableRecords = 0;
    m_namedRecords.clear();
    m_uiResultsToRead = 0;
    m_uiToolCount = 0;
    m_iReadingOffset = -1;
    m_iOldestNumber = -1;
    m_toRead.clear();
    m_probed.clear();
    m_readRecords.clear();
    m_bUnreadSaved = false;
    m_bUnreadUnknown = false;
    m_sUnreadNoted = QString();
    m_bUnreadChanged = false;
    // The results database of this thread, for this tool.
    m_pExistQuery.reset(newQuery());
    if (m_pExistQuery && !m_pExistQuery->prepare(StorageStatements::resultControllers()))
        StatementRun::logFailure(*m_pExistQuery,
                                 STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit));
    prepareArchivedLookUp();

    RhpPositive count = 0;
    if (!client->getResultCount(count) || (m_pSharedContext && m_pSharedContext->isCanceled())) {
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
        return true;
    }
    if (static_cast<quint16>(count) == 0) {
        // An empty tool holds none of the records kept unread.
        loadUnread();
        finishTool();
        return true;
    }
    m_uiResultsToRead = static_cast<quint16>(count);
    m_uiToolCount = m_uiResultsToRead;
    loadUnread();
    if (m_pConfiguration && m_pConfiguration->bUpdate) {
        m_iMode = MODE_TEST_OLDEST;
        pushRequest(REQUEST_TEST_READ, m_storageObject.iTuId, 0, 0);
        return true;
    }
    m_uiResultsToRead = qMin(m_uiResultsToRead, static_cast<quint16>(m_iNumberToRetrieve));
    askRead(m_uiResultsToRead, -1, QVariant());
    return true;
}

void RetrieverBerthTighteningResult::onBerthClientResultRead(Result& result, bool)
{
    if (m_pSharedContext && m_pSharedContext->isCanceled()) {
        emit sg_stopReadingResult();
        return;
    }
    const int offset = m_iMode == MODE_TEST_OLDEST
                           ? 0
                           : (m_iMode == MODE_TEST_STORED_NEWEST ? m_iTestedOffset : m_iReadingOffset);
    m_readRecords.insert(offset);
    if (offset == 0)
        m_iOldestNumber = static_cast<qint64>(result.getUiIdRes());
    switch (m_iMode) {
    case MODE_TEST_OLDEST:
        testFirstResultInTamsel(result);
        break;
    case MODE_TEST_STORED_NEWEST:
        testLastResultInBDD(result);
        break;
    default:
        processResult(result, offset);
        break;
    }
}

void RetrieverBerthTighteningResult::onBerthClientReadingRecord(int offset)
{
    m_iReadingOffset = offset;
    // What the search read below this record comes first, in the tool's order.
    if (m_iMode == MODE_READ)
        processProbed(offset);
}

void RetrieverBerthTighteningResult::keepProbed(int offset, Result& result, bool stored)
{
    if (stored)
        return;
    // One that cannot be kept is read again by the read.
    QByteArray bytes;
    if (serializeResult(result, bytes))
        m_probed[offset] = bytes;
    else
        m_readRecords.erase(offset);
}

void RetrieverBerthTighteningResult::processProbed(int below)
{
    while (!m_probed.empty() && m_probed.begin()->first < below) {
        const int offset = m_probed.begin()->first;
        const QByteArray data = m_probed.begin()->second;
        m_probed.erase(m_probed.begin());
        Result result;
        RhpBinary payload(reinterpret_cast<const uint8_t*>(data.constData()), static_cast<uint32_t>(data.size()));
        Enum_SerializationType type = SERIALIZATION_BINARY;
        if (result.unserialize(payload, type))
            processResult(result, offset);
        else
            keepUnsaved(offset);
    }
}

void RetrieverBerthTighteningResult::loadUnread()
{
    m_unread.clear();
    m_iUnreadBase = -1;
    m_bHadUnread = false;
    // Until they are loaded, an update knows neither which records to ask again nor what its own list would
    // write over: its look-ups fail (told, the tool read at the next update) and it writes no list. A tool read as
    // new reads without them and its list replaces theirs.
    m_bUnreadUnknown = m_pConfiguration && m_pConfiguration->bUpdate;
    std::unique_ptr<QSqlQuery> query(newQuery());
    if (!query)
        return;
    query->prepare(StorageStatements::unreadRecords());
    query->bindValue(QStringLiteral(":name"), StorageStatements::unreadRecordsName(m_storageObject.iId));
    if (!stepGoesOn(STEP_LOAD_UNREAD) || !execWaitingForTheFile(*query)) {
        StatementRun::logFailure(*query, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit));
        return;
    }
    m_bUnreadUnknown = false;
    if (!query->next())
        return;
    const QString value = query->value(0).toString();
    bool known = false;
    const qint64 base = value.section(QLatin1Char(';'), 0, 0).toLongLong(&known);
    m_iUnreadBase = known && base >= 0 ? base : -1;
    for (const QString& text : value.section(QLatin1Char(';'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool number = false;
        const int offset = text.toInt(&number);
        if (number && offset >= 0)
            m_unread.insert(offset);
    }
    m_bHadUnread = true;
    // A tool read as new (not an update) has nothing of its own to ask again.
    if (!m_pConfiguration || !m_pConfiguration->bUpdate)
        m_unread.clear();
}

void RetrieverBerthTighteningResult::placeUnread()
{
    std::set<int> placed;
    qint64 shift = 0;
    if (m_iUnreadBase >= 0 && m_iOldestNumber >= 0)
        shift = m_iOldestNumber - m_iUnreadBase;
    // A tool whose oldest result number went down was emptied: what it held then is gone.
    if (shift >= 0) {
        for (int offset : m_unread) {
            const qint64 now = static_cast<qint64>(offset) - shift;
            if (now >= 0 && now < m_uiToolCount)
                placed.insert(static_cast<int>(now));
        }
    }
    m_unread.swap(placed);
    if (m_iOldestNumber >= 0)
        m_iUnreadBase = m_iOldestNumber;
    for (int offset : m_unread)
        if (offset > 0)
            m_boundary.setUnreadable(offset);
}

void RetrieverBerthTighteningResult::noteUnread()
{
    m_bUnreadChanged = false;
    if (m_bUnreadUnknown)
        return;
    std::set<int> left = m_unread;
    left.insert(m_namedRecords.begin(), m_namedRecords.end());
    QStringList offsets;
    for (int offset : left)
        if (offset < m_uiToolCount && (!m_readRecords.count(offset) || m_probed.count(offset)))
            offsets << QString::number(offset);
    if (offsets.isEmpty() && !m_bHadUnread && m_sUnreadNoted.isNull())
        return;
    const qint64 base = m_iOldestNumber >= 0 ? m_iOldestNumber : m_iUnreadBase;
    const QString value = (base >= 0 ? QString::number(base) : QString()) + QLatin1Char(';')
                          + offsets.join(QLatin1Char(','));
    if (value == m_sUnreadNoted)
        return;
    m_sUnreadNoted = value;
    pushStorage(STORAGE_UNREAD_RECORDS, value.toLatin1());
    if (!offsets.isEmpty())
        APP_WARNING(kRetrieverBerthTighteningResultUnit,
                    QStringLiteral("Records of the tool kept to be read again: ") + offsets.join(QLatin1Char(',')));
}

void RetrieverBerthTighteningResult::saveUnread()
{
    if (m_bUnreadSaved)
        return;
    m_bUnreadSaved = true;
    noteUnread();
}

void RetrieverBerthTighteningResult::finishTool()
{
    saveUnread();
    pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
}

void RetrieverBerthTighteningResult::bindResult(QSqlQuery& query, Result& result)
{
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(*result.getItsUid(), first, second);
    query.bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(first));
    query.bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(second));
}

void RetrieverBerthTighteningResult::beginRun()
{
    m_queued.clear();
}

int RetrieverBerthTighteningResult::lookUp(QSqlQuery& query, Result& result, bool* pElsewhere)
{
    if (pElsewhere)
        *pElsewhere = false;
    bindResult(query, result);
    if (m_bUnreadUnknown || !stepGoesOn(STEP_LOOK_UP, result) || !execWaitingForTheFile(query))
        return -1;
    // Another tool's copy (two tools that give out the same GUIDs) is not this tool's result.
    int stored = 0;
    bool elsewhere = false;
    while (query.next()) {
        if (query.value(0).toInt() == m_storageObject.iId)
            stored = 1;
        else
            elsewhere = true;
    }
    query.finish();
    // What this run handed to the storage thread counts as the file will hold it once committed: the first of
    // two tools of one run that give out the same GUIDs may still have its results waiting in the storage queue.
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(*result.getItsUid(), first, second);
    bool queuedHere = false;
    bool queuedElsewhere = false;
    m_queued.lookUp(first, second, m_storageObject.iId, queuedHere, queuedElsewhere);
    if (queuedHere)
        stored = 1;
    // The tool's newest result that an archive moved is stored all the same: the search takes its place as the
    // newest stored one, and a read does not store it again.
    if (stored == 0) {
        if (m_bArchivedUnknown)
            return -1;
        if (m_pArchivedQuery) {
            ArchivedNewest::bindHeld(*m_pArchivedQuery, m_storageObject.iId, m_storageObject.iTuId, first, second,
                                     result.getUiIdRes());
            if (!execWaitingForTheFile(*m_pArchivedQuery)) {
                StatementRun::logFailure(*m_pArchivedQuery,
                                         STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit));
                return -1;
            }
            if (m_pArchivedQuery->next())
                stored = 1;
            m_pArchivedQuery->finish();
        }
    }
    if (pElsewhere)
        *pElsewhere = elsewhere || queuedElsewhere;
    return stored;
}

void RetrieverBerthTighteningResult::prepareArchivedLookUp()
{
    m_pArchivedQuery.reset();
    m_bArchivedUnknown = false;
    // A file of an earlier build that no archive has changed has no such table: nothing of it was archived.
    std::unique_ptr<QSqlQuery> present(newQuery());
    bool ok = present && present->prepare(DatabaseStructureQueries::tableExists());
    if (ok) {
        present->bindValue(DatabaseStructureQueries::tableNamePlaceholder(), ArchivedNewest::tableName());
        ok = execWaitingForTheFile(*present);
    }
    if (ok && present->next()) {
        m_pArchivedQuery.reset(newQuery());
        ok = m_pArchivedQuery && m_pArchivedQuery->prepare(ArchivedNewest::heldStatement());
        if (!ok && m_pArchivedQuery)
            StatementRun::logFailure(*m_pArchivedQuery,
                                     STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit));
    } else if (!ok && present) {
        StatementRun::logFailure(*present, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit));
    }
    // Without the answer, no result found missing can be told apart from the archived one: each such look-up
    // fails.
    if (!ok) {
        m_pArchivedQuery.reset();
        m_bArchivedUnknown = true;
    }
}

int RetrieverBerthTighteningResult::storedSince(Result& oldest)
{
    std::unique_ptr<QSqlQuery> query(newQuery());
    if (!query || !query->prepare(StorageStatements::resultsStoredSince()))
        return -1;
    bindResult(*query, oldest);
    query->bindValue(QStringLiteral(":tu"), m_storageObject.iTuId);
    query->bindValue(QStringLiteral(":cuid"), m_storageObject.iId);
    query->bindValue(QStringLiteral(":oldestCuid"), m_storageObject.iId);
    if (!execWaitingForTheFile(*query) || !query->next())
        return -1;
    return query->value(0).toInt();
}

int RetrieverBerthTighteningResult::testLookUp(Result& result)
{
    std::unique_ptr<QSqlQuery> query(newQuery());
    const int stored = query && query->prepare(StorageStatements::resultControllers()) ? lookUp(*query, result) : -1;
    if (stored < 0) {
        if (query)
            StatementRun::logFailure(*query, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit));
        else
            StatementRun::logText(STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit),
                                  QStringLiteral("SQL Error : no results database"));
        // The tool is skipped: nothing of it is stored in this run, and the next update reads it.
        if (m_pSharedContext)
            m_pSharedContext->addTransferError(ContextError(TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP, m_storageObject.iTuId,
                                                            getCurrentControllerName(), getCurrentControllerAddress(),
                                                            static_cast<qint64>(result.getUiIdRes())));
        pushError(kErrorTest);
    }
    return stored;
}

void RetrieverBerthTighteningResult::testFirstResultInTamsel(Result& result)
{
    APP_DEBUG(kRetrieverBerthTighteningResultUnit, QStringLiteral("testFirstResultInTamsel"));
    m_iOldestResultNumber = static_cast<int>(result.getUiIdRes());
    const int stored = testLookUp(result);
    if (stored < 0)
        return;
    keepProbed(0, result, stored > 0);
    // What is stored only guesses where the newest stored result sits in the tool: a read stopped half-way stored
    // a part of its range, a limit may have left results out, and the tool's numbers need not follow each other.
    // The guess is tested like any other offset. Without the tool's entry in the last stored results (it had
    // none when the transfer began) the search goes on from what the results database holds: the tool's results
    // that are not stored are read all the same, never skipped unseen.
    m_boundary = ToolResultBoundary(m_uiToolCount);
    m_boundary.setStored(0, stored > 0);
    if (m_pConfiguration && m_pConfiguration->lastResults.contains(kToolUnit)) {
        const unsigned int lastStored = m_pConfiguration->lastResults.value(kToolUnit);
        const unsigned int oldest = static_cast<unsigned int>(m_iOldestResultNumber);
        const unsigned int offset = oldest < lastStored ? lastStored - oldest : 0u;
        if (offset < m_uiToolCount)
            m_boundary.addGuess(static_cast<int>(offset));
    } else {
        APP_WARNING(kRetrieverBerthTighteningResultUnit,
                    QStringLiteral("No last stored result of the tool: its stored results are searched"));
    }
    const int since = stored > 0 ? storedSince(result) : -1;
    if (since > 0)
        m_boundary.addGuess(since - 1);
    placeUnread();
    testNextOrRead();
}

void RetrieverBerthTighteningResult::testLastResultInBDD(Result& result)
{
    APP_DEBUG(kRetrieverBerthTighteningResultUnit, QStringLiteral("testLastResultInBDD"));
    const int stored = testLookUp(result);
    if (stored < 0) {
        m_iMode = MODE_READ;
        return;
    }
    keepProbed(m_iTestedOffset, result, stored > 0);
    m_boundary.setStored(m_iTestedOffset, stored > 0);
    testNextOrRead();
}

void RetrieverBerthTighteningResult::testNextOrRead()
{
    const int next = m_boundary.nextProbe();
    if (next != ToolResultBoundary::kNoOffset) {
        m_iMode = MODE_TEST_STORED_NEWEST;
        m_iTestedOffset = next;
        pushRequest(REQUEST_TEST_READ, m_storageObject.iTuId, next, next);
        return;
    }
    readAbove(m_boundary.foundStored() ? m_boundary.firstToRead() : kAsNewTool);
}

void RetrieverBerthTighteningResult::readAbove(int first)
{
    m_iMode = MODE_READ;
    const int count = m_uiToolCount;
    int n = 0;
    int target = -1;
    if (first == kAsNewTool) {
        APP_DEBUG(kRetrieverBerthTighteningResultUnit, QStringLiteral("Last BDD result does not exist in Tamsel"));
        // No result of the tool is stored: its newest ones are read as for a new tool, each looked up; the number
        // to read is told as the tool's whole count, as for a read of the newest.
        n = qMin(count, m_iNumberToRetrieve);
        target = count;
    } else {
        n = count - first;
        const int maxCount = m_pConfiguration ? m_pConfiguration->iMaxCount : -1;
        if (maxCount > 0 && maxCount < n)
            n = maxCount;
    }
    std::set<int> wanted = m_unread;
    for (int offset = count - qMax(n, 0); offset < count; ++offset)
        wanted.insert(offset);
    readPlanned(wanted, target);
}

void RetrieverBerthTighteningResult::readPlanned(const std::set<int>& wanted, int target)
{
    m_iMode = MODE_READ;
    // What the search read outside the read stays out: below the stored results, left out by a limit.
    for (auto it = m_probed.begin(); it != m_probed.end();)
        it = wanted.count(it->first) ? std::next(it) : m_probed.erase(it);
    m_toRead.clear();
    for (int offset : wanted)
        if (!m_readRecords.count(offset) && !m_namedRecords.count(offset))
            m_toRead.push_back(offset);
    const std::size_t n = m_toRead.size() + m_probed.size();
    if (n == 0) {
        finishTool();
        return;
    }
    // What the search could not read is written down before any newer result is handed over.
    m_bUnreadChanged = true;
    m_uiResultsToRead = static_cast<quint16>(target >= 0 ? target : static_cast<int>(qMin<std::size_t>(n, 65535)));
    pushCount(STORAGE_RESULT_TARGET, m_uiResultsToRead);
    if (m_toRead.empty()) {
        // The search read them all already.
        endOfRead(true);
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
        return;
    }
    pushRequest(REQUEST_CHECK_AND_READ, m_storageObject.iTuId, kPlannedRead, QVariant());
}

void RetrieverBerthTighteningResult::processResult(Result& result, int offset)
{
    ++m_iResultsProcessed;
    pushCount(STORAGE_RETRIEVED_COUNT, m_iResultsProcessed);
    bool store = true;
    const bool update = m_pConfiguration && m_pConfiguration->bUpdate;
    if (update)
        APP_DEBUG(kRetrieverBerthTighteningResultUnit,
                  QStringLiteral("Result Id ") + QString::number(result.getUiIdRes()));
    // Looked up for a new system too: its results may be stored under another system already, and are then
    // counted and told rather than dropped unseen by the storage.
    bool elsewhere = false;
    const int stored = m_pExistQuery ? lookUp(*m_pExistQuery, result, &elsewhere) : -1;
    if (stored < 0) {
        if (m_pExistQuery)
            StatementRun::logFailure(*m_pExistQuery,
                                     STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit));
        else
            StatementRun::logText(STATEMENT_LOG(Loggable::CRITICAL, kRetrieverBerthTighteningResultUnit),
                                  QStringLiteral("SQL Error : no results database"));
        // A new system's result goes on to the storage, which looks for a stored copy itself. An update's is kept
        // among the records to read again, and told.
        if (update) {
            store = false;
            if (m_pSharedContext)
                m_pSharedContext->addTransferError(ContextError(
                    TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP, m_storageObject.iTuId, getCurrentControllerName(),
                    getCurrentControllerAddress(), static_cast<qint64>(result.getUiIdRes())));
            keepToReadAgain(offset);
        }
    } else if (stored > 0) {
        ++m_iResultsAlreadyStored;
        store = false;
    } else if (elsewhere) {
        // One text for every such result, so that a transfer's log folds their lines into one with the count.
        APP_DEBUG(kRetrieverBerthTighteningResultUnit,
                  QStringLiteral("Result %1 already stored under another system").arg(result.getUiIdRes()));
        APP_WARNING(kRetrieverBerthTighteningResultUnit, QStringLiteral("Result already stored under another system"));
        ++m_iResultsOfAnotherSystem;
        store = false;
    }
    if (!store)
        return;
    QByteArray bytes;
    if (serializeResult(result, bytes)) {
        // What is left unread reaches the storage thread before this newer result (once for each change, not at
        // each record left: a run whose look-ups all fail writes its list once, at its end).
        if (m_bUnreadChanged)
            noteUnread();
        pushStorage(STORAGE_RESULT, bytes);
        m_queued.add(result, m_storageObject.iId);
    } else {
        keepUnsaved(offset);
    }
}

void RetrieverBerthTighteningResult::keepUnsaved(int offset)
{
    APP_CRITICAL(kRetrieverBerthTighteningResultUnit, QStringLiteral("Result serialization error."));
    if (m_pSharedContext)
        m_pSharedContext->addStorageError(ContextError(STORAGE_ERROR_CANT_SAVE_RESULT, m_storageObject.iTuId,
                                                       getCurrentControllerName(), getCurrentControllerAddress()));
    keepToReadAgain(offset);
}

void RetrieverBerthTighteningResult::keepToReadAgain(int offset)
{
    if (offset >= 0) {
        m_unread.insert(offset);
        m_readRecords.erase(offset);
    }
    m_bUnreadChanged = true;
}

void RetrieverBerthTighteningResult::endOfRead(bool read)
{
    // What the search read above the last record read comes last; a read that failed or was stopped leaves it to
    // a later run, which reads above the results stored.
    if (read && !(m_pSharedContext && m_pSharedContext->isCanceled()))
        processProbed(INT_MAX);
    // What the search read and this run does not store stays among the records to read again.
    for (const auto& probed : m_probed)
        m_readRecords.erase(probed.first);
    m_probed.clear();
    // Told once for the read, however it ended: the results it left out are never dropped untold.
    if (m_iResultsAlreadyStored > 0 && m_pSharedContext)
        m_pSharedContext->addTransferError(ContextError(TRANSFER_ERROR_RESULTS_ALREADY_EXIST, m_storageObject.iTuId,
                                                        getCurrentControllerName(), getCurrentControllerAddress(),
                                                        m_iResultsAlreadyStored));
    if (m_iResultsOfAnotherSystem > 0 && m_pSharedContext)
        m_pSharedContext->addTransferError(ContextError(TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM, m_storageObject.iTuId,
                                                        getCurrentControllerName(), getCurrentControllerAddress(),
                                                        m_iResultsOfAnotherSystem));
    m_iResultsAlreadyStored = 0;
    m_iResultsOfAnotherSystem = 0;
    saveUnread();
}

void RetrieverBerthTighteningResult::onBerthClientError(Enum_BerthClientErrorType eType, Enum_DeviceRwResult eResult)
{
    APP_DEBUG(kRetrieverBerthTighteningResultUnit, QStringLiteral("onBerthClientError ") + QString::number(eType)
                                                       + QLatin1Char(' ') + QString::number(eResult));
    pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
}

void RetrieverBerthTighteningResult::onBerthClientRecordNotRead(int offset, Enum_DeviceRwResult status)
{
    APP_WARNING(kRetrieverBerthTighteningResultUnit,
                QStringLiteral("Record %1 of the tool could not be read (status %2)").arg(offset).arg(status));
    // Told once, whether the boundary search met it, the read, or both.
    if (m_namedRecords.insert(offset).second && m_pSharedContext)
        m_pSharedContext->addTransferError(ContextError(TRANSFER_ERROR_RECORD_NOT_READ, m_storageObject.iTuId,
                                                        getCurrentControllerName(), getCurrentControllerAddress(),
                                                        offset));
    if (m_pSharedContext && m_pSharedContext->isCanceled()) {
        emit sg_stopReadingResult();
        return;
    }
    if (m_iMode != MODE_TEST_OLDEST && m_iMode != MODE_TEST_STORED_NEWEST) {
        // Gone through as a result is: the progress still reaches the number of results to read.
        ++m_iResultsProcessed;
        pushCount(STORAGE_RETRIEVED_COUNT, m_iResultsProcessed);
        m_bUnreadChanged = true;
        return;
    }
    // The boundary search steps past the record, so that one bad record does not hold back the newer results.
    if (m_iMode == MODE_TEST_OLDEST) {
        m_boundary = ToolResultBoundary(m_uiToolCount);
        placeUnread();
    }
    m_boundary.setUnreadable(offset);
    if (++m_iUnreadableRecords > kMostUnreadableRecords) {
        // Each further probe would be a test read of its own: everything above the highest result known stored
        // is read at once instead, each result looked up, so that what is stored already is only counted.
        APP_WARNING(kRetrieverBerthTighteningResultUnit,
                    QStringLiteral("Too many records not read: the tool is read from its offset %1")
                        .arg(m_boundary.firstUnknown()));
        readAbove(m_boundary.foundStored() ? m_boundary.firstUnknown() : kAsNewTool);
        return;
    }
    testNextOrRead();
}

QString RetrieverBerthTighteningResult::getCurrentControllerName() const
{
    if (!m_pSharedContext) {
        APP_CRITICAL(kRetrieverBerthTighteningResultUnit, QStringLiteral("m_pSharedContext is null."));
        return QStringLiteral("N/A");
    }
    return m_pSharedContext->getCurrentControllerName();
}

QString RetrieverBerthTighteningResult::getCurrentControllerAddress() const
{
    if (!m_pSharedContext) {
        APP_CRITICAL(kRetrieverBerthTighteningResultUnit, QStringLiteral("m_pSharedContext is null."));
        return QStringLiteral("N/A");
    }
    return m_pSharedContext->getCurrentControllerAddress();
}

#include "moc_RetrieverBerthTighteningResult.cpp"
