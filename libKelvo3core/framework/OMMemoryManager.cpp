/*
 * Routes framework allocations to the installed manager, or to a built-in one constructed in
 * static storage on demand. An atomic state guards that storage: one thread moves it from NotBuilt
 * to Building, constructs, then publishes Built. The destructor returns it to NotBuilt, so a later
 * request builds the manager again at the same address.
 */
#include "framework/OMMemoryManager.h"

#include "framework/OXF.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

enum BuiltInState { NotBuilt = 0, Building = 1, Built = 2 };

alignas(OMMemoryManager) unsigned char g_builtInStorage[sizeof(OMMemoryManager)];
std::atomic<int> g_builtInState{NotBuilt};

OMMemoryManager* builtInAddress()
{
    return reinterpret_cast<OMMemoryManager*>(g_builtInStorage);
}

std::atomic<bool> g_exitHandlerSet{false};

// Destroys the built-in manager with the other static objects of the process.
void destroyBuiltIn()
{
    if (g_builtInState.load(std::memory_order_acquire) == Built)
        builtInAddress()->~OMMemoryManager();
}

// The built-in manager, constructed in its storage when it does not exist (at first use, and again
// after it has been destroyed at process exit).
OMMemoryManager* builtIn()
{
    // Threads that lose the exchange spin here until Built is visible; the loop also absorbs
    // spurious failures of the weak exchange.
    while (g_builtInState.load(std::memory_order_acquire) != Built) {
        int expected = NotBuilt;
        if (g_builtInState.compare_exchange_weak(expected, Building, std::memory_order_acq_rel)) {
            new (g_builtInStorage) OMMemoryManager();
            g_builtInState.store(Built, std::memory_order_release);
            // The exchange registers the exit handler once, even if the manager is rebuilt.
            if (!g_exitHandlerSet.exchange(true))
                std::atexit(destroyBuiltIn);
        }
    }
    return builtInAddress();
}

} // namespace

OMMemoryManager::~OMMemoryManager()
{
    if (this == builtInAddress())
        g_builtInState.store(NotBuilt, std::memory_order_release);
}

IOxfMemoryAllocator* OMMemoryManager::getMemoryManager()
{
    IOxfMemoryAllocator* installed = OXF::getMemoryManager();
    if (installed != nullptr && installed != builtInAddress())
        return installed;
    OMMemoryManager* own = builtIn();
    // If registration is refused, a manager registered meanwhile is used; with none, the built-in
    // one still serves.
    if (installed == nullptr && !OXF::setMemoryManager(own)) {
        IOxfMemoryAllocator* winner = OXF::getMemoryManager();
        if (winner != nullptr)
            return winner;
    }
    return own;
}

void* OMMemoryManager::getMemory(std::size_t size)
{
    return new char[size];
}

void OMMemoryManager::returnMemory(void* block, std::size_t /*size*/)
{
    delete[] static_cast<char*>(block);
}

void* OMGetMemory(std::size_t size)
{
    return OMMemoryManager::getMemoryManager()->getMemory(size);
}

void OMReturnMemory(void* block, std::size_t size)
{
    if (block != nullptr)
        OMMemoryManager::getMemoryManager()->returnMemory(block, size);
}
