// TarnTransactionEvent: the event that hands a transaction to the transaction layer's thread (evTransaction).
// The layer's statechart takes the transaction out of it (take). An event freed with its transaction still in
// it, because the layer's thread had stopped taking events when it came (refused by send, or dropped by the
// framework unread), ends that transaction with 127 (TransactionLayer::refuse), so that its requester, which
// waits on the transaction, stops waiting.
// Thread rule: built by the sender, taken by the layer's statechart; freed on the thread that frees it.
#pragma once

#include "tarn/TarnValueEvent.h"

namespace TarnStackImplementationPkg {

class TarnTransaction;

class TarnTransactionEvent : public TarnValueEvent<23602, TarnTransaction*> {
public:
    explicit TarnTransactionEvent(TarnTransaction* transaction);
    ~TarnTransactionEvent() override;

    // The transaction, from now on in the layer's hands.
    TarnTransaction* take();

private:
    bool itsTaken = false;
};

} // namespace TarnStackImplementationPkg
