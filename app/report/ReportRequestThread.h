// ReportRequestThread: the frame of the report threads. The panel hands a request (setRequest) and starts it
// (start); the thread runs it on a connection of its own to the results database (taken from Datas on the
// thread, given back when the thread ends) and answers by queued signals that carry the request's token.
// The newest request wins: setRequest makes the run in progress stale (it gives up at its next row and
// answers nothing) and the thread's loop takes the newest request next. stop() gives up the run in progress
// and the request not begun yet and returns at once; a run given up emits no end, and a statement it runs then
// gives up within a few thousand steps (StatementCancel). The thread is joined only
// when it is destroyed, when the results database closes its connections (Datas waits for it) and when the
// application stops its threads (its stopThread() signal, when the application has one).
// Progress: the rows read over the rows the run counted first, in floating point, clamped to 0..100, emitted
// when its whole percentage changes.
// A statement that waits for another program's lock of the file tells so (fileHeld, once it has waited
// HeldLockWatch::kTellHeldAfterMs, and again when the run ends); a run whose wait outlasts the busy time-out answers
// heldFailed instead of its figures, which the file did not give.
// setRequest, start, stop, the destructor: GUI thread (the thread object's own); run() and compute(): the
// thread; what they share is guarded by a mutex or atomic.
#pragma once

#include "database/HeldLockWatch.h"
#include "report/ReportRequest.h"
#include "report/ReportStatements.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QSqlDatabase;
class QSqlQuery;

class ReportRequestThread : public QThread {
    Q_OBJECT

public:
    explicit ReportRequestThread(QObject* parent = nullptr);
    ~ReportRequestThread() override;

    // The request of the next run; it replaces one not begun yet and makes the run in progress stale.
    void setRequest(const ReportRequest& request);
    // Runs the request set last: the thread starts, or its loop takes the request when it runs already.
    // Nothing when no request is waiting.
    void start();
    // The token of the request set last; 0 before the first and after stop().
    quint64 latestToken() const { return m_latestToken.load(); }

    // Connects source's stopThread() signal, when it has one, to the thread's stop and join (made at
    // construction for the application object).
    void followStopSignal(QObject* source);

    // The whole percentage of row rows read out of expected, clamped to 0..100 (0 when nothing is expected).
    static int percentOf(qint64 row, qint64 expected);

    // The controllers of a place (ReportStatements::placeControllers) on the connection, false (logged) when the
    // kind is not a place's or they cannot be read.
    static bool placeControllers(QSqlDatabase& database, int kind, const QVariantList& values,
                                 QVariantList& controllers);

    // A part of a count: a statement of statuses() and the filters it runs with.
    struct CountPart {
        ReportStatements::Statement statuses;
        QMap<QString, Filter> filters;
    };
    // The parts that count the request's selection, false (logged) when its parts cannot be read. A place is counted
    // one controller after the other; a controller one unit after the other (its results without a unit too) and a
    // unit in ranges of its result numbers of about kNumbersAPart numbers (at most kMostNumberRanges; the null
    // numbers a part of their own), so that each part is a short walk of its unit's numbers on their index and the
    // progress moves within one controller. Under a window of days (dayParts) a controller or a unit is counted in
    // sub-windows of its days instead: the date indexes find each one first, which a walk by number would not. Under
    // another date filter ("res_date": a window of dates and times) a place's controller, a controller or a unit
    // stays whole; under a time of day alone it is counted by numbers. Another selection is one part.
    static bool countParts(QSqlDatabase& database, const ReportRequest& request, QList<CountPart>& parts);
    // The filters of each part of a controller's results, or of a unit's (ofUnit: unit bound with IS), under a
    // window of days (the "res_date" filter's terms through date(), one from a day ">=" and one up to a day "<=",
    // every term joined by AND): from the window's first day holding a result of theirs to its last one, in at most
    // ranges sub-windows of whole days whose bounds are shared (the first from the window's own first day, each
    // from its first day and below the next one's, the last up to the window's own last day), so that each result
    // of the window is in exactly one part. The filters themselves, as the one part, when they hold no such window
    // or the window holds none of the results; false (logged) when the days' bounds cannot be read.
    static bool dayParts(QSqlDatabase& database, const QVariant& controller, bool ofUnit, const QVariant& unit,
                         const QMap<QString, Filter>& filters, int ranges, QList<QMap<QString, Filter>>& parts);
    static constexpr int kMostDayRanges = 64;
    // Whether the filters' date filter ("res_date") is of times of day alone.
    static bool timesOfDayOnly(const QMap<QString, Filter>& filters);
    // The units a controller's results were stored with (ReportStatements::resultUnits), a null unit of a type
    // first (bound as NULL with IS: the results without a unit); false (logged) when they cannot be read. None
    // when they would be more than kMostUnitParts with the null one: the controller is then counted whole (so many
    // parts would cost more than they tell).
    static bool resultUnits(QSqlDatabase& database, const QVariant& controller, QVariantList& units);
    static constexpr int kMostUnitParts = 64;
    static constexpr double kNumbersAPart = 4096.0;
    static constexpr int kMostNumberRanges = 64;

    // Called on the thread after each row a run reads (row counted from 1); tests hold a run there. Set
    // while no run is in progress.
    using RowHook = std::function<void(quint64 token, qint64 row)>;
    void setRowHook(RowHook hook) { m_rowHook = std::move(hook); }

public slots:
    // Gives up the run in progress and the request not begun yet; returns at once.
    void stop();

signals:
    void progress(int percent);
    // The run of token waits for another program to let go of the file (held), or no longer does.
    void fileHeld(quint64 token, bool held);
    // The run of token gave up on a file another program held past the busy time-out: it answers nothing else.
    void heldFailed(quint64 token);

protected:
    void run() final;
    // The thread's own work for one request, on the thread's connection; its end signal is emitted here,
    // unless isCancelled(request.token) says the run was given up.
    virtual void compute(const ReportRequest& request, QSqlDatabase& database) = 0;

    // Gives up the run and waits for the thread: the destructor of each subclass calls it first, so that no
    // run is in its compute() while the subclass goes.
    void finish();
    bool isCancelled(quint64 token) const;
    // After row (counted from 1) of expected: the test hook, then the progress when its percentage changed.
    void rowRead(quint64 token, qint64 row, qint64 expected);
    // At the end of a run that read every row: the progress goes to 100 when it was emitted below it (the rows
    // expected were more than those read); nothing when no row was read.
    void rowsDone(quint64 token);
    // Prepares on query the statement with the request's filters appended, its values and theirs bound; the
    // filters on tool-row columns ("tools_...") go at the statement's marks (ReportStatements::toolRowFiltersMark)
    // when it holds them. False (logged) when the statement is not valid.
    static bool prepareFiltered(QSqlQuery& query, const ReportStatements::Statement& statement,
                                const ReportRequest& request);
    // Executes on query the filtered statement wrapped by wrap (its text in, the statement to run out), with
    // every value bound. False (logged) when it cannot be prepared or executed.
    static bool execWrapped(QSqlQuery& query, QSqlDatabase& database, const ReportStatements::Statement& statement,
                            const ReportRequest& request, const std::function<QString(const QString&)>& wrap);
    // The number of rows of the filtered statement, -1 (logged) when it cannot be counted.
    static qint64 countFiltered(QSqlDatabase& database, const ReportStatements::Statement& statement,
                                const ReportRequest& request);
    // The value of a statement of one count, run without the request's filters, its values bound; -1 (logged)
    // when it cannot be run.
    static qint64 countUnfiltered(QSqlDatabase& database, const ReportStatements::Statement& statement);
    // Logs a failed statement: "SQL Error", its text and its error.
    static void logFailure(const QSqlQuery& query);

private:
    // Prepares and executes on query the statement without filters, its values bound; false (logged) when it fails.
    static bool execUnfiltered(QSqlQuery& query, const ReportStatements::Statement& statement);
    // Appends the parts of a unit's statuses in ranges of its numbers (partUnit: the unit of each part, invalid
    // when the statement names its unit itself); false when its numbers' bounds cannot be read.
    static bool unitParts(QSqlDatabase& database, const ReportStatements::Statement& statuses,
                          const QVariant& controller, const QVariant& unit, const QVariant& partUnit,
                          QList<ReportStatements::Statement>& parts);
    // Appends the parts of a controller's statuses: its results without a unit, then those of each unit in turn.
    static bool controllerParts(QSqlDatabase& database, const ReportStatements::Statement& statuses,
                                const QVariant& controller, QList<ReportStatements::Statement>& parts);
    // Appends the parts of statuses (of a controller, or of a unit when ofUnit) in the sub-windows of dayParts; false
    // when the days' bounds cannot be read.
    static bool windowParts(QSqlDatabase& database, const ReportStatements::Statement& statuses,
                            const QVariant& controller, bool ofUnit, const QVariant& unit, const ReportRequest& request,
                            QList<CountPart>& parts);

private slots:
    // The application stops its threads: the run is given up and the thread joined.
    void onApplicationStop();

private:
    std::mutex m_requestMutex;
    std::unique_ptr<ReportRequest> m_pendingRequest; // guarded by m_requestMutex
    bool m_bLoopActive = false; // guarded: run() has not yet seen no request waiting
    std::atomic<quint64> m_latestToken{0};
    int m_iLastPercent = -1; // the thread's
    RowHook m_rowHook;
    HeldLockWatch m_heldWatch; // the thread's
};
