// ISubscriptionForInitialisation: the process-wide publisher of the end of initialisation, reached through
// GetInstance (null while no publisher exists; the program makes none).
// Thread rule: implementations guard their own subscriber list.
#pragma once

#include "serialization/GenericSingleton.h"

class ListenerOnInitialisation;

class ISubscriptionForInitialisation : public GenericSingleton<ISubscriptionForInitialisation> {
public:
    ISubscriptionForInitialisation() = default;
    ~ISubscriptionForInitialisation() override = default;

    virtual void subscribe(ListenerOnInitialisation* listener) = 0;
    virtual void unsubscribe(ListenerOnInitialisation* listener) = 0;
};
