// ListenerOnTUMgrConfig: listener of changes in the tightening-unit manager's configuration. The first two
// notifications do nothing unless a listener overrides them.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnTUMgrConfig : public ISubscriber {
public:
    ListenerOnTUMgrConfig() = default;
    ~ListenerOnTUMgrConfig() override = default;

    virtual void onTUMgrConfigLoaded(int32_t) {}
    virtual void onToolConfigChanged(int32_t, int32_t) {}
    // The configuration of that tightening unit changed: the listener reads it again.
    virtual void onTUConfigChanged(int32_t tightUnitId) = 0;
};
