// StatisticsQueryThread: the worker of the statistics page's two refreshes. The page hands a request of either
// kind (results by status, results by PSet) and the thread runs its counting statement (StatisticsStatements)
// over the rows its row statement selects with the request's filters (through a QueryFilterFactory of its own),
// on a connection of its own to the results database (taken from Datas on the thread, given back when the thread
// ends): the database counts, and the thread reads one row per status or per PSet and answers by a queued signal
// that carries the request's token. A place or a controller is counted one unit after the other (a place's
// controllers in turn, the statement of each controller for each of its units and for its results without a unit,
// the rows summed), its progress told after each (progressed). Per kind the newest request wins: a newer one makes
// the run of that kind in progress stale (it gives up at its next row, or within its statement, and answers
// nothing) and is run next. stop() gives up both kinds and returns at once; the thread is joined only when it is
// destroyed, when the results database
// closes its connections (Datas waits for it) and when the application stops its threads (stopThread()).
// A statement that is empty or fails is logged ("SQL Error") and answered with no rows. A statement that waits for
// another program's lock of the file tells so (fileHeld, once it has waited HeldLockWatch::kTellHeldAfterMs, and
// again when the run ends); one whose wait outlasts the busy time-out answers heldFailed instead of its counts, which
// the file did not give.
// request, stop, the destructor: GUI thread (the thread object's own); run(): the thread; what they share is
// guarded by a mutex or atomic.
#pragma once

#include "database/HeldLockWatch.h"
#include "filters/Filter.h"
#include "report/StatisticsStatements.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QSqlDatabase;
class QSqlQuery;

class StatisticsQueryThread : public QThread {
    Q_OBJECT

public:
    enum Kind : int { ResultsByStatus = 0, ResultsByPset = 1 };

    struct Request {
        quint64 token = 0;
        int selectionKind = 0;
        QVariantList selectionValues;
        // Column key -> filter, as the page's filter factory holds them.
        QMap<QString, Filter> filters;
    };

    // The results counted by status: OK (1), NOK (-1), loosening (-2), batch increment (3), batch decrement (4);
    // other codes are counted nowhere.
    struct StatusCounts {
        int ok = 0;
        int nok = 0;
        int loosening = 0;
        int batchIncrement = 0;
        int batchDecrement = 0;
        // Adds that many results of the status.
        void add(int status, int results);
    };

    // One PSet of the rows, in the order of the PSets' first stored results, with its OK and NOK results; its
    // number is that of its first stored result.
    struct PsetCounts {
        QString key; // the PSet's GUID halves, "first:second"
        QVariant number;
        QDateTime date;
        QVariant version;
        QVariant name;
        int unitPlace = 0; // the PSet's unit: its place in its controller, from 0
        QString unitName; // and its stored name
        int ok = 0;
        int nok = 0;
    };

    explicit StatisticsQueryThread(QObject* parent = nullptr);
    ~StatisticsQueryThread() override;

    // Prepares on query the counting statement around the row statement with the filters appended, its values
    // and theirs bound (nothing for an empty statement): what a run executes.
    static void prepareFiltered(QSqlQuery& query, const StatisticsStatements::Statement& statement,
                                const QMap<QString, Filter>& filters);

    // Queues the request of that kind in place of one not begun yet (the run of the kind in progress becomes
    // stale) and starts the thread when it is not running.
    void request(Kind kind, const Request& request);
    // A new token for a request: non-zero, increasing.
    quint64 nextToken() { return ++m_lastIssued; }
    // The token handed out last (0 before the first): tests count the requests by it.
    quint64 lastIssuedToken() const { return m_lastIssued; }

    // Called on the thread after each row a run reads (one per status or PSet, counted from 1); tests hold a run
    // there. Set while
    // no run is in progress.
    using RowHook = std::function<void(Kind kind, quint64 token, qint64 row)>;
    void setRowHook(RowHook hook) { m_rowHook = std::move(hook); }

public slots:
    // Gives up both runs in progress and the requests not begun yet; returns at once.
    void stop();

signals:
    // A place (a factory, line or area) or a controller is counted one unit after the other: after each, the share
    // of its units counted, in whole percents (kind: Kind). Another selection is counted in one statement: 100 once
    // it is counted.
    void progressed(quint64 token, int kind, int percent);
    void resultsCounted(quint64 token, StatisticsQueryThread::StatusCounts counts);
    void psetsCounted(quint64 token, QList<StatisticsQueryThread::PsetCounts> psets);
    // The run of token waits for another program to let go of the file (held), or no longer does.
    void fileHeld(quint64 token, int kind, bool held);
    // The run of token gave up on a file another program held past the busy time-out: it counted nothing.
    void heldFailed(quint64 token, int kind);

protected:
    void run() override;

private slots:
    void onApplicationStop();

private:
    void finish();
    bool isCancelled(Kind kind, quint64 token) const;
    // The statements of a run of the kind: the selection's, or for a place or a controller one per unit of each
    // controller; one empty statement when the units cannot be read.
    static QList<StatisticsStatements::Statement> parts(Kind kind, const Request& request, QSqlDatabase& database);
    void partCounted(Kind kind, quint64 token, int part, int parts);
    void countResults(const Request& request, QSqlDatabase& database);
    void countPsets(const Request& request, QSqlDatabase& database);

    std::mutex m_requestMutex;
    std::unique_ptr<Request> m_pending[2]; // guarded by m_requestMutex
    bool m_bLoopActive = false; // guarded: run() has not yet seen no request waiting
    std::atomic<quint64> m_latestToken[2] = {{0}, {0}};
    quint64 m_lastIssued = 0; // GUI thread
    RowHook m_rowHook;
    HeldLockWatch m_heldWatch; // the thread's
    Kind m_runKind = ResultsByStatus; // the thread's: the kind of the run in hand
};

Q_DECLARE_METATYPE(StatisticsQueryThread::StatusCounts)
Q_DECLARE_METATYPE(StatisticsQueryThread::PsetCounts)
Q_DECLARE_METATYPE(QList<StatisticsQueryThread::PsetCounts>)
