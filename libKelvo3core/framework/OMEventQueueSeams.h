// OMEventQueueSeams: points in the event queue where a test can hold a thread, to make an order between a send
// and the end of a thread's queue that the machine's timing would otherwise choose. None is set outside tests.
// Thread rule: set before the threads a test holds are started, and cleared after they have passed.
#pragma once

class OMEventQueue;

class OMEventQueueSeams {
public:
    typedef void (*Seam)(OMEventQueue* queue);

    // A put that has found the OS queue calls the first before it puts; detach calls the second once it has taken
    // the queue away while calls that found it are still in it, before it waits for them. Null: none.
    static void set(Seam putFoundTheQueue, Seam detachWaitsForCalls);
    static Seam putFoundTheQueue();
    static Seam detachWaitsForCalls();
};
