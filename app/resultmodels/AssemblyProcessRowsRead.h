// AssemblyProcessRowsRead: what the assembly-process table's model asks its row worker (AssemblyProcessRowsThread)
// and what the worker answers: the statement with its filters and sort, the field names and every row.
// Not thread-safe: plain values, copied across threads.
#pragma once

#include "resultmodels/QueryFilterFactory.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

struct AssemblyProcessRowsRead {
    struct Request {
        quint64 token = 0;
        QString statement;
        QMap<QString, QVariant> boundValues;
        QueryFilterFactory filters;
        QStringList sortColumns;
        bool ascending = true;
        // The statement's outermost level has a WHERE clause.
        bool statementHasWhere = false;
    };

    struct Reply {
        quint64 token = 0;
        // False: no results database, or the statement failed (error tells which).
        bool ran = false;
        QString error;
        // The filtered, ordered statement as it ran.
        QString statement;
        QStringList fields;
        QList<QVariantList> rows;
    };
};
