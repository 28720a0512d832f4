// APRunner: what the assembly operations use of the runner of an assembly process: the sequencer of its
// tightening unit, the status codes reported from the tree, and the three notifications of the root operation
// (the runner answers each by sending itself msgAPAborted, msgAPCompleted or msgAPFailed). Nothing in this
// program creates a runner. Thread-safe: implementations take the calls from the operations' owner thread.
#pragma once

#include <cstdint>

class APSequencer;
class AssemblyOperation;

class APRunner {
public:
    virtual ~APRunner() = default;

    // The sequencer of the runner's tightening unit, or null.
    virtual APSequencer* getSequencer() = 0;
    virtual void updateStatus(AssemblyOperation* operation, int32_t status) = 0;
    virtual void apAborted() = 0;
    virtual void apCompleted() = 0;
    virtual void apFailed() = 0;
};
