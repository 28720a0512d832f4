#include "framework/OMEventQueue.h"

#include "framework/IOxfEvent.h"
#include "framework/OMEventQueueSeams.h"
#include "framework/OMOSFactory.h"
#include "framework/OMOSMessageQueue.h"

#include <thread>

// Counted before the queue is read, so that detach, which takes the queue away before it reads the count,
// either sees the call or the call sees no queue (both orders are sequentially consistent).
class OMEventQueue::Use {
public:
    explicit Use(const OMEventQueue& owner) : m_owner(owner)
    {
        m_owner.m_users.fetch_add(1, std::memory_order_seq_cst);
        m_queue = m_owner.m_osQueue.load(std::memory_order_seq_cst);
    }
    ~Use() { m_owner.m_users.fetch_sub(1, std::memory_order_release); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    OMOSMessageQueue* queue() const { return m_queue; }

private:
    const OMEventQueue& m_owner;
    OMOSMessageQueue* m_queue;
};

OMEventQueue::OMEventQueue() : m_osQueue(nullptr), m_users(0) {}

OMEventQueue::~OMEventQueue()
{
    cleanup();
}

IOxfEvent* OMEventQueue::get()
{
    const Use use(*this);
    OMOSMessageQueue* queue = use.queue();
    return queue != nullptr ? static_cast<IOxfEvent*>(queue->get()) : nullptr;
}

void OMEventQueue::getMessageList(OMList<IOxfEvent*>& list)
{
    const Use use(*this);
    OMOSMessageQueue* queue = use.queue();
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
    const Use use(*this);
    OMOSMessageQueue* queue = use.queue();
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
    const Use use(*this);
    OMOSMessageQueue* queue = use.queue();
    return queue == nullptr || queue->isEmpty();
}

bool OMEventQueue::isFull() const
{
    const Use use(*this);
    OMOSMessageQueue* queue = use.queue();
    return queue == nullptr || queue->isFull();
}

void OMEventQueue::pend()
{
    // (the owner's wait: not counted, as the owner does not take its queue away while it waits)
    OMOSMessageQueue* queue = getOSQueue();
    if (queue != nullptr)
        queue->pend();
}

namespace {
// A put that a test holds where it has found the queue. Out of line and cold, so that put keeps its own short
// path when no seam is set: one load, no registers saved for a call that does not come.
__attribute__((noinline, cold)) bool heldPut(OMEventQueueSeams::Seam seam, OMEventQueue* owner, OMOSMessageQueue* queue,
                                             IOxfEvent* event, const IOxfEventGenerationParams& params)
{
    seam(owner);
    return queue->put(event, params);
}
} // namespace

bool OMEventQueue::put(IOxfEvent* event, const IOxfEventGenerationParams& params)
{
    const Use use(*this);
    OMOSMessageQueue* queue = use.queue();
    if (queue == nullptr)
        return false;
    if (OMEventQueueSeams::Seam seam = OMEventQueueSeams::putFoundTheQueue())
        return heldPut(seam, this, queue, event, params);
    return queue->put(event, params);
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

OMOSMessageQueue* OMEventQueue::detach()
{
    OMOSMessageQueue* queue = m_osQueue.exchange(nullptr, std::memory_order_seq_cst);
    if (queue == nullptr)
        return nullptr;
    // A sender that found the queue a moment ago is still putting (each call holds a lock of the queue
    // for a few instructions).
    if (m_users.load(std::memory_order_seq_cst) != 0) {
        if (OMEventQueueSeams::Seam seam = OMEventQueueSeams::detachWaitsForCalls())
            seam(this);
    }
    while (m_users.load(std::memory_order_seq_cst) != 0)
        std::this_thread::yield();
    return queue;
}

void OMEventQueue::cleanup()
{
    delete detach();
}
