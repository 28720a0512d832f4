// QueuedCall: queues a call on the thread of a QObject (it runs there once that thread's event loop gets to it,
// or never when the object is deleted first), with the order Qt gives told to the thread checker: what the
// queuing thread did before is ordered before the call. Qt hands the call over through its own locks, which the
// checker cannot see in a Qt built without it (see ThreadHandOver). The caller learns of the call's end through
// means of its own (a standard mutex and condition, which the checker sees).
// Thread-safe: any thread may queue on any object.
#pragma once

#include "framework/ThreadHandOver.h"

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <utility>

namespace QueuedCall {

template <typename Call>
void post(QObject* target, Call call)
{
    auto queued = std::make_shared<Call>(std::move(call));
    const void* const key = queued.get();
    ThreadHandOver::release(key);
    // Qt's object for the queued call, written here, reaches the target's thread through Qt's own locks.
    const ThreadHandOver::UncheckedHandOverWrites queuing;
    QMetaObject::invokeMethod(
        target,
        [queued, key] {
            ThreadHandOver::acquire(key);
            (*queued)();
        },
        Qt::QueuedConnection);
}

} // namespace QueuedCall
