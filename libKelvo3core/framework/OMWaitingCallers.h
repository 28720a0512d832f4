// OMWaitingCallers: the callers of an active object that use it from other threads and may wait there for an
// answer that only its own thread gives. A caller holds a Use for as long as it touches the object; a wait
// (expect, then wait) returns the answer the object's thread gives with answer, or false once the object ends.
// The object's thread calls end before it lets itself go: every wait still without an answer, in progress or
// later, returns false at once, and end returns when the last Use is over, so that no caller touches the object
// after it.
// Thread-safe; end must not be called by a thread that holds a Use.
#pragma once

#include <condition_variable>
#include <mutex>

class OMWaitingCallers {
public:
    // A caller inside the object, from construction to destruction.
    class Use {
    public:
        explicit Use(OMWaitingCallers& callers);
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();

    private:
        OMWaitingCallers& itsCallers;
    };

    // Before the caller asks for the answer: forgets an answer left from an earlier wait.
    void expect();
    // Waits for the answer given after expect; false without one once the object ends.
    bool wait();
    // On the object's thread: the answer to the caller that waits (or will wait) for it.
    void answer(bool result);
    // On the object's thread, at its end: releases every waiting caller with false, then waits for every Use
    // to be over.
    void end();
    bool isEnded() const;

private:
    mutable std::mutex itsMutex;
    std::condition_variable itsChange;
    int itsUses = 0;
    bool itsAnswered = false;
    bool itsResult = false;
    bool itsEnded = false;
};
