// A layer that a test keeps after the end of its behaviour (setShouldDeleteThread(false) before it starts),
// so that the ended layer can still be looked at: deleted once its thread has ended by itself, or together
// with its thread when its behaviour never ended.
#pragma once

#include "../framework/FrameworkTestSupport.h"

#include "framework/OMThread.h"

#include <gtest/gtest.h>

namespace keptlayer {

inline void deleteKeptLayer(OMThread* layer, bool ended, int threadsWithoutLayer)
{
    if (ended) {
        // The thread touches the object until it ends. Its end left the framework's list of threads, under that
        // list's lock, as the last thing it did with the object; cleaning up here takes that lock as well, which
        // orders the deletion after it for a thread checker too (which cannot see the thread count).
        EXPECT_TRUE(fwtest::waitForThreadCount(threadsWithoutLayer));
        layer->cleanupThread();
        delete layer;
        return;
    }
    layer->setShouldDeleteThread(true);
    layer->destroyThread();
}

} // namespace keptlayer
