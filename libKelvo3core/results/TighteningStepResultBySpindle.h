// TighteningStepResultBySpindle: the result of one step of a tightening on one spindle: report status,
// spindle, number of decimals and the measured values (held by value). Three links, each the opposite end of
// a link held elsewhere and kept on both sides: the owning step, the tightening result whose last-executed map
// holds it under its spindle, and the spindle result that takes it as its reference step result.
// Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "results/SpindleActionResult.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class TighteningResult;
class TighteningResultBySpindle;
class TighteningResultByStep;

class TighteningStepResultBySpindle
    : public SerializableTable<TighteningStepResultBySpindle, SerializableCompatiblePersistentItem> {
public:
    TighteningStepResultBySpindle() { resetToDefault(); }
    // Copied and compared by value: the links (held outside the table) are neither copied nor compared.
    SERIALIZABLE_TABLE_COPY(TighteningStepResultBySpindle)
    explicit TighteningStepResultBySpindle(int32_t spindleId)
    {
        resetToDefault();
        iSpindleID = spindleId;
    }
    // Leaves every link (see clearRelations).
    ~TighteningStepResultBySpindle() override;

    static void declareTable(SerializableClassTable<TighteningStepResultBySpindle>& table);


    SpindleActionResult& getItsSpindleActionResult() { return itsSpindleActionResult; }
    const SpindleActionResult& getItsSpindleActionResult() const { return itsSpindleActionResult; }

    // The step id of the owning step; -1 without one.
    int32_t getIIdStep() const;
    bool isLastExecuted() const { return itsTighteningResult != nullptr; }
    bool isReferenceStep() const { return itsTighteningResultBySpindle != nullptr; }

    // Each link: a full setter (both ends), an update of this end that detaches the previous opposite end,
    // a plain store and a plain clear.
    TighteningResult* getItsTighteningResult() const { return itsTighteningResult; }
    void setItsTighteningResult(TighteningResult* result);
    void updateItsTighteningResult(TighteningResult* result);
    void assignItsTighteningResult(TighteningResult* result) { itsTighteningResult = result; }
    void clearItsTighteningResult() { itsTighteningResult = nullptr; }

    TighteningResultBySpindle* getItsTighteningResultBySpindle() const { return itsTighteningResultBySpindle; }
    void setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult);
    void updateItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult);
    void assignItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
    {
        itsTighteningResultBySpindle = spindleResult;
    }
    void clearItsTighteningResultBySpindle() { itsTighteningResultBySpindle = nullptr; }

    TighteningResultByStep* getItsTighteningResultByStep() const { return itsTighteningResultByStep; }
    void setItsTighteningResultByStep(TighteningResultByStep* step);
    void updateItsTighteningResultByStep(TighteningResultByStep* step);
    void assignItsTighteningResultByStep(TighteningResultByStep* step) { itsTighteningResultByStep = step; }
    void clearItsTighteningResultByStep() { itsTighteningResultByStep = nullptr; }

    // Leaves the last-executed map, the spindle result's reference and the owning step's list.
    void clearRelations();

    MODEL_ATTRIBUTE(int32_t, TighteningReportStatus, TighteningReportStatus)
    MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID)
    MODEL_ATTRIBUTE(uint32_t, uiNbDigit, UiNbDigit)

private:
    SpindleActionResult itsSpindleActionResult;
    TighteningResult* itsTighteningResult = nullptr;
    TighteningResultBySpindle* itsTighteningResultBySpindle = nullptr;
    TighteningResultByStep* itsTighteningResultByStep = nullptr;
};
