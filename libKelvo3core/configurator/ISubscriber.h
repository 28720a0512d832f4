// ISubscriber: base of every listener interface: a named element that subscribes itself to the publishers
// it needs and unsubscribes again. Thread rule: subscribe and unsubscribe one subscriber on one thread.
#pragma once

#include "base/Loggable.h"
#include "configurator/INamedElement.h"

class ISubscriber : public virtual Loggable, public virtual INamedElement {
public:
    ISubscriber() = default;
    ~ISubscriber() override = default;

    // Subscribes to every publisher needed; true when all of them were found.
    virtual bool INIT_Subscription() = 0;
    virtual void RESET_Subscription() = 0;
    // An operation that each subscriber gives its own meaning (none gives it an effect yet).
    virtual void reservedSubscriberOperation() = 0;
};
