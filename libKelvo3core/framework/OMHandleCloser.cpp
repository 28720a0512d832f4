/*
 * Runs a single process-wide object whose own thread closes OS handles that other threads hand
 * over as events. The instance call publishes it with a compare-exchange, closeHandle queues an
 * event, and processEvent passes the handle to the close function on the closer's thread. Shutdown
 * asks that thread to end, waits, and deletes the object only if the thread has ended. The
 * destructor raises the shutting-down flag, after which closeHandle refuses work.
 */
#include "framework/OMHandleCloser.h"

#include "framework/OMCloseHandleEvent.h"
#include "framework/OMOSFactory.h"
#include "framework/OXF.h"

#include <atomic>

namespace {
std::atomic<OMHandleCloser*> g_instance{nullptr};
std::atomic<bool> g_shuttingDown{false};
} // namespace

OMHandleCloser* OMHandleCloser::instance(CloseFunction closeFunction)
{
    OMHandleCloser* closer = g_instance.load(std::memory_order_acquire);
    if (closer != nullptr || closeFunction == nullptr)
        return closer;
    OXF::ensureCleanupAtExit();
    OMHandleCloser* made = new OMHandleCloser(closeFunction);
    // If two threads get here together, one exchange succeeds. The other fails and loads the
    // winner into closer, so the loser deletes its own object and returns the winner.
    if (g_instance.compare_exchange_strong(closer, made, std::memory_order_acq_rel))
        return made;
    delete made;
    return closer;
}

bool OMHandleCloser::shutdown(int32_t waitMs)
{
    OMHandleCloser* closer = g_instance.load(std::memory_order_acquire);
    if (closer == nullptr)
        return true;
    OMOSFactory* factory = OMOSFactory::instance();
    OMOSHandle handle = closer->m_thread.getOsHandle();
    closer->stop();
    bool ended = handle == nullptr || factory->waitOnThread(handle, waitMs);
    if (!ended) {
        // waitOnThread closes the handle only when the thread has ended, so a timeout must close
        // it here. The closer stays published and shutdown can be called again.
        factory->closeHandle(handle);
        return false;
    }
    delete closer;
    return true;
}

bool OMHandleCloser::isShuttingDown()
{
    return g_shuttingDown.load();
}

OMHandleCloser::OMHandleCloser(CloseFunction closeFunction)
    : OMReactive(), m_closeFunction(closeFunction), m_thread("_omCloseHandle", 0, 0, 100, true), m_state(NoState)
{
    g_shuttingDown.store(false);
    setThread(&m_thread, true);
    m_thread.setShouldDeleteThread(false);
}

OMHandleCloser::~OMHandleCloser()
{
    OMHandleCloser* self = this;
    // Succeeds only for the published object. One that lost the race in instance is deleted
    // without marking the framework as ending.
    if (g_instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel)) {
        OXF::setEnding(true);
        g_shuttingDown.store(true);
    }
    // The thread ends while the statechart it serves is still whole.
    m_thread.cleanupThread();
}

bool OMHandleCloser::closeHandle(OMOSHandle handle)
{
    if (g_shuttingDown.load())
        return false;
    OMCloseHandleEvent* event = new OMCloseHandleEvent(handle);
    event->setFrameworkEvent(true);
    send(event);
    return true;
}

void OMHandleCloser::stop()
{
    if (!g_shuttingDown.load())
        m_thread.endDispatching();
}

bool OMHandleCloser::startBehavior()
{
    bool started = OMReactive::startBehavior();
    m_thread.start();
    return started;
}

OMThread* OMHandleCloser::getThread()
{
    return &m_thread;
}

void OMHandleCloser::enterDefaultState()
{
    m_state = Waiting;
}

IOxfReactive::TakeEventStatus OMHandleCloser::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    // Events that arrive before the default state is entered, or that carry another id, are
    // reported as not consumed.
    if (m_state == Waiting && event != nullptr && event->getId() == OMCloseHandleEventId) {
        OMOSHandle handle = static_cast<OMCloseHandleEvent*>(event)->takeHandle();
        if (m_closeFunction != nullptr)
            m_closeFunction(handle);
        else
            OMOSFactory::instance()->closeHandle(handle);
        return Consumed;
    }
    return NotConsumed;
}
