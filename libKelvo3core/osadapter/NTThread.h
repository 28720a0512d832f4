// NTThread: the OS layer's thread object: a new thread created suspended (it runs its entry only
// after start), or a wrapper of the calling thread, which it never ends. Nothing is killed or
// suspended from outside: destroying the object from another thread waits for the thread to return
// from its entry (a thread that never started leaves without running it); destroying it on the thread
// itself hands the thread to the handle closer, and the thread ends when its entry returns.
// Thread priorities are kept but not applied (normal scheduling); suspend is not supported.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMMemoryManager.h"
#include "framework/OMOSThread.h"

#include <atomic>

class NTThreadHandle;

class NTThread : public OMOSThread {
public:
    OM_DECLARE_MEMORY_OPERATORS

    NTThread(OMOSThreadEntry entry, void* param, int32_t stackSize);
    // Wraps the calling thread; osThreadId 0 stands for its own id.
    explicit NTThread(OMOSThreadId osThreadId);
    NTThread(const NTThread&) = delete;
    NTThread& operator=(const NTThread&) = delete;
    ~NTThread() override;

    bool isMyThread() override;
    uint64_t getProcessorMask() override;
    OMOSThreadId getThreadId() override;
    OMOSThreadId getOsHandle(OMOSHandle& handle) override;
    void getThreadEndClbk(OMOSThreadEndCallBack& callback, OMOSHandle& handle, bool onMyThread) override;
    void resume() override;
    void setAffinity(uint64_t mask) override;
    void setEndOSThreadInDtor(bool value) override;
    void setPriority(int32_t priority) override;
    void start() override;
    void suspend() override;

    // End action on the thread itself: the handle goes to the handle closer (or is closed when there
    // is none); the thread then ends by returning from its entry.
    static void closeLaterAndExit(OMOSHandle handle);
    // End action from another thread: a thread that never started is let go; then waits for the
    // thread to finish, joins it and closes the handle.
    static void endFromOutside(OMOSHandle handle);

private:
    NTThreadHandle* m_handle;
    OMOSThreadId m_id;
    bool m_isWrapper;
    std::atomic<bool> m_endOSThreadInDtor;
    int32_t m_priority;
};
