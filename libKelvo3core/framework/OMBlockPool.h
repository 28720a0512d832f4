// OMBlockPool: the memory of the small objects made and freed in great numbers: every event
// (OMEvent and the classes derived from it, but for timeouts, which keep a pool of their own), every
// model object (Serializable and the classes derived from it, but for those that take their memory
// from the memory manager) and the nodes of the framework's lists. Free lists per size class of 16
// bytes, up to 512 bytes; larger blocks come from the memory manager. Each thread keeps a small
// cache per size class, taken from and given back inline, and trades blocks with the shared lists in
// batches, so a thread that makes objects and another that frees them meet at a lock only once per
// batch. Chunks come from the memory manager in use when they are needed and go back to the same
// manager once the process exits and every block is free again (at once when all are free then, else
// with the last block freed later); until then a free block waits for the next one of its size.
// Built with AddressSanitizer, every block goes through the shared code and free blocks are poisoned.
// Thread rule: thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define OM_BLOCK_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OM_BLOCK_POOL_ASAN 1
#endif
#endif

class OMBlockPool {
public:
    // A block of at least size bytes, aligned for any object; null when no memory could be had.
    static void* allocate(std::size_t size)
    {
#if !defined(OM_BLOCK_POOL_ASAN)
        if (size - 1 < kLargestPooled) {
            ThreadCache& cache = t_cache;
            const std::size_t index = (size - 1) / kGranule;
            if (FreeBlock* block = cache.head[index]) {
                FreeBlock* const next = block->next;
                cache.head[index] = next;
                --cache.count[index];
                // The next block of the class asked for writing now: a block freed by another thread (an
                // event the loop has delivered) is in that thread's cache until then.
                __builtin_prefetch(next, 1);
                return block;
            }
        }
#endif
        return allocateShared(size);
    }
    // Returns a block; size must be the size it was allocated with (null is ignored).
    static void release(void* block, std::size_t size)
    {
#if !defined(OM_BLOCK_POOL_ASAN)
        if (block != nullptr && size - 1 < kLargestPooled) {
            ThreadCache& cache = t_cache;
            const std::size_t index = (size - 1) / kGranule;
            if (cache.flusherSet && !cache.gone && cache.count[index] < kCacheLimit) {
                FreeBlock* freed = static_cast<FreeBlock*>(block);
                freed->next = cache.head[index];
                cache.head[index] = freed;
                ++cache.count[index];
                return;
            }
        }
#endif
        releaseShared(block, size);
    }

    // Blocks handed out by the shared lists and not back in them (blocks in thread caches count as
    // handed out).
    static int64_t countBlocksOut();
    // Returns the calling thread's cached blocks to the shared lists.
    static void flushThreadCache();

    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kClassCount = 32;
    static constexpr std::size_t kLargestPooled = kGranule * kClassCount;
    // Blocks moved between a thread cache and the shared lists at a time.
    static constexpr int32_t kBatch = 64;
    // A thread cache gives a batch back once it holds more than this.
    static constexpr int32_t kCacheLimit = 2 * kBatch;

    // A free block: the next block of its list and, in the first block of a whole batch, the next batch.
    struct FreeBlock {
        FreeBlock* next;
        FreeBlock* nextBatch;
    };
    // The blocks a thread keeps for itself, per size class. Trivially destructible, so it can be used
    // until the thread has ended; a flusher empties it when the thread ends.
    struct ThreadCache {
        FreeBlock* head[kClassCount];
        int32_t count[kClassCount];
        // The flusher is made (once per thread, with its first block given back).
        bool flusherSet;
        // Set once the cache has been emptied for good: blocks then go straight to the shared lists.
        bool gone;
    };

    // The calling thread's cache, for the paths above and the pool's own code.
    // (initial-exec: reached in one instruction, with no call; the libraries that use it are loaded with
    // the program)
    static thread_local ThreadCache t_cache __attribute__((tls_model("initial-exec")));

private:
    // The shared code: the cache's refill and overflow, larger blocks, and a thread whose cache is gone.
    static void* allocateShared(std::size_t size);
    static void releaseShared(void* block, std::size_t size);
};
