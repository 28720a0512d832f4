// ListenerOnInitialisation: a subscriber of the initialisation publication: told once the system's initial
// subscriptions are done, when it completes its own set-up.
// Thread rule: the notifications come on the publisher's thread; the publisher list is guarded by the
// subscriber's own lock.
#pragma once

#include "pubsub/ISubscriber.h"

class ListenerOnInitialisation : public ISubscriber {
public:
    ListenerOnInitialisation() = default;
    ~ListenerOnInitialisation() override = default;

    // A notice without content that the publisher may give; the listeners of the library do nothing with it.
    virtual void initialisationNotice() = 0;
    // The initial subscriptions are done: the listener completes its set-up.
    virtual void sendINITSubscriptionDone() = 0;
};
