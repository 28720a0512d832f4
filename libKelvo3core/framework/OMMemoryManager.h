// OMMemoryManager: the process-wide allocator behind every framework object, event and model object
// (through the chunks of the block pool) and model container (blocks come from the general heap). getMemoryManager returns the manager in use: one
// installed through OXF::setMemoryManager, or else the built-in one, made on first use. Once the
// built-in manager has been destroyed at process exit, a later use constructs it again in place, so
// that allocations made by other static destructors keep working.
// Thread rule: thread-safe.
#pragma once

#include "framework/IOxfMemoryAllocator.h"

#include <cstddef>

class OMMemoryManager : public IOxfMemoryAllocator {
public:
    static IOxfMemoryAllocator* getMemoryManager();

    OMMemoryManager() = default;
    ~OMMemoryManager() override;
    void* getMemory(std::size_t size) override;
    void returnMemory(void* block, std::size_t size) override;
};

// Allocation and release through the memory manager in use.
void* OMGetMemory(std::size_t size);
void OMReturnMemory(void* block, std::size_t size);

// Gives a class its own operator new and delete through the memory manager.
#define OM_DECLARE_MEMORY_OPERATORS \
    static void* operator new(std::size_t size) \
    { \
        return OMGetMemory(size); \
    } \
    static void operator delete(void* block) \
    { \
        OMReturnMemory(block, 0); \
    }
