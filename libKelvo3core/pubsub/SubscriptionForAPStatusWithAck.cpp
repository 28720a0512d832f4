#include "pubsub/SubscriptionForAPStatusWithAck.h"

#include "assembly/AssemblyOperation.h"

SubscriptionForAPStatusWithAck::SubscriptionForAPStatusWithAck()
{
    bUseRWMutex = true;
}

void SubscriptionForAPStatusWithAck::onGroupSubscribe(ListenerForAPStatusWithAck* listener,
                                                      Enum_TightUnitNotificationMode, int32_t)
{
    listener->resetAck();
}

void SubscriptionForAPStatusWithAck::relinkLastOperation(AssemblyProcess& copy, const AssemblyProcess& source)
{
    AssemblyOperation* root = copy.getItsAssemblyOperation();
    const AssemblyOperation* sourceRoot = source.getItsAssemblyOperation();
    if (root == nullptr || sourceRoot == nullptr || sourceRoot->getItsLastOperation() == nullptr)
        return;
    root->setItsLastOperation(root->getOperationById(sourceRoot->getItsLastOperation()->getOperationId()));
}

void SubscriptionForAPStatusWithAck::publishAPStatus(const AssemblyProcess& process, int32_t tightUnitId,
                                                     const int32_t& eventCode)
{
    {
        OMResourceGuard<OMProtected> guard(getPublisherLock());
        itsAPStatus = process;
        relinkLastOperation(itsAPStatus, process);
        iTightUnitId = tightUnitId;
        iEventCode = eventCode;
        for (ListenerForAPStatusWithAck* listener : getItsSubscribers())
            listener->markPending();
    }
    sendPendingStatus();
}

void SubscriptionForAPStatusWithAck::sendPendingStatus()
{
    if (getSubscriberCount() == 0)
        return;
    OMResourceGuard<OMProtected> guard(getPublisherLock());
    for (ListenerForAPStatusWithAck* listener : getItsSubscribers()) {
        if (!listener->takePending())
            continue;
        AssemblyProcess copy;
        copy = itsAPStatus;
        relinkLastOperation(copy, itsAPStatus);
        listener->onAPStatus(copy, iTightUnitId, iEventCode);
    }
}
