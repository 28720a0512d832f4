// StatisticsStatements: the statements of the statistics page per selection kind of the controllers tree, with
// the values they bind taken from the selection's values (a value missing from the list binds an invalid value,
// which matches no row). Results by status select "res_status, res_date"; results by PSet select the status, the
// PSet's GUID text (which the storage leaves empty), number, date, version and name, then its GUID halves. Kinds 6 and 8 reach the results through the tool rows
// of the spindle (and tool): each result is taken once however many of its tool rows match.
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
    };

    static Statement results(int kind, const QVariantList& values);
    static Statement psets(int kind, const QVariantList& values);
};
