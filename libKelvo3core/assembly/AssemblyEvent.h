// AssemblyEvent<Id>: an event of the assembly operations and of the runner that drives them, carrying up to
// three integer parameters (abort flags, a PSet id, an input change). The named events below are the ones the
// operations send and take. Allocated from the framework's block pool, freed by the framework after delivery.
// Not thread-safe: built by the sender, read by the receiving statechart.
#pragma once

#include "framework/OMEvent.h"

#include <cstdint>

template <IOxfEvent::ID EventId>
class AssemblyEvent : public OMEvent {
public:
    static const ID Id = EventId;

    explicit AssemblyEvent(int32_t first = 0, int32_t second = 0, int32_t third = 0)
        : OMEvent(EventId), m_first(first), m_second(second), m_third(third)
    {
    }
    bool isTypeOf(ID id) const override { return id == EventId; }

    int32_t getFirst() const { return m_first; }
    int32_t getSecond() const { return m_second; }
    int32_t getThird() const { return m_third; }

private:
    int32_t m_first;
    int32_t m_second;
    int32_t m_third;
};

// Events of the operations' statechart. msgAbort carries the two abort flags; msgDecrementSpecifiedPset and
// msgResetBatchSpecified the PSet id; msgInputStateChanged the event code, the second value and the state.
typedef AssemblyEvent<7001> msgAbort;
typedef AssemblyEvent<7002> msgAborted;
typedef AssemblyEvent<7003> msgDone;
typedef AssemblyEvent<7004> msgFailure;
typedef AssemblyEvent<7005> msgIncrement;
typedef AssemblyEvent<7006> msgDecrement;
typedef AssemblyEvent<7007> msgTerminateAP;
typedef AssemblyEvent<7008> msgInputStateChanged;
typedef AssemblyEvent<7009> msgResetCurrentBatch;
typedef AssemblyEvent<7010> msgDecrementSpecifiedPset;
typedef AssemblyEvent<7011> msgResetBatchSpecified;
typedef AssemblyEvent<7012> msgResetNumberOfRetries;

// Events the operations send to the runner when the root operation ends.
typedef AssemblyEvent<402> msgAPCompleted;
typedef AssemblyEvent<405> msgAPAborted;
typedef AssemblyEvent<408> msgAPFailed;
