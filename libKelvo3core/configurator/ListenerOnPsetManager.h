// ListenerOnPsetManager: listener of the PSet manager. Its notifications are named by their order.
// Thread rule: notifications come on the publisher's thread.
#pragma once

#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnPsetManager : public ISubscriber {
public:
    ListenerOnPsetManager() = default;
    ~ListenerOnPsetManager() override = default;

    virtual void onPsetManagerEvent1(int32_t value) = 0;
    virtual void onPsetManagerEvent2(int32_t value) = 0;
    virtual void onPsetManagerEvent3(int32_t value) = 0;
    virtual void onPsetManagerEvent4(int32_t value) = 0;
    virtual void onPsetManagerEvent5(int32_t value) = 0;
};
