// ListenerOnInitialisation: told once the system's initialisation is done.
// Thread rule: the notification comes on the publisher's thread.
#pragma once

#include "configurator/ISubscriber.h"

class ListenerOnInitialisation : public ISubscriber {
public:
    ListenerOnInitialisation() = default;
    ~ListenerOnInitialisation() override = default;

    virtual void initialisationDone() = 0;
};
