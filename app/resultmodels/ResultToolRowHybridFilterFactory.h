// ResultToolRowHybridFilterFactory: the filter factory of the paged result model. Its filters are keyed by
// view-profile column and applied two ways: filters on result, controller and tightening-unit columns become
// conditions of the row query and the count query, which this factory writes (SQL side); filters on every other
// column test each loaded ResultToolRow through its filterData value and the filter's test (row side). It also
// remembers the tree selection (kind and values) and the form (results or curve table) the statements were
// built for, and whether an SQL-side filter changed since the last row statement.
// Every value a condition compares with is bound to a placeholder of its own, never written into the text; the
// sort attribute is written only when it names a column the statements read.
// Not thread-safe: used by one thread at a time (the model-building thread while it builds a model, then the
// GUI thread that owns the model); queries are of that thread's connection.
#pragma once

#include "filters/Filter.h"
#include "filters/FilterConfiguration.h"
#include "resultmodels/FilterFactory.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

class QSqlQuery;
class ResultToolRow;

// The statement pieces of the row and count queries.
extern const char* const SQL_RESULT_ROW_COLUMNS;
extern const char* const SQL_RESULT_ROW_COUNT;
extern const char* const SQL_RESULT_ROWS_FROM_RESULTS;
extern const char* const SQL_ALL_CONTROLLERS;
extern const char* const SQL_ON_RESULT_CONTROLLER;
extern const char* const SQL_ON_RESULT_UNIT;
extern const char* const SQL_ON_RESULT_TOOLS;
extern const char* const SQL_EXISTS_TOOL_CURVE;
extern const char* const SQL_EXISTS_RESULT_CURVE;
extern const char* const SQL_CURVE_RESULT_COUNT;
extern const char* const SQL_RESULT_ROWS_FROM_CURVES;
extern const char* const SQL_CURVE_ON_RESULT_CONTROLLER;
extern const char* const SQL_CURVE_ON_RESULT_UNIT;
extern const char* const SQL_ON_CURVE_TOOLS;
extern const char* const SQL_JOIN_RESULT_ON_CURVE;

class ResultToolRowHybridFilterFactory : public FilterFactory<Enum_ProfileColumn, ResultToolRow> {
public:
    // Selection kinds of the controllers tree.
    enum SelectionKind : int {
        SELECTION_FACTORY = 0,
        SELECTION_ASSEMBLY_LINE = 1,
        SELECTION_WORKING_AREA = 2,
        SELECTION_CONTROLLER = 3,
        SELECTION_UNIT = 4,
        SELECTION_SPINDLE = 5,
        SELECTION_TOOL = 6,
        SELECTION_PSET_NUMBER = 7,
        SELECTION_PSET = 8
    };
    // Where a column's filter is held.
    enum ColumnGroup : int { GROUP_ROW = 0, GROUP_RESULT = 1, GROUP_CONTROLLER = 2, GROUP_UNIT = 3 };

    using Binds = QList<QPair<QString, QVariant>>;
    // A statement as built: its text, the selection values of its placeholders (in position order) and the
    // filter and date values (in the order they are bound, after the selection values).
    struct Statement {
        QString text;
        Binds selectionBinds;
        Binds filterBinds;
        Binds binds() const { return selectionBinds + filterBinds; }
        // The same values by their placeholders (as a query thread takes them).
        QMap<QString, QVariant> bindsByName() const;
    };

    ResultToolRowHybridFilterFactory();
    ~ResultToolRowHybridFilterFactory() override;
    ResultToolRowHybridFilterFactory(const ResultToolRowHybridFilterFactory&) = default;
    ResultToolRowHybridFilterFactory& operator=(const ResultToolRowHybridFilterFactory&) = default;

    bool hasFilter(const Enum_ProfileColumn& column) const override;
    void addFilter(const Enum_ProfileColumn& column, const Filter& filter) override;
    // True when a row-side filter was removed, and always for a column filtered in SQL.
    bool removeFilter(const Enum_ProfileColumn& column) override;
    void getFilter(const Enum_ProfileColumn& column, Filter& filter) const override;
    // Drops every filter of all four maps; the last statement and the flags stay.
    void clear() override;
    // The row check: true when the row passes every row-side filter.
    bool applyFilters(ResultToolRow& row) override;

    // A row-side filter other than the last-step filter (column 84) is held.
    bool isFiltered() const;
    // No filter is held at all, apart from a lone last-step filter.
    bool hasNoFilter() const;

    static ColumnGroup groupOf(int column);

    // Whether the statements select batch decrements (kind 4): only when the views show them (developer
    // mode); otherwise the rows and the count leave them out, so that query rows, lines and pages agree.
    // Selected until told otherwise.
    void setBatchDecrementsShown(bool shown) { m_batchDecrementsShown = shown; }
    bool batchDecrementsShown() const { return m_batchDecrementsShown; }

    // Row query: stores kind, selection and form, builds the row statement, prepares query with it and binds
    // it; then clears the SQL-filter change and stores the statement.
    void prepareRowQuery(const int& kind, const QList<QVariant>& selection, const bool& curveForm,
                         const QString& sortColumn, const bool& ascending, QSqlQuery* query);
    // Count query: stores kind and selection (not the form), builds the count statement of the given form,
    // prepares query with it and binds it.
    void prepareCountQuery(const int& kind, const QList<QVariant>& selection, QSqlQuery* query,
                           const QString& sortColumn, const bool& ascending, const bool& curveForm);
    // The row statement again for the stored kind, selection and form; changed tells whether the caller must
    // run the query again (the text differs from the last one, or an SQL-side filter changed). query (the one
    // holding the last row statement) is prepared again only when the text differs; the filter values are
    // bound in both cases.
    void rebuildRowQuery(bool& changed, const QString& sortColumn, const bool& ascending, QSqlQuery* query);
    // prepareCountQuery with the stored kind, selection and form.
    void rebuildCountQuery(const QString& sortColumn, const bool& ascending, QSqlQuery* query);

    // The statements as the operations above build them, without a query and without storing anything.
    Statement rowStatement(int kind, const QList<QVariant>& selection, bool curveForm, const QString& sortColumn,
                           bool ascending) const;
    Statement countStatement(int kind, const QList<QVariant>& selection, bool curveForm, const QString& sortColumn,
                             bool ascending) const;

    // Condition builders of the statements; each appends the values its text compares with to binds.
    QString resultConditions(int kind, bool curveMode, Binds& binds) const;
    QString toolConditions(int kind, Binds& binds) const;
    QString controllerConditions(int kind, Binds& binds) const;
    QString rangeCondition(const QString& column, const Filter& filter, Binds& binds) const;
    // The row statement that build wrote (or a road of it), with every term of its order in the other direction: its
    // rows from the last one up (the order ends with a row id, so rows equal in the sort attribute keep their
    // places). Empty for a text without such an order.
    static QString reversedRowStatement(const QString& rowStatement);
    // A row or count statement that build wrote, with its time-of-day window searched on IDX_RESULT_TIME instead
    // of tested along the walk of the statement's order (or along each unit's results, a place's count): the same
    // rows in the same order, from the window's results sorted; a spindle's and a tool's tool rows are then found
    // by each result's key. For a window that holds few results of the file (TimeWindowChoice decides, by
    // timeWindowCount); empty for a text without such a window, and for the curve form.
    static QString timeWindowSearched(const QString& statement);
    // The same for a date-and-time window, searched on IDX_RESULT_DATE_TIME_UTC (dateTimeWindowCount).
    static QString dateTimeWindowSearched(const QString& statement);
    // The count of the time-of-day window's results in the whole file, at most :timeWindowBound of them; its
    // other placeholders are those of the row statement (:BeginTime, :EndTime).
    static QString timeWindowCount();
    // The same for the date-and-time window (:BeginDateTime, :EndDateTime).
    static QString dateTimeWindowCount();
    // A spindle's or a tool's row or count statement with its window of days searched on IDX_RESULT_DATE_ORDER,
    // its tool rows found by each result's key: for a window that holds fewer results of the file than the
    // selection has tool rows (TimeWindowChoice, by dateWindowCount and toolRowsCount); empty for another text.
    static QString dateWindowSearched(const QString& statement);
    // The same statement with its tool rows walked, each one's result looked for first among the results of its own
    // controller and unit with its number, then by its key (a tool row stored under another unit than its result):
    // the same rows in the same order, each tool row's result near the last one's where the key's index has it at a
    // random place (TimeWindowChoice, for a window that holds more results of the file than the walk's tool rows).
    // Empty where dateWindowSearched is.
    static QString dateWindowOwnResultsFirst(const QString& statement);
    // The results in the window of days (of the types shown) of the first :timeWindowScan tool rows of the
    // statement's spindle or tool in the order of its result numbers (or of the reversed order, fromTheEnd), at most
    // :timeWindowBound of them (:cid, :tuID, :spID, :toolSerial, :BeginDate, :EndDate): whether the walk of
    // dateWindowOwnResultsFirst meets a page soon from that end (TimeWindowChoice). Empty where
    // dateWindowOwnResultsFirst is, and for a statement not in the order of the result numbers.
    static QString dateWindowToolsWalkProbe(const QString& statement, bool fromTheEnd);
    // The same statement with its window of days searched on IDX_RESULT_UNIT_DATE_ORDER among the results stored
    // under the controller and unit of its tool rows, each result's tool rows found by its key: the same rows in
    // the same order only where no tool row of the selection names a result stored under another unit (toolRowAway
    // finds none; TimeWindowChoice). Empty where dateWindowSearched or toolRowsCount is.
    static QString dateWindowOwnUnitSearched(const QString& statement);
    // The same with each result's tool rows found on the spindle's index by its number (its key tested there): one
    // page after the other along the window, where the key's index has each at a random place; for a spindle whose
    // units number their results apart (spindleNumberRows: the tool rows of its newest number, at most
    // :timeWindowBound), not a busy one whose units' results share their numbers. Empty where
    // dateWindowOwnUnitSearched is, and for a tool.
    static QString dateWindowOwnUnitSearchedOnSpindle(const QString& statement);
    static QString spindleNumberRows(const QString& statement);
    // The row id of the first tool row of the statement's spindle or tool (in the order of the result numbers) that
    // names a result stored under another controller or unit than its own, no row when none does (:cid, :tuID,
    // :spID and :toolSerial); toolRowStillAway: a row when the tool row of row id :awayToolRow is still such a tool
    // row of the selection. Empty where toolRowsCount is.
    static QString toolRowAway(const QString& statement);
    static QString toolRowStillAway(const QString& statement);
    // The row id of a tool row of the statement's spindle or tool whose result, in the window of days (:BeginDate,
    // :EndDate), is stored under another controller or unit than the selection's, no row when none is: the rows the
    // window's search on IDX_RESULT_UNIT_DATE_ORDER leaves out of the window's search on IDX_RESULT_DATE_ORDER. Read
    // from the window's results of other units, each tool row looked up by its result's key, not from every tool row
    // of the selection. Empty where dateWindowOwnUnitSearched is.
    static QString toolRowAwayInWindow(const QString& statement);
    // The same looks at the rows written since a look: toolRowAwaySince, the first such tool row above the row id
    // :checkedToolRow; resultNamedAwaySince, a row when a result above the row id :checkedResultRow is named by a tool
    // row of the selection stored under another unit (it may have made one of the older tool rows such a row).
    // toolRowsWritten: the largest row id of the tool rows, the values of the tool row of row id :toolRow (NULL: of
    // that largest one; no row: NULL), then the same of the results (:resultRow). Empty where toolRowsCount is
    // (toolRowsWritten: never).
    static QString toolRowAwaySince(const QString& statement);
    static QString resultNamedAwaySince(const QString& statement);
    static QString toolRowsWritten();
    // The results at both ends of the row ids: the largest row id, the values of the result of row id :lastRow
    // (NULL: of that largest one; no row: NULL), the same of the smallest (:firstRow), then the file's first and last
    // day of results (IDX_RESULT_DATE_ORDER, four steps down the trees in all).
    static QString resultEnds();
    // The window of days' results in the whole file, at most :timeWindowBound (:BeginDate, :EndDate).
    static QString dateWindowCount();
    // A row statement of the results form in the order of the result numbers with its window of days only tested
    // along the walk of that order, not searched on a date index: the same rows in the same order, the first ones
    // at once while the window holds the newest results (TimeWindowChoice::forwardStatementFor, by
    // dateWindowNewer); empty for another text.
    static QString dateWindowWalked(const QString& statement);
    // The results of the file after the window of days, at most :timeWindowBound (:EndDate).
    static QString dateWindowNewer();
    // The results of the file before the window of days, at most :timeWindowBound (:BeginDate).
    static QString dateWindowOlder();
    // The tool rows of the statement's spindle or tool, at most :timeWindowBound (:cid, :tuID, :spID and
    // :toolSerial); empty for a statement whose tool rows are not of one spindle of one unit.
    static QString toolRowsCount(const QString& statement);
    // A unit's row or count statement of the results form with its window of days searched on
    // IDX_RESULT_UNIT_DATE_ORDER (the planner would walk the unit's numbers to the window): for a window that holds
    // few results of the unit (TimeWindowChoice, by unitDateWindowCount); empty for another text.
    static QString unitDateWindowSearched(const QString& statement);
    // The unit's results in the window of days, at most :timeWindowBound (:cid, :tuID, :BeginDate, :EndDate).
    static QString unitDateWindowCount();
    // The unit's results beyond the window of days on IDX_RESULT_UNIT_DATE_ORDER, at most :timeWindowBound: those
    // after it (newer, :EndDate) or before it (:BeginDate).
    static QString unitDateWindowBeyond(bool newer);
    // A factory's, line's or area's row statement of the results form in the order of the numbers, or its count,
    // with its window of days searched on IDX_RESULT_CTRL_DATE, controller by controller: the same rows in the same
    // order, read from the place's own results of the window (the planner reads every controller's on
    // IDX_RESULT_DATE_ORDER, scattered over the file, and looks up the controller of each). Empty for another text,
    // and where another index may find fewer results (a window of dates and times, a range of result numbers).
    static QString placeDateWindowSearched(const QString& statement);
    // The same for a controller's statement too (the planner takes that index for a controller by itself).
    static QString controllersDateWindowLed(const QString& statement);
    // The count of such a statement (of a place or a controller) that reads each of its units' results on its own
    // ranges of IDX_RESULT_VIEW_COUNT, the window tested on the index alone: for a window that holds a fair share of
    // the place's results (TimeWindowChoice, by placeDateWindowCount). Empty where controllersDateWindowLed is, and
    // for rows.
    static QString placeDateWindowUnitsCounted(const QString& statement);
    // That count split into its arms, one for each unit of the place's controllers and each type of result shown,
    // each cut into ranges of the result numbers, to be counted apart (at once, on connections of their own) and
    // added up: the statement's results of one unit and type and of numbers from :armFrom to before :armTo, on that
    // unit's and type's range of IDX_RESULT_VIEW_COUNT, all its conditions kept, the window tested on the index
    // (placeholders :armController, :armUnit, :armType, :armFrom and :armTo beside the statement's own). Their counts
    // add up to the statement's where the ranges of each arm cover its numbers: each result the statement counts has
    // a number (it counts those), is of one unit the place's controllers list (its join) and of one type it shows.
    // placeDateWindowCountedUnits: the statement that lists those units (controller, unit; its values are the count
    // statement's); placeDateWindowTypes: the types a statement shows (none where it does not tell them apart from the
    // others); placeDateWindowArmNumbers: an arm's smallest and largest number in the index's order (NULL for none;
    // :armController, :armUnit, :armType). Empty where placeDateWindowUnitsCounted is.
    static QString placeDateWindowUnitsCountedArm(const QString& statement);
    static QString placeDateWindowCountedUnits(const QString& statement);
    static QList<int> placeDateWindowTypes(const QString& statement);
    static QString placeDateWindowArmNumbers();
    // The place's or controller's results on IDX_RESULT_CTRL_DATE before the window of days (side -1), in it (0) or
    // after it (1), at most :timeWindowBound (the statement's other placeholders: the place's); oneController: those
    // of its controller :countedController only. placeDateWindowControllers: the statement that lists the place's
    // controllers in the order of their identifiers. Empty where controllersDateWindowLed is.
    static QString placeDateWindowCount(const QString& statement, int side, bool oneController = false);
    static QString placeDateWindowControllers(const QString& statement);
    // A factory's, line's or area's count statement under a window of days as placeDateWindowSearched reads it, every
    // condition of it kept, of at most :timeWindowBound results: its rows read (those it counts, or the bound) and its
    // count. Empty for another text.
    static QString placeDateWindowOwnCount(const QString& statement);
    // The same of its controller :countedController whose days, as the index holds them, are from :daysFrom to before
    // :daysTo (any text from the empty one, any from before a blob), at most :timeWindowBound. windowDayEnds: the
    // window's first and last day (date(:BeginDate), date(:EndDate)) and the file's first and last day, as the
    // index holds them (NULL for none).
    static QString placeDateWindowDaysCount(const QString& statement);
    static QString windowDayEnds();
    // A factory's, line's, area's or controller's row statement of the results form in the order of the numbers under
    // a window of days, as the merge of one walk for each unit of its controllers and each type of result shown, on
    // that unit's and type's range of IDX_RESULT_VIEW_COUNT in the order of the numbers, the window tested on the
    // index's dates (a result's table row read only in the window): the same rows in the same order, read from either
    // end, where the search reads every result of the window with its table row and sorts them before the first row
    // and the walk of the numbers reads the table row of each result beyond the window. Empty for another text, no
    // unit, or more arms than a compound statement takes. placeDateWindowUnits: the statement that lists the units
    // of the place's controllers (controller, unit; its values are the row statement's).
    static QString placeDateWindowUnitsWalked(const QString& statement,
                                              const QList<QPair<qlonglong, qlonglong>>& units);
    // One arm of that walk in the statement's order, its first :armRows rows counted with their table rows (read
    // ahead of the walk, which steps into each arm one after the other; :armController, :armUnit and :armType beside
    // the statement's placeholders), then the rows counted, those of them with a number, the number of the first
    // one where all have one, and whether the arm holds a result without a number. Empty where placeDateWindowUnits
    // is, or without the types shown.
    static QString placeDateWindowUnitsWalkedAhead(const QString& statement);
    // The most arms of that walk (each unit at least one), below SQLite's own limit of a compound statement (500).
    static constexpr int kMostUnitsWalkArms = 240;
    static QString placeDateWindowUnits(const QString& statement);
    // A factory's, line's or area's row statement of the results form in the order of the numbers, without a window
    // of days or of dates and times, as the merge of each of its controllers' rows walked on IDX_RESULT_CTRL_NUM
    // (one arm of a compound statement a controller, in the order of the list): the same rows in the same order,
    // read from either end, where the walk of IDX_RESULT_NUM reads every result of the other controllers that stands
    // between the place's (a place whose controllers number their results apart from the others'). Empty for
    // another text or no controller. placeControllers: the statement that lists the place's controllers (its values
    // are the row statement's).
    static QString placeMerged(const QString& statement, const QList<qlonglong>& controllers);
    static QString placeControllers(const QString& statement);
    // Such a row statement under a time of day: its rows among the first :timeWindowScan results of IDX_RESULT_NUM in
    // its order (or the reversed one, fromTheEnd), at most :timeWindowBound of them, each result's row read only where
    // IDX_RESULT_TIME holds it in the window (TimeWindowChoice: the walk of that index against the merge). Empty where
    // placeControllers is, and without a time of day.
    static QString placeTimeWindowWalkProbe(const QString& statement, bool fromTheEnd);
    // The days from the file's first day to its last one (of the results' dates that are days; NULL for none) and the
    // file's controllers.
    static QString fileDaysAndControllers();
    // The days of the window beyond the file's oldest or newest day (the window's first day after the file's first,
    // its last before the file's last: 0 where the window reaches that end) and the window's days within the file, as
    // numbers of days (NULL for a file without days or a window without dates; :BeginDate, :EndDate).
    static QString windowDaysInFile();
    // A spindle's or a tool's row statement sorted by the day first, its tool rows led by the results walked on
    // IDX_RESULT_DATE_ORDER in that order (each result's tool rows found by its key; only the rows of one moment
    // sorted on their tool rows): the same rows in the same order, the first ones at once where the selection's
    // results are dense at the end read first (TimeWindowChoice, by datesLedProbe); empty for another text.
    static QString datesLed(const QString& statement);
    // The results of the spindle or tool among the first :timeWindowScan results of the statement's day order (or
    // of the reversed order, fromTheEnd), at most :timeWindowBound of them (:cid, :tuID, :spID and :toolSerial);
    // ownUnit: among the first :timeWindowScan results of its unit in its window of days (:BeginDate, :EndDate) in
    // that order, on IDX_RESULT_UNIT_DATE_ORDER. Empty where datesLed is, and for ownUnit without a window of days.
    static QString datesLedProbe(const QString& statement, bool fromTheEnd, bool ownUnit = false);
    // " ORDER BY " and each comma-separated term of the sort attribute followed by the direction; empty for an
    // empty attribute or one with a term that names no column the statements read (logged).
    static QString orderByClause(const QString& sortColumn, bool ascending);

    // What the statements were last built for (tests, the models that show them).
    int selectionKind() const { return m_selectionKind; }
    const QList<QVariant>& selection() const { return m_selection; }
    bool curveMode() const { return m_curveMode; }
    const QString& lastStatement() const { return m_lastStatement; }
    bool sqlFiltersChanged() const { return m_sqlFiltersChanged; }

private:
    enum Target { TARGET_ROWS, TARGET_COUNT };
    Statement build(int kind, const QList<QVariant>& selection, bool curveForm, Target target,
                    const QString& sortColumn, bool ascending) const;
    // The tool conditions without " WHERE ", on the walked tool rows (no alias) or on the tool rows of an alias;
    // serialSearched: the walked rows' serial is searched, not only tested (a walk that needs no order of its own);
    // aliasSearched: the alias's controller, unit and spindle are searched, not only tested.
    QString toolConditionsOf(int kind, const QString& alias, Binds& binds, bool serialSearched = false,
                             bool aliasSearched = false) const;
    // The statement with its window's text walked replaced by searched, and its results read on index first.
    static QString windowSearchedOn(const QString& statement, const QString& index, const QString& walked,
                                    const QString& searched);
    Binds selectionBinds(int kind, const QList<QVariant>& selection) const;
    Binds dateBinds() const;
    static void bindAll(const Binds& binds, QSqlQuery* query);
    QMap<Enum_ProfileColumn, Filter>* sqlMap(ColumnGroup group);
    const QMap<Enum_ProfileColumn, Filter>* sqlMap(ColumnGroup group) const;

    // m_filters (the template's map) holds the row-side filters.
    QString m_lastStatement;
    QMap<Enum_ProfileColumn, Filter> m_resultFilters;
    QMap<Enum_ProfileColumn, Filter> m_controllerFilters;
    QMap<Enum_ProfileColumn, Filter> m_unitFilters;
    int m_selectionKind = -1;
    QList<QVariant> m_selection;
    bool m_curveMode = false;
    bool m_sqlFiltersChanged = false;
    bool m_batchDecrementsShown = true;
};
