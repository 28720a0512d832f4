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
        // The thread touches the object until it ends.
        EXPECT_TRUE(fwtest::waitForThreadCount(threadsWithoutLayer));
        delete layer;
        return;
    }
    layer->setShouldDeleteThread(true);
    layer->destroyThread();
}

} // namespace keptlayer
