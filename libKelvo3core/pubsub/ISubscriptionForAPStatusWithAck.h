// ISubscriptionForAPStatusWithAck: the group publisher of assembly-process status with acknowledgement
// (modes of Enum_TightUnitNotificationMode, default priority 10). Thread-safe: as GenericGroupPublisher.
#pragma once

#include "pubsub/Enum_TightUnitNotificationMode.h"
#include "pubsub/GenericGroupPublisher.h"
#include "pubsub/ListenerForAPStatusWithAck.h"

class ISubscriptionForAPStatusWithAck
    : public GenericGroupPublisher<ListenerForAPStatusWithAck, Enum_TightUnitNotificationMode,
                                   Enum_TU_NOTIFICATION_MODE_DEFAULT, 10> {
public:
    ISubscriptionForAPStatusWithAck() = default;
    ~ISubscriptionForAPStatusWithAck() override = default;

    // Delivers the stored status to every active listener that is ready for it.
    virtual void sendPendingStatus() = 0;
};
