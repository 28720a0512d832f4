/*
 * Keeps the latest result of each controller's unit and answers questions about it, looking the
 * result up anew for each call. setResult puts a result in, deletes the one it replaces and emits
 * sgNewResult once the lock is released, so that a slot can query the cache at once. Most queries
 * copy texts and numbers out under the lock, so their answers outlive the result; getResult and
 * getMapPsetResults give out pointers that a later setResult or removeResult can make invalid.
 */
#include "resultitems/PsetResults.h"

#include "database/StoredForms.h"
#include "resultitems/CacheMapText.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "utils/PsetUtils.h"

#include <QDateTime>
#include <QLocale>

namespace {
const char* const kPsetResultsUnit = "PsetResults.cpp";

// The instance and the lock that guards its creation and deletion.
std::mutex s_psetResultsInstanceMutex;
PsetResults* s_pPsetResultsInstance = nullptr;

// Kinds of action result.
constexpr int32_t kPsetResultsTightening = 1;
constexpr int32_t kPsetResultsLoosening = 2;
constexpr int32_t kPsetResultsBatchIncrement = 3;

// The tool families told by the beginning of the upper-cased tool model.
const QString kPsetResultsTirvoPrefix = QStringLiteral("TIRVO");
const QString kPsetResultsGroupPrefix = QStringLiteral("TXR");
const QString kPsetResultsGroupHyphenPrefix = QStringLiteral("TX-R");

QString psetResultsText(const OMString& text)
{
    return QString::fromUtf8(text.c_str());
}

// Upper-cased so that the prefix tests ignore the case in which a tool gives its model.
// Dereferences params, so callers check it for null first.
QString psetResultsToolModel(const SpindleParams* params)
{
    return psetResultsText(params->getSModel()).toUpper();
}
} // namespace

PsetResults* PsetResults::getInstance()
{
    std::lock_guard<std::mutex> lock(s_psetResultsInstanceMutex);
    if (s_pPsetResultsInstance == nullptr) {
        // A queued connection can carry the source argument of sgNewResult only if its type is
        // registered by name. Done before the instance exists, and so before anything can connect
        // to it.
        qRegisterMetaType<Enum_ResultSource>("Enum_ResultSource");
        s_pPsetResultsInstance = new PsetResults();
    }
    return s_pPsetResultsInstance;
}

// Pointers to the instance and to its results are invalid afterwards. A later getInstance starts
// again with an empty map.
void PsetResults::deleteInstance()
{
    std::lock_guard<std::mutex> lock(s_psetResultsInstanceMutex);
    delete s_pPsetResultsInstance;
    s_pPsetResultsInstance = nullptr;
}

PsetResults::~PsetResults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Deletes the results only; the map still holds their old pointers until it is cleared.
    qDeleteAll(mapPsetResults);
    mapPsetResults.clear();
}

void PsetResults::setResult(const QString& sController, int iTuId, Result* pResult, Enum_ResultSource eSource)
{
    APP_DEBUG(
        kPsetResultsUnit,
        QStringLiteral(" iTuId %1:%2 : pResult* = %3").arg(sController).arg(iTuId).arg(cacheAddressText(pResult)));
    QString mapText;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The former result of the key goes in the same step as the new one comes, so that no other writer
        // slips in between; the same object stored again stays.
        if (storedResult(sController, iTuId) != pResult)
            removeResultLocked(sController, iTuId);
        // Replaces the value if the key is still there, which is the case when the same object is
        // stored again.
        mapPsetResults.insert(LatestResultKey(sController, iTuId), pResult);
        // Built while no other writer can change the map; the log call after the lock needs only
        // this text.
        mapText = cacheMapText(mapPsetResults);
    }
    APP_DEBUG(kPsetResultsUnit,
              QStringLiteral("()  : iTuId %1:%2 : mapPsetResults = %3").arg(sController).arg(iTuId).arg(mapText));
    // Emitted without the lock, which is not recursive: a directly connected slot that calls a
    // getter would otherwise block for good.
    emit sgNewResult(sController, iTuId, eSource);
}

void PsetResults::removeResult(const QString& sController, int iTuId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    removeResultLocked(sController, iTuId);
}

// The caller holds m_mutex; taking it here again would deadlock setResult and removeResult. An
// entry that holds null is left in the map, as there is nothing to delete.
void PsetResults::removeResultLocked(const QString& sController, int iTuId)
{
    const auto it = mapPsetResults.find(LatestResultKey(sController, iTuId));
    if (it == mapPsetResults.end() || it.value() == nullptr)
        return;
    delete it.value();
    mapPsetResults.erase(it);
}

// The caller holds m_mutex and keeps it for as long as it reads the result, since another thread's
// setResult could delete the object as soon as the lock is free. An unknown key gives null and
// adds no entry.
Result* PsetResults::storedResult(const QString& sController, int iTuId) const
{
    return mapPsetResults.value(LatestResultKey(sController, iTuId), nullptr);
}

// The lock covers the lookup only, not the caller's later use of the pointer.
Result* PsetResults::getResult(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return storedResult(sController, iTuId);
}

QMap<LatestResultKey, Result*> PsetResults::getMapPsetResults() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy has its own entries, so later changes to the cache do not show in it, but its
    // pointers lead to the same results.
    return mapPsetResults;
}

QString PsetResults::getResultDate(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    if (result == nullptr)
        return QString();
    // The end time counts unsigned seconds since 1970.
    const qint64 seconds = static_cast<uint32_t>(result->getTimeEnd().getTime());
    // The time is written in UTC, with the month's short name in the default locale: 0 seconds
    // gives "1970 Jan 01 00:00:00" in an English one.
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC), QStringLiteral("yyyy MMM dd hh:mm:ss"));
}

QString PsetResults::getPsetGUID(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    if (result == nullptr || result->getTypeResult() != kPsetResultsTightening)
        return QString();
    const TighteningResult* tightening = result->getTighteningResult();
    return tightening != nullptr ? guidTextOf(*tightening->getItsUid_PsetPar()) : QString();
}

// The kind decides which part of the result is asked for its cycle id. An answer of 0 can mean no
// result, a kind without a case here or a result that lacks the part of its kind.
int PsetResults::getPsetId(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    if (result == nullptr)
        return 0;
    switch (result->getTypeResult()) {
    case kPsetResultsTightening:
        return result->getTighteningResult() ? static_cast<int>(result->getTighteningResult()->getUiCycleId()) : 0;
    case kPsetResultsLoosening:
        return result->getLooseningResult() ? static_cast<int>(result->getLooseningResult()->getUiCycleId()) : 0;
    case kPsetResultsBatchIncrement:
        return result->getBatchIncrementResult() ? static_cast<int>(result->getBatchIncrementResult()->getUiCycleId())
                                                 : 0;
    default:
        return 0;
    }
}

// An empty text can mean no result, no such spindle or a spindle whose serial number is itself
// empty.
QString PsetResults::getToolSerialNumber(const QString& sController, int iTuId, int iSpindleId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    const SpindleParams* params = result != nullptr ? result->findItsSpindleParams(iSpindleId) : nullptr;
    return params != nullptr ? psetResultsText(params->getSSerialNumber()) : QString();
}

QString PsetResults::getCableSerialNumber(const QString& sController, int iTuId, int iSpindleId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    const SpindleParams* params = result != nullptr ? result->findItsSpindleParams(iSpindleId) : nullptr;
    return params != nullptr ? psetResultsText(params->getSCableSerialNumber()) : QString();
}

QString PsetResults::getCurveGUID(const QString& sController, int iTuId, int iKey) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    const UniqueIdentifier* uid = result != nullptr ? result->findItsUid_CrvRes(iKey) : nullptr;
    return uid != nullptr ? guidTextOf(*uid) : QString();
}

int PsetResults::getApId(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    // 0 also stands for a unit without a result.
    return result != nullptr ? static_cast<int>(result->getUiIdAP()) : 0;
}

QString PsetResults::getBatchText(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    // A count above the size gives no text: 3 of 2 is left empty, while 2 of 2 is passed on.
    if (result == nullptr || result->getUiBatchCount() > result->getUiBatchSize())
        return QString();
    return PsetUtils::getBatchText(static_cast<int>(result->getUiBatchCount()),
                                   static_cast<int>(result->getUiBatchSize()));
}

// The comment comes first in the pair and the name second; both are empty without a result.
QPair<QString, QString> PsetResults::getTightUnitCommentAndName(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Result* result = storedResult(sController, iTuId);
    if (result == nullptr)
        return QPair<QString, QString>();
    const TightUnitParams* unit = result->getItsTightUnitParams();
    return qMakePair(psetResultsText(unit->getSTightUnitComment()), psetResultsText(unit->getSTightUnitName()));
}

// The status comes from one of two levels. A loosening, and a tightening of version 1, answer with
// the general status of the whole result, whichever spindle is asked for. A tightening of another
// version, say 2, answers with the report of the spindle iSpindleId. Other kinds give 0.
int PsetResults::getIToolReport(const QString& sController, int iTuId, int iSpindleId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    if (result == nullptr)
        return 0;
    const int32_t kind = result->getTypeResult();
    if (kind == kPsetResultsLoosening)
        return result->getTenumGeneralStatus();
    if (kind != kPsetResultsTightening)
        return 0;
    if (result->getUiVersion() == 1)
        return result->getTenumGeneralStatus();
    const TighteningResult* tightening = result->getTighteningResult();
    if (tightening == nullptr)
        return 0;
    const TighteningResultBySpindle* spindle = tightening->findItsTighteningResultBySpindle(
        static_cast<uint32_t>(iSpindleId));
    if (spindle != nullptr)
        return spindle->getTReport();
    // A tightening that lacks the spindle asked for is logged, as the 0 returned does not tell it
    // apart from the other cases that give 0.
    APP_CRITICAL(kPsetResultsUnit, QStringLiteral(": pTighteningStepResultBySpindle is NULL"));
    return 0;
}

bool PsetResults::isTirvoFirstTool(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    // The emptiness test has to come first: begin() of an empty container must not be
    // dereferenced.
    if (result == nullptr || result->getItsSpindleParams().isEmpty())
        return false;
    const SpindleParams* first = *result->getItsSpindleParams().begin();
    return first != nullptr && psetResultsToolModel(first).startsWith(kPsetResultsTirvoPrefix);
}

// Looks at the spindle asked for and accepts all three prefixes, where isTirvoFirstTool looks at
// the first spindle and accepts one. A model "tx-r5" becomes "TX-R5" and matches the hyphen form.
bool PsetResults::isTirvoGroupTool(const QString& sController, int iTuId, int iSpindleId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    const SpindleParams* params = result != nullptr ? result->findItsSpindleParams(iSpindleId) : nullptr;
    if (params == nullptr)
        return false;
    const QString model = psetResultsToolModel(params);
    return model.startsWith(kPsetResultsTirvoPrefix) || model.startsWith(kPsetResultsGroupPrefix)
           || model.startsWith(kPsetResultsGroupHyphenPrefix);
}

// Two lists of equal length, the codes first and their names second; entry i of one belongs to
// entry i of the other.
QPair<QStringList, QStringList> PsetResults::getTightCodes(const QString& sController, int iTuId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QPair<QStringList, QStringList> codes;
    const Result* result = storedResult(sController, iTuId);
    if (result == nullptr)
        return codes;
    for (auto it = result->getItsTightCode().begin(); it != result->getItsTightCode().end(); ++it) {
        const TightCode* code = it->second;
        // Skipped for both lists at once, so that their indexes stay in step.
        if (code == nullptr)
            continue;
        codes.first << psetResultsText(code->getSCode());
        codes.second << psetResultsText(code->getSName());
    }
    return codes;
}

// Adds to the caller's map without clearing it: entries under other keys stay, and one under the
// same key is overwritten.
void PsetResults::getCurveGUIDs(const QString& sController, int iTuId, QMap<int, QString>& mapCurveGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    if (result == nullptr)
        return;
    for (const UniqueIdentifier* uid : result->getItsUid_CrvRes())
        if (uid != nullptr)
            mapCurveGUID.insert(uid->getIKey(), guidTextOf(*uid));
}

void PsetResults::getToolSerialNumbers(const QString& sController, int iTuId, QMap<int, QString>& mapSerialNumber) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Result* result = storedResult(sController, iTuId);
    if (result == nullptr)
        return;
    // Cleared only once a result is found, so without one the caller's map keeps what it held.
    // With one, it ends up with this result's spindles alone.
    mapSerialNumber.clear();
    for (const SpindleParams* params : result->getItsSpindleParams())
        if (params != nullptr)
            mapSerialNumber.insert(params->getISpindleID(), psetResultsText(params->getSSerialNumber()));
}

#include "moc_PsetResults.cpp"
