// AOSenseInput: the assembly operation that waits for one input event (an IO_IN code from a given spindle or
// tightening unit) and completes as done when it becomes active (status code 11).
// Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpSimple.h"

class AOSenseInput : public SerializableTable<AOSenseInput, AssemblyOpSimple> {
public:
    explicit AOSenseInput(IOxfActive* thread = nullptr);
    AOSenseInput(const AOSenseInput& other, IOxfActive* thread = nullptr);
    AOSenseInput& operator=(const AOSenseInput& other);
    // Its own comparison (with the tight codes of the base), which no row option says.
    bool operator==(const AOSenseInput& other) const { return isEqual(&other); }
    bool operator!=(const AOSenseInput& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<AOSenseInput>& table);

    static const int32_t kStatusCode = 11;

    int32_t getClassType() const override { return AO_SENSE_INPUT; }
    void aborted() override { enterAborted("AOSenseInput"); }
    void abort(bool, bool) override { sendAborted(); }
    void done() override;
    void failed() override { enterFailed("AOSenseInput"); }
    bool start() override;
    void decrement() override {}
    void increment() override {}
    void resetCurrentBatch() override {}
    AssemblyOperation* clone() const override { return new AOSenseInput(*this); }
    AssemblyOperation* createOperation() const override { return new AOSenseInput(); }
    int32_t countPsetUsage(int32_t) const override { return 0; }
    bool isEqual(const AssemblyOperation* other) const override;
    void copyOperation(const AssemblyOperation& other) override;
    // "[I:<eInputEvent>; TU-Sp:<uiSpindleOrTUId>]".
    OMString toString() const override;
    void rebuildBatchHistory(int32_t) override {}
    // The awaited event active for the awaited id (the unit is not looked at): msgDone queued to itself, true.
    bool inputStateChanged(int32_t event, int32_t unit, int32_t id, int32_t state) override;
    int32_t computeOverAllStatus() override
    {
        setIOverAllStatus(AO_OVERALL_OK);
        return AO_OVERALL_OK;
    }

    MODEL_ATTRIBUTE(int32_t, eInputEvent, EInputEvent)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleOrTUId, UiSpindleOrTUId)
};

SERIALIZABLE_TABLE_EXTERN(AOSenseInput)
