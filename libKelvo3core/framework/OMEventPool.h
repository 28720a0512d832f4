// OMEventPool: the memory of every event (OMEvent and the classes derived from it, but for
// timeouts, which keep a pool of their own): free lists per size class of 16 bytes, up to 512
// bytes; larger blocks come from the memory manager. Each thread keeps a small cache per size class
// and trades blocks with the shared lists in batches, so a sender that creates events and a loop
// that frees them meet at a lock only once per batch. Chunks come from the memory manager in use
// when they are needed and go back to the same manager once the process exits and every block is
// free again (at once when all are free then, else with the last block freed later). Built with
// AddressSanitizer, free blocks are poisoned.
// Thread rule: thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>

class OMEventPool {
public:
    // A block of at least size bytes, aligned for any event; null when no memory could be had.
    static void* allocate(std::size_t size);
    // Returns a block; size must be the size it was allocated with (null is ignored).
    static void release(void* block, std::size_t size);

    // Blocks handed out by the shared lists and not back in them (blocks in thread caches count as
    // handed out).
    static int64_t countBlocksOut();
    // Returns the calling thread's cached blocks to the shared lists.
    static void flushThreadCache();
};
