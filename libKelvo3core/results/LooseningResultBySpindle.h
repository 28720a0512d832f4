// LooseningResultBySpindle: what one spindle did in a loosening: its identifiers, the run-reverse parameters
// it used and the report of its run reverse (both held by value). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "results/RunReverseReport.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolconfig/RunReverseParam.h"

// LooseningResult owns these records in a list and finds them by iSpindleID. Nothing here keeps
// two records from carrying the same id; the search then returns the one created first.
class LooseningResultBySpindle
    : public SerializableTable<LooseningResultBySpindle, SerializableCompatiblePersistentItem> {
public:
    LooseningResultBySpindle() { resetAtConstruction(); }
    SERIALIZABLE_TABLE_COPY(LooseningResultBySpindle)

    static void declareTable(SerializableClassTable<LooseningResultBySpindle>& table)
    {
        // The four attributes carry a number and a name, while the two composed objects are
        // declared by name alone.
        table.name("LooseningResultBySpindle")
            .narrow<uint32_t>(1, "iSpindleID", &LooseningResultBySpindle::iSpindleID, 0)
            .attribute(2, "uiNbDigit", &LooseningResultBySpindle::uiNbDigit, 2u)
            .attribute(3, "uiExecutionId", &LooseningResultBySpindle::uiExecutionId, 0u)
            .attribute(4, "uiOperationCount", &LooseningResultBySpindle::uiOperationCount, 0u)
            .compositionByValue("itsRunReverseParam", &LooseningResultBySpindle::itsRunReverseParam)
            .compositionByValue("itsRunReverseReport", &LooseningResultBySpindle::itsRunReverseReport);
    }

    // Gives the member itself, so changes made through the reference alter this record. The
    // reference must not outlive the record.
    RunReverseParam& getItsRunReverseParam() { return itsRunReverseParam; }
    const RunReverseParam& getItsRunReverseParam() const { return itsRunReverseParam; }
    RunReverseReport& getItsRunReverseReport() { return itsRunReverseReport; }
    const RunReverseReport& getItsRunReverseReport() const { return itsRunReverseReport; }

    // Signed, so a caller holding an unsigned id converts it before searching, as
    // DisplayableResult does.
    MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID)
    MODEL_ATTRIBUTE(uint32_t, uiExecutionId, UiExecutionId)
    MODEL_ATTRIBUTE(uint32_t, uiNbDigit, UiNbDigit)
    MODEL_ATTRIBUTE(uint32_t, uiOperationCount, UiOperationCount)

private:
    RunReverseParam itsRunReverseParam;
    // Source of the report, torque and angle that DisplayableResult shows for a loosening. Being a
    // member by value, it exists as long as the record and needs no null check.
    RunReverseReport itsRunReverseReport;
};

SERIALIZABLE_TABLE_EXTERN(LooseningResultBySpindle)
