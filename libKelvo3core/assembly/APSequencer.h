// APSequencer: what an assembly operation asks of the sequencer of its tightening unit (its batch delegate):
// run a whole group or one operation, and carry out the batch commands. The sequencer reports back by sending
// msgDone, msgFailure or msgAborted to the operation it runs. Nothing in this program provides one.
// Thread-safe: implementations take the calls from the operations' owner thread.
#pragma once

#include <cstdint>

class AssemblyOperation;

class APSequencer {
public:
    virtual ~APSequencer() = default;

    virtual void start(AssemblyOperation* operation) = 0;
    virtual void abort(bool flag1, bool flag2) = 0;
    virtual void decrement() = 0;
    virtual void decrementSpecifiedPset(int32_t psetId) = 0;
    virtual void increment() = 0;
    virtual void resetCurrentBatch() = 0;
    virtual void resetBatchSpecified(int32_t psetId) = 0;
    virtual void resetNumberOfRetries() = 0;
};
