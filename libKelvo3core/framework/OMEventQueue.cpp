#include "framework/OMEventQueue.h"

#include "framework/IOxfEvent.h"
#include "framework/OMOSFactory.h"
#include "framework/OMOSMessageQueue.h"

OMEventQueue::OMEventQueue() : m_osQueue(nullptr) {}

OMEventQueue::~OMEventQueue()
{
    cleanup();
}

IOxfEvent* OMEventQueue::get()
{
    OMOSMessageQueue* queue = getOSQueue();
    return queue != nullptr ? static_cast<IOxfEvent*>(queue->get()) : nullptr;
}

void OMEventQueue::getMessageList(OMList<IOxfEvent*>& list)
{
    OMOSMessageQueue* queue = getOSQueue();
    if (queue == nullptr)
        return;
    OMList<void*> items;
    queue->getMessageList(items);
    for (void* item : items)
        list.add(static_cast<IOxfEvent*>(item));
}

namespace {
struct VisitorCall {
    OMEventQueue::EventVisitor visit;
    void* context;
};
} // namespace

void OMEventQueue::forEachQueued(EventVisitor visit, void* context)
{
    OMOSMessageQueue* queue = getOSQueue();
    if (queue == nullptr)
        return;
    VisitorCall call{visit, context};
    queue->forEachItem(
        [](void* item, void* callContext) {
            const VisitorCall* c = static_cast<const VisitorCall*>(callContext);
            c->visit(static_cast<IOxfEvent*>(item), c->context);
        },
        &call);
}

bool OMEventQueue::isEmpty() const
{
    OMOSMessageQueue* queue = getOSQueue();
    return queue == nullptr || queue->isEmpty();
}

bool OMEventQueue::isFull() const
{
    OMOSMessageQueue* queue = getOSQueue();
    return queue == nullptr || queue->isFull();
}

void OMEventQueue::pend()
{
    OMOSMessageQueue* queue = getOSQueue();
    if (queue != nullptr)
        queue->pend();
}

bool OMEventQueue::put(IOxfEvent* event, const IOxfEventGenerationParams& params)
{
    OMOSMessageQueue* queue = getOSQueue();
    return queue != nullptr && queue->put(event, params);
}

void OMEventQueue::init(int32_t size, bool growable)
{
    if (getOSQueue() == nullptr)
        m_osQueue.store(OMOSFactory::instance()->createOMOSMessageQueue(growable, size), std::memory_order_release);
}

OMOSMessageQueue* OMEventQueue::getOSQueue() const
{
    return m_osQueue.load(std::memory_order_acquire);
}

void OMEventQueue::cleanup()
{
    delete m_osQueue.exchange(nullptr, std::memory_order_acq_rel);
}
