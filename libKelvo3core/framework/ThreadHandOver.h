// ThreadHandOver: tells the thread checker about an order between threads that a library built without it
// gives through locks the checker cannot see, such as a thread's end and the return of a wait for it, or the
// end of a call run on another thread and the return of the blocking call that queued it. The thread whose
// work ends calls release(key); the thread that has waited for that end calls acquire(key) with the same key:
// what the first did before release is then ordered before what the second does after acquire.
// Both are no-ops in a build without the checker. They state an order that the waiting gives; they never
// make one: acquire belongs only after a wait that has seen the release's thread end its work.
// Thread-safe: any thread may mark any key.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define KELVO_THREAD_HAND_OVER_MARKS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KELVO_THREAD_HAND_OVER_MARKS 1
#endif
#endif

#if defined(KELVO_THREAD_HAND_OVER_MARKS)
#include <sanitizer/tsan_interface.h>

// The checker's annotations for accesses it is not to check (its runtime exports them).
extern "C" void AnnotateIgnoreWritesBegin(const char* file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char* file, int line);
#endif

namespace ThreadHandOver {

// The end of the work that the thread which waits on key is to see.
inline void release(const void* key)
{
#if defined(KELVO_THREAD_HAND_OVER_MARKS)
    __tsan_release(const_cast<void*>(key));
#else
    (void)key;
#endif
}

// After the wait for the work that released key.
inline void acquire(const void* key)
{
#if defined(KELVO_THREAD_HAND_OVER_MARKS)
    __tsan_acquire(const_cast<void*>(key));
#else
    (void)key;
#endif
}

// While it lives, the memory accesses of this thread are not checked (its locks and marks still count): only
// around the one library call that writes the object it hands to another thread through its own locks, such
// as Qt's call object for a queued call, which the receiving thread then reads. Our own data that crosses
// stays checked and is ordered by release and acquire.
class UncheckedHandOverWrites {
public:
    UncheckedHandOverWrites()
    {
#if defined(KELVO_THREAD_HAND_OVER_MARKS)
        AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
#endif
    }
    ~UncheckedHandOverWrites()
    {
#if defined(KELVO_THREAD_HAND_OVER_MARKS)
        AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
#endif
    }
    UncheckedHandOverWrites(const UncheckedHandOverWrites&) = delete;
    UncheckedHandOverWrites& operator=(const UncheckedHandOverWrites&) = delete;
};

// Waits for thread (anything with wait(), such as a QThread) to end and orders what it did before it released
// its own address after this call; true when it has ended (false only for a thread waiting for itself).
template <class Thread>
bool join(Thread& thread)
{
    const bool ended = thread.wait();
    if (ended)
        acquire(&thread);
    return ended;
}

} // namespace ThreadHandOver
