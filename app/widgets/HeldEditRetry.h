// HeldEditRetry: the edits of a controllers tree written into the results file from the GUI thread, which never
// wait there for another program that holds the file. Each try runs at once or not at all (Datas::writeAtOnce); a try
// refused for the lock is tried again from the event loop (the window goes on answering and painting) until it
// passes, fails otherwise, or the wait has lasted HeldFileWait::kHeldFileBusyTimeouts busy time-outs of the
// connections (each one told in the log), or another results file was loaded. The wait is told when it begins and
// when it ends (sg_waits: the panel shows its note), and an edit given up, or failed at any try (the first one
// included), is told in a critical box. One edit waits at a time in the whole program: another one asked meanwhile,
// in any tree, is refused and told in a box. An edit still waiting when its tree goes is given up and told. The boxes
// come once the event loop runs next. The reads an
// edit is asked on (the names taken beside a new item), and the reads an action of the panel is done on (the last
// stored numbers of an update), take the same tries, told with texts of their own (Texts). A read that is to be done
// whatever else waits (the places a window offers) waits behind the edit that waits (runBehind) rather than being
// refused. A try no longer wanted (its window closed) is dropped with forget(), and with it what a passed try left
// to be done from the event loop (afterTry).
// GUI thread only.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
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

    // What a try and its wait are told with, as keys of the panel's texts: the note shown while it waits, the title
    // of its boxes, the box of a wait given up while the file was still held, of a failure once the file was free,
    // and of an ask refused because another try waits; what waits, as the log names it.
    struct Texts {
        const char* note;
        const char* title;
        const char* held;
        const char* failed;
        const char* refused;
        const char* logged;
    };
    // An edit of the tree; a read an edit is asked on; a read an action is done on.
    static const Texts kEdit;
    static const Texts kReadForEdit;
    static const Texts kRead;
    // One of the panel's texts.
    static QString text(const char* key);

    explicit HeldEditRetry(QObject* parent = nullptr);
    ~HeldEditRetry() override;

    // Tries attempt at once. True when it was done, or was refused for the lock and now waits; false when it failed
    // at its first try, or was refused because an edit waits already (sg_refused): either is told in a box.
    // What is told comes from texts.
    bool run(Attempt attempt, const Texts& texts = kEdit);
    // As run(), but while another try waits, attempt is not refused: it waits behind that one, told as a wait for the
    // file from now on and bounded from now on as one, and is tried once no other try waits.
    bool runBehind(Attempt attempt, const Texts& texts = kRead);
    bool waits() const { return m_attempt != nullptr; }
    // The window whose boxes these tries tell, as UserAsker::criticalLater takes it (none: the main window).
    void setBoxWindow(QWidget* window) { m_pBoxWindow = window; }
    // Drops the try that waits (what it was asked for is no longer wanted), nothing of it applied, nothing told but
    // the end of the wait (sg_waits), and what a passed try left to afterTry and has not been done yet.
    void forget();
    // The texts of the try that waits, or of the last one that did.
    const Texts& texts() const { return *m_texts; }
    // Within a try that passes: runs then at once, or, when the try waited, once the wait has ended (from the event
    // loop, while context lives and nothing was forgotten since), so that what a read serves is done outside the tries.
    void afterTry(QObject* context, const std::function<void()>& then) const;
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
    void startWait(Attempt attempt, bool behind);
    void tryAgain();
    void endWait();

    void tell(const char* key) const;

    Attempt m_attempt;
    const Texts* m_texts = &kEdit;
    QString m_file;
    QElapsedTimer m_waited;
    int m_busyTimeoutsTold = 0;
    // Whether the try that waits is behind another one's wait, not tried yet.
    bool m_behind = false;
    // Counts forget(): a follow-up of afterTry is done only when none came since it was asked.
    int m_forgotten = 0;
    QTimer m_timer;
    QPointer<QWidget> m_pBoxWindow;

    static HeldEditRetry* s_waiting;
};
