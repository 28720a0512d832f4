// OMSelfLinkedMemoryAllocator<T, N>: a pool of equal blocks, each the size of T. N blocks live inside
// the pool; more come in chunks of `increment` blocks (from the allocation hook when one is set,
// else from the memory manager) and go back to the heap only when the pool is destroyed. Free blocks
// are linked through their first word and reused last-freed-first. Requests of another size than T
// (a derived class allocated through the base's pool) go to the memory manager.
// Thread rule: thread-safe when guarded; an unguarded pool belongs to one thread.
#pragma once

#include "framework/IOxfMemoryAllocator.h"
#include "framework/OMMemoryManager.h"
#include "framework/OMProtected.h"
#include "framework/OMResourceGuard.h"

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T, int N>
class OMSelfLinkedMemoryAllocator : public IOxfMemoryAllocator {
public:
    typedef void* (*AllocationHook)(int32_t count);

    explicit OMSelfLinkedMemoryAllocator(int32_t increment = 1, bool guarded = true)
        : m_hook(nullptr),
          m_free(nullptr),
          m_increment(increment),
          m_guarded(guarded),
          m_allowGrowthNotice(true),
          m_lock(guarded)
    {
        chain(m_inline, N);
    }
    OMSelfLinkedMemoryAllocator(const OMSelfLinkedMemoryAllocator&) = delete;
    OMSelfLinkedMemoryAllocator& operator=(const OMSelfLinkedMemoryAllocator&) = delete;

    ~OMSelfLinkedMemoryAllocator() override
    {
        for (void* chunk : m_chunks)
            OMReturnMemory(chunk, 0);
        m_chunks.clear();
        m_free = nullptr;
    }

    void* getMemory(std::size_t size) override
    {
        if (size != 0 && size != sizeof(T))
            return OMGetMemory(size);
        OMResourceGuard<OMProtected> guard(m_guarded ? &m_lock : nullptr);
        if (m_free == nullptr)
            grow();
        FreeBlock* block = m_free;
        if (block != nullptr)
            m_free = block->next;
        return block;
    }

    void returnMemory(void* block, std::size_t size) override
    {
        if (block == nullptr)
            return;
        if (size != 0 && size != sizeof(T)) {
            OMReturnMemory(block, size);
            return;
        }
        OMResourceGuard<OMProtected> guard(m_guarded ? &m_lock : nullptr);
        FreeBlock* freed = static_cast<FreeBlock*>(block);
        freed->next = m_free;
        m_free = freed;
    }

    void setIncrement(int32_t increment) { m_increment = increment; }
    void setAllocationHook(AllocationHook hook) { m_hook = hook; }
    void setAllowGrowthNotice(bool allow) { m_allowGrowthNotice = allow; }

    int32_t countFree() const
    {
        OMResourceGuard<OMProtected> guard(m_guarded ? &m_lock : nullptr);
        int32_t count = 0;
        for (const FreeBlock* block = m_free; block != nullptr; block = block->next)
            ++count;
        return count;
    }

    int32_t countChunks() const
    {
        OMResourceGuard<OMProtected> guard(m_guarded ? &m_lock : nullptr);
        return static_cast<int32_t>(m_chunks.size());
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static constexpr std::size_t alignment()
    {
        return alignof(T) > alignof(FreeBlock) ? alignof(T) : alignof(FreeBlock);
    }
    static constexpr std::size_t blockSize()
    {
        std::size_t size = sizeof(T) > sizeof(FreeBlock) ? sizeof(T) : sizeof(FreeBlock);
        return (size + alignment() - 1) / alignment() * alignment();
    }

    // Links count blocks starting at area in front of the free list, in address order.
    void chain(unsigned char* area, int32_t count)
    {
        for (int32_t i = count - 1; i >= 0; --i) {
            FreeBlock* block = reinterpret_cast<FreeBlock*>(area + static_cast<std::size_t>(i) * blockSize());
            block->next = m_free;
            m_free = block;
        }
    }

    void grow()
    {
        if (m_allowGrowthNotice)
            growthNotice();
        if (m_increment <= 0)
            return;
        void* chunk = m_hook != nullptr ? m_hook(m_increment)
                                        : OMGetMemory(static_cast<std::size_t>(m_increment) * blockSize());
        if (chunk == nullptr)
            return;
        m_chunks.push_back(chunk);
        chain(static_cast<unsigned char*>(chunk), m_increment);
    }

    // Called whenever the pool has to fetch a new chunk; nothing to report here.
    void growthNotice() {}

    AllocationHook m_hook;
    FreeBlock* m_free;
    int32_t m_increment;
    alignas(alignment()) unsigned char m_inline[N > 0 ? static_cast<std::size_t>(N) * blockSize() : 1];
    bool m_guarded;
    bool m_allowGrowthNotice;
    std::vector<void*> m_chunks;
    OMProtected m_lock;
};
