// AssemblyProcessRowsThread: the worker of the assembly-process table's model. It runs the model's statement,
// with its column filters as a WHERE (or AND) clause and its sort as an ORDER BY (a QueryFilterFactory in
// select-list mode, every value bound), on a connection of its own to the loaded results database, and hands
// the field names and every row over by a queued signal that carries the token of the request. The latest
// request wins: a new request replaces the one still waiting and stops the read in hand, whose reply is dropped
// by the model anyway. cancel() drops the waiting request and stops the read in hand; it returns at once. The
// thread is joined on destruction (the frame, RowWorkerThread, holds the requests and the thread).
// Requests and cancel: the owner's thread; the reads: the worker thread.
#pragma once

#include "database/RowWorkerThread.h"
#include "resultmodels/AssemblyProcessRowsRead.h"

#include <QMetaType>

class AssemblyProcessRowsThread
    : public RowWorkerThread<AssemblyProcessRowsRead::Request, AssemblyProcessRowsRead::Reply>,
      public AssemblyProcessRowsRead {
    Q_OBJECT

public:
    explicit AssemblyProcessRowsThread(QObject* parent = nullptr);
    ~AssemblyProcessRowsThread() override;

signals:
    void sg_replied(AssemblyProcessRowsThread::Reply reply);

private:
    Reply read(Request& request) override;
    // A stopped read holds only part of the rows: it is not handed over.
    void deliver(Reply& reply, bool stopped) override;
};

Q_DECLARE_METATYPE(AssemblyProcessRowsThread::Reply)
