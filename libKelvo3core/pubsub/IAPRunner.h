// IAPRunner: the assembly-process runner of one tightening unit as the operations of its process see it: the
// sequencer of its tightening unit, the status codes reported from the tree, and the three notifications of
// the root operation (the runner answers each by sending itself msgAPAborted, msgAPCompleted or msgAPFailed).
// Thread rule: called on the runner's thread, which owns the operations it runs.
#pragma once

#include <cstdint>

class APSequencer;
class AssemblyOperation;

class IAPRunner {
public:
    IAPRunner() = default;
    virtual ~IAPRunner() = default;

    // The sequencer of the runner's tightening unit, or null.
    virtual APSequencer* getSequencer() = 0;
    // A status code of an operation of the running process (the root's last operation by then).
    virtual void updateStatus(AssemblyOperation* operation, int32_t status) = 0;
    virtual void apAborted() = 0;
    virtual void apCompleted() = 0;
    virtual void apFailed() = 0;
    // The tightening unit the runner serves.
    virtual int32_t getTightUnit() const = 0;
};
