// TighteningStepResultBySpindle: the result of one step of a tightening on one spindle: report status,
// spindle, number of decimals and the measured values (held by value). Three links, each the opposite end of
// a link held elsewhere and kept on both sides: the owning step, the tightening result whose last-executed map
// holds it under its spindle, and the spindle result that takes it as its reference step result. Destroyed,
// it leaves all three.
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
    TighteningStepResultBySpindle() { resetAtConstruction(); }
    // Copied and compared by value: the links (held outside the table) are neither copied nor compared.
    SERIALIZABLE_TABLE_COPY(TighteningStepResultBySpindle)
    explicit TighteningStepResultBySpindle(int32_t spindleId)
    {
        resetAtConstruction();
        iSpindleID = spindleId;
    }

    static void declareTable(SerializableClassTable<TighteningStepResultBySpindle>& table);

    SpindleActionResult& getItsSpindleActionResult() { return itsSpindleActionResult; }
    const SpindleActionResult& getItsSpindleActionResult() const { return itsSpindleActionResult; }

    // The step id of the owning step; -1 without one.
    int32_t getIIdStep() const;
    bool isLastExecuted() const { return itsTighteningResult.get() != nullptr; }
    bool isReferenceStep() const { return itsTighteningResultBySpindle.get() != nullptr; }

    // Each link is changed on both sides; null lets the other side go.
    TighteningResult* getItsTighteningResult() const { return itsTighteningResult; }
    // Becomes the last executed step result of its spindle in result.
    void setItsTighteningResult(TighteningResult* result);
    TighteningResultBySpindle* getItsTighteningResultBySpindle() const { return itsTighteningResultBySpindle; }
    // Becomes the reference step result of spindleResult.
    void setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult);
    TighteningResultByStep* getItsTighteningResultByStep() const { return itsTighteningResultByStep; }
    // Moves to the end of step's list (owned by it from now on), leaving the step that held it.
    void setItsTighteningResultByStep(TighteningResultByStep* step);

    MODEL_ATTRIBUTE(int32_t, TighteningReportStatus, TighteningReportStatus)
    MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID)
    MODEL_ATTRIBUTE(uint32_t, uiNbDigit, UiNbDigit)

private:
    // The holders of the other ends name these ends.
    friend class TighteningResult;
    friend class TighteningResultBySpindle;
    friend class TighteningResultByStep;

    SpindleActionResult itsSpindleActionResult;
    SerializableLinkEnd<TighteningStepResultBySpindle, TighteningResult> itsTighteningResult{this};
    SerializableLinkEnd<TighteningStepResultBySpindle, TighteningResultBySpindle> itsTighteningResultBySpindle{this};
    SerializableLinkEnd<TighteningStepResultBySpindle, TighteningResultByStep> itsTighteningResultByStep{this};
};

SERIALIZABLE_TABLE_EXTERN(TighteningStepResultBySpindle)
