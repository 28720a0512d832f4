#include "osadapter/NTThreadHandle.h"

#include <chrono>

#include <pthread.h>
#include <sched.h>

namespace {

std::atomic<OMOSThreadId> g_nextThreadId{1};
thread_local OMOSThreadId tls_threadId __attribute__((tls_model("initial-exec"))) = 0;

OMOSThreadId takeThreadId()
{
    return g_nextThreadId.fetch_add(1);
}

} // namespace

OMOSThreadId NTThreadHandle::currentThreadId()
{
    if (tls_threadId == 0)
        tls_threadId = takeThreadId();
    return tls_threadId;
}

NTThreadHandle* NTThreadHandle::create(std::function<void()> body, bool suspended)
{
    // One reference for the caller, one for the running thread.
    NTThreadHandle* handle = new NTThreadHandle(takeThreadId(), false, 2);
    handle->m_started = !suspended;
    handle->m_thread = std::thread(&NTThreadHandle::run, handle, std::move(body));
    handle->m_native = handle->m_thread.native_handle();
    return handle;
}

NTThreadHandle* NTThreadHandle::wrapCallingThread()
{
    NTThreadHandle* handle = new NTThreadHandle(currentThreadId(), true, 1);
    handle->m_native = pthread_self();
    return handle;
}

NTThreadHandle::NTThreadHandle(OMOSThreadId id, bool wrapper, int references)
    : m_id(id),
      m_wrapper(wrapper),
      m_references(references),
      m_started(false),
      m_cancelled(false),
      m_finished(false),
      m_native()
{
}

NTThreadHandle::~NTThreadHandle() = default;

void NTThreadHandle::run(std::function<void()> body)
{
    tls_threadId = m_id;
    bool go = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_started || m_cancelled; });
        go = m_started;
    }
    if (go)
        body();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    }
    release();
}

OMOSThreadId NTThreadHandle::getId() const
{
    return m_id;
}
bool NTThreadHandle::isWrapper() const
{
    return m_wrapper;
}
bool NTThreadHandle::isCallingThread() const
{
    return currentThreadId() == m_id;
}

void NTThreadHandle::resume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_cancelled)
        m_started = true;
    m_changed.notify_all();
}

void NTThreadHandle::cancelStart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_started)
        m_cancelled = true;
    m_changed.notify_all();
}

bool NTThreadHandle::waitFinished(int32_t ms)
{
    if (m_wrapper || isCallingThread())
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (ms < 0) {
        m_changed.wait(lock, [this] { return m_finished; });
        return true;
    }
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_finished; });
}

void NTThreadHandle::join()
{
    std::lock_guard<std::mutex> lock(m_joinMutex);
    if (m_thread.joinable() && !isCallingThread())
        m_thread.join();
}

void NTThreadHandle::addRef()
{
    m_references.fetch_add(1, std::memory_order_relaxed);
}

void NTThreadHandle::release()
{
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    {
        std::lock_guard<std::mutex> lock(m_joinMutex);
        if (m_thread.joinable()) {
            if (isCallingThread())
                m_thread.detach();
            else
                m_thread.join();
        }
    }
    delete this;
}

uint64_t NTThreadHandle::getAffinity()
{
    std::lock_guard<std::mutex> lock(m_joinMutex);
    if (!m_wrapper && !m_thread.joinable())
        return 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (pthread_getaffinity_np(m_native, sizeof(set), &set) != 0)
        return 0;
    uint64_t mask = 0;
    for (int cpu = 0; cpu < 64; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            mask |= uint64_t(1) << cpu;
    }
    return mask;
}

void NTThreadHandle::setAffinity(uint64_t mask)
{
    std::lock_guard<std::mutex> lock(m_joinMutex);
    if ((!m_wrapper && !m_thread.joinable()) || mask == 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0; cpu < 64; ++cpu) {
        if ((mask & (uint64_t(1) << cpu)) != 0)
            CPU_SET(cpu, &set);
    }
    pthread_setaffinity_np(m_native, sizeof(set), &set);
}
