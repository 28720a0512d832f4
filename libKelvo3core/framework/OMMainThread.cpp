/*
 * Runs the main loop either directly on the caller's thread or on a newly created OS thread that
 * takes the wrapper's place.
 */
#include "framework/OMMainThread.h"

#include "framework/OMOSFactory.h"
#include "framework/OMOSThread.h"
#include "framework/OXF.h"

OMMainThread::OMMainThread() : OMThread(true) {}

OMMainThread::~OMMainThread() = default;

void OMMainThread::start(bool fork)
{
    if (!fork) {
        markLoopStarted();
        execute();
        return;
    }
    OMOSThread* own = OMOSFactory::instance()->createOMOSThread(&OMThread::doExecute, static_cast<OMThread*>(this),
                                                                "mainThread", OXF::getMainThreadStackSize());
    // The wrapper is deleted only after its replacement is set, so this object never keeps a
    // pointer to a deleted thread.
    OMOSThread* wrapper = getOSThread();
    setOSThread(own);
    delete wrapper;
    OMThread::start(true);
}

void OMMainThread::destroyThread()
{
    cleanupThread();
}
