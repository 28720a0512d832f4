// AOSetOutput: the assembly operation that switches an output event on (an IO_OUT code with a tightening unit and a spindle)
// through the installed IO command interface, then completes as done at once (status code 10).
// Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpSimple.h"

class AOSetOutput : public SerializableTable<AOSetOutput, AssemblyOpSimple> {
public:
    explicit AOSetOutput(IOxfActive* thread = nullptr);
    AOSetOutput(const AOSetOutput& other, IOxfActive* thread = nullptr);
    AOSetOutput& operator=(const AOSetOutput& other);
    // Its own comparison (with the tight codes of the base), which no row option says.
    bool operator==(const AOSetOutput& other) const { return isEqual(&other); }
    bool operator!=(const AOSetOutput& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<AOSetOutput>& table);

    static const int32_t kStatusCode = 10;

    int32_t getClassType() const override { return AO_SET_OUTPUT; }
    void aborted() override { enterAborted("AOSetOutput"); }
    // Answers its own abort (the flags are not used).
    void abort(bool, bool) override { sendAborted(); }
    void done() override;
    void failed() override { enterFailed("AOSetOutput"); }
    // Running at once, status 10 reported; never fails.
    bool start() override;
    // Commands the output (when an IO command interface is installed) and queues msgDone to itself.
    void enteredRunning() override;
    void decrement() override {}
    void increment() override {}
    void resetCurrentBatch() override {}
    AssemblyOperation* clone() const override { return new AOSetOutput(*this); }
    AssemblyOperation* createOperation() const override { return new AOSetOutput(); }
    int32_t countPsetUsage(int32_t) const override { return 0; }
    bool isEqual(const AssemblyOperation* other) const override;
    void copyOperation(const AssemblyOperation& other) override;
    OMString toString() const override;
    void rebuildBatchHistory(int32_t) override {}
    int32_t computeOverAllStatus() override
    {
        setIOverAllStatus(AO_OVERALL_OK);
        return AO_OVERALL_OK;
    }

    MODEL_ATTRIBUTE(int32_t, eOutputEvent, EOutputEvent)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleId, UiSpindleId)
    MODEL_ATTRIBUTE(uint32_t, uiTightUnitId, UiTightUnitId)
};
