// TerminationRequest: a termination request (SIGTERM) ends the analyzer as its quit command does. The signal
// handler only writes one byte into a pipe; the pipe's reader, on the GUI thread's event loop, closes the main
// window and quits the application, so the run ends through its usual shut-down (the log archive, the lock
// released, exit code 0) and leaves no crash mark. The fault signals stay with the crash catcher (LogFiles.h).
// Installed when the start-up begins: a request during the start-up (read by the loops the start-up waits in)
// stops it where it is, and the program ends as after a quit (wasRequested()).
// Thread-safe: the handler calls only write(2); the object lives on the thread of the application object.
#pragma once

#include <QObject>

class QCoreApplication;
class QSocketNotifier;

class TerminationRequest : public QObject {
    Q_OBJECT
public:
    // Installs the handler once, owned by the application object; null when the pipe cannot be made (the
    // request then keeps its default action). Once the object is gone, a termination request ends the process
    // with the default action again.
    static TerminationRequest* install(QCoreApplication* application);
    // Whether a termination request was read since the program started (the application is quitting).
    static bool wasRequested();
    ~TerminationRequest() override;
    TerminationRequest(const TerminationRequest&) = delete;
    TerminationRequest& operator=(const TerminationRequest&) = delete;

private:
    TerminationRequest(int readEnd, QObject* parent);
    void onRequest();

    int m_readEnd;
    QSocketNotifier* m_pNotifier;
};
