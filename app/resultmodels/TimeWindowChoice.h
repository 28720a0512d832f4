// TimeWindowChoice: the road of a list's row or count statement (under a time-of-day, a date-and-time window or a
// window of days, in the order of the days or of a place), chosen on the connection that runs it just before it
// runs. The factory's row statement walks the index of the selection's order and tests the window along it, which
// ends as soon as a page is full: quick for a window that
// holds a fair share of the selection's newest results, but a window that few results fall in (a few minutes at
// night, an hour long ago) walks nearly the whole selection for one page; its count walks every result of the
// selection. Searching the window on its index (IDX_RESULT_TIME, IDX_RESULT_DATE_TIME_UTC) and sorting what it finds
// reads only the window's results. So the window's entries of that index are counted, at most one past the bound,
// and the search is taken when they are within it (ResultToolRowHybridFilterFactory::timeWindowSearched,
// dateTimeWindowSearched): the same rows in the same order either way. A date-and-time window is weighed first.
// The bound: a window of W of the file's R results meets a page of P results after about P*R/W rows of the walk
// (fewer of the selection's rows hold it), the search reads W rows; the search is the cheaper one while W*W <= P*R.
// A count reads the selection's rows on the walk: the search, of at most the bound, is never far above it.
// A window of days of a spindle or a tool (whose walk reads its tool rows up to the window, or all of them for a
// count, a last page or a page by date) is searched on IDX_RESULT_DATE_ORDER when it holds no more results of the
// file than the spindle or tool has tool rows (ResultToolRowHybridFilterFactory::dateWindowSearched), and otherwise
// walked with each tool row's result found among its own unit's results first (dateWindowOwnResultsFirst); read from
// an end in the order of the numbers, that walk is taken first where the window reaches near that end of the file
// and a page stands among the first bound of the tool rows walked from it (toolsWalked). Where no
// tool row of the spindle or tool names a result stored under another unit than its own (the tool rows the storage
// writes; a file of another program or an older database may hold others), its rows are those of its unit's
// results in the window, which are searched on IDX_RESULT_UNIT_DATE_ORDER instead (dateWindowOwnUnitSearched) when
// they are within the bound or fewer than both the file's window and the walk's tool rows (a busy unit), and in the
// order of the days (that index's order, a page at either end) where a page of the selection stands among the first
// bound of them at the end read first, once none is known (without those counts): looking for
// such a tool row reads every tool row of the selection with its result (to the first one found), about as the walk
// does, or, where the file's window holds the fewer, the window's results of other units with their tool rows found
// by their keys (toolRowAwayInWindow: what the unit's road would leave out of that window), so it reads no more than
// the road it stands for, and is looked for wherever the unit's road is the cheaper one; a Known of the caller keeps
// what was found (of the selection, or of the window alone): none for as long as the file is unchanged or
// what was written since holds none, one for as long as it is still such a tool row. A unit's
// window of days on IDX_RESULT_UNIT_DATE_ORDER when it holds at most the bound of the unit's results
// (unitDateWindowSearched), or, for its rows from either end in the order of the numbers, fewer than lie beyond it at that end
// (the walk from there reads those first, each with its table row; unitDateWindowBeyond); a factory's, line's or area's on IDX_RESULT_CTRL_DATE, its controllers' results of the
// window alone, in the order of the numbers and for the count (placeDateWindowSearched), but for a wide window (of
// a controller too): its last rows walked from the list's end where at most the bound of the file's results lie beyond the window there and
// more than the bound of the place's are in it, its count of each unit's results on IDX_RESULT_VIEW_COUNT where the
// window holds more than the bound and a fifth of the place's results (placeDateWindowUnitsCounted). A place's rows
// of a window of days are walked from either end, its controllers' walks merged (placeMerged of dateWindowWalked),
// where the window spans at least twice the file's days beyond it at that end and holds more than the bound of its
// results and no fewer than lie beyond it (counted); a window at the list's start is walked only where the selection
// holds at least a page of results in it (one past the file's end holds none: searched, it reads nothing). A
// controller's last rows the same way, walked on its own number index. A spindle's or a tool's
// list in the order of the days sorts every tool row of it before its first row; one of more tool rows than the
// bound is led by the results in that order instead (datesLed) when
// a page of it stands among the first of them at the end read first, each end chosen for itself. A factory's,
// line's or area's list in the order of the numbers (no window of days or dates and times) merges the rows of each
// of its controllers, at most 64 of them (placeMerged): the walk of the file's number index tests
// every other controller's result that stands between the place's. Its last rows under a rare time of day, whose
// merge reads past the page to each controller's next result of the window (a day away), are walked on the file's
// number index where a probe of that walk finds them within half of what the merge or the search reads
// (placeTimeWindowWalkProbe), or else searched where the search costs no more than the merge.
// Stateless but for the Known a caller hands over; the queries are of the connection given.
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <mutex>

class QSqlDatabase;

class TimeWindowChoice {
public:
    // What the choices of one list's statements learnt of its file: for each spindle or tool, the first of its tool
    // rows that names a result stored under another unit (looked at again before it counts: it holds while that tool
    // row still does), or that there is none, with the state of the file it was learnt in (the connection's PRAGMA
    // data_version and total_changes()) and the largest row ids of the tool rows and the results then, with those
    // rows' values: it holds while the state is the same, or while the rows written since (above those row ids) hold
    // no such tool row and no result such a tool row names, those rows are the same and no row id can have been
    // given again below them. And the road of a place's window of days chosen for its last rows (no time of day:
    // the rows read do not weigh on it), with the state of the file it was chosen in and the results at both ends
    // of the row ids then: a read of the last rows takes it again while that state is the same (a list's opening
    // chooses it, a click on its last page finds it so), or while no more than results were added since (the same
    // results at both ends, the same first and last day, a few more row ids above: see endStatementFor).
    // Of one connection to one file: a caller that opens another clears it.
    class Known {
    public:
        void clear();

    private:
        friend class TimeWindowChoice;
        struct Learnt {
            qint64 dataVersion = -1;
            qint64 changes = -1;
            bool found = false;
            qint64 row = 0;
            // The largest row ids of the tool rows and of the results when none was found, with their rows' values.
            qint64 toolRows = -1;
            QString toolValues;
            qint64 resultRows = -1;
            QString resultValues;
        };
        struct EndRoad {
            qint64 dataVersion = -1;
            qint64 changes = -1;
            QString road;
            // The results at both ends of the row ids (-1: not read), their values, the file's first and last day.
            qint64 lastRow = -1;
            QString lastValues;
            qint64 firstRow = -1;
            QString firstValues;
            QString firstDay;
            QString lastDay;
        };
        struct WindowCount {
            qint64 dataVersion = -1;
            qint64 changes = -1;
            qint64 rows = -1;
        };
        std::mutex m_mutex;
        QHash<QString, Learnt> m_learnt;
        QHash<QString, EndRoad> m_endRoads;
        // A unit's results in a window of days counted whole, with the state of the file they were counted in: the
        // choice of the list's other end takes them while the file is in that state.
        QHash<QString, WindowCount> m_windowCounts;
    };

    // Where a place's sides are counted at once for the choice of its count: one connection of its own for each
    // kCountedPerConnection rows left to a count's limit (a count of as many in the system's cache takes several times
    // as long as opening one), none for fewer than two. setCountedPerConnection: another number (tests).
    static constexpr qint64 kCountedPerConnection = 50000;
    static void setCountedPerConnection(qint64 rows);

    // The most entries of the window for which it is searched, on a file of the given results and pages of
    // pageSize rows (at least one page).
    static qint64 bound(qint64 results, int pageSize);
    // The statement to run for a row or count statement with its values: the statement itself, or its window
    // searched when the window's bounded count on db is within the bound. Any failure of the count keeps the walk.
    // known: what the choice learnt of the file before, and keeps (none: looked for each time it is needed).
    // cancelled: the caller's cancel test, which stops the counts of a place's controllers read at once on
    // connections of their own (the choice then as where a count fails); the counts on db stop by the caller's own
    // StatementCancel.
    // counted: for a count statement, its count where the choice read it whole on the road it returns (else left
    // as it was), with the state of the file it was read in: the caller takes it in place of its own count only while
    // stillCounted finds the file in that state (another program, or db, wrote nothing since).
    struct Counted {
        qint64 rows = -1;
        qint64 dataVersion = -1;
        qint64 changes = -1;
    };
    static QString statementFor(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                int pageSize, Known* known = nullptr, const std::function<bool()>& cancelled = {},
                                Counted* counted = nullptr);
    // The count the choice read (none: -1), where db's file is still in the state it was read in.
    static qint64 stillCounted(QSqlDatabase& db, const Counted& counted);
    // The statement to run for a row statement read from its first row on (not from its end): a window of days in
    // the order of the result numbers is walked along that order when at most the bound of the file's results lie
    // beyond it at the end the list starts from, newer going down, older going up (the newest day going down: its
    // first page at once, where the date index sorted the whole day first);
    // otherwise statementFor.
    static QString forwardStatementFor(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                       int pageSize, Known* known = nullptr);

    // The statement whose last rows (rows of them, a page for 0) are read from its last one up
    // (reversedRowStatement), given the one chosen for reading from its first row (forward): the same but for a
    // window of days walked from the list's start (then statementFor's road), a spindle or tool in the order of the
    // days (its lead chosen for its other end) and a time of day of the results form (searched only within the
    // bound of the rows read, a result read at random weighed as several read in the order of an index: the walk
    // finds a short last page sooner). A place's window of days without a time of day: the road known chosen for the
    // same statement, values and page size while the file is as it was then, for rows read (not for a page, 0), or
    // while it holds only results appended since, fewer than a kAppendedShare-th of the bound it was chosen on (its
    // counts are of the bound or more: they moved by less than that share); chosen anew after a deletion or a purge
    // (a result at either end of the row ids gone or changed, a row id given again below the largest), an archive
    // (the first day gone), a new day, or more results added.
    static QString endStatementFor(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                   int pageSize, const QString& forward, int rows = 0, Known* known = nullptr);
    static constexpr qint64 kAppendedShare = 8;

    // A count statement's road (as statementFor chose it) split into parts that add up to its count, to be counted at
    // once on connections of their own (SplitCount): a place's count of its units' results (placeDateWindowUnitsCounted)
    // into an arm for each unit of its controllers, listed on db, and each type of result shown, each arm that holds
    // results cut into ranges of its numbers (its smallest and largest looked up on db), about kCountRanges in all.
    // None (no text) for another road, fewer than two parts, more than kMostCountArms arms, units that cannot be listed
    // or whose identifiers are not whole numbers, or an arm whose ends are not (then the road is read whole). Each
    // part reads only its range of the index: together, what the road itself reads.
    struct CountParts {
        QString text;
        QList<QMap<QString, QVariant>> parts;
    };
    static constexpr int kMostCountArms = 1024;
    static constexpr int kCountRanges = 64;
    static CountParts countParts(QSqlDatabase& db, const QString& road, const QString& statement,
                                 const QMap<QString, QVariant>& binds);
    // The first rows of each arm of a row statement's road where it is a place's window of days walked on its units'
    // and types' ranges of IDX_RESULT_VIEW_COUNT (placeDateWindowUnitsWalked, its units listed on db), each arm's
    // first rows rows with their table rows counted (placeDateWindowUnitsWalkedAhead), to be read ahead of the walk
    // at once on connections of their own: the walk, which steps into each arm one after the other, then finds the
    // pages of its first rows in the system's cache. None for another road.
    static CountParts rowsAhead(QSqlDatabase& db, const QString& road, const QString& statement,
                                const QMap<QString, QVariant>& binds, int rows);

private:
    // The results of db's file (its largest row id; -1 when it cannot be read), and the bound on it.
    static qint64 fileResults(QSqlDatabase& db);
    static qint64 fileBound(QSqlDatabase& db, int pageSize);
    // statementFor, a lead of the results by day chosen for the rows read from the first one or (endRows of them)
    // the last one.
    // startWalked: a window of days at the list's start, walked along the order of the numbers unless the selection
    // holds less than a page of results in it.
    // cancelled: as statementFor's.
    static QString chosen(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                          int pageSize, bool fromTheEnd, int endRows, Known* known, bool startWalked = false,
                          const std::function<bool()>& cancelled = {}, Counted* wholeCount = nullptr);
    // A spindle's or a tool's window of days in the order of the numbers, read from its first row (or, fromTheEnd,
    // rows of them from its last one): its tool rows walked in that order, each one's result tested for the window
    // (ResultToolRowHybridFilterFactory::dateWindowOwnResultsFirst), where at most the bound of the file's results lie
    // beyond the window at that end, its unit holds more than twice the bound in it and the rows stand among the first
    // bound of the tool rows walked from that end (dateWindowToolsWalkProbe): the probe and the walk then read fewer
    // than the window's searches, which read and sort every result of it first. Empty otherwise.
    static QString toolsWalked(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                               int pageSize, bool fromTheEnd, int rows);
    // The state of db's file that a Known was learnt in: its data version and the changes through db (false when
    // they cannot be read).
    static bool fileState(QSqlDatabase& db, qint64& dataVersion, qint64& changes);
    // The largest row ids of db's tool rows and results with the values of their rows into learnt, or (then) the
    // largest row ids with the values of the rows of then's row ids (false when they cannot be read).
    static bool rowsWritten(QSqlDatabase& db, Known::Learnt& learnt, const Known::Learnt* then);
    // The results at both ends of db's row ids into ends, or (then) the values of the results of then's row ids (false
    // when they cannot be read).
    static bool resultEnds(QSqlDatabase& db, Known::EndRoad& ends, const Known::EndRoad* then);
    // Whether db's file holds only results appended since then, fewer than the share of the bound on pageSize rows.
    static bool onlyAppended(QSqlDatabase& db, const Known::EndRoad& then, int pageSize);
};
