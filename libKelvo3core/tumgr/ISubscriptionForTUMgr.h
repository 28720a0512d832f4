// ISubscriptionForTUMgr: the process-wide publisher of the tightening-unit manager's configuration changes.
// Reached through GetInstance (null while no object implements it; nothing in the program does).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "serialization/GenericSingleton.h"
#include "tumgr/ListenerOnTUMgrConfig.h"

class ISubscriptionForTUMgr : public GenericPublisher<ListenerOnTUMgrConfig>,
                              public GenericSingleton<ISubscriptionForTUMgr> {
public:
    ISubscriptionForTUMgr() = default;
    ~ISubscriptionForTUMgr() override = default;
};
