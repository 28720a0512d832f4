#include "configurator/ISubscriber.h"

#include "configurator/IPublisher.h"

ISubscriber::~ISubscriber()
{
    while (!itsPublishers.isEmpty())
        itsPublishers.getFirst()->unsubscribe(this);
}
