// CurveWindowDBWorker: the reads of the database curve window, off the GUI thread. A request names a curve by
// the two halves of its GUID and, when its PSet is to be read as well, the two halves of the PSet's GUID; the
// thread reads the stored curve and the PSet on a connection of its own (taken from Datas, given back when the
// thread ends; a request takes it once, so that its PSet and its curve come from one file), expands them from their stored forms (the curve to its binary serialisation, the PSet to its
// markup text) and hands the reply back by a queued signal. The window builds the curve data and its plot items
// from the reply on the GUI thread.
// Latest request wins: a request for a curve replaces a request for the same curve that still waits, and
// cancel() drops every waiting request; a reply is current (isCurrent) only while its request is the latest for
// its curve and no cancel() came after it, so that the window drops the stale ones.
// The thread runs while requests wait and ends when none is left.
// A read that waits for another program's lock on the file (its connection's opening or its statements) is told by
// sg_fileHeld(true, token) once it has waited HeldLockWatch::kTellHeldAfterMs, and by sg_fileHeld(false, token)
// before its reply; the wait of a request replaced or cancelled ends at its next look at the lock (the read fails
// as busy, its reply is not current); a read that fails on the lock after its wait was told says so in its reply
// (failedHeld).
// The look-up of isStored waits as its busy time-out would, untold.
// request, cancel, isCurrent, isStored and the destructor: the thread that made the worker (the GUI thread).
// run(): the worker thread. What the two share is guarded by a std::mutex.
#pragma once

#include "database/HeldLockWatch.h"
#include "resultmodels/ResultDataStruct.h"

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class CurveWindowDBWorker : public QThread {
    Q_OBJECT
public:
    // What the window asks for, and what it carries back untouched with the reply.
    struct Request {
        quint64 curveFirst = 0;
        quint64 curveSecond = 0;
        // Read the PSet by its halves; otherwise psetMarkup is the PSet markup to use.
        bool readPset = false;
        quint64 psetFirst = 0;
        quint64 psetSecond = 0;
        QString psetMarkup;
        // Carried back: the curve's key in the window, the result, the tool and colour index, and whether the
        // curve was named by its GUID text.
        QString key;
        ResultDataStruct result;
        int toolId = 0;
        int colorIndex = -1;
        bool byText = false;
        // Set by request().
        quint64 token = 0;
    };
    enum eReadStatus : int {
        READ_FOUND = 0, // the statement ran and gave a row
        READ_NOT_FOUND = 1, // the statement ran and gave no row
        READ_FAILED = 2, // no connection, or the statement failed
        READ_SKIPPED = 3 // not asked for
    };
    struct Reply {
        Request request;
        eReadStatus curveStatus = READ_FAILED;
        // The binary serialisation of the curve; empty when the stored form does not expand or is larger than
        // a curve can be.
        QByteArray curve;
        // The size of the stored value (READ_FOUND only; 0 for NULL).
        qint64 storedSize = 0;
        eReadStatus psetStatus = READ_SKIPPED;
        // The PSet markup: read, or the one the request gave.
        QString psetMarkup;
        // The failed statement and its error, for the log.
        QString errorText;
        // A read that failed on another program's lock after its wait for it had been told (sg_fileHeld): the file
        // stayed held past the busy time-out (a read that got the lock and failed otherwise is not).
        bool failedHeld = false;
    };

    // The largest curve record: 2004 samples of eight 4-byte channels and two 2-byte marker channels take
    // 72 144 bytes in the binary form, its other attributes (GUIDs, numbers, date and the tool and station texts)
    // a few hundred more. A stored curve expands to at most kMaxCurveBytes, and a stored value (compressed, never
    // more than a few bytes above what it expands to) of more than kMaxStoredCurveBytes is refused unread: both
    // leave more than ten times the room a real curve takes.
    static constexpr quint32 kMaxCurveBytes = 1024u * 1024u;
    static constexpr quint32 kMaxStoredCurveBytes = kMaxCurveBytes + 1024u;

    explicit CurveWindowDBWorker(QObject* parent = nullptr);
    ~CurveWindowDBWorker() override;

    // Queues the request (replacing a waiting one for the same curve) and starts the thread when it is idle;
    // gives the request's token.
    quint64 request(const Request& request);
    // Drops every waiting request; replies of the requests made so far are no longer current.
    void cancel();
    // Whether the reply answers the latest request for its curve, made after the last cancel().
    bool isCurrent(const Reply& reply) const;
    // The same for the request of token.
    bool isCurrent(quint64 token) const;
    // Whether the results database holds the curve: read on the worker's connection, waited for.
    bool isStored(quint64 curveFirst, quint64 curveSecond);
    // Requests that wait or are being read.
    int pendingCount() const;
    // Called on the worker thread between a request's PSet read and its curve read (tests load another file there);
    // set before the first request.
    void setBeforeCurveReadHook(std::function<void()> hook) { m_beforeCurveRead = std::move(hook); }

signals:
    // From the worker thread to the owner's thread (queued): the reply of a request. Emitted under the worker's
    // lock, so that a direct connection's slot must not call the worker.
    void sg_curveRead(CurveWindowDBWorker::Reply reply);
    // From the worker thread (queued): the read of the request of token waits for another program's lock on the
    // results file (held), or that wait ended; each true is followed by a false before the reply.
    void sg_fileHeld(bool held, quint64 token);

protected:
    void run() override;

private:
    struct Job;
    using CurveKey = QPair<quint64, quint64>;

    // The reads of one request, on the worker thread.
    Reply read(const Request& request);
    static bool probe(quint64 curveFirst, quint64 curveSecond);
    void startIfIdle(bool active);

    mutable std::mutex m_mutex;
    std::condition_variable m_probeDone;
    std::deque<std::shared_ptr<Job>> m_jobs;
    bool m_bThreadActive = false; // run() has not yet seen the queue empty
    int m_iInFlight = 0; // a request taken by run() and not yet replied
    CurveKey m_inHandKey; // the curve of the request being read (m_iInFlight 1)
    // The request being read was replaced or cancelled: its wait for a lock ends.
    std::atomic<bool> m_bInHandReplaced{false};
    // Worker thread only (set up by the constructor, or before the first request).
    HeldLockWatch m_heldWatch;
    std::function<void()> m_beforeCurveRead;
    // Owner's thread only.
    quint64 m_nextToken = 0;
    quint64 m_cancelToken = 0; // requests with tokens up to this one were cancelled
    QHash<CurveKey, quint64> m_latestTokens; // latest request per curve
};

Q_DECLARE_METATYPE(CurveWindowDBWorker::Reply)
