/*
 * Keeps the record of one operation together with the objects it owns. A table describes the
 * stored form, with small adapter functions for the times and the second unit number. The action
 * result is a single slot: creating one of any kind replaces the one held, and the typed getters
 * give it back only when its kind code matches. Tight codes live in a map by number, spindle
 * parameters, LED states and curve identifiers in lists searched from the front. Pointers handed
 * out stay owned by the result, so a caller must drop them once the object is deleted or replaced.
 */
#include "results/Result.h"

#include "results/BatchAbortResult.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/BatchResetNokCounter.h"
#include "results/BatchResetResult.h"
#include "results/LooseningResult.h"
#include "results/OwnedObjects.h"
#include "results/ResultEnumerations.h"
#include "results/TighteningResult.h"
#include "results/VWXMLProcessInfos.h"
#include "toolparams/ToolParameters.h"

#include <cmath>

namespace {
uint32_t beginSeconds(const Result& r)
{
    return static_cast<uint32_t>(r.getTimeBegining().getTime());
}
void setBeginSeconds(Result& r, const uint32_t& seconds)
{
    // The seconds are stored unsigned but passed on as a signed 32-bit value: a stored 3000000000
    // reaches TimeValue as -1294967296. The getter's cast back to unsigned mirrors this.
    r.setTimeBegining(TimeValue(static_cast<int32_t>(seconds)));
}
uint32_t endSeconds(const Result& r)
{
    return static_cast<uint32_t>(r.getTimeEnd().getTime());
}
void setEndSeconds(Result& r, const uint32_t& seconds)
{
    r.setTimeEnd(TimeValue(static_cast<int32_t>(seconds)));
}
int32_t evolutiveId(const Result& r)
{
    return r.getIEvolutiveTUId();
}
void setEvolutiveId(Result& r, const int32_t& id)
{
    // Passes the current first number back in, so that only the second one changes; the setter
    // with one argument would overwrite both.
    r.setUiIdTightStation(r.getUiIdTightStation(), id);
}
// An absent second number of the unit is the first one, read just before it.
int32_t evolutiveIdPreset(const Result& r)
{
    return static_cast<int32_t>(r.getUiIdTightStation());
}
// Serves as the condition for itsUid_APRes in the table: an identifier counts as set when its
// string is not empty.
bool isSet(const UniqueIdentifier& uid)
{
    return !uid.getUUIDString().empty();
}
} // namespace

// The order of entries matters for the unit numbers: id 10 must come before id 14, because
// evolutiveIdPreset takes the value that id 10 has just filled in. With 7 stored under id 10 and
// nothing under id 14, both numbers read as 7.
void Result::declareTable(SerializableClassTable<Result>& table)
{
    // Written in this order; the ids are not ascending. The times are compared by their seconds and copied whole;
    // a copy drops the tight codes outside 1 to 10 (logged by newItsTightCode).
    table.name("Result")
        .readingLabel("unserializeAttributes")
        .checked<int32_t>(1, "tenumBatchStatus", &Result::tenumBatchStatus, AO_OVERALL_NOT_USED,
                          {-1, 5, "AO_OVERALL", "AO_OVERALL_NOT_USED"})
        .checked<int32_t>(2, "tenumGeneralStatus", &Result::tenumGeneralStatus, Enum_TIGHT_MES_NOT_STARTED,
                          {-2, 2, "Enum_TIGHT", "Enum_TIGHT_MES_NOT_STARTED"})
        .accessor<uint32_t>(3, "timeBegining", &beginSeconds, &setBeginSeconds, 0u)
        .copiedAs(&Result::timeBegining)
        .accessor<uint32_t>(4, "timeEnd", &endSeconds, &setEndSeconds, 0u)
        .copiedAs(&Result::timeEnd)
        .attribute(5, "uiBatchCount", &Result::uiBatchCount, 0u)
        .attribute(6, "uiBatchCountNOK", &Result::uiBatchCountNOK, 0u)
        .attribute(7, "uiBatchSize", &Result::uiBatchSize, 0u)
        .attribute(8, "uiIdAP", &Result::uiIdAP, 0u)
        .attribute(9, "uiIdRes", &Result::uiIdRes, 0u)
        .attribute(12, "uiJobSequenceNb", &Result::uiJobSequenceNb, 0u)
        .attribute(10, "uiIdTightStation", &Result::uiIdTightStation, 0u)
        .accessor<int32_t>(14, "iEvolutiveTUId", &evolutiveId, &setEvolutiveId, -1, -1, &evolutiveIdPreset)
        .attribute(11, "uiVersion", &Result::uiVersion, 2u)
        // An absent type is refused like an unknown one (preset -1).
        .checked<int32_t>(13, "tTypeTU", &Result::tTypeTU, 0, {-1, 13, "TYPE_TU", "TYPE_TU_UNDEFINED"}, -1)
        .attribute(15, "sAODescription", &Result::sAODescription, OMString())
        .attribute(16, "sOperationName", &Result::sOperationName, OMString())
        .attribute(17, "uiOperationCount", &Result::uiOperationCount, 0u)
        .composition("itsActionResult", &Result::itsActionResult)
        .compositionMap("itsTightCode", &Result::itsTightCode, &TightCode::uiTightCodeNbr, &Result::newItsTightCode)
        .compositionByValue("itsUid", &Result::itsUid)
        .compositionByValue("itsUid_APRes", &Result::itsUid_APRes, &isSet)
        .compositionList("itsUid_CrvRes", &Result::itsUid_CrvRes)
        .compositionList("itsSpindleParams", &Result::itsSpindleParams)
        .compositionList("itsLedState", &Result::itsLedState)
        .compositionByValue("itsTightUnitParams", &Result::itsTightUnitParams)
        .composition("itsVWXMLProcessInfos", &Result::itsVWXMLProcessInfos)
        .field("uiSecondResultNb", &Result::uiSecondResultNb, 0u)
        .field("uiResultExtraNumber", &Result::uiResultExtraNumber, 0u);
}

Serializable* Result::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                       unsigned index, bool& toBeFilled)
{
    // Every composition read asks: the names are compared as strings (their lengths first), only when the
    // member is already there.
    static const OMString kActionResult("itsActionResult");
    static const OMString kProcessInfos("itsVWXMLProcessInfos");
    // The test looks at whether the member is held, not at how it got there, so an action result
    // present before reading is kept as well. Null refuses the composition without touching
    // toBeFilled; other names, and the first object of these two, go to the base class.
    if ((itsActionResult != nullptr && sCompName == kActionResult)
        || (itsVWXMLProcessInfos != nullptr && sCompName == kProcessInfos))
        return nullptr;
    return SerializableTable<Result, SerializableCompatiblePersistentItem>::unserializeGetCompositionPointer(
        sCompName, className, index, toBeFilled);
}

void Result::setUiIdTightStation(uint32_t id)
{
    // Above 2147483647 the second number turns negative: 4294967295 gives -1, the same value that
    // a new Result starts with.
    setUiIdTightStation(id, static_cast<int32_t>(id));
}

void Result::setUiIdTightStation(uint32_t id, int32_t evolutiveId)
{
    uiIdTightStation = id;
    iEvolutiveTUId = evolutiveId;
}

int32_t Result::getTypeResult() const
{
    // The kind is asked of the held object rather than stored beside it, so the two cannot
    // disagree after a replacement.
    return itsActionResult != nullptr ? itsActionResult->getTypeResult() : RESULT_KIND_NONE;
}

template <typename T>
T* Result::actionResultOfKind(int32_t kind) const
{
    // The static_cast is valid only because the kind was compared first. It relies on each action
    // result class returning its own distinct code from getTypeResult; two classes sharing a code
    // would make the cast yield a pointer of the wrong type. Without an action result the kind is
    // RESULT_KIND_NONE and the answer is null.
    return getTypeResult() == kind ? static_cast<T*>(itsActionResult.get()) : nullptr;
}

TighteningResult* Result::getTighteningResult() const
{
    // Null means another kind or no action result at all; getTypeResult tells the two apart.
    return actionResultOfKind<TighteningResult>(RESULT_KIND_TIGHTENING);
}
LooseningResult* Result::getLooseningResult() const
{
    return actionResultOfKind<LooseningResult>(RESULT_KIND_LOOSENING);
}
BatchIncrementResult* Result::getBatchIncrementResult() const
{
    return actionResultOfKind<BatchIncrementResult>(RESULT_KIND_BATCH_INCREMENT);
}
BatchDecrementResult* Result::getBatchDecrementResult() const
{
    return actionResultOfKind<BatchDecrementResult>(RESULT_KIND_BATCH_DECREMENT);
}
BatchAbortResult* Result::getBatchAbortResult() const
{
    return actionResultOfKind<BatchAbortResult>(RESULT_KIND_BATCH_ABORT);
}
BatchResetResult* Result::getBatchResetResult() const
{
    return actionResultOfKind<BatchResetResult>(RESULT_KIND_BATCH_RESET);
}
BatchResetNokCounter* Result::getBatchResetNokCounter() const
{
    return actionResultOfKind<BatchResetNokCounter>(RESULT_KIND_BATCH_RESET_NOK_COUNTER);
}

template <typename T>
T* Result::replaceActionResult()
{
    // The new object is built before the slot changes, so if its construction throws, the former
    // action result is still held. The typed pointer is returned because the slot itself knows
    // only the base class.
    T* created = new T();
    itsActionResult = created;
    return created;
}

TighteningResult* Result::newItsTighteningResult()
{
    return replaceActionResult<TighteningResult>();
}
LooseningResult* Result::newItsLooseningResult()
{
    return replaceActionResult<LooseningResult>();
}
BatchIncrementResult* Result::newItsBatchIncrementResult()
{
    return replaceActionResult<BatchIncrementResult>();
}
BatchDecrementResult* Result::newItsBatchDecrementResult()
{
    return replaceActionResult<BatchDecrementResult>();
}
BatchAbortResult* Result::newItsBatchAbortResult()
{
    return replaceActionResult<BatchAbortResult>();
}
BatchResetResult* Result::newItsBatchResetResult()
{
    return replaceActionResult<BatchResetResult>();
}
BatchResetNokCounter* Result::newItsBatchResetNokCounter()
{
    return replaceActionResult<BatchResetNokCounter>();
}

ActionResult* Result::newItsActionResult(unsigned short kindCode)
{
    // Each known code goes through replaceActionResult, so asking for the kind already held still
    // gives a fresh object and loses the old contents. The default branch returns before the slot
    // is touched.
    switch (kindCode) {
    case RESULT_KIND_TIGHTENING:
        return newItsTighteningResult();
    case RESULT_KIND_LOOSENING:
        return newItsLooseningResult();
    case RESULT_KIND_BATCH_INCREMENT:
        return newItsBatchIncrementResult();
    case RESULT_KIND_BATCH_DECREMENT:
        return newItsBatchDecrementResult();
    case RESULT_KIND_BATCH_ABORT:
        return newItsBatchAbortResult();
    case RESULT_KIND_BATCH_RESET:
        return newItsBatchResetResult();
    case RESULT_KIND_BATCH_RESET_NOK_COUNTER:
        return newItsBatchResetNokCounter();
    default:
        return nullptr;
    }
}

void Result::deleteItsActionResult()
{
    // From here on getTypeResult gives RESULT_KIND_NONE and the typed getters give null.
    itsActionResult.reset();
}

TightCode* Result::getItsTightCode(uint32_t number) const
{
    TightCode* code = nullptr;
    // The out parameter is used only when the lookup succeeds. The returned code still belongs to
    // the map.
    return itsTightCode.lookUp(number, code) ? code : nullptr;
}

TightCode* Result::newItsTightCode(uint32_t number)
{
    // One unsigned comparison checks both ends of the range: 0 wraps to 4294967295 and is refused,
    // 10 gives 9 and passes, 11 gives 10 and is refused.
    if (getItsTightCode(number) != nullptr || number - 1u > 9u) {
        KLOG(Loggable::ERROR, "Result", "Result::newItsTightCode",
             "uiTightCodeNbr is out of range (" + OMString::format("%d", static_cast<int32_t>(number)) + ")");
        return nullptr;
    }
    // The code gets the same number as its map key. The table also creates codes through this
    // method while handling the map, so the range check applies there too.
    TightCode* code = new TightCode(number);
    itsTightCode.add(number, code);
    return code;
}

// The number inside code is neither checked nor changed, so it can differ from the key. Code must
// not be null: the two counting methods below dereference each entry. The result owns code after
// the call.
void Result::addItsTightCode(uint32_t number, TightCode* code)
{
    TightCode* held = getItsTightCode(number);
    // Storing the same object again under its number must not delete it, since the map would then
    // keep a dangling pointer.
    if (held != code)
        delete held;
    itsTightCode.add(number, code);
}

void Result::deleteItsTightCode(uint32_t number)
{
    TightCode* code = getItsTightCode(number);
    if (code == nullptr)
        return;
    // The entry leaves the map before the object is deleted, so the map never points to a deleted
    // code.
    itsTightCode.remove(number);
    delete code;
}

uint32_t Result::getMaxTightCodeNbr() const
{
    uint32_t highest = 0;
    // Uses the number held by each code, not the map key; the two differ when addItsTightCode
    // stored a code under another number. An empty map gives 0.
    for (const auto& entry : itsTightCode)
        highest = std::max(highest, entry.second->getUiTightCodeNbr());
    return highest;
}

uint32_t Result::getNbTightCodes() const
{
    uint32_t count = 0;
    // Codes whose own number is 0 are left out: three entries numbered 0, 3 and 4 count as 2.
    for (const auto& entry : itsTightCode)
        count += entry.second->getUiTightCodeNbr() != 0 ? 1u : 0u;
    return count;
}

SpindleParams* Result::newItsSpindleParams()
{
    // The record starts with its defaults; the caller sets the spindle id, as
    // updateResultFromToolParam does.
    return OwnedObjects::appendNew(itsSpindleParams);
}

void Result::deleteItsSpindleParams(SpindleParams* params)
{
    // The pointer must come from this list, because the record is deleted whether or not the list
    // contained it.
    OwnedObjects::removeAndDelete(itsSpindleParams, params);
}

SpindleParams* Result::findItsSpindleParams(int32_t spindleId) const
{
    return OwnedObjects::findFirst(itsSpindleParams,
                                   [spindleId](const SpindleParams& p) { return p.getISpindleID() == spindleId; });
}

LedState* Result::newItsLedState()
{
    return OwnedObjects::appendNew(itsLedState);
}

void Result::deleteItsLedState(LedState* state)
{
    OwnedObjects::removeAndDelete(itsLedState, state);
}

LedState* Result::findItsLedState(int32_t spindleId) const
{
    // With several states for one spindle, the one created first is returned.
    return OwnedObjects::findFirst(itsLedState,
                                   [spindleId](const LedState& s) { return s.getISpindleID() == spindleId; });
}

UniqueIdentifier* Result::newItsUid_CrvRes()
{
    return OwnedObjects::appendNew(itsUid_CrvRes);
}

void Result::deleteItsUid_CrvRes(UniqueIdentifier* uid)
{
    OwnedObjects::removeAndDelete(itsUid_CrvRes, uid);
}

UniqueIdentifier* Result::findItsUid_CrvRes(int32_t key) const
{
    // Curve identifiers are matched by their integer key, not by their UUID string.
    return OwnedObjects::findFirst(itsUid_CrvRes, [key](const UniqueIdentifier& uid) { return uid.getIKey() == key; });
}

VWXMLProcessInfos* Result::newItsVWXMLProcessInfos()
{
    // Replaces the record held before, if there is one, so a pointer obtained earlier no longer
    // refers to this result's process information.
    itsVWXMLProcessInfos = new VWXMLProcessInfos();
    return itsVWXMLProcessInfos;
}

void Result::deleteItsVWXMLProcessInfos()
{
    itsVWXMLProcessInfos.reset();
}

double Result::getCurrentInPercent(double current, int32_t spindleId) const
{
    const SpindleParams* params = findItsSpindleParams(spindleId);
    if (params == nullptr) {
        KLOG(Loggable::ERROR, "Result", "Result::getCurrentInPercent",
             "No spindle parameters for spindle " + OMString::format("%d", spindleId));
        return 0.0;
    }
    const double maximum = params->getRToolMaximumTorque();
    // Written as a negated comparison so that a NaN maximum also gives 0, besides zero and
    // negative ones. This keeps the division below from running on such values.
    if (!(maximum > 0.0))
        return 0.0;
    // A current of 5 with a factor of 2 and a maximum torque of 50 gives 5 * 2 * 100 / 50 = 20
    // percent. The result is not bounded: a current of 30 gives 120.
    return current * params->getRTorqueCurrentFactor() * 100.0 / maximum;
}

void Result::updateResultFromToolParam(int32_t spindleId, const ToolParameters& parameters)
{
    // The first call for a spindle wins: later tool parameters do not refresh an existing record.
    // To take new ones, delete the record first.
    if (findItsSpindleParams(spindleId) != nullptr)
        return;
    SpindleParams* params = newItsSpindleParams();
    // The id must be set here, or the next call would not find this record and would append
    // another one.
    params->setISpindleID(spindleId);
    params->updateFromToolParameters(parameters);
}

// Pairs with SERIALIZABLE_TABLE_EXTERN(Result) at the end of the header.
SERIALIZABLE_TABLE_INSTANCE(Result)
