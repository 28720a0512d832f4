#include "storage/StorageWakeRelay.h"

#include "storage/StorageStack.h"
#include "transferbase/TransferContext.h"

StorageWakeRelay::StorageWakeRelay(StorageStack& stack, TransferContext* context) : m_stack(stack), m_pContext(context)
{
    // Queued even for an emitter on this thread: a wake-up always reaches the loop that runs next, never one that
    // has not started yet.
    connect(&m_stack, &StorageStack::sg_notEmpty, this, &StorageWakeRelay::sg_workWake, Qt::QueuedConnection);
    if (!m_pContext)
        return;
    connect(m_pContext, &TransferContext::sg_transferFinished, this, &StorageWakeRelay::sg_workWake,
            Qt::QueuedConnection);
    connect(m_pContext, &TransferContext::sg_canceled, this, &StorageWakeRelay::sg_workWake, Qt::QueuedConnection);
    connect(m_pContext, &TransferContext::sg_transferWriteWaiting, this, &StorageWakeRelay::sg_workWake,
            Qt::QueuedConnection);
    connect(m_pContext, &TransferContext::sg_transferWriteDone, this, &StorageWakeRelay::sg_writeWake,
            Qt::QueuedConnection);
    connect(m_pContext, &TransferContext::sg_canceled, this, &StorageWakeRelay::sg_writeWake, Qt::QueuedConnection);
}

StorageWakeRelay::~StorageWakeRelay()
{
    // Disconnected here rather than by ~QObject: an emission posting to this object meanwhile then drops its
    // event and releases all it holds of the connection.
    disconnect(&m_stack, nullptr, this, nullptr);
    if (m_pContext)
        disconnect(m_pContext, nullptr, this, nullptr);
}
