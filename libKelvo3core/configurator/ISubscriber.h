// ISubscriber: base of every listener interface: a named element that subscribes itself to the publishers
// it needs and unsubscribes again; it leaves every publisher (IPublisher) it is still registered with when it
// goes. Thread rule: subscribe and unsubscribe one subscriber on one thread.
#pragma once

#include "base/Loggable.h"
#include "configurator/INamedElement.h"
#include "framework/OMList.h"

class IPublisher;

class ISubscriber : public virtual Loggable, public virtual INamedElement {
public:
    ISubscriber() = default;
    ISubscriber(const ISubscriber&) = delete;
    ISubscriber& operator=(const ISubscriber&) = delete;
    ~ISubscriber() override;

    // Subscribes to every publisher needed; true when all of them were found.
    virtual bool INIT_Subscription() = 0;
    virtual void RESET_Subscription() = 0;
    // An operation that each subscriber gives its own meaning (none gives it an effect yet).
    virtual void reservedSubscriberOperation() = 0;

    // The publishers this subscriber is registered with, kept by IPublisher.
    const OMList<IPublisher*>& getPublishers() const { return itsPublishers; }

private:
    friend class IPublisher;
    void publisherJoined(IPublisher* publisher) { itsPublishers.add(publisher); }
    void publisherLeft(IPublisher* publisher) { itsPublishers.remove(publisher); }

    OMList<IPublisher*> itsPublishers;
};
