// StatisticsStatements: the statements of the statistics page per selection kind of the controllers tree, with
// the values they bind taken from the selection's values (a value missing from the list binds an invalid value,
// which matches no row). Each is a row statement, to which the page's filters are appended, and the counting
// statement around it, which reads the filtered rows as its sub-select. Results by status select
// "res_status, res_type, res_date" and count the rows per status counted (ReportStatements::countedStatus(): a
// loosening or a batch row by its type): "counted, COUNT(*)". Results by PSet select the status, the type, the
// PSet's GUID text (which the storage leaves empty), number, date, version and name, its GUID halves and the
// result's row id ("res_rowid"), and count per PSet (GUID halves): the halves, the smallest row id, the number,
// date, version and name of the PSet's result of that row id, its OK and its NOK tightenings, in the order of the
// smallest row ids. Kinds 6 and 8 reach the results through the tool rows of the spindle (and tool): each
// result is taken once however many of its tool rows match.
// Pure functions.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

class StatisticsStatements {
public:
    struct Statement {
        QString text; // empty: no statement for the kind
        QMap<QString, QVariant> boundValues;
        // Whether the outermost statement ends in a WHERE clause of its own (filters then join it with AND).
        bool hasWhere = false;
        // The counting statement: countHead, the filtered row statement, countTail.
        QString countHead;
        QString countTail;
    };

    // psetIndex: the file has IDX_RESULT_UNIT_PSET, through which a PSet's results are found unit by unit; without
    // it they are found by reading every result.
    static Statement results(int kind, const QVariantList& values, bool psetIndex = true);
    static Statement psets(int kind, const QVariantList& values, bool psetIndex = true);
    // A controller's statement (kind 4) narrowed to the results of one unit (bound with IS: a null unit is the
    // results without one).
    static Statement ofUnit(const Statement& controllers, const QVariant& unit);
};
