// OMHandleCloser: the framework's own active object that takes the OS threads of ended threads and
// waits for each to finish (joins it) and closes its handle, so that no thread waits for itself.
// Its thread is "_omCloseHandle". One object for the process, made by the first instance call that
// gives a close function (OXF::initialize does).
// Thread rule: closeHandle and stop are thread-safe; the statechart runs on its own thread.
#pragma once

#include "framework/OMOSTypes.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"

#include <cstdint>

class OMHandleCloser : public OMReactive {
public:
    typedef void (*CloseFunction)(OMOSHandle handle);

    // The closer; made on the first call with a close function. Null when none exists.
    static OMHandleCloser* instance(CloseFunction closeFunction = nullptr);
    // Ends the closer's thread (waiting up to waitMs for it) and deletes the closer when its thread
    // has ended; true when no closer is left.
    static bool shutdown(int32_t waitMs);
    static bool isShuttingDown();

    // Queues the handle for closing; false (the caller keeps the handle) when the closer is shutting down.
    bool closeHandle(OMOSHandle handle);
    // Asks the closer's thread to end, unless shutting down.
    void stop();
    bool startBehavior() override;
    OMThread* getThread();

protected:
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;

private:
    enum State { NoState, Waiting };

    explicit OMHandleCloser(CloseFunction closeFunction);
    ~OMHandleCloser() override;

    CloseFunction m_closeFunction;
    OMThread m_thread;
    State m_state;
};
