/*
 * One process-wide atomic function pointer, null until setHandler() stores one, is what request()
 * calls, in the requesting thread.
 */
#include "utils/DeferredErrorBox.h"

#include <atomic>

namespace {
std::atomic<DeferredErrorBox::Handler>& deferredErrorBoxHandler()
{
    static std::atomic<DeferredErrorBox::Handler> handler{nullptr};
    return handler;
}
} // namespace

void DeferredErrorBox::setHandler(Handler handler)
{
    deferredErrorBoxHandler().store(handler);
}

bool DeferredErrorBox::request(const QString& message)
{
    // Loaded once, so the null test and the call use the same pointer even when setHandler() runs
    // in between.
    const Handler handler = deferredErrorBoxHandler().load();
    if (handler == nullptr)
        return false;
    handler(message);
    return true;
}
