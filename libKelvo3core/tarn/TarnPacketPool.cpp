#include "tarn/TarnPacketPool.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLcpPacket.h"

namespace TarnStackImplementationPkg {

TarnPacketPool::TarnPacketPool(uint32_t count)
{
    itsPackets.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        TarnLlpPacket* packet = new TarnLlpPacket();
        packet->itsPool = this;
        packet->itsFree = true;
        itsPackets.push_back(packet);
        itsFree.push_back(packet);
    }
}

const OMProtected* TarnPacketPool::getGuard() const
{
    return &itsGuard;
}

TarnPacketPool::~TarnPacketPool()
{
    for (TarnLlpPacket* packet : itsPackets)
        delete packet;
}

TarnLlpPacket* TarnPacketPool::take()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (itsFree.empty())
        return nullptr;
    TarnLlpPacket* packet = itsFree.front();
    itsFree.pop_front();
    packet->itsFree = false;
    packet->reset();
    return packet;
}

TarnLlpPacket* TarnPacketPool::makeData(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                                        uint8_t flagNibble, bool moreFollows, uint16_t words, const uint16_t* data)
{
    TarnLlpPacket* packet = take();
    if (packet
        && !TarnGicPacket::buildData(*packet, destination, source, messageId, counter, flagNibble, moreFollows, words,
                                     data)) {
        release(packet);
        packet = nullptr;
    }
    return packet;
}

TarnLlpPacket* TarnPacketPool::makeRequest(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                                           uint8_t flagNibble, bool moreFollows, uint16_t words, uint8_t task,
                                           uint8_t key, const uint16_t* data)
{
    TarnLlpPacket* packet = take();
    if (packet
        && !TarnGicPacket::buildRequest(*packet, destination, source, messageId, counter, flagNibble, moreFollows,
                                        words, task, key, data)) {
        release(packet);
        packet = nullptr;
    }
    return packet;
}

TarnLlpPacket* TarnPacketPool::makeLcp(uint8_t command)
{
    TarnLlpPacket* packet = take();
    if (packet)
        TarnLcpPacket::buildLcp(*packet, command);
    return packet;
}

TarnLlpPacket* TarnPacketPool::makeRaw(const uint8_t* bytes, uint16_t n)
{
    if (n > TarnLlpPacket::capacity)
        return nullptr;
    TarnLlpPacket* packet = take();
    if (packet && !packet->setBytes(bytes, n)) {
        release(packet);
        packet = nullptr;
    }
    return packet;
}

void TarnPacketPool::release(TarnLlpPacket* packet)
{
    if (!packet)
        return;
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (packet->itsPool != this || packet->itsFree)
        return;
    packet->itsFree = true;
    itsFree.push_back(packet);
}

uint32_t TarnPacketPool::getCount() const
{
    return static_cast<uint32_t>(itsPackets.size());
}

uint32_t TarnPacketPool::getFreeCount() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return static_cast<uint32_t>(itsFree.size());
}

} // namespace TarnStackImplementationPkg
