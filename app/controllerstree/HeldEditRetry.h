// HeldEditRetry: the edits of a controllers tree written into the results file from the GUI thread, which never
// wait there for another program that holds the file. Each try runs at once or not at all (Datas::writeAtOnce); a try
// refused for the lock is tried again from the event loop (the window goes on answering and painting) until it
// passes, fails otherwise, or the wait has lasted HeldFileWait::kHeldFileBusyTimeouts busy time-outs of the
// connections (each one told in the log), or another results file was loaded. The wait is told when it begins and
// when it ends (sg_waits: the panel shows its note), and an edit given up is told in a critical box. One edit waits
// at a time in the whole program: another one asked meanwhile, in any tree, is refused and told in a box. An edit
// still waiting when its tree goes is given up and told. The boxes come once the event loop runs next. The reads an
// edit is asked on (the names taken beside a new item) take the same tries.
// GUI thread only.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class HeldEditRetry : public QObject {
    Q_OBJECT

public:
    // What one try of an edit did: written (and shown in memory), refused for another connection's lock (nothing
    // of it applied), or failed otherwise (nothing of it applied).
    enum Outcome { Done, Held, Failed };
    using Attempt = std::function<Outcome()>;

    // The pause between two tries, in milliseconds.
    static constexpr int kTryAgainAfterMs = 50;

    explicit HeldEditRetry(QObject* parent = nullptr);
    ~HeldEditRetry() override;

    // Tries attempt at once. True when it was done, or was refused for the lock and now waits; false when it failed
    // at its first try, or was refused because an edit waits already (sg_refused).
    bool run(Attempt attempt);
    bool waits() const { return m_attempt != nullptr; }
    // Whether an edit of any tree waits for the file.
    static bool anyWaits() { return s_waiting != nullptr; }

signals:
    // The edit waits for the file (true), or its wait ended (false), whatever its outcome.
    void sg_waits(bool waiting);
    // The edit that waited was given up, nothing of it applied: held, when the file was still held past the bound
    // (or another file was loaded, or its tree went); else it failed otherwise once the file was free.
    void sg_gaveUp(bool held);
    // An edit was asked while another one waits: it was not made.
    void sg_refused();

private:
    void tryAgain();
    void endWait();

    Attempt m_attempt;
    QString m_file;
    QElapsedTimer m_waited;
    int m_busyTimeoutsTold = 0;
    QTimer m_timer;

    static HeldEditRetry* s_waiting;
};
