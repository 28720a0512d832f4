// libFuzzer target: feeds arbitrary bytes as GIC reply packets to a transaction waiting for a read and to a
// subscription record, and cuts a request of the input's size into packets. Input: receive capacity (words),
// simulated counter error (0x80 | counter, or no bit 7 for none), words per request packet, request words, then
// packets as [length, bytes...]; a length of 0 stands for the transaction layer's resend with offset. Every crash,
// write beyond the buffers (they are exactly the sizes given) or broken invariant is a finding.
#include "FuzzInput.h"
#include "tarn/SubscriptionPool.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLlpPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnSubscriptionData.h"
#include "tarn/TarnTransaction.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

// Formats every line, so that the arguments are checked against their formats, and keeps nothing.
class FormattingEventLog : public IEventLog {
public:
    void open() override {}
    int32_t getMask() const override { return 0; }
    const char* getName() const override { return "fuzz"; }
    void logEvent(uint32_t, const char* format, ...) override
    {
        va_list args;
        va_start(args, format);
        std::vsnprintf(itsLine, sizeof itsLine, format, args);
        va_end(args);
    }
    void logEvent(uint32_t, uint32_t, const char* format, ...) override
    {
        va_list args;
        va_start(args, format);
        std::vsnprintf(itsLine, sizeof itsLine, format, args);
        va_end(args);
    }
    void setMask(int32_t) override {}
    void close() override {}

private:
    char itsLine[2048];
};

void cutRequest(TarnTransaction& transaction, TarnPacketPool& pool)
{
    for (int i = 0; i < 300; ++i) {
        TarnLlpPacket* packet = transaction.nextPacket(&pool);
        if (packet == nullptr)
            return;
        const uint8_t payload = TarnGicPacket::payloadLength(*packet);
        const int sizeClass = TarnGicPacket::sizeClass(payload);
        if (sizeClass < 0 || packet->getLength() != 6 + TarnGicPacket::classCapacity(sizeClass))
            std::abort();
        const bool more = TarnGicPacket::moreFollows(*packet);
        pool.release(packet);
        if (!more)
            return;
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size < 4)
        return 0;
    FormattingEventLog log;
    TarnPacketPool pool(4);
    const uint16_t capacity = data[0];
    // Exactly the sizes given, so that a write beyond them is seen.
    std::unique_ptr<uint16_t[]> receive(new uint16_t[capacity > 0 ? capacity : 1]);
    std::unique_ptr<uint16_t[]> request(new uint16_t[data[3] > 0 ? data[3] : 1]);
    for (uint16_t i = 0; i < data[3]; ++i)
        request[i] = static_cast<uint16_t>(i * 0x0101);

    TarnTransaction transaction(&log);
    transaction.initGic(1, 2, 3, 0x10, 0x22, data[2], receive.get(), capacity, request.get(), data[3]);
    if (data[1] & 0x80)
        transaction.setSimulatedCounterError(data[1] & 0x0F);
    cutRequest(transaction, pool);

    SubscriptionPool records(1);
    TarnSubscriptionData* record = records.take(2);
    TarnLlpPacket packet;
    size_t at = 4;
    while (at < size) {
        const uint8_t length = data[at++];
        if (length == 0) {
            transaction.resendWithOffset(transaction.getReceivedWords());
            cutRequest(transaction, pool);
            continue;
        }
        const uint16_t taken = static_cast<uint16_t>(size - at < length ? size - at : length);
        packet.setBytes(data + at, taken);
        at += taken;
        transaction.pushPacket(&packet);
        if (transaction.getReceivedWords() > capacity)
            std::abort();
        record->push(&packet);
        if (record->getReceivedWords() > TarnSubscriptionData::BufferWords)
            std::abort();
    }
    transaction.setStatus(0);
    transaction.complete();
    if (!transaction.isDone() || (transaction.getStatus() != 0 && transaction.getStatus() != 125))
        std::abort();
    if (transaction.getStatus() == 0 && transaction.getReceivedWords() != capacity)
        std::abort();
    record->release();
    return 0;
}
