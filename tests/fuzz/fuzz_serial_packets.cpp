// libFuzzer target: feeds arbitrary serial bytes to a docking-station link layer, in pieces whose size the
// first byte chooses, and checks every packet it hands up. A crash, a read outside a buffer, a packet longer
// than a frame can carry, a GIC packet whose header claims more payload than the frame held without the
// accessors staying inside it, or a pool packet lost, is a finding.
#include "FuzzInput.h"
#include "framework/OMThread.h"
#include "framework/OXF.h"
#include "tarn/ILinkLayerCallback.h"
#include "tarn/LinkFrame.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/TarnBootPacket.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnPacketPool.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

const uint32_t poolSize = 4;

class CheckingUpper : public ILinkLayerCallback {
public:
    explicit CheckingUpper(TarnPacketPool& pool) : itsPool(pool) {}
    void setCommError(int code) override
    {
        if (code < 1 || code > 3)
            std::abort();
    }
    void setBDisconnectingCallback(bool) override {}
    void linkLayerDisconnected(LinkLayer*) override {}
    void receiveBootPacket(TarnLlpPacket* packet, uint16_t, bool shortLayout) override
    {
        check(packet);
        (void)TarnBootPacket::waitTime(*packet, shortLayout);
        (void)TarnBootPacket::syncOptions(*packet);
        itsPool.release(packet);
    }
    void receiveGicPacket(TarnLlpPacket* packet) override
    {
        check(packet);
        uint16_t words[TarnLlpPacket::capacity];
        const uint16_t n = TarnGicPacket::copyPayload(*packet, words, TarnGicPacket::payloadWords(*packet));
        if (TarnGicPacket::headerLength + 2u * n > packet->getLength())
            std::abort();
        itsPool.release(packet);
    }
    void slaveTransmitionEnd() override {}
    bool isWaitingForReply() override { return false; }
    uint16_t getDeviceType() override { return 0x8001; }
    void sessionBackFromBoot() override {}

private:
    static void check(const TarnLlpPacket* packet)
    {
        if (!packet || packet->getLength() > LinkFrame::maxDecodedBody - 2)
            std::abort();
    }
    TarnPacketPool& itsPool;
};

// Each input has a thread of its own, ended before its link is deleted: the thread may be delivering one of
// the link's events when the input ends, so the link must outlive the thread's dispatching.
OMThread* linkThread()
{
    static const bool initialized = [] {
        OXF::initialize(100, 100, true);
        return true;
    }();
    (void)initialized;
    OMThread* t = new OMThread("TransactionLayer");
    t->start();
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size == 0)
        return 0;
    TarnPacketPool pool(poolSize);
    CheckingUpper upper(pool);
    OMThread* thread = linkThread();
    LinkLayerTcpOverRs232 link(nullptr, 3, thread);
    link.setTransactionLayer(&upper);
    link.setPacketPool(&pool);
    // Boot packets run through the checksum detection too.
    link.setBootOptions(data[0] & 1, (data[0] >> 1) & 3);
    const size_t piece = 1 + data[0] % 64;
    std::vector<uint8_t> bytes(data + 1, data + size);
    for (size_t at = 0; at < bytes.size(); at += piece) {
        const size_t n = bytes.size() - at < piece ? bytes.size() - at : piece;
        link.dataReceived(bytes.data() + at, static_cast<uint16_t>(n));
    }
    // The thread first, which frees what is still queued for the link while the link is there.
    thread->destroyThread();
    link.setActiveContext(nullptr);
    if (pool.getFreeCount() != poolSize)
        std::abort();
    link.setTransactionLayer(nullptr);
    return 0;
}
