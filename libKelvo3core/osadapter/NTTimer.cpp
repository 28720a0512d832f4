#include "osadapter/NTTimer.h"

#include "framework/OMOSFactory.h"
#include "framework/OXF.h"
#include "osadapter/NTThread.h"
#include "osadapter/NTThreadHandle.h"
#include "osadapter/NTTickSchedule.h"

#include <chrono>

NTTimer::NTTimer(int32_t period, OMOSTimerCallback callback, void* param, bool /*idle*/)
    : m_callback(callback),
      m_handle(nullptr),
      m_id(0),
      m_param(param),
      m_stop(std::make_shared<Stop>()),
      m_schedule(NTTickSchedule::Clock::now(), period)
{
    std::shared_ptr<Stop> stop = m_stop;
    const NTTickSchedule schedule = m_schedule;
    m_handle = NTThreadHandle::create([stop, schedule, callback, param] { run(stop, schedule, callback, param); },
                                      false);
    m_id = m_handle->getId();
}

NTTimer::~NTTimer()
{
    {
        std::lock_guard<std::mutex> lock(m_stop->mutex);
        m_stop->requested = true;
        m_stop->changed.notify_all();
    }
    if (m_handle->isCallingThread())
        NTThread::closeLaterAndExit(m_handle);
    else
        OMOSFactory::instance()->waitOnThread(m_handle, -1);
    m_handle = nullptr;
    m_callback = nullptr;
    m_param = nullptr;
}

void NTTimer::run(std::shared_ptr<Stop> stop, NTTickSchedule schedule, OMOSTimerCallback callback, void* param)
{
    for (;;) {
        {
            // An absolute deadline: time spent in the callback or waiting for the CPU does not push
            // the next tick back, and a tick that is overdue is delivered at once.
            std::unique_lock<std::mutex> lock(stop->mutex);
            if (stop->changed.wait_until(lock, schedule.nextDeadline(), [&stop] { return stop->requested; }))
                return;
        }
        if (OXF::isEnding())
            return;
        callback(param);
        schedule.delivered();
        stop->delivered.store(schedule.getDelivered(), std::memory_order_release);
    }
}

int64_t NTTimer::lateCalls() const
{
    const int64_t late = m_schedule.passedBy(NTTickSchedule::Clock::now())
                         - m_stop->delivered.load(std::memory_order_acquire);
    return late > 0 ? late : 0;
}

void* NTTimer::getHandle()
{
    return m_handle;
}

void NTTimer::setAffinity(uint64_t mask)
{
    if (m_handle != nullptr)
        m_handle->setAffinity(mask);
}
