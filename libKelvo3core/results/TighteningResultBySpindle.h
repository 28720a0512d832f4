// TighteningResultBySpindle: the final outcome of one spindle of a tightening: report, stop source, pulse
// and operation counts, an optional ANOK record (owned) and the step result that represents the spindle
// (a link kept on both sides: the step result holds the link back). Not thread-safe: an object tree is used
// by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "results/ANOKInfoBySpindle.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class TighteningStepResultBySpindle;

class TighteningResultBySpindle
    : public SerializableTable<TighteningResultBySpindle, SerializableCompatiblePersistentItem> {
public:
    TighteningResultBySpindle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TighteningResultBySpindle)
    // Detaches the link on both sides and deletes the ANOK record.
    ~TighteningResultBySpindle() override;

    static void declareTable(SerializableClassTable<TighteningResultBySpindle>& table);

    // The reference link by name: the target is taken when it is a step result, as none otherwise; true for
    // "itsRefStepResult" and false for any other name.
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    ANOKInfoBySpindle* getItsANOKInfoBySpindle() const { return itsANOKInfoBySpindle; }
    // The ANOK record, created with its defaults when there is none.
    ANOKInfoBySpindle* newItsANOKInfoBySpindle();
    void deleteItsANOKInfoBySpindle();

    // The reference link: a full setter (both ends), an update of this end that detaches the previous step
    // result, a plain store and a plain clear.
    TighteningStepResultBySpindle* getItsRefStepResult() const { return itsRefStepResult; }
    void setItsRefStepResult(TighteningStepResultBySpindle* stepResult);
    void updateItsRefStepResult(TighteningStepResultBySpindle* stepResult);
    void assignItsRefStepResult(TighteningStepResultBySpindle* stepResult) { itsRefStepResult = stepResult; }
    void clearItsRefStepResult() { itsRefStepResult = nullptr; }

    MODEL_ATTRIBUTE(int32_t, iPulseCount, IPulseCount)
    MODEL_ATTRIBUTE(int32_t, tReport, TReport)
    MODEL_ATTRIBUTE(int32_t, tStopSource, TStopSource)
    MODEL_ATTRIBUTE(uint32_t, uiOperationCount, UiOperationCount)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleID, UiSpindleID)

private:
    ANOKInfoBySpindle* itsANOKInfoBySpindle = nullptr;
    TighteningStepResultBySpindle* itsRefStepResult = nullptr;
};
