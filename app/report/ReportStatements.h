// ReportStatements: the report's statements for a selection of the controllers tree: a fixed head, joined
// over the results, their controllers and their tool rows, and the condition of the selection's kind, every
// value bound (the GUID halves as text). Each result is one row of the result statement however many tool
// rows it has; the stop-source statement gives one row per tool row, with the row of its result, so that a result
// can weigh one in the stop-source shares whatever its tool rows.
// The filters of the profile are appended to a statement by QueryFilterFactory (the statements end in their
// WHERE clause); countOf wraps the filtered statement into the count of its rows. The results of the statuses and
// result statements are those of the selection that have a tool row (of the spindle or tool, for one), tested in
// EXISTS: the profile's filters on the tool rows (the columns "tools_...") belong inside them, where the statement
// holds toolRowFiltersMark().
// Kinds (sSelectionItem): 1 factory, 2 assembly line, 3 working area, 4 controller, 5, 7 and 9 tightening
// unit, 6 spindle, 8 tool, 10 PSet number, 11 PSet GUID; values by index as the controllers tree fills them.
// Thread-safe: functions without state.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

class ReportStatements {
public:
    struct Statement {
        // Empty for a kind of no statement (0, above 11, or too few values).
        QString text;
        // Placeholder (":fact") -> value, in the order the kind's condition names them.
        QMap<QString, QVariant> boundValues;
        bool isValid() const { return !text.isEmpty(); }
    };

    // The results of the selection whose status is status (1 OK, -1 NOK), once each: their GUID halves and
    // number ("res_GUIDFirstPart, res_GUIDSecondPart, res_resNum").
    static Statement results(int kind, const QVariantList& values, int status);
    // The same results by their row identifier in Result_table ("ResultRow").
    static Statement resultRows(int kind, const QVariantList& values, int status);
    // The results of the selection of every status, once each: "ResultRow" (the row identifier of the result in
    // Result_table), res_status and res_type.
    static Statement statuses(int kind, const QVariantList& values);
    // The tool rows of the selection's results: "ResNumber" the stop source (tools_stopReason), "ResultRow"
    // the row identifier of the tool row's result in Result_table. A place's (kinds 1 to 3) are read in the order of
    // Tools_table, or with byControllers those of each of its controllers on their index: the same rows, for a place
    // of a small share of the file's tool rows (StopSrcReportThread::byControllers).
    static Statement stopSources(int kind, const QVariantList& values, bool byControllers = false);
    // The same rows with the stop source only: what their count reads.
    static Statement stopSourceRows(int kind, const QVariantList& values);
    // The tool rows of the selection's condition on the tool row and its controller, without their results and
    // without the profile's filters: a count that reads one index only, what the progress of the stop sources
    // expects (it is the number of their rows when every such tool row has its result and no filter applies). A
    // place's are counted on the index of each of its controllers.
    static Statement stopSourceEstimate(int kind, const QVariantList& values);
    // The largest row identifier of Tools_table (one step down its tree), as "ResNumber": it stands for the number
    // of the file's tool rows.
    static Statement fileToolRows();
    // The controllers of a place (kinds 1 to 3), in the order of their identifiers: "ctrl_uniqueIdentifier". Each
    // one's results are those of the controller's kind (4, with controllerValues()), and the place's are theirs
    // together, each in one of them: a place is counted one controller after the other, its progress told between
    // them. Not valid for another kind.
    static Statement placeControllers(int kind, const QVariantList& values);
    // The values of the controller of the place's values: the place's, then the controller's identifier.
    static QVariantList controllerValues(const QVariantList& placeValues, const QVariant& controller);
    // The units a controller's results were stored with, each once in the order of the unit index, one seek a unit
    // (a null unit is not among them): "unit". Bound :cid.
    static Statement resultUnits(const QVariant& controller);
    // The lowest and the highest numeric result number of a controller's unit (unit bound with IS: a null unit is
    // the results without one), NULL when it has none: "lowest", "highest". Two seeks.
    static Statement numberBounds(const QVariant& controller, const QVariant& unit);
    // The first and the last day (date(res_date)) of a controller's results, or of a unit's (ofUnit: unit bound with
    // IS, a null unit the results without one), within the days from :first to :last (bound by the caller), NULL
    // when it has none there: "lowest", "highest". Two seeks of the controller's or the unit's date index.
    static Statement dayBounds(const QVariant& controller, bool ofUnit, const QVariant& unit);
    // A part of the results of a statement of statuses() of a controller or a unit: those of the unit (unit invalid:
    // the statement's own), and of the number range: the null numbers alone, or those from from (invalid: no
    // lower bound) and below below (invalid: no upper bound). A text number sorts above every numeric one, so the
    // last range, without an upper bound, holds it.
    static Statement numberPart(const Statement& statuses, const QVariant& unit, bool nullNumbers, const QVariant& from,
                                const QVariant& below);
    // The count of the rows of a (filtered) statement, as "ResNumber".
    static QString countOf(const QString& statement);
    // The number of rows of a (filtered) statement of statuses() per status counted (countedStatus()):
    // "CountedStatus" and "ResNumber".
    static QString countByStatusOf(const QString& statement);
    // The expression, over the res_status and res_type of a statement's rows, of what a result is counted as: 1 an
    // OK tightening, -1 a NOK tightening, -2 a loosening, 3 a batch increment, 4 a batch decrement, NULL nowhere
    // (a tightening of no status, a result of another type). A row without a type is counted by its status.
    static QString countedStatus();
    // Where a statement takes the profile's filters on its tool rows, each time it holds it (a comment: without
    // them the statement runs as it is). A statement that does not hold it takes them after its WHERE clause.
    static QString toolRowFiltersMark();

    // The condition of the kind on the result row (without and with the status) and on the tool row, and the
    // values bound to it; empty when the kind has none.
    static QString resultCondition(int kind);
    static QString statusCondition(int kind);
    static QString toolCondition(int kind);
    static QMap<QString, QVariant> conditionValues(int kind, const QVariantList& values);

private:
    static Statement stopSourceStatement(int kind, const QVariantList& values, bool toolRows);
};
