// FilteredAPResultsTableLoader: the worker thread of the assembly-process results table. It reads, on its own
// connection to the results database, what the table's rows show: the tightening results of one assembly
// process (for the row's list of results) and one stored tightening result by its GUID (for the row's result
// tree: the row joined with its controller and tightening unit, the stored bytes uncompressed). Each request
// carries the caller's token and row and is answered by a queued signal; the caller drops a reply whose token is
// not the one it waits for. The requests wait in a queue; cancel() empties it and raises the stop flag, so that
// the request in progress is answered as cancelled, and returns at once. The thread is joined on destruction
// (the frame, RowWorkerThread, holds the requests and the thread).
// Requests and cancel: GUI thread; the reads: the worker thread.
#pragma once

#include "database/RowWorkerThread.h"
#include "resultwindows/FilteredAPResultsRead.h"

#include <QMetaType>
#include <QString>

class FilteredAPResultsTableLoader
    : public RowWorkerThread<FilteredAPResultsRead::Request, FilteredAPResultsRead::Reply>,
      public FilteredAPResultsRead {
    Q_OBJECT

public:
    explicit FilteredAPResultsTableLoader(QObject* parent = nullptr);
    ~FilteredAPResultsTableLoader() override;

    // The halves of a GUID text of 32 hexadecimal digits; false for any other text.
    static bool guidHalves(const QString& guid, quint64& first, quint64& second);

signals:
    void replied(FilteredAPResultsTableLoader::Reply reply);

private:
    Reply read(Request& request) override;
    // A read that ended with the stop flag up is answered as cancelled.
    void deliver(Reply& reply, bool stopped) override;
    void listResults(Reply& reply);
    void loadResult(Reply& reply);
};

Q_DECLARE_METATYPE(FilteredAPResultsTableLoader::Reply)
