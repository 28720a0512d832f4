// HeldFileWait: a statement on a database file that another program holds. SQLite refuses a statement with
// "database is locked" once another connection's lock has outlasted the busy time-out: another program reading the
// file for a long time (a command line shell, a backup tool, a database browser) keeps a write from committing,
// and a commit that waits for it keeps every new read out. Such a statement is tried again, on a short busy
// time-out so that a stop is heard soon, until it passes, fails for another reason, or the caller stops the
// wait; the caller is told when the wait begins and when it ends, and how long it lasted. A refusal that SQLite
// gives at once, without waiting for the lock, is one that waiting cannot end (a statement of the connection's own
// holds the table, or two transactions would wait for each other): such tries are paced as the waited ones and
// given up after kAtOnceTries of them in a row.
// Not thread-safe: the connection and the statement belong to the calling thread.
#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QSqlDatabase;
class QSqlError;

class HeldFileWait {
public:
    // The busy time-out of the tries after the first refusal, in milliseconds.
    static constexpr int kRetryBusyTimeoutMs = 250;
    // The tries in a row refused at once (sooner than kRetryBusyTimeoutMs) after which the wait is given up.
    static constexpr int kAtOnceTries = 8;
    // The busy time-outs of the connections (GenericDataBase::busyTimeoutMs()) after which a bounded wait for a
    // file that another program holds is given up (Watch::mostBusyTimeouts): about five minutes.
    static constexpr int kHeldFileBusyTimeouts = 30;

    struct Watch {
        // Whether the wait is to end now (a cancel); none: it never ends but by the file being free.
        std::function<bool()> stopped;
        // Called with true when the first try was refused for the lock, with false when the wait ends.
        std::function<void(bool held)> told;
        // The busy time-out of the first try, in milliseconds, when the wait is to be told sooner than the
        // connection's own time-out (0: the connection's own).
        int firstTryBusyMs = 0;
        // How long the file is left to other programs after each refused try, in milliseconds (0: the next try
        // follows at once). Only for an attempt that ends its transaction when it is refused: one that keeps it
        // keeps its locks meanwhile, and the pending lock of a refused commit keeps every new reader out.
        int letGoMs = 0;
        // When given, the first try waits for each lock it meets as long as, and looking at it as often as, the
        // connection's busy time-out would (GenericDataBase::LockWaits::steppedAsSQLite), its transaction and locks
        // kept, and lockWaiting is called at each look (every 100 ms at the longest) with the moment that lock's
        // wait began: the caller can tell the wait before the first try is refused (told() comes only then).
        // stopped() ends that wait at its next look, the try refused.
        std::function<void(std::chrono::steady_clock::time_point since)> lockWaiting = {};
        // The file whose lock is waited for, as the log names it (empty: the connection's own file). A commit of a
        // transaction that wrote an attached file alone waits for that file's readers.
        QString file = {};
        // When given, the wait is given up once it has lasted this many busy time-outs of the connections
        // (GenericDataBase::busyTimeoutMs()), each one that passes told in the log (0: no bound).
        int mostBusyTimeouts = 0;
        // When given, called with the file when the wait is given up past mostBusyTimeouts (ahead of told(false)):
        // the caller names the held file in what it tells of its failure.
        std::function<void(const QString& file)> gaveUp = {};
        // When given, called when the attempt failed by itself: an error that is not a lock, tries refused at once
        // kAtOnceTries times in a row, or a wait given up past mostBusyTimeouts (after gaveUp()); not when stopped()
        // ended the wait. It comes ahead of told(false): the caller notes the failure before the wait's end is told,
        // so that a stop asked as that end is told comes after the failure.
        std::function<void()> failed = {};
    };

    // The busy time-out of a first try that is told within about a second, and the pause between two tries of an
    // attempt that lets the file go when refused.
    static constexpr int kTellWithinMs = 1000;
    static constexpr int kLetGoMs = 250;
    // watch, told within about a second and letting the file go between its tries.
    static Watch soonToldLettingGo(Watch watch);

    // Whether the error is SQLite's refusal for a lock it could not have ("database is locked", "database table is
    // locked"), on a statement or on a commit.
    static bool isHeld(const QSqlError& error);

    // Runs attempt (true: it passed) until it passes, or fails with an error (lastError()) that is not a lock, or
    // is refused at once kAtOnceTries times in a row, or watch.stopped(), or outlasts watch.mostBusyTimeouts. During
    // the wait, each try is given a busy time-out of kRetryBusyTimeoutMs afresh; the one the connection had is given
    // back after. before(), when given, runs ahead of each try after the first (to undo what a refused try left).
    // Returns whether attempt passed; waitedMs is how long the wait lasted, the first try's busy time-out included
    // (0 when the first try was not refused for a lock).
    static bool run(QSqlDatabase& db, const std::function<bool()>& attempt, const std::function<QSqlError()>& lastError,
                    const Watch& watch, qint64& waitedMs, const std::function<void()>& before = {});

    // A bounded wait for file that has lasted sinceMs: tells in the log each busy time-out of the connections
    // (GenericDataBase::busyTimeoutMs()) it has passed since the told ones (told counts them), as run() does; whether
    // it has lasted most of them, and is to be given up.
    static bool tellBusyTimeouts(const QString& file, qint64 sinceMs, int most, int& told);

    // Runs open(), which opens a connection on the calling thread (GenericDataBase::connection()), its waits for
    // another program's lock watched as a first try's with lockWaiting: told (watch.told) once one lasts about a
    // second and when the opening ends, ended by watch.stopped(), and all together no longer than one busy time-out
    // of the connections; a statement still waiting then fails the opening as busy.
    static void watchOpening(const Watch& watch, const std::function<void()>& open);
};
