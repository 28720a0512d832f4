// ThreadJoin: the owner's wait for a QThread, with the order it gives told to the thread checker. Qt orders
// what a thread did before its end before the return of QThread::wait() through its own locks, which the
// checker cannot see in a Qt built without it; markEnd and join state that order (see ThreadHandOver).
// Call markEnd once for a thread, on the owner's thread, before the thread first starts; join from any other
// thread, instead of wait(), before touching or deleting what the thread used.
#pragma once

class QThread;

namespace ThreadJoin {

// The end of each run of thread (its finished signal, which it emits itself after its last event and the
// end of run()) is marked for join.
void markEnd(QThread& thread);

// Waits for thread to end; true when it has (false only when the thread waits for itself).
bool join(QThread& thread);

} // namespace ThreadJoin
