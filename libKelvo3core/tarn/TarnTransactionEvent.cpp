/*
 * The itsTaken flag decides the transaction's end: take sets it, and the destructor refuses the
 * transaction only while the flag is still false.
 */
#include "tarn/TarnTransactionEvent.h"

#include "tarn/TransactionLayer.h"

namespace TarnStackImplementationPkg {

TarnTransactionEvent::TarnTransactionEvent(TarnTransaction* transaction)
    : TarnValueEvent<23602, TarnTransaction*>(transaction)
{
}

TarnTransactionEvent::~TarnTransactionEvent()
{
    if (!itsTaken)
        TransactionLayer::refuse(getValue());
}

TarnTransaction* TarnTransactionEvent::take()
{
    itsTaken = true;
    return getValue();
}

} // namespace TarnStackImplementationPkg
