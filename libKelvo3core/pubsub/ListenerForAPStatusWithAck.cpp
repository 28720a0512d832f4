#include "pubsub/ListenerForAPStatusWithAck.h"

#include "framework/OMResourceGuard.h"

void ListenerForAPStatusWithAck::acknowledge()
{
    OMResourceGuard<OMProtected> guard(&itsAckMutex);
    bAwaitingAck = false;
}

bool ListenerForAPStatusWithAck::takePending()
{
    OMResourceGuard<OMProtected> guard(&itsAckMutex);
    if (!bPending || bAwaitingAck)
        return false;
    bAwaitingAck = true;
    bPending = false;
    return true;
}

void ListenerForAPStatusWithAck::markPending()
{
    OMResourceGuard<OMProtected> guard(&itsAckMutex);
    bPending = true;
}

void ListenerForAPStatusWithAck::resetAck()
{
    OMResourceGuard<OMProtected> guard(&itsAckMutex);
    bPending = false;
    bAwaitingAck = false;
}

bool ListenerForAPStatusWithAck::isPending() const
{
    OMResourceGuard<OMProtected> guard(&itsAckMutex);
    return bPending;
}

bool ListenerForAPStatusWithAck::isAwaitingAck() const
{
    OMResourceGuard<OMProtected> guard(&itsAckMutex);
    return bAwaitingAck;
}
