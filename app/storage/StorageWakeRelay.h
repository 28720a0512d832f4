// StorageWakeRelay: the storage thread's one receiver, for a whole run, of the signals that end its waits: the
// queue's sg_notEmpty() and the transfer context's signals, which other threads emit. Made on the storage thread
// and connected once, queued, to them, it passes each on from that thread's own event loop; each wait connects
// its loop to it directly. A Qt 5 queued connection whose receiver is destroyed while its sender is posting to
// it on another thread leaves its slot object behind: made and cut at every wait, such a connection leaked now
// and then. The relay cuts its own connections by disconnecting them before it goes, which leaves nothing.
// What it passes on may have been queued before the wait that hears it began: a wait ends only on what the
// state it waits for shows at that moment.
// Thread rule: made, used and destroyed on one thread (the storage thread's run()).
#pragma once

#include <QObject>

class StorageStack;
class TransferContext;

class StorageWakeRelay : public QObject {
    Q_OBJECT

public:
    // context may be null (a run without one): only the queue wakes then.
    StorageWakeRelay(StorageStack& stack, TransferContext* context);
    ~StorageWakeRelay() override;
    StorageWakeRelay(const StorageWakeRelay&) = delete;
    StorageWakeRelay& operator=(const StorageWakeRelay&) = delete;

signals:
    // The queue received its first object, or the transfer finished, was canceled or waits to write a row.
    void sg_workWake();
    // The transfer wrote its row, or was canceled.
    void sg_writeWake();

private:
    StorageStack& m_stack;
    TransferContext* m_pContext;
};
