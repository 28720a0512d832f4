// HeldLookupRetry: the look-ups of a list's rows in the results file from the GUI thread (whether a found controller
// is stored), which never wait there for another program that holds the file. Each look-up runs at once
// (Datas::writeAtOnce); one refused for the lock is kept (its row shown as not read, neither new nor known), and
// all the kept ones are tried again together from the event loop until they pass, or the wait has lasted
// HeldFileWait::kHeldFileBusyTimeouts busy time-outs of the connections (each one told in the log), or another
// results file was loaded: then they are given up, told once in a critical box, and their rows stay not read. The
// wait is told when it begins and when it ends (sg_waits; note() shows it). A look-up changes nothing in the file:
// unlike the edits of HeldEditRetry, the look-ups of any number of lists may wait at once. A look-up that failed
// otherwise is told apart (tellFailed), once for the list.
// GUI thread only.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPair>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

class HeldLookupRetry : public QObject {
    Q_OBJECT

public:
    // One try of a look-up, which shows its answer itself: false when it was refused for another connection's lock.
    using Attempt = std::function<bool()>;

    explicit HeldLookupRetry(QObject* parent = nullptr);
    ~HeldLookupRetry() override;

    // Tries attempt at once; refused, it is kept under key (in place of the one kept under it, which is dropped) and
    // tried again with the others. A passing try drops the one kept under key.
    void run(const QString& key, const Attempt& attempt);
    // Drops the kept look-ups (their list went), their wait ended, nothing told.
    void forget();
    // How one try of a look-up's read went.
    enum class Read { DONE, HELD, FAILED };
    // Runs read (false when its statement failed) at once (Datas::writeAtOnce): HELD when another connection's lock
    // refused it, FAILED, told as tellFailed does, when it failed otherwise.
    Read readAtOnce(const std::function<bool()>& read);
    // Tells that a look-up failed otherwise than for the lock (its row stays not read): in the log each time, in a
    // critical box once for the list (again after forget()).
    void tellFailed();
    bool waits() const { return m_waiting; }
    // A hidden note under parent that shows the wait while it lasts; the look-ups' boxes stand over parent's window
    // (over the main window before a note is made, or once parent has gone).
    QLabel* note(QWidget* parent);
    // The action text of a row whose look-up waits or was given up.
    static QString unreadText();

signals:
    void sg_waits(bool waiting);
    // The kept look-ups were given up, their rows left not read.
    void sg_gaveUp();

private:
    void tryAgain();
    void endWait();
    void giveUp();

    QList<QPair<QString, Attempt>> m_kept;
    QString m_file;
    QElapsedTimer m_waited;
    int m_busyTimeoutsTold = 0;
    bool m_waiting = false;
    bool m_failureTold = false;
    QTimer m_timer;
    QPointer<QWidget> m_pBoxWindow;
};
