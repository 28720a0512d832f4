// SpindlePrgForBT: the program of a battery tool's spindle, with the PSet's values that the battery-tool
// program frames carry beside the steps (none of them stored: the stored form is that of SpindlePrg).
// Not thread-safe: a program is built, checked and read by one thread at a time.
#pragma once

#include "pset/SpindlePrg.h"
#include "utilities/TimeValue.h"

class SpindlePrgForBT : public SerializableTable<SpindlePrgForBT, SpindlePrg> {
public:
    SpindlePrgForBT() { resetToDefault(); }
    // The table's copy, and the date of the last change (see below).
    SpindlePrgForBT(const SpindlePrgForBT& other);
    SpindlePrgForBT& operator=(const SpindlePrgForBT& other);
    ~SpindlePrgForBT() override = default;

    static void declareTable(SerializableClassTable<SpindlePrgForBT>& table);

    // Every value back to its default, every step deleted (also the reset before a read: a read program
    // holds no value of the one it replaces).
    void resetToDefault() override;
    // A battery tool's program is counted by the tool itself: always 32.
    int32_t convert() override { return 32; }

    // The table's comparison and the date of the last change: the in-memory rows of a table hold plain
    // values and texts only, so the date is compared, copied and reset here.
    bool operator==(const SpindlePrgForBT& other) const;
    bool operator!=(const SpindlePrgForBT& other) const { return !(*this == other); }

    MODEL_ATTRIBUTE(bool, bRejectOnCycleAbort, BRejectOnCycleAbort)
    MODEL_ATTRIBUTE(OMString, sPsetGuid, SPsetGuid)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)
    MODEL_ATTRIBUTE(OMString, sRemovableAccessoryGuid, SRemovableAccessoryGuid)
    MODEL_ATTRIBUTE(TimeValue, tLastChangeDate, TLastChangeDate)
    MODEL_ATTRIBUTE(int32_t, tRunReverseDirection, TRunReverseDirection)
    MODEL_ATTRIBUTE(int32_t, iPsetId, IPsetId)
    MODEL_ATTRIBUTE(int32_t, iRemovableAccessoryId, IRemovableAccessoryId)
};

SERIALIZABLE_TABLE_EXTERN(SpindlePrgForBT)
