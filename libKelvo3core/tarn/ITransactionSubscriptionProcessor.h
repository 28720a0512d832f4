// ITransactionSubscriptionProcessor: the subscription processor as the transaction layer sees it: it takes the
// unsolicited packets of a subscription, shares the connection's packet pool and terminates on request.
// Thread rule: receivePacket runs on the connection's receiving thread with the transaction layer's lock held.
#pragma once

namespace TarnStackImplementationPkg {

class ILayerCallback;
class TarnLlpPacket;
class TarnPacketPool;

class ITransactionSubscriptionProcessor {
public:
    ITransactionSubscriptionProcessor() = default;
    ITransactionSubscriptionProcessor(const ITransactionSubscriptionProcessor&) = delete;
    ITransactionSubscriptionProcessor& operator=(const ITransactionSubscriptionProcessor&) = delete;
    virtual ~ITransactionSubscriptionProcessor() = default;

    // The packet belongs to the processor, which returns it to the pool.
    virtual void receivePacket(TarnLlpPacket* packet) = 0;
    virtual void setPacketPool(TarnPacketPool* pool) = 0;
    // The callback hears lowerLayerTerminated once.
    virtual void terminate(ILayerCallback* callback) = 0;
};

} // namespace TarnStackImplementationPkg
