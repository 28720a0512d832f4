#include "configurator/IPublisher.h"

#include "configurator/ISubscriber.h"

IPublisher::~IPublisher()
{
    const OMList<ISubscriber*> subscribers = itsSubscribers;
    itsSubscribers.removeAll();
    for (ISubscriber* subscriber : subscribers)
        subscriber->publisherLeft(this);
}

bool IPublisher::subscribe(ISubscriber* subscriber)
{
    if (subscriber == nullptr)
        return false;
    if (!itsSubscribers.find(subscriber)) {
        itsSubscribers.add(subscriber);
        subscriber->publisherJoined(this);
    }
    return true;
}

void IPublisher::unsubscribe(ISubscriber* subscriber)
{
    if (subscriber == nullptr || !itsSubscribers.find(subscriber))
        return;
    itsSubscribers.remove(subscriber);
    subscriber->publisherLeft(this);
}
