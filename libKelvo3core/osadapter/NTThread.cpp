#include "osadapter/NTThread.h"

#include "framework/OMHandleCloser.h"
#include "osadapter/NTThreadHandle.h"

NTThread::NTThread(OMOSThreadEntry entry, void* param, int32_t /*stackSize*/)
    : m_handle(nullptr), m_id(0), m_isWrapper(false), m_endOSThreadInDtor(true), m_priority(0)
{
    m_handle = NTThreadHandle::create([entry, param] { entry(param); }, true);
    m_id = m_handle->getId();
}

NTThread::NTThread(OMOSThreadId osThreadId)
    : m_handle(NTThreadHandle::wrapCallingThread()),
      m_id(osThreadId),
      m_isWrapper(true),
      m_endOSThreadInDtor(true),
      m_priority(0)
{
    if (m_id == 0)
        m_id = m_handle->getId();
}

NTThread::~NTThread()
{
    NTThreadHandle* handle = m_handle;
    m_handle = nullptr;
    if (handle == nullptr)
        return;
    if (m_isWrapper) {
        handle->release();
    } else if (m_endOSThreadInDtor.load()) {
        OMOSThreadEndCallBack endAction = isMyThread() ? &NTThread::closeLaterAndExit : &NTThread::endFromOutside;
        endAction(handle);
    }
    // Otherwise the thread's own end action owns the handle.
}

bool NTThread::isMyThread()
{
    return NTThreadHandle::currentThreadId() == m_id;
}
uint64_t NTThread::getProcessorMask()
{
    return m_handle != nullptr ? m_handle->getAffinity() : 0;
}
OMOSThreadId NTThread::getThreadId()
{
    return m_id;
}

OMOSThreadId NTThread::getOsHandle(OMOSHandle& handle)
{
    if (m_handle != nullptr)
        m_handle->addRef();
    handle = m_handle;
    return m_id;
}

void NTThread::getThreadEndClbk(OMOSThreadEndCallBack& callback, OMOSHandle& handle, bool onMyThread)
{
    handle = m_handle;
    callback = onMyThread ? &NTThread::closeLaterAndExit : &NTThread::endFromOutside;
}

void NTThread::resume()
{
    if (m_handle != nullptr)
        m_handle->resume();
}

void NTThread::setAffinity(uint64_t mask)
{
    if (m_handle != nullptr)
        m_handle->setAffinity(mask);
}

void NTThread::setEndOSThreadInDtor(bool value)
{
    m_endOSThreadInDtor.store(value);
}
void NTThread::setPriority(int32_t priority)
{
    m_priority = priority;
}
void NTThread::start()
{
    resume();
}
void NTThread::suspend() {}

void NTThread::closeLaterAndExit(OMOSHandle handle)
{
    if (handle == nullptr)
        return;
    OMHandleCloser* closer = OMHandleCloser::instance();
    if (closer == nullptr || !closer->closeHandle(handle))
        static_cast<NTThreadHandle*>(handle)->release();
}

void NTThread::endFromOutside(OMOSHandle handle)
{
    if (handle == nullptr)
        return;
    NTThreadHandle* thread = static_cast<NTThreadHandle*>(handle);
    thread->cancelStart();
    thread->join();
    thread->release();
}
