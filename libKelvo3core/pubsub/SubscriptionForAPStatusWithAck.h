// SubscriptionForAPStatusWithAck: publishes the status of an assembly process (a copy of the process, the
// tightening unit and an event code) to the listeners of the active mode, in priority order. The status is
// stored once; a listener that has not acknowledged the previous status is passed over and later receives only
// the latest. Listeners subscribe with a priority or a mode; the plain subscribe and unsubscribe do nothing.
// Thread-safe: the first mutex of itsRWMutex guards the stored status and the lists; onAPStatus runs with it
// held, on the publishing thread.
#pragma once

#include "assembly/AssemblyProcess.h"
#include "pubsub/ISubscriptionForAPStatusWithAck.h"

class SubscriptionForAPStatusWithAck : public ISubscriptionForAPStatusWithAck {
public:
    SubscriptionForAPStatusWithAck();
    ~SubscriptionForAPStatusWithAck() override = default;

    OMString getName() const override { return "SubscriptionForAPStatusWithAck"; }

    using ISubscriptionForAPStatusWithAck::subscribe;
    using ISubscriptionForAPStatusWithAck::unsubscribe;
    void subscribe(ListenerForAPStatusWithAck*) override {}
    void unsubscribe(ListenerForAPStatusWithAck*) override {}

    // A listener joining a mode group starts afresh: no status pending, none awaiting acknowledgement.
    void onGroupSubscribe(ListenerForAPStatusWithAck* listener, Enum_TightUnitNotificationMode mode,
                          int32_t priority) override;
    void onGroupUnsubscribe(ListenerForAPStatusWithAck*, Enum_TightUnitNotificationMode) override {}

    // Stores a copy of the process (its last operation re-linked into the copy), the unit and the event code,
    // marks every active listener pending, then delivers.
    void publishAPStatus(const AssemblyProcess& process, int32_t tightUnitId, const int32_t& eventCode);
    void sendPendingStatus() override;

    const AssemblyProcess& getItsAPStatus() const { return itsAPStatus; }
    int32_t getITightUnitId() const { return iTightUnitId; }
    int32_t getIEventCode() const { return iEventCode; }

protected:
    // Points the copy's root operation's last operation at the copy's own operation of the same identifier.
    static void relinkLastOperation(AssemblyProcess& copy, const AssemblyProcess& source);

private:
    AssemblyProcess itsAPStatus;
    int32_t iTightUnitId = -1;
    int32_t iEventCode = 0;
};
