// HeldLockWatch: tells when the statements of a worker thread wait for another connection's lock (another program
// holding the file, a commit waiting for a long read). The connections the thread opens while it watches
// (watchOpenings) wait as their busy time-out would, or look at the lock every few milliseconds (setLookingOften),
// each look watched: once a wait has lasted kTellHeldAfterMs, tell(true, token) comes once with the token of the
// request whose statements run (begin), and tell(false, token) when end() is called after it (a row read, the end
// of the request). The wait itself lasts the busy time-out at most; nothing is run for it while no lock is met.
// Not thread-safe: set up, begun and ended on the thread that opens the connections; it outlives them.
#pragma once

#include "database/GenericDataBase.h"

#include <QString>

#include <atomic>
#include <functional>

class HeldLockWatch {
public:
    // How long a statement waits for another connection's lock before the wait is told.
    static constexpr int kTellHeldAfterMs = 250;
    using Tell = std::function<void(bool held, quint64 token)>;

    explicit HeldLockWatch(const char* logUnit);

    // Called with true once a wait has lasted kTellHeldAfterMs, and with false when end() follows.
    void setTell(Tell tell) { itsTell = std::move(tell); }
    // When given, a wait ends at the next look at the lock once it returns true (the request was replaced); the
    // statement then fails as busy.
    void setStopped(std::function<bool()> stopped) { itsStopped = std::move(stopped); }
    // Looks at the lock every few milliseconds instead of stepping as SQLite's busy time-out (set before
    // watchOpenings).
    void setLookingOften(bool often) { itsWaits.steppedAsSQLite = !often; }
    // The connections the calling thread opens from now on follow the watched waits (GenericDataBase); stopped by
    // stopWatchingOpenings(), to be called before the thread ends.
    void watchOpenings();
    static void stopWatchingOpenings();
    // The waits, to be given to a connection that is already open (GenericDataBase::watchLockWaits).
    GenericDataBase::LockWaits* lockWaits() { return &itsWaits; }

    // The statements of the request of token (a file, as the log names it) run from now on. Token 0: statements of
    // no request, whose waits are waited as the busy time-out would and never told.
    void begin(quint64 token, const QString& file);
    // A wait told ends (its statement has its lock, or failed); nothing when none was told.
    void end();
    // The token of the wait told and not yet ended, 0 when none is.
    quint64 toldToken() const { return itsToldToken; }
    // Whether a wait since begin() outlasted the busy time-out: its statement failed on the held file.
    bool timedOut() const { return itsTimedOut.load(); }
    // Whether a wait since begin() was ended by stopped(): its statement failed as busy, no fault of the file or the
    // statement (nothing to tell as an error, nothing to try again).
    bool waitStopped() const { return itsWaitStopped.load(); }

private:
    void look();

    const char* itsLogUnit;
    GenericDataBase::LockWaits itsWaits;
    Tell itsTell;
    std::function<bool()> itsStopped;
    quint64 itsToken = 0;
    quint64 itsToldToken = 0;
    QString itsFile;
    std::atomic<bool> itsTimedOut{false};
    std::atomic<bool> itsWaitStopped{false};
};
