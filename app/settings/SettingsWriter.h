// SettingsWriter: the one writer of the settings database once it is loaded. Writes are queued and return at
// once; a thread of the writer's own runs them in the order they were queued, on its own connection to the
// file. flush() waits until every queued write ran, and the writer flushes before it ends, so that nothing
// queued is lost when the program closes. A write may carry an outcome, called with its result on the thread
// that owns the writer (on its next event-loop turn, or within flush()): a change the user is told stored or
// refused hears it there, and its caller never waits for the file (another program may hold it for the whole
// busy time-out); one that meets another connection's lock and waits for it may tell its owner so there first, so
// that the user sees the wait. At the end of the program, endWithin() bounds the wait for another program's lock for every
// write still to run, so that the end waits at most one busy time-out in all; what is not written then is named
// in the log, and a write that fails leaves nothing of itself (each is one statement or one transaction).
// Owner's thread only: post(), flush() and the outcomes; the writes run on the writer's own thread.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QSqlDatabase;

class SettingsWriter : public QObject {
    Q_OBJECT

public:
    // A write on the writer's connection: true when it was stored.
    using Write = std::function<bool(QSqlDatabase&)>;
    // What the owner does with a write's result, on the owner's thread.
    using Outcome = std::function<void(bool)>;
    // What the owner hears, on the owner's thread and before the write's outcome, when the write waits for another
    // connection's lock (once a write).
    using Held = std::function<void()>;
    using Bindings = QList<QPair<QString, QVariant>>;
    struct Statement {
        QString sql;
        Bindings bindings;
    };
    using Statements = QList<Statement>;

    // Starts the thread, which opens its own connection on path.
    explicit SettingsWriter(const QString& path);
    // Flushes, then stops the thread and closes its connection.
    ~SettingsWriter() override;
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // what names the write in the log when it is not stored at the end (empty: a write that stores nothing).
    void post(Write write, Outcome outcome = Outcome(), const QString& what = QString(), Held held = Held());
    // One statement with its bound values, logged when it fails.
    void post(const QString& statement, const Bindings& bindings, Outcome outcome = Outcome(), Held held = Held());
    // Statements that stand or fall together, in one transaction: the first that fails is logged and undoes
    // them all.
    void postTransaction(const Statements& statements, Outcome outcome = Outcome());
    // The write of statements in one transaction; with insertedId, the row id of the last statement's insert is
    // written there once the transaction is stored (the write's outcome reads it).
    static Write transaction(const Statements& statements, std::shared_ptr<qlonglong> insertedId = nullptr);
    // How the log names the write of a statement, or of statements.
    static QString whatOf(const QString& statement);
    static QString whatOf(const Statements& statements);
    // Waits until every write queued so far ran, then delivers their outcomes.
    void flush();
    // For the end: every write still queued or queued later runs within milliseconds from now or not at all. It
    // waits for another connection's lock only until then; one whose turn comes later is not run and its
    // outcome hears false. From now on each write not stored is named in the log.
    void endWithin(int milliseconds);

    // What a test hears, on a writer's own thread, each time a write of any writer begins to wait for another
    // connection's lock, with the write's name (what it is logged as): a test can let the lock go while the write
    // waits for it. Set (or cleared, with none) before the writes it concerns are queued.
    using LockMet = std::function<void(const QString& what)>;
    static void setLockMetHook(LockMet hook);

private:
    struct Job {
        Write write;
        Outcome outcome;
        QString what;
        Held held;
    };

    void run(const QString& path);
    // Queues a notice for the owner, delivered on its next turn unless a flush takes it first.
    void notify(std::function<void()> notice);
    // Calls the notices of the writes (their waits and outcomes), in their order.
    void deliverOutcomes();

    std::mutex itsMutex;
    std::condition_variable itsWake;
    std::condition_variable itsIdle;
    std::deque<Job> itsQueue;
    bool itsRunning = false; // a write taken from the queue is running
    bool itsStop = false;
    bool itsEnding = false; // endWithin() was called: itsEnd bounds every write from then on
    std::chrono::steady_clock::time_point itsEnd;
    std::vector<std::function<void()>> itsNotices;
    std::thread itsThread;
};
