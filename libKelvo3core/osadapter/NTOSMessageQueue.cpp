#include "osadapter/NTOSMessageQueue.h"

#include "framework/IOxfEventGenerationParams.h"
#include "framework/OMResourceGuard.h"

typedef OMResourceGuard<NTMutex> QueueLock;

NTOSMessageQueue::NTOSMessageQueue(bool growable, int32_t size) : m_queue(growable, size) {}

NTOSMessageQueue::~NTOSMessageQueue() = default;

void* NTOSMessageQueue::get()
{
    QueueLock lock(&m_mutex);
    if (m_queue.isEmpty())
        return nullptr;
    void* item = m_queue.get();
    if (m_queue.isEmpty())
        m_notEmpty.reset();
    return item;
}

void NTOSMessageQueue::getMessageList(OMList<void*>& list)
{
    QueueLock lock(&m_mutex);
    m_queue.getInside(list);
}

bool NTOSMessageQueue::isEmpty()
{
    QueueLock lock(&m_mutex);
    return m_queue.isEmpty();
}

bool NTOSMessageQueue::isFull()
{
    QueueLock lock(&m_mutex);
    return m_queue.isFull();
}

void NTOSMessageQueue::pend()
{
    if (isEmpty())
        m_notEmpty.wait(-1);
}

bool NTOSMessageQueue::put(void* item, bool /*fromInterrupt*/)
{
    QueueLock lock(&m_mutex);
    const bool wasEmpty = m_queue.isEmpty();
    if (!m_queue.put(item))
        return false;
    if (wasEmpty)
        m_notEmpty.signal();
    return true;
}

bool NTOSMessageQueue::put(void* item, const IOxfEventGenerationParams& params)
{
    return put(item, params.getFlag() != 0);
}

void NTOSMessageQueue::setOwnerProcess(OMOSThreadId /*owner*/) {}
