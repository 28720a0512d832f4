// TighteningResultBySpindle: the final outcome of one spindle of a tightening: report, stop source, pulse
// and operation counts, an optional ANOK record (owned) and the step result that represents the spindle
// (a link kept on both sides: the step result holds the link back). Not thread-safe: an object tree is used
// by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "results/ANOKInfoBySpindle.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class TighteningResultBySpindle
    : public SerializableTable<TighteningResultBySpindle, SerializableCompatiblePersistentItem> {
public:
    TighteningResultBySpindle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TighteningResultBySpindle)

    static void declareTable(SerializableClassTable<TighteningResultBySpindle>& table);

    // The reference link by name: the target is taken when it is a step result, as none otherwise; true for
    // "itsRefStepResult" and false for any other name.
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    ANOKInfoBySpindle* getItsANOKInfoBySpindle() const { return itsANOKInfoBySpindle; }
    // The ANOK record, created with its defaults when there is none.
    ANOKInfoBySpindle* newItsANOKInfoBySpindle();
    void deleteItsANOKInfoBySpindle() { itsANOKInfoBySpindle.reset(); }

    // The reference link, changed on both sides (the step result it had is let go; null lets it go).
    TighteningStepResultBySpindle* getItsRefStepResult() const { return itsRefStepResult; }
    void setItsRefStepResult(TighteningStepResultBySpindle* stepResult) { itsRefStepResult.set(stepResult); }

    MODEL_ATTRIBUTE(int32_t, iPulseCount, IPulseCount)
    MODEL_ATTRIBUTE(int32_t, tReport, TReport)
    MODEL_ATTRIBUTE(int32_t, tStopSource, TStopSource)
    MODEL_ATTRIBUTE(uint32_t, uiOperationCount, UiOperationCount)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleID, UiSpindleID)

private:
    SerializableOwnedPointer<ANOKInfoBySpindle> itsANOKInfoBySpindle;
    SerializableTwoWayLink<TighteningResultBySpindle, TighteningStepResultBySpindle,
                           &TighteningStepResultBySpindle::itsTighteningResultBySpindle>
        itsRefStepResult{this};
};

SERIALIZABLE_TABLE_EXTERN(TighteningResultBySpindle)
