// HeldWaitGate: which of the waits for a file another program holds, as a worker tells them (the wait of the request
// of a token began, or it ended), is shown: a wait of a request still the latest one is shown, replacing an older
// request's; the end of a wait only where it is the wait shown, so that an older request's end never hides a newer
// one's wait.
// Not thread-safe: used on the thread that shows the wait.
#pragma once

#include <QtGlobal>

class HeldWaitGate {
public:
    // Whether what the worker told (held: the wait of token began, its request the latest where latest; else that
    // wait ended) changes what is shown: a wait to show, or the wait shown that ended (shown() then tells which).
    bool passes(bool held, quint64 token, bool latest);
    // The request whose wait is shown (0: none).
    quint64 shown() const { return itsShown; }
    // No wait is shown any longer (its request was dropped).
    void clear() { itsShown = 0; }

private:
    quint64 itsShown = 0;
};
