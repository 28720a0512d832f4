#include "tarn/TarnSubscriptionData.h"

#include "framework/OMResourceGuard.h"
#include "tarn/SubscriptionPool.h"
#include "tarn/TarnGicPacket.h"

namespace TarnStackImplementationPkg {

TarnSubscriptionData::TarnSubscriptionData()
    : itsSource(0), itsReceivedWords(0), itsExpectedCounter(1), itsBuffer(), itsPool(nullptr)
{
}

TarnSubscriptionData::~TarnSubscriptionData()
{
    if (itsPool != nullptr)
        itsPool->unlink(this);
}

const OMProtected* TarnSubscriptionData::getGuard() const
{
    return &itsLock;
}

void TarnSubscriptionData::init(uint8_t source)
{
    itsExpectedCounter = 1;
    itsSource = source;
    itsReceivedWords = 0;
}

uint32_t TarnSubscriptionData::push(const TarnLlpPacket* packet)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    if (packet == nullptr || TarnGicPacket::counter(*packet) != itsExpectedCounter)
        return PushCounterError;
    const uint16_t words = TarnGicPacket::payloadWords(*packet);
    if (itsReceivedWords + words > BufferWords)
        return PushOverflow;
    itsExpectedCounter = TarnGicPacket::nextCounter(itsExpectedCounter);
    // Only the words the packet really holds; a packet shorter than its header says gives fewer.
    const uint16_t copied = TarnGicPacket::copyPayload(*packet, itsBuffer + itsReceivedWords, words);
    itsReceivedWords = static_cast<uint16_t>(itsReceivedWords + copied);
    return PushTaken;
}

uint8_t TarnSubscriptionData::reference() const
{
    return itsReceivedWords > 0 ? static_cast<uint8_t>(itsBuffer[0] >> 8) : 0;
}

uint16_t TarnSubscriptionData::dataWords() const
{
    return itsReceivedWords > 1 ? itsBuffer[1] : 0;
}

void TarnSubscriptionData::release()
{
    if (itsPool != nullptr)
        itsPool->release(this);
}

} // namespace TarnStackImplementationPkg
