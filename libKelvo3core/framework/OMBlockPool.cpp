#include "framework/OMBlockPool.h"

#include "framework/IOxfMemoryAllocator.h"
#include "framework/OMMemoryManager.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(OM_BLOCK_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define OM_POISON(block, size) ASAN_POISON_MEMORY_REGION((block), (size))
#define OM_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION((block), (size))
#else
#define OM_POISON(block, size) ((void)(block), (void)(size))
#define OM_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace {

const std::size_t Granule = OMBlockPool::kGranule;
const std::size_t ClassCount = OMBlockPool::kClassCount;
const std::size_t LargestPooled = OMBlockPool::kLargestPooled;
const int32_t Batch = OMBlockPool::kBatch;
const int32_t CacheLimit = OMBlockPool::kCacheLimit;
const std::size_t ChunkBytes = 64 * 1024;

typedef OMBlockPool::FreeBlock FreeBlock;
typedef OMBlockPool::ThreadCache ThreadCache;

// The head of every chunk; blocks follow it.
struct alignas(16) Chunk {
    Chunk* next;
    IOxfMemoryAllocator* allocator;
};

struct SizeClass {
    std::mutex mutex;
    FreeBlock* batches = nullptr;
    FreeBlock* loose = nullptr;
    // The part of the newest chunk not yet cut into blocks.
    unsigned char* cut = nullptr;
    unsigned char* cutEnd = nullptr;
};

struct Shared {
    SizeClass classes[ClassCount];
    // Guards the chunk list; taken inside a size class lock.
    std::mutex chunkMutex;
    Chunk* chunks = nullptr;
    std::atomic<int64_t> blocksOut{0};
    std::atomic<bool> exiting{false};
};

// Never destroyed: blocks may be freed by any static destructor. Its chunks are returned at exit.
Shared& shared()
{
    alignas(Shared) static unsigned char storage[sizeof(Shared)];
    static Shared* const instance = new (storage) Shared();
    return *instance;
}

std::size_t classIndex(std::size_t size)
{
    return size == 0 ? 0 : (size - 1) / Granule;
}
std::size_t classBytes(std::size_t index)
{
    return (index + 1) * Granule;
}

// Free blocks are poisoned under AddressSanitizer: their links are reached through these.
FreeBlock* nextOf(FreeBlock* block)
{
    OM_UNPOISON(block, sizeof(FreeBlock));
    FreeBlock* next = block->next;
    OM_POISON(block, sizeof(FreeBlock));
    return next;
}
void setNext(FreeBlock* block, FreeBlock* next)
{
    OM_UNPOISON(block, sizeof(FreeBlock));
    block->next = next;
    OM_POISON(block, sizeof(FreeBlock));
}
FreeBlock* nextBatchOf(FreeBlock* block)
{
    OM_UNPOISON(block, sizeof(FreeBlock));
    FreeBlock* next = block->nextBatch;
    OM_POISON(block, sizeof(FreeBlock));
    return next;
}
void setNextBatch(FreeBlock* block, FreeBlock* next)
{
    OM_UNPOISON(block, sizeof(FreeBlock));
    block->nextBatch = next;
    OM_POISON(block, sizeof(FreeBlock));
}

void releaseAtExit();

// Called with the size class locked. Cuts up to count blocks of the class from the newest chunk
// (taking a new chunk when it is used up) and links them; returns how many it cut.
int32_t cutBlocks(Shared& s, SizeClass& sizeClass, std::size_t bytes, int32_t count, FreeBlock*& first)
{
    if (static_cast<std::size_t>(sizeClass.cutEnd - sizeClass.cut) < bytes) {
        IOxfMemoryAllocator* allocator = OMMemoryManager::getMemoryManager();
        void* memory = allocator->getMemory(ChunkBytes);
        if (memory == nullptr)
            return 0;
        Chunk* chunk = static_cast<Chunk*>(memory);
        chunk->allocator = allocator;
        {
            std::lock_guard<std::mutex> lock(s.chunkMutex);
            chunk->next = s.chunks;
            s.chunks = chunk;
        }
        static const bool registered = std::atexit(releaseAtExit) == 0;
        (void)registered;
        sizeClass.cut = static_cast<unsigned char*>(memory) + sizeof(Chunk);
        sizeClass.cutEnd = static_cast<unsigned char*>(memory) + ChunkBytes;
        OM_POISON(sizeClass.cut, static_cast<std::size_t>(sizeClass.cutEnd - sizeClass.cut));
    }
    FreeBlock* last = nullptr;
    int32_t cut = 0;
    first = nullptr;
    while (cut < count && static_cast<std::size_t>(sizeClass.cutEnd - sizeClass.cut) >= bytes) {
        FreeBlock* block = reinterpret_cast<FreeBlock*>(sizeClass.cut);
        sizeClass.cut += bytes;
        setNext(block, nullptr);
        if (last == nullptr)
            first = block;
        else
            setNext(last, block);
        last = block;
        ++cut;
    }
    return cut;
}

// Called with the size class locked: takes up to count blocks from the shared lists of the class.
int32_t takeShared(Shared& s, SizeClass& sizeClass, std::size_t bytes, int32_t count, FreeBlock*& first)
{
    int32_t taken = 0;
    if (count == Batch && sizeClass.batches != nullptr) {
        first = sizeClass.batches;
        sizeClass.batches = nextBatchOf(first);
        taken = Batch;
    } else if (sizeClass.loose != nullptr) {
        first = sizeClass.loose;
        FreeBlock* last = first;
        taken = 1;
        while (taken < count && nextOf(last) != nullptr) {
            last = nextOf(last);
            ++taken;
        }
        sizeClass.loose = nextOf(last);
        setNext(last, nullptr);
    } else if (sizeClass.batches != nullptr) {
        // A single block wanted: split a batch into the loose list.
        sizeClass.loose = sizeClass.batches;
        sizeClass.batches = nextBatchOf(sizeClass.loose);
        return takeShared(s, sizeClass, bytes, count, first);
    } else {
        taken = cutBlocks(s, sizeClass, bytes, count, first);
    }
    s.blocksOut.fetch_add(taken, std::memory_order_relaxed);
    return taken;
}

// Returns every chunk to its memory manager when the process is exiting and no block is out.
void releaseIfDone()
{
    Shared& s = shared();
    if (!s.exiting.load() || s.blocksOut.load() != 0)
        return;
    std::unique_lock<std::mutex> locks[ClassCount];
    for (std::size_t i = 0; i < ClassCount; ++i)
        locks[i] = std::unique_lock<std::mutex>(s.classes[i].mutex);
    if (s.blocksOut.load() != 0)
        return;
    std::lock_guard<std::mutex> chunkLock(s.chunkMutex);
    // Makes sure the built-in manager exists again when it has been destroyed already.
    OMMemoryManager::getMemoryManager();
    while (Chunk* chunk = s.chunks) {
        s.chunks = chunk->next;
        IOxfMemoryAllocator* allocator = chunk->allocator;
        OM_UNPOISON(chunk, ChunkBytes);
        allocator->returnMemory(chunk, ChunkBytes);
    }
    for (SizeClass& sizeClass : s.classes) {
        sizeClass.batches = nullptr;
        sizeClass.loose = nullptr;
        sizeClass.cut = nullptr;
        sizeClass.cutEnd = nullptr;
    }
}

// Gives blocks (a list of count, first to last) back to the shared loose list of a class.
void giveBackLoose(std::size_t index, FreeBlock* first, FreeBlock* last, int32_t count)
{
    Shared& s = shared();
    {
        std::lock_guard<std::mutex> lock(s.classes[index].mutex);
        setNext(last, s.classes[index].loose);
        s.classes[index].loose = first;
        s.blocksOut.fetch_sub(count, std::memory_order_relaxed);
    }
    releaseIfDone();
}

void flushCache(ThreadCache& cache)
{
    for (std::size_t i = 0; i < ClassCount; ++i) {
        if (cache.count[i] == 0)
            continue;
        FreeBlock* first = cache.head[i];
        FreeBlock* last = first;
        while (nextOf(last) != nullptr)
            last = nextOf(last);
        const int32_t count = cache.count[i];
        cache.head[i] = nullptr;
        cache.count[i] = 0;
        giveBackLoose(i, first, last, count);
    }
}

struct CacheFlusher {
    ~CacheFlusher()
    {
        flushCache(OMBlockPool::t_cache);
        OMBlockPool::t_cache.gone = true;
    }
};

void setFlusher(ThreadCache& cache)
{
    if (!cache.flusherSet) {
        cache.flusherSet = true;
        // Made here once per thread, so its destructor runs when the thread ends.
        static thread_local CacheFlusher flusher;
        (void)flusher;
    }
}

void releaseAtExit()
{
    // The exiting thread's cache, as other threads' caches were emptied when they ended.
    flushCache(OMBlockPool::t_cache);
    OMBlockPool::t_cache.gone = true;
    shared().exiting.store(true);
    releaseIfDone();
}

} // namespace

thread_local OMBlockPool::ThreadCache OMBlockPool::t_cache __attribute__((tls_model("initial-exec")));

void* OMBlockPool::allocateShared(std::size_t size)
{
    if (size > LargestPooled)
        return OMGetMemory(size);
    const std::size_t index = classIndex(size);
    const std::size_t bytes = classBytes(index);
    ThreadCache& cache = t_cache;
    FreeBlock* block = nullptr;
    if (!cache.gone) {
        if (cache.head[index] == nullptr) {
            setFlusher(cache);
            Shared& s = shared();
            std::lock_guard<std::mutex> lock(s.classes[index].mutex);
            cache.count[index] = takeShared(s, s.classes[index], bytes, Batch, cache.head[index]);
        }
        block = cache.head[index];
        if (block == nullptr)
            return nullptr;
        cache.head[index] = nextOf(block);
        --cache.count[index];
    } else {
        Shared& s = shared();
        std::lock_guard<std::mutex> lock(s.classes[index].mutex);
        if (takeShared(s, s.classes[index], bytes, 1, block) == 0)
            return nullptr;
    }
    OM_UNPOISON(block, bytes);
    return block;
}

void OMBlockPool::releaseShared(void* block, std::size_t size)
{
    if (block == nullptr)
        return;
    if (size > LargestPooled) {
        OMReturnMemory(block, size);
        return;
    }
    const std::size_t index = classIndex(size);
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    OM_POISON(freed, classBytes(index));
    ThreadCache& cache = t_cache;
    if (cache.gone) {
        setNext(freed, nullptr);
        giveBackLoose(index, freed, freed, 1);
        return;
    }
    setFlusher(cache);
    setNext(freed, cache.head[index]);
    cache.head[index] = freed;
    if (++cache.count[index] <= CacheLimit)
        return;
    // A whole batch goes back: the newest blocks stay, as they are the warmest.
    FreeBlock* last = freed;
    for (int32_t i = 1; i < CacheLimit - Batch + 1; ++i)
        last = nextOf(last);
    FreeBlock* batch = nextOf(last);
    setNext(last, nullptr);
    cache.count[index] -= Batch;
    Shared& s = shared();
    {
        std::lock_guard<std::mutex> lock(s.classes[index].mutex);
        setNextBatch(batch, s.classes[index].batches);
        s.classes[index].batches = batch;
        s.blocksOut.fetch_sub(Batch, std::memory_order_relaxed);
    }
    releaseIfDone();
}

int64_t OMBlockPool::countBlocksOut()
{
    return shared().blocksOut.load();
}

void OMBlockPool::flushThreadCache()
{
    ThreadCache& cache = t_cache;
    flushCache(cache);
}
