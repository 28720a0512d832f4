// OXF: the process-wide entry points of the framework. The application calls
// OXF::initialize(100, 100, 1) early at start-up: a 100 ms tick, a store of 100 timeouts, the main
// thread wrapping the calling thread and the handle closer's thread. OXF::end closes the timer store, stops and
// joins every framework thread, then frees the store; at process exit the store is closed and the framework's own
// threads stop.
// Thread rule: thread-safe flags and installers; initialize, end and cleanup run on one thread at a time.
#pragma once

#include "framework/OMOSTypes.h"

#include <cstdint>

class IOxfMemoryAllocator;
class OMOSTimer;
class OMThread;

// Replacement creator of the timer manager's clock thread.
typedef OMOSTimer* (*OXFTimerFactory)(int32_t tickTime, OMOSTimerCallback callback, void* param);
// Called on the sender's thread when a model event is queued to a thread.
typedef void (*OXFEventQueuedHook)(OMThread* thread);
// Called on a thread after an event-loop pass that handled model events.
typedef void (*OXFAfterProcessingHook)(OMThread* thread);

class OXF {
public:
    // Brings the framework up (a tick or maximum of 0 stands for 100); always true. A second call
    // keeps the running timer manager and handle closer.
    static bool initialize(int32_t ticktime = 100, int32_t maxTimeouts = 100, bool realTime = true);
    // Runs the main thread's loop: on the calling thread (fork false) or on a new thread.
    static void start(bool fork = false, int32_t mainThreadStackSize = 0);
    // Ends the framework: closes the timer manager's store (a timeout scheduled from then on is refused), stops and
    // joins every thread, then releases the timer manager and clears the installed main thread, memory manager,
    // timer factory and hooks.
    static void end();
    // Stops and destroys all threads, then end.
    static void cleanup();
    // Blocks the calling thread for ms, measured on the timer manager's clock.
    static void delay(int32_t ms);

    static OMThread* getTheMainThread(bool create = true);
    // Each installer takes its value only when none was installed before; otherwise false.
    static bool setTheMainThread(OMThread* thread);
    static bool setMemoryManager(IOxfMemoryAllocator* manager);
    static bool setTimerFactory(OXFTimerFactory factory);
    static void setEventQueuedHook(OXFEventQueuedHook hook);
    static void setAfterProcessingHook(OXFAfterProcessingHook hook);
    static bool isEnding();
    static void setEnding(bool ending);
    // Sets ending and ends the process at once with the exit code.
    [[noreturn]] static void terminateProcess(int exitCode);

    // What the framework's own classes read.
    static IOxfMemoryAllocator* getMemoryManager();
    static OXFTimerFactory getTimerFactory();
    static OXFEventQueuedHook getEventQueuedHook();
    static OXFAfterProcessingHook getAfterProcessingHook();
    static int32_t getMainThreadStackSize();
    // Makes sure the framework's threads are stopped and its singletons freed at process exit.
    static void ensureCleanupAtExit();
};
