// FilteredAPResultsRead: what the assembly-process results table asks its worker (FilteredAPResultsTableLoader)
// and what the worker answers: the results of one assembly process for a row's list, or one stored tightening
// result by its GUID for a row's result tree.
// Not thread-safe: plain values, copied across threads.
#pragma once

#include "resultmodels/ResultDataStruct.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct FilteredAPResultsRead {
    enum Status : int { Loaded = 0, NoRow = 1, Failed = 2, Cancelled = 3 };

    // One tightening result of an assembly process, as the row's list shows it.
    struct ResultEntry {
        QString guid; // StoredGuid::text of the halves
        quint64 guidFirst = 0;
        quint64 guidSecond = 0;
        quint32 resNum = 0;
        QString date;
        int status = 0;
    };

    struct Request {
        enum Kind : int { ListResults = 0, LoadResult = 1 };
        Kind kind = ListResults;
        quint64 token = 0;
        int row = -1;
        // ListResults: the assembly process's GUID halves (as stored) and number.
        QString apFirst;
        QString apSecond;
        int apNum = 0;
        // LoadResult: the result's GUID text (32 hexadecimal digits) and the name shown for its process.
        QString guid;
        qint64 resNum = -1; // the result number (unsigned 32-bit), bound too when not negative
        QString apName;
    };

    struct Reply {
        Request request;
        Status status = Failed;
        QString error; // the failed statement and the database error
        QList<ResultEntry> results; // ListResults
        QByteArray markup; // LoadResult: the stored bytes, uncompressed
        ResultDataStruct data; // LoadResult
    };
};
