// TarnPooledEvent<Event, N>: an event of the device stack whose memory comes from a pool of its own class
// instead of the framework's block pool: N events are made ready at the first use, 2 more whenever the pool
// is empty. Deleting the event (the framework does it after delivery) hands its memory back to that pool.
// The pool lives until the process ends, so an event freed late in shutdown still finds it.
// Thread rule: allocation and release are thread-safe (the pool guards its free list); an event itself is
// built by the sender and read by the receiving statechart.
#pragma once

#include "framework/OMSelfLinkedMemoryAllocator.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace TarnStackImplementationPkg {

template <class Event, int N>
class TarnPooledEvent : public Event {
public:
    typedef OMSelfLinkedMemoryAllocator<TarnPooledEvent, N> Pool;
    static const int32_t PoolSize = N;
    static const int32_t PoolIncrement = 2;

    template <class... Args>
    explicit TarnPooledEvent(Args&&... args) : Event(std::forward<Args>(args)...)
    {
    }

    static void* operator new(std::size_t size)
    {
        if (void* block = getPool().getMemory(size))
            return block;
        throw std::bad_alloc();
    }
    static void operator delete(void* block, std::size_t size) { getPool().returnMemory(block, size); }

    // The pool of this event class.
    static Pool& getPool()
    {
        static Pool* pool = new Pool(PoolIncrement, true);
        return *pool;
    }
};

} // namespace TarnStackImplementationPkg
