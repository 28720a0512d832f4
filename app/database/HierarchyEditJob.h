// HierarchyEditJob: one edit of the controller hierarchy (an addition, a rename, a move) run through Datas on a
// worker thread of its own, on that thread's own connection, so that a write that waits for another
// connection's write lock (a transfer's storage thread) never holds the GUI thread. The edits run one after
// another in the order they were started; each outcome reaches the context's thread by the worker's queued end,
// and is dropped when the context is gone by then. A quit of the program waits for a running edit before the
// database closes. A read of the hierarchy may run through it too, so that it sees every edit started before it.
// GUI thread only.
#pragma once

#include <functional>

class QObject;

class HierarchyEditJob {
public:
    // Runs edit on a worker thread once every edit started before it has ended, then done(its result) on the
    // context's thread.
    static void start(QObject* context, std::function<bool()> edit, std::function<void(bool)> done);
};
