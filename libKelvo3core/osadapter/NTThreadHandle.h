// NTThreadHandle: one operating-system thread made (or wrapped) by the OS layer, shared by
// reference count between the thread object, the running thread itself and whoever waits for its
// end. A made thread waits at a start gate until resumed (or lets go without running its body when
// its start is cancelled). The last reference joins a finished thread; on the thread itself it
// detaches it instead, just before the thread returns.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMOSTypes.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class NTThreadHandle {
public:
    // A new thread running body; suspended ones wait for resume. The caller holds one reference.
    static NTThreadHandle* create(std::function<void()> body, bool suspended);
    // The calling thread, never ended by the OS layer. The caller holds one reference.
    static NTThreadHandle* wrapCallingThread();
    // The id of the calling thread (ids are given out in order, never 0).
    static OMOSThreadId currentThreadId();

    NTThreadHandle(const NTThreadHandle&) = delete;
    NTThreadHandle& operator=(const NTThreadHandle&) = delete;

    OMOSThreadId getId() const;
    bool isWrapper() const;
    bool isCallingThread() const;
    // Lets a suspended thread run (only the first call counts).
    void resume();
    // A thread that has not been resumed leaves without running its body.
    void cancelStart();
    // Waits up to ms (negative: without limit) for a made thread to finish; false at once for a
    // wrapper and for the calling thread itself.
    bool waitFinished(int32_t ms);
    // Joins a made thread (not from the thread itself; at most once).
    void join();
    void addRef();
    void release();

    uint64_t getAffinity();
    void setAffinity(uint64_t mask);

private:
    NTThreadHandle(OMOSThreadId id, bool wrapper, int references);
    ~NTThreadHandle();
    void run(std::function<void()> body);

    const OMOSThreadId m_id;
    const bool m_wrapper;
    std::atomic<int> m_references;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started;
    bool m_cancelled;
    bool m_finished;
    std::mutex m_joinMutex;
    std::thread m_thread;
    std::thread::native_handle_type m_native;
};
