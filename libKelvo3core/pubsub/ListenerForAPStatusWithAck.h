// ListenerForAPStatusWithAck: a listener of the assembly-process status published with acknowledgement. It
// holds at most one undelivered status (pending) and is passed over while a delivered status waits for its
// acknowledgement; once acknowledged, the next delivery hands it the latest status.
// Thread-safe: the two flags are guarded by the listener's own lock; onAPStatus comes on the publishing thread
// with the publisher's lock held (it may call acknowledge).
#pragma once

#include "framework/OMProtected.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class AssemblyProcess;

class ListenerForAPStatusWithAck : public ISubscriber {
public:
    ListenerForAPStatusWithAck() = default;
    ~ListenerForAPStatusWithAck() override = default;

    // A copy of the process, owned by the caller and destroyed when the call returns.
    virtual void onAPStatus(AssemblyProcess& process, int32_t tightUnitId, int32_t& eventCode) = 0;

    // The delivered status has been handled: the listener is ready for the next one.
    void acknowledge();
    // True (and the status marked delivered) when a status waits and the previous one was acknowledged.
    bool takePending();
    void markPending();
    // Clears both flags.
    void resetAck();

    bool isPending() const;
    bool isAwaitingAck() const;

private:
    OMProtected itsAckMutex;
    bool bPending = false;
    bool bAwaitingAck = false;
};
