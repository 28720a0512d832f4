// Result: the record of one operation of a tightening unit (a tightening, a loosening or a batch-counter
// operation): statuses, times, batch counters, numbers and texts of the operation, and what it owns: the
// kind-specific action result, the tight codes by number, the result GUIDs, the curve GUIDs, one SpindleParams
// and one LedState per spindle, the unit's identity and the VW XML process information. The root object of a
// stored result. Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "results/ActionResult.h"
#include "results/LedState.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TightUnitParams.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

class BatchAbortResult;
class BatchDecrementResult;
class BatchIncrementResult;
class BatchResetNokCounter;
class BatchResetResult;
class LooseningResult;
class TighteningResult;
class ToolParameters;

class Result : public SerializableTable<Result, SerializableCompatiblePersistentItem> {
public:
    typedef OMMap<uint32_t, TightCode*> TightCodeMap;

    Result() { resetAtConstruction(); }
    SERIALIZABLE_TABLE_COPY(Result)

    static void declareTable(SerializableClassTable<Result>& table);

    // A second action result or VW XML record met while reading is refused: the first one, which the reader
    // may already hold, stays.
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    const TimeValue& getTimeBegining() const { return timeBegining; }
    void setTimeBegining(const TimeValue& value) { timeBegining = value; }
    const TimeValue& getTimeEnd() const { return timeEnd; }
    void setTimeEnd(const TimeValue& value) { timeEnd = value; }
    int32_t getIEvolutiveTUId() const { return iEvolutiveTUId; }
    uint32_t getUiIdTightStation() const { return uiIdTightStation; }
    // Sets both numbers of the unit to id.
    void setUiIdTightStation(uint32_t id);
    void setUiIdTightStation(uint32_t id, int32_t evolutiveId);

    // Action result (kind codes of Enum_RESULT_KIND).
    ActionResult* getItsActionResult() const { return itsActionResult; }
    // The kind of the action result; 0 without one.
    int32_t getTypeResult() const;
    TighteningResult* getTighteningResult() const;
    LooseningResult* getLooseningResult() const;
    BatchIncrementResult* getBatchIncrementResult() const;
    BatchDecrementResult* getBatchDecrementResult() const;
    BatchAbortResult* getBatchAbortResult() const;
    BatchResetResult* getBatchResetResult() const;
    BatchResetNokCounter* getBatchResetNokCounter() const;
    TighteningResult* newItsTighteningResult();
    LooseningResult* newItsLooseningResult();
    BatchIncrementResult* newItsBatchIncrementResult();
    BatchDecrementResult* newItsBatchDecrementResult();
    BatchAbortResult* newItsBatchAbortResult();
    BatchResetResult* newItsBatchResetResult();
    BatchResetNokCounter* newItsBatchResetNokCounter();
    // A new action result of that kind (1 to 6 and 8); null, keeping the current one, for any other code.
    ActionResult* newItsActionResult(unsigned short kindCode);
    void deleteItsActionResult();

    // Tight codes, in ascending number order.
    const TightCodeMap& getItsTightCode() const { return itsTightCode; }
    TightCode* getItsTightCode(uint32_t number) const;
    // A new tight code of that number; null (logged) when the number is outside 1 to 10 or taken.
    TightCode* newItsTightCode(uint32_t number);
    // Stores code under number without checking the number (a code held there before is deleted).
    void addItsTightCode(uint32_t number, TightCode* code);
    void deleteItsTightCode(uint32_t number);
    uint32_t getMaxTightCodeNbr() const;
    uint32_t getNbTightCodes() const;

    // Per-spindle records and curve GUIDs: in creation order; find gives the first match or null.
    const OMList<SpindleParams*>& getItsSpindleParams() const { return itsSpindleParams; }
    SpindleParams* newItsSpindleParams();
    void deleteItsSpindleParams(SpindleParams* params);
    SpindleParams* findItsSpindleParams(int32_t spindleId) const;
    const OMList<LedState*>& getItsLedState() const { return itsLedState; }
    LedState* newItsLedState();
    void deleteItsLedState(LedState* state);
    LedState* findItsLedState(int32_t spindleId) const;
    const OMList<UniqueIdentifier*>& getItsUid_CrvRes() const { return itsUid_CrvRes; }
    UniqueIdentifier* newItsUid_CrvRes();
    void deleteItsUid_CrvRes(UniqueIdentifier* uid);
    UniqueIdentifier* findItsUid_CrvRes(int32_t key) const;

    UniqueIdentifier* getItsUid() { return &itsUid; }
    UniqueIdentifier* getItsUid_APRes() { return &itsUid_APRes; }
    TightUnitParams* getItsTightUnitParams() { return &itsTightUnitParams; }

    VWXMLProcessInfos* getItsVWXMLProcessInfos() const { return itsVWXMLProcessInfos; }
    VWXMLProcessInfos* newItsVWXMLProcessInfos();
    void deleteItsVWXMLProcessInfos();

    // The current as a percentage of the spindle's maximum torque (through its torque/current factor); 0 when
    // the spindle has no SpindleParams (logged) or no positive maximum torque.
    double getCurrentInPercent(double current, int32_t spindleId) const;
    // Gives the spindle a SpindleParams filled from the tool's parameters, unless it has one.
    void updateResultFromToolParam(int32_t spindleId, const ToolParameters& parameters);

    MODEL_ATTRIBUTE(int32_t, tenumBatchStatus, TenumBatchStatus)
    MODEL_ATTRIBUTE(int32_t, tenumGeneralStatus, TenumGeneralStatus)
    MODEL_ATTRIBUTE(uint32_t, uiBatchCount, UiBatchCount)
    MODEL_ATTRIBUTE(uint32_t, uiBatchCountNOK, UiBatchCountNOK)
    MODEL_ATTRIBUTE(uint32_t, uiBatchSize, UiBatchSize)
    MODEL_ATTRIBUTE(uint32_t, uiIdAP, UiIdAP)
    MODEL_ATTRIBUTE(uint32_t, uiIdRes, UiIdRes)
    MODEL_ATTRIBUTE(uint32_t, uiVersion, UiVersion)
    MODEL_ATTRIBUTE(OMString, sAODescription, SAODescription)
    MODEL_ATTRIBUTE(OMString, sOperationName, SOperationName)
    MODEL_ATTRIBUTE(int32_t, tTypeTU, TTypeTU)
    MODEL_ATTRIBUTE(uint32_t, uiJobSequenceNb, UiJobSequenceNb)
    MODEL_ATTRIBUTE(uint32_t, uiOperationCount, UiOperationCount)
    MODEL_ATTRIBUTE(uint32_t, uiSecondResultNb, UiSecondResultNb)
    // The tool's second result number (battery tools from API 43 on); in memory only, never stored.
    MODEL_ATTRIBUTE(uint32_t, uiResultExtraNumber, UiResultExtraNumber)

private:
    template <typename T>
    T* replaceActionResult();
    template <typename T>
    T* actionResultOfKind(int32_t kind) const;

    TimeValue timeBegining;
    TimeValue timeEnd;
    uint32_t uiIdTightStation = 0;
    SerializableOwnedPointer<ActionResult> itsActionResult;
    SerializableOwnedList<LedState> itsLedState;
    SerializableOwnedList<SpindleParams> itsSpindleParams;
    SerializableOwnedMap<uint32_t, TightCode> itsTightCode;
    TightUnitParams itsTightUnitParams;
    UniqueIdentifier itsUid;
    UniqueIdentifier itsUid_APRes;
    SerializableOwnedList<UniqueIdentifier> itsUid_CrvRes;
    int32_t iEvolutiveTUId = -1;
    SerializableOwnedPointer<VWXMLProcessInfos> itsVWXMLProcessInfos;
};

SERIALIZABLE_TABLE_EXTERN(Result)
