/*
 * Keeps the two test hooks in separate atomics, so any thread may read them without a lock; set
 * stores one after the other, not as a single step.
 */
#include "framework/OMEventQueueSeams.h"

#include <atomic>

namespace {
std::atomic<OMEventQueueSeams::Seam> g_putFoundTheQueue{nullptr};
std::atomic<OMEventQueueSeams::Seam> g_detachWaitsForCalls{nullptr};
} // namespace

void OMEventQueueSeams::set(Seam putFoundTheQueue, Seam detachWaitsForCalls)
{
    g_putFoundTheQueue.store(putFoundTheQueue);
    g_detachWaitsForCalls.store(detachWaitsForCalls);
}

OMEventQueueSeams::Seam OMEventQueueSeams::putFoundTheQueue()
{
    return g_putFoundTheQueue.load();
}

OMEventQueueSeams::Seam OMEventQueueSeams::detachWaitsForCalls()
{
    return g_detachWaitsForCalls.load();
}
