/*
 * Turns the range of result ids a unit holds into package requests, and gathers the curves and
 * PSets its results refer to for the retrievers that follow. The info answer sets the range; in
 * update mode a probe of one result may first decide where reading starts. In a plain read a
 * package is scanned for its ids, the next request goes out, and the conversion runs meanwhile, so
 * a package passes from a pending slot to a converting slot and the older one is always pushed
 * first. In update mode each result is loaded, looked up and pushed at once.
 */
#include "storage/RetrieverEthernetTighteningResult.h"

#include "base/RhpBinary.h"
#include "database/ArchivedNewest.h"
#include "database/Datas.h"
#include "database/SqlStatements.h"
#include "database/StatementRun.h"
#include "database/StoredForms.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/TighteningStepResultBySpindle.h"
#include "settings/Settings.h"
#include "storage/RetrieverMarkup.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/ControllerRetrieveParameterData.h"
#include "transferbase/RetrieveConfiguration.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace {
const char* const kRetrieverEthernetTighteningResultUnit = "RetrieverEthernetTighteningResult";

// What opens every result of a package answer.
const QString kResultOpening = QStringLiteral("<Result>\n__Ident : 0");

// The highest result id among the results' texts of a package answer, read from each result's id line without
// loading the results; false when the light reading does not give a part's id.
bool highestResultId(const QStringList& parts, qint64& highest)
{
    static const QString kClassName = QStringLiteral("Result");
    static const QString kIdName = QStringLiteral("uiIdRes");
    // Kept in 64 bits so that -1, for a package without results, lies below every unsigned 32-bit
    // id.
    highest = -1;
    for (const QString& part : parts) {
        quint32 id = 0;
        // One unread id spoils the whole answer, as that very part could hold the highest one. The
        // caller then loads the results instead.
        if (!mainIdOf(part, kClassName, kIdName, id))
            return false;
        highest = std::max<qint64>(highest, id);
    }
    return true;
}

// A package's result whose text does not load: told, and left out.
void tellNotLoaded(qint64 number)
{
    APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Result %1 persistence error").arg(number));
}

// Notes a curve for its spindle once. The set spans all spindles, so a GUID met again under
// another spindle stays with the first one.
void addCurve(ControllerRetrieveParameterData& data, QSet<QString>& collected, int spindle, const QString& text)
{
    if (text.isEmpty() || collected.contains(text))
        return;
    collected.insert(text);
    data.curvesToRead[spindle] << text;
}
} // namespace

RetrieverEthernetTighteningResult::RetrieverEthernetTighteningResult(CommunicationStack* communicationStack,
                                                                     TransferContext* context,
                                                                     StorageStack* storageStack, QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent)
{
    m_uiNumberToRetrieve = Settings::getInstance()->getNumberToRetrieve();
    // Taken from the program's arguments when the object is made; init() does not read it again
    // for each unit.
    m_packages.setPackageSize(IdPackages::packageSizeFrom(QCoreApplication::arguments()));
}

RetrieverEthernetTighteningResult::~RetrieverEthernetTighteningResult() = default;

void RetrieverEthernetTighteningResult::init(const int& iControllerId, const int& iTU,
                                             const RetrieveConfiguration* configuration,
                                             const ControllerRetrieveParameterData* parameters)
{
    // Comes first because pushing the remaining packages also collects their curves and PSets.
    // Done later, they would be queued for the new unit and land in the maps cleared below.
    finishDeferredWork();
    ItemRetriever::init(iControllerId, iTU, configuration, parameters);
    m_iStrategy = STRATEGY_RANGE;
    m_packages.reset(0);
    m_iHandledCount = 0;
    m_iNumberToRead = 0;
    m_uiControllerFirstId = 0;
    m_uiControllerLastId = 0;
    // Emptied together with curvesToRead: a GUID left in the set would count as collected although
    // the map no longer has it, and its curve would not be read.
    m_collectedCurves.clear();
    // The transfer owns the maps and hands them to this retriever to fill.
    m_pParameterData = const_cast<ControllerRetrieveParameterData*>(parameters);
    if (m_pParameterData) {
        m_pParameterData->psetsToRead.clear();
        m_pParameterData->curvesToRead.clear();
    }
    m_storageObject.baData.clear();
    // Read again for each unit, so a changed setting takes effect with the next unit.
    m_uiNumberToRetrieve = Settings::getInstance()->getNumberToRetrieve();
    m_pExistQuery = Datas::getInstance()->createQuery(true);
    // The statement is prepared once for the unit, then run for each result that loads in update
    // mode.
    if (m_pExistQuery)
        m_pExistQuery->prepare(SQL_SELECT_RESULT_EXISTS);
}

void RetrieverEthernetTighteningResult::start()
{
    if (m_pStorageStack) {
        // Asks for the id range only. The answer decides which results are asked for, and each
        // later request follows from an answer.
        pushRequest(REQUEST_RESULT_INFO, m_storageObject.iTuId);
        return;
    }
    APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Stack shared is null"));
    pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
}

unsigned int RetrieverEthernetTighteningResult::storedNumber() const
{
    // A unit without an entry would give the default value 0. The callers come here only once the
    // info answer has found an entry for the unit.
    return m_pConfiguration->lastResults.value(m_storageObject.iTuId);
}

void RetrieverEthernetTighteningResult::ethernetAnswer(ResultInfoReadingReplyData* pData)
{
    finishDeferredWork();
    m_iAlreadyStoredCount = 0;
    // -1 means that no look-up has failed. Ids are never negative, so the checks for a failure
    // test for 0 or more.
    m_iNotLookedUp = -1;
    m_iStrategy = STRATEGY_RANGE;
    emit sg_Percentage(TRANSFER_ACTION_TIGHTENING_RESULTS, 0.0f);
    if (m_pSharedContext && m_pSharedContext->isCanceled())
        return;
    if (pData == nullptr) {
        APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Data is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
        return;
    }
    if (m_pConfiguration == nullptr) {
        APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("configuration is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
        return;
    }
    m_uiFirstId = pData->getUiFirstResultId();
    m_uiLastId = pData->getUiLastResultId();
    // The controller's full range is kept apart, because m_uiFirstId moves up with the update
    // strategy and the maximum count. collectCurvesOfStoredResults() needs the unmoved range.
    m_uiControllerFirstId = m_uiFirstId;
    m_uiControllerLastId = m_uiLastId;
    // A first id of 0, or a last id below the first, counts as an empty unit, and no package is
    // asked for.
    if (m_uiFirstId < 1 || m_uiLastId < m_uiFirstId) {
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("no tightening result"));
        tellWrappedCounter(kRetrieverEthernetTighteningResultUnit, m_uiFirstId, m_uiLastId);
        emit sg_Percentage(TRANSFER_ACTION_TIGHTENING_RESULTS, 100.0f);
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
        return;
    }
    // An update needs a stored result to start from. A unit without one is read like a first
    // transfer, even in update mode.
    if (m_pConfiguration->bUpdate && m_pConfiguration->lastResults.contains(m_storageObject.iTuId)) {
        determineUpdateStrategy();
        if (m_iStrategy == STRATEGY_CONTROLLER_LAST_STORED) {
            // A probe of one result, with the same id as first and last. It bypasses m_packages,
            // and its answer goes to processStrategy() because the strategy is not the plain
            // range.
            pushRequest(REQUEST_RESULTS_BY_ID, m_storageObject.iTuId, m_uiLastId, m_uiLastId);
        } else if (m_iStrategy == STRATEGY_DATABASE_LAST_KEPT) {
            const unsigned int stored = storedNumber();
            pushRequest(REQUEST_RESULTS_BY_ID, m_storageObject.iTuId, stored, stored);
        } else {
            // The stored number lies below everything the controller holds, so the whole range is
            // read without a probe, within the maximum count.
            applyLimit();
            m_iNumberToRead = IdPackages::countOf(m_uiFirstId, m_uiLastId);
            requestPackagesFromFirstId();
        }
        return;
    }
    // Nothing stored for the unit: its newest results; the first id kept is still the controller's.
    m_iNumberToRead = static_cast<int>(
        std::min<qint64>(m_uiNumberToRetrieve, IdPackages::countOf(m_uiFirstId, m_uiLastId)));
    // The number to retrieve limits a first transfer; the configuration's maximum count plays no
    // part on this path.
    pushCount(STORAGE_RESULT_TARGET, m_iNumberToRead);
    logCounts();
    m_storageObject.eType = STORAGE_RESULT;
    if (m_iNumberToRead < 1) {
        // No result is to be read: no package, whose first id would lie past the last one.
        emit sg_Percentage(TRANSFER_ACTION_TIGHTENING_RESULTS, 100.0f);
        endReport();
        return;
    }
    m_packages.reset(m_uiLastId);
    // With a last id of 5000 and 1000 results to read, the first id asked for is 5000 - 999 =
    // 4001. The count is at least 1 here, so the subtraction cannot take the id past the last one.
    const quint32 packageFirst = m_uiLastId - static_cast<quint32>(m_iNumberToRead - 1);
    requestPackage(m_packages.startPackage(
        packageFirst, std::min(m_uiLastId, IdPackages::above(packageFirst, std::min(m_iNumberToRead - 1,
                                                                                    m_packages.packageSize())))));
}

void RetrieverEthernetTighteningResult::determineUpdateStrategy()
{
    const unsigned int stored = storedNumber();
    const quint32 first = m_uiFirstId;
    const quint32 last = m_uiLastId;
    // For a controller range of 100 to 200: stored 50 lies below it and needs no probe; stored 150
    // lies inside, so the controller is asked for its result 150; stored 200 or 250 is not below
    // the last id, so the controller's result 200 is fetched and looked up in the database.
    if (stored < last && stored < first) {
        m_iStrategy = STRATEGY_RANGE;
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Update strategy : simple update no test"));
    } else if (stored < last) {
        m_iStrategy = STRATEGY_DATABASE_LAST_KEPT;
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
                  QStringLiteral("Update strategy : test if GUID of last result in DB exists in controller"));
    } else {
        m_iStrategy = STRATEGY_CONTROLLER_LAST_STORED;
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
                  QStringLiteral("Update strategy : test if GUID of last result in controller exists in database"));
    }
}

void RetrieverEthernetTighteningResult::applyLimit()
{
    // A maximum count below 1 means no limit.
    if (m_pConfiguration->iMaxCount < 1)
        return;
    // The newest maximum-count ids, in 64 bits: a count above the last id keeps the first id.
    const qint64 newest = static_cast<qint64>(m_uiLastId) - m_pConfiguration->iMaxCount + 1;
    // The first id only ever moves up. With last id 200, a maximum of 50 gives 151: a first id of
    // 100 becomes 151, while 180 stays. A maximum of 500 gives -299, which changes nothing.
    if (newest > m_uiFirstId)
        m_uiFirstId = static_cast<quint32>(newest);
}

void RetrieverEthernetTighteningResult::logCounts() const
{
    APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("First tightening result ID %1").arg(m_uiFirstId));
    APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Last tightening result ID %1").arg(m_uiLastId));
    APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
              QStringLiteral("tightening result count %1").arg(m_iNumberToRead));
}

void RetrieverEthernetTighteningResult::requestPackagesFromFirstId()
{
    // The count is queued ahead of the results, so m_iNumberToRead and m_uiFirstId must be final
    // before this is called.
    pushCount(STORAGE_RESULT_TARGET, m_iNumberToRead);
    logCounts();
    m_storageObject.eType = STORAGE_RESULT;
    m_packages.reset(m_uiLastId);
    requestPackage(m_packages.startPackage(m_uiFirstId, m_packages.packageFrom(m_uiFirstId).last));
}

void RetrieverEthernetTighteningResult::requestPackage(const IdPackages::Range& range)
{
    pushRequest(REQUEST_RESULTS_BY_ID, m_storageObject.iTuId, range.first, range.last);
}

void RetrieverEthernetTighteningResult::ethernetAnswer(ResultListByIDReadingReplyData* pData)
{
    // What the answer pushes follows the package still converting. A package of the range read only needs its light
    // reading before the next request, which goes first, so that the conversion goes on meanwhile (processMarkup).
    const bool update = m_pConfiguration && m_pConfiguration->bUpdate;
    if (pData == nullptr || m_iStrategy != STRATEGY_RANGE || update
        || (m_pSharedContext && m_pSharedContext->isCanceled()))
        finishDeferredWork();
    if (m_pSharedContext && m_pSharedContext->isCanceled())
        return;
    if (pData == nullptr) {
        APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Data is NULL"));
        endReport();
        return;
    }
    const QStringList parts = packageItems(pData->getData(), kResultOpening);
    if (m_iStrategy == STRATEGY_RANGE) {
        if (update)
            processUpdateMarkup(parts);
        else
            processMarkup(parts);
        // A failed look-up ends the unit instead of asking for the next package. Reading on would
        // store newer results, and the next update, which starts after the newest one stored,
        // would pass over the one that failed.
        if (m_iNotLookedUp >= 0)
            endReport();
        else
            afterPackage();
        return;
    }
    const bool checked = processStrategy(parts);
    // Reset only now, as processStrategy() still needs to know which probe was sent. The answers
    // that follow are packages of the range.
    m_iStrategy = STRATEGY_RANGE;
    if (!checked) {
        APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Update Strategy : FAILED"));
        // A failed look-up is reported through endReport(). A probe that gave no usable result is
        // only logged, and the unit ends without a transfer error.
        if (m_iNotLookedUp >= 0)
            endReport();
        else
            finishUnit();
    } else if (m_iNumberToRead > 0) {
        requestPackagesFromFirstId();
    } else {
        finishUnit();
    }
}

void RetrieverEthernetTighteningResult::afterPackage()
{
    IdPackages::Range request;
    const bool update = m_pConfiguration && m_pConfiguration->bUpdate;
    // The request is used only when afterAnswer() says that more is to be read. The package just
    // received must have been reported with received() before this, which both process methods do
    // last.
    const bool more = m_packages.afterAnswer(m_iHandledCount, !update, m_iNumberToRead, request,
                                             kRetrieverEthernetTighteningResultUnit,
                                             QStringLiteral("tightening result"));
    m_fPercentage = IdPackages::percentage(m_iHandledCount, m_iNumberToRead);
    emit sg_Percentage(TRANSFER_ACTION_TIGHTENING_RESULTS, m_fPercentage);
    if (more) {
        requestPackage(request);
        return;
    }
    APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Retrieving Tightening results finished"));
    endReport();
}

// The number serves the log only. A result that does not load is left out and does not stop its
// package.
bool RetrieverEthernetTighteningResult::loadResult(const QString& part, qint64 number, Result& result) const
{
    if (loadFromMarkup(part, result))
        return true;
    tellNotLoaded(number);
    return false;
}

void RetrieverEthernetTighteningResult::pushResult(Result& result, qint64 number)
{
    // The way of update mode: the result is converted on the spot and then takes the same path as
    // one converted in the background.
    pushResult(ResultConversion::convertedOf(result), number);
}

void RetrieverEthernetTighteningResult::pushResult(const ResultConversion::Converted& converted, qint64 number)
{
    // An empty binary form means that the conversion failed. The references are not collected
    // either, so no curve or PSet is asked for on account of a result that is not stored.
    if (converted.baBinary.isEmpty()) {
        APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Result %1 can't serialize").arg(number));
        return;
    }
    collectCurveGuids(converted);
    collectPsetGuid(converted);
    pushStorage(STORAGE_RESULT, converted.baBinary);
}

void RetrieverEthernetTighteningResult::processMarkup(const QStringList& parts)
{
    const quint32 packageFirst = m_packages.packageFirstId();
    APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("package size : %1").arg(parts.size()));
    // Counts the texts received, not the results loaded, so a result that fails to load still
    // moves the progress on.
    m_iHandledCount += parts.size();
    qint64 highest = -1;
    if (!highestResultId(parts, highest) || !m_packages.asked(highest)) {
        // A result id that the light reading does not find, or not one asked for: the results themselves tell the
        // last one received.
        finishDeferredWork();
        // This package skips the pending slot. The older ones were pushed just before, so the
        // order of the results is kept.
        highest = convertResults(parts, packageFirst, m_iHandledCount);
    } else {
        // The package before is converted still, or was pushed already.
        if (!m_pendingParts.isEmpty())
            finishDeferredWork();
        m_pendingParts = parts;
        // Kept with the parts because m_packages and m_iHandledCount may have moved on to the next
        // package by the time this one is pushed.
        m_uiPendingFirstNumber = packageFirst;
        m_iPendingHandledCount = m_iHandledCount;
    }
    // The highest id has to be known now, before the results are converted, because the choice of
    // the next request follows from it. That is what the light reading is for.
    m_packages.received(parts.size(), highest);
}

qint64 RetrieverEthernetTighteningResult::convertResults(const QStringList& parts, quint32 packageFirst,
                                                         int handledCount)
{
    std::vector<ResultConversion::Converted> converted;
    converted.reserve(static_cast<std::size_t>(parts.size()));
    // A part that does not load still gets its entry, so that place i in the vector stays part i
    // of the package.
    for (const QString& part : parts)
        converted.push_back(ResultConversion::convertOne(part));
    return pushConverted(converted, packageFirst, handledCount);
}

qint64 RetrieverEthernetTighteningResult::pushConverted(const std::vector<ResultConversion::Converted>& converted,
                                                        quint32 packageFirst, int handledCount)
{
    // The highest id among the results that loaded; -1 comes back when none did.
    qint64 highest = -1;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const qint64 number = static_cast<qint64>(packageFirst) + static_cast<qint64>(i) + 1;
        if (!converted[i].bLoaded) {
            tellNotLoaded(number);
            continue;
        }
        highest = std::max<qint64>(highest, converted[i].uiId);
        pushResult(converted[i], number);
    }
    // Queued after the results it covers. The count is the one saved with this package, as
    // m_iHandledCount may already include the next one.
    pushCount(STORAGE_RETRIEVED_COUNT, handledCount);
    m_storageObject.eType = STORAGE_RESULT;
    return highest;
}

void RetrieverEthernetTighteningResult::startDeferredWork()
{
    // Without a pending package there is nothing to start, and one still converting is left alone.
    if (m_pendingParts.isEmpty())
        return;
    // One package at a time: one still converting is pushed first.
    pushConverting();
    // Hands the parts over and goes on; pushConverting() collects the outcome later through
    // take(). The first number and the count move along with the package, which frees the pending
    // slot for the next answer.
    m_conversion.convert(m_pendingParts);
    m_pendingParts.clear();
    m_bConverting = true;
    m_uiConvertingFirstNumber = m_uiPendingFirstNumber;
    m_iConvertingHandledCount = m_iPendingHandledCount;
}

void RetrieverEthernetTighteningResult::pushConverting()
{
    if (!m_bConverting)
        return;
    // Lowered before the results are fetched, so that they are taken once only.
    m_bConverting = false;
    std::vector<ResultConversion::Converted> converted;
    m_conversion.take(converted);
    // The results are numbered by their place in the vector, so this counts on take() returning
    // them in the order of the parts.
    pushConverted(converted, m_uiConvertingFirstNumber, m_iConvertingHandledCount);
}

void RetrieverEthernetTighteningResult::finishDeferredWork()
{
    // The converting package is older than the pending one, so it has to be queued first.
    pushConverting();
    if (m_pendingParts.isEmpty())
        return;
    // The parts move to a local list and the slot is emptied before converting, so the package
    // cannot be pushed twice. The clear() is needed because a list that was moved from is not
    // certain to be empty.
    const QStringList parts = std::move(m_pendingParts);
    m_pendingParts.clear();
    // Converted right here rather than through m_conversion: the caller needs everything queued
    // when this returns.
    convertResults(parts, m_uiPendingFirstNumber, m_iPendingHandledCount);
}

void RetrieverEthernetTighteningResult::processUpdateMarkup(const QStringList& parts)
{
    const quint32 packageFirst = m_packages.packageFirstId();
    qint64 highest = -1;
    for (int i = 0; i < parts.size(); ++i) {
        m_storageObject.baData.clear();
        Result result;
        const qint64 number = static_cast<qint64>(packageFirst) + i + 1;
        // Counted before loading, so results that fail to load or are already stored count as
        // handled as well.
        ++m_iHandledCount;
        if (!loadResult(parts.at(i), number, result))
            continue;
        // Taken before the look-up, so results already stored also count towards the highest id
        // received.
        highest = std::max<qint64>(highest, result.getUiIdRes());
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(*result.getItsUid(), first, second);
        bool stored = false;
        if (!lookUp(m_pExistQuery, first, second, result.getUiIdRes(), stored)) {
            // Not stored, and nothing above it is: the next update asks for it again.
            m_iNotLookedUp = result.getUiIdRes();
            // The rest of this package stays unpushed. ethernetAnswer() then sees m_iNotLookedUp
            // and ends the unit with endReport().
            break;
        }
        if (stored) {
            // Only counted here. endReport() adds one transfer error for the whole unit, with this
            // number in it.
            ++m_iAlreadyStoredCount;
            APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
                      QStringLiteral("Result already exists in database %1").arg(result.getUiIdRes()));
            continue;
        }
        pushResult(result, number);
    }
    pushCount(STORAGE_RETRIEVED_COUNT, m_iHandledCount);
    m_storageObject.eType = STORAGE_RESULT;
    APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("package size : %1").arg(parts.size()));
    m_packages.received(parts.size(), highest);
}

bool RetrieverEthernetTighteningResult::processStrategy(const QStringList& parts)
{
    APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("processStrategy"));
    QString guid;
    unsigned int number = 0;
    // The probe asked for a single id. Should the answer hold several results, the last one that
    // loads decides.
    for (const QString& part : parts) {
        Result result;
        if (!loadFromMarkup(part, result)) {
            APP_CRITICAL(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Markup persistence error"));
            continue;
        }
        guid = guidTextOf(*result.getItsUid());
        number = result.getUiIdRes();
    }
    // No result of the answer could be loaded, so there is nothing to compare. m_iNotLookedUp
    // stays -1, and the unit ends without a look-up error.
    if (guid.isEmpty()) {
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Update strategy : Can't get result GUID"));
        return false;
    }
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(guid, first, second);
    QSqlQuery check(*Datas::getInstance()->getDataBase());
    check.prepare(SQL_SELECT_RESULT_EXISTS);
    bool found = false;
    if (!lookUp(&check, first, second, number, found)) {
        // Told as a failed look-up of a result, and the unit ends: nothing of it is read, and the next update
        // asks again from the newest result stored.
        m_iNotLookedUp = number;
        return false;
    }
    // The unit's newest result may have left for an archive: it is the stored one all the same.
    if (!found
        && !ArchivedNewest::holds(*Datas::getInstance()->getDataBase(), m_storageObject.iId, m_storageObject.iTuId,
                                  first, second, number, found,
                                  [this](QSqlQuery& query) { return execWaitingForTheFile(query); })) {
        // A false from holds() means that the archive could not be searched, not that the result
        // is absent; absence is told by found. Without a certain answer nothing of the unit is
        // read.
        m_iNotLookedUp = number;
        return false;
    }

    // The controller's newest result is known already, so a count of 0 makes ethernetAnswer()
    // finish the unit without a package.
    if (m_iStrategy == STRATEGY_CONTROLLER_LAST_STORED && found) {
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
                  QStringLiteral("Update strategy : database already contains last controller result -> no "
                                 "update"));
        m_iNumberToRead = 0;
        return true;
    }
    if (m_iStrategy == STRATEGY_DATABASE_LAST_KEPT && found) {
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
                  QStringLiteral("Update strategy : controller contains the last database result -> normal "
                                 "update"));
        // Strategy 2 runs only for a stored number below the last id: the next one is an id too.
        const quint32 next = storedNumber() + 1;
        // Take ids 100 to 200 with 150 stored, so next is 151. Without a limit reading starts at
        // 151. A maximum of 20 gives 181, which wins over 151; a maximum of 100 gives 101, and
        // there 151 wins. The later start is used each time, so a result up to the stored number
        // is not asked for again.
        if (m_pConfiguration->iMaxCount < 1) {
            m_uiFirstId = next;
        } else {
            applyLimit();
            if (next >= m_uiFirstId)
                m_uiFirstId = next;
        }
    } else if (m_iStrategy == STRATEGY_CONTROLLER_LAST_STORED) {
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
                  QStringLiteral("Update strategy : database does not the last controller result -> get All "
                                 "result (maybe Ruvex)"));
        // Every result of the unit from the controller's first id, within the maximum count.
        applyLimit();
    } else if (m_iStrategy == STRATEGY_DATABASE_LAST_KEPT) {
        APP_DEBUG(kRetrieverEthernetTighteningResultUnit,
                  QStringLiteral("Update strategy : controller does not the last database result -> get All "
                                 "result (maybe Ruvex)"));
        // The result the controller holds under the stored number is not known to the database, so
        // that number is no guide to where the new results begin. The range starts at the
        // controller's first id again, within the maximum count.
        applyLimit();
    } else {
        APP_CRITICAL(kRetrieverEthernetTighteningResultUnit,
                     QStringLiteral("update strategy not managed : %1").arg(m_iStrategy));
        return false;
    }
    // The range is final now. ethernetAnswer() reads this count to decide whether packages are
    // asked for.
    m_iNumberToRead = IdPackages::countOf(m_uiFirstId, m_uiLastId);
    logCounts();
    return true;
}

bool RetrieverEthernetTighteningResult::lookUp(QSqlQuery* query, quint64 first, quint64 second, quint32 number,
                                               bool& stored)
{
    // The return value tells whether the look-up worked, and stored tells its outcome; a caller
    // must check the first before it trusts the second. Both halves of the GUID and the id are
    // bound, so an id that was used again for another result does not pass for the stored one.
    return findWaitingForTheFile(query,
                                 {{":resGUID1", QVariant(static_cast<qulonglong>(first))},
                                  {":resGUID2", QVariant(static_cast<qulonglong>(second))},
                                  {":resID", QVariant(static_cast<uint>(number))}},
                                 stored, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverEthernetTighteningResultUnit));
}

void RetrieverEthernetTighteningResult::endReport()
{
    // The reports are added before finishUnit() sends the finished notice, and at most one of each
    // kind is added for a unit.
    if (m_iAlreadyStoredCount > 0 && m_pSharedContext) {
        m_pSharedContext->addTransferError(ContextError(
            TRANSFER_ERROR_RESULTS_ALREADY_EXIST, m_storageObject.iTuId, m_pSharedContext->getCurrentControllerName(),
            m_pSharedContext->getCurrentControllerAddress(), m_iAlreadyStoredCount));
    }
    // An id of 0 or more names the result whose look-up failed.
    if (m_iNotLookedUp >= 0) {
        APP_WARNING(kRetrieverEthernetTighteningResultUnit,
                    QStringLiteral("Result %1 of TU %2 could not be looked up: it and the results after it are read "
                                   "at the next update")
                        .arg(m_iNotLookedUp)
                        .arg(m_storageObject.iTuId));
        if (m_pSharedContext)
            m_pSharedContext->addTransferError(ContextError(TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP, m_storageObject.iTuId,
                                                            m_pSharedContext->getCurrentControllerName(),
                                                            m_pSharedContext->getCurrentControllerAddress(),
                                                            m_iNotLookedUp));
    }
    finishUnit();
}

void RetrieverEthernetTighteningResult::finishUnit()
{
    // No request follows: the results of the last package are queued before the end of the unit.
    finishDeferredWork();
    // Runs after the last package is pushed, so references collected from fresh results are there
    // first and the stored ones only fill the gaps. Both maps are complete before the finished
    // notice goes out.
    collectCurvesOfStoredResults();
    collectPsetsOfStoredResults();
    pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
}

std::unique_ptr<QSqlQuery> RetrieverEthernetTighteningResult::readStoredRows(
    const QString& statement, const QList<QPair<QString, QVariant>>& bindings)
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    // Null stands for a missing database, a cancelled transfer and a failed statement alike. The
    // callers then collect nothing, and the unit still ends normally.
    if (db == nullptr || (m_pSharedContext && m_pSharedContext->isCanceled()))
        return nullptr;
    auto query = std::make_unique<QSqlQuery>(*db);
    // The rows are read once from front to back with next(), so the query need not keep those
    // already passed.
    query->setForwardOnly(true);
    query->prepare(statement);
    // These two bindings are shared by the statements passed in; further ones come from the
    // caller.
    query->bindValue(QStringLiteral(":cid"), m_storageObject.iId);
    query->bindValue(QStringLiteral(":tuId"), m_storageObject.iTuId);
    for (const auto& binding : bindings)
        query->bindValue(binding.first, binding.second);
    // The storage thread may hold the tables for a moment while it writes this unit's rows, and its commit may
    // wait for another program's read: the reading waits until the file is free.
    if (!execWaitingForTheFile(*query)) {
        StatementRun::logFailure(*query, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverEthernetTighteningResultUnit));
        return nullptr;
    }
    // The query is run but stands before its first row. The caller owns it, and it closes when the
    // caller's pointer goes.
    return query;
}

void RetrieverEthernetTighteningResult::collectPsetsOfStoredResults()
{
    if (m_pParameterData == nullptr)
        return;
    const std::unique_ptr<QSqlQuery> query = readStoredRows(SQL_SELECT_RESULTS_MISSING_PSETS);
    if (!query)
        return;
    int count = 0;
    while (query->next()) {
        const QString guid = guidTextOf(query->value(0).toULongLong(), query->value(1).toULongLong());
        // An entry made by a result just read is kept, and a GUID that several rows share is added
        // and counted once.
        if (guid.isEmpty() || m_pParameterData->psetsToRead.contains(guid))
            continue;
        m_pParameterData->psetsToRead.insert(guid, query->value(2).toInt());
        ++count;
    }
    if (count > 0)
        APP_DEBUG(
            kRetrieverEthernetTighteningResultUnit,
            QStringLiteral("PSets of stored results of unit %1 to read: %2").arg(m_storageObject.iTuId).arg(count));
}

void RetrieverEthernetTighteningResult::collectCurvesOfStoredResults()
{
    // Without a valid id range from the info answer there is nothing to bind below. The range is
    // the controller's full one, so stored results outside it are not considered.
    if (m_pParameterData == nullptr || m_uiControllerFirstId < 1 || m_uiControllerLastId < m_uiControllerFirstId)
        return;
    const std::unique_ptr<QSqlQuery> query = readStoredRows(
        SQL_SELECT_RESULTS_MISSING_CURVES,
        {{QStringLiteral(":first"), m_uiControllerFirstId}, {QStringLiteral(":last"), m_uiControllerLastId}});
    if (!query)
        return;
    int count = 0;
    while (query->next()) {
        const QByteArray bytes = uncompressBounded(query->value(0).toByteArray());
        // A row that cannot be uncompressed is skipped, as is one that does not load below; the
        // other rows are still used.
        if (bytes.isEmpty())
            continue;
        RhpBinary payload(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size()));
        Enum_SerializationType type = SERIALIZATION_BINARY;
        Result result;
        if (!result.unserialize(payload, type))
            continue;
        // Only the references are taken from the stored result, and nothing is pushed again.
        // Curves that are stored already may be among them: RetrieverEthernetCurve looks each one
        // up before it asks for it.
        ResultConversion::Converted references;
        ResultConversion::referencesOf(result, references);
        collectCurveGuids(references);
        ++count;
    }
    if (count > 0)
        APP_DEBUG(
            kRetrieverEthernetTighteningResultUnit,
            QStringLiteral("Stored results of unit %1 with curves to read: %2").arg(m_storageObject.iTuId).arg(count));
}

void RetrieverEthernetTighteningResult::collectCurveGuids(const ResultConversion::Converted& converted)
{
    if (m_pParameterData == nullptr)
        return;
    // addCurve() drops empty and repeated GUIDs, so fresh and stored results may name the same
    // curve.
    for (const QPair<int, QString>& curve : converted.curves)
        addCurve(*m_pParameterData, m_collectedCurves, curve.first, curve.second);
}

void RetrieverEthernetTighteningResult::collectPsetGuid(const ResultConversion::Converted& converted)
{
    // Inserting replaces an entry with the same GUID, so the cycle of the result pushed last is
    // kept. collectPsetsOfStoredResults() does the opposite and leaves an existing entry alone.
    if (m_pParameterData && converted.bPset)
        m_pParameterData->psetsToRead.insert(converted.sPsetGuid, converted.iPsetCycle);
}

void RetrieverEthernetTighteningResult::ethernetError(int, int iErrorId, int iFrameId)
{
    // Done before the frame is looked at, so packages already received are pushed whatever the
    // error is about.
    finishDeferredWork();
    if (iFrameId != 240 && iFrameId != 241 && iFrameId != 243 && iFrameId != 244)
        return;
    APP_WARNING(kRetrieverEthernetTighteningResultUnit, QStringLiteral("Error : %1").arg(iErrorId));
    APP_WARNING(kRetrieverEthernetTighteningResultUnit,
                QStringLiteral("No tightening result to retrieve for TU %1").arg(m_storageObject.iTuId));
    // An error on one of these frames ends the whole unit: no further package is asked for, and
    // the progress goes straight to 100. The results pushed before stay queued.
    emit sg_Percentage(TRANSFER_ACTION_TIGHTENING_RESULTS, 100.0f);
    pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
}

#include "moc_RetrieverEthernetTighteningResult.cpp"
