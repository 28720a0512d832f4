// TarnPacketPool: the fixed set of packets of one connection, made at construction and lent out and back.
// A packet taken is always fresh: every byte 0 and length 1, whatever its last holder left in it, so that no
// byte of an earlier packet travels again (in a GIC packet's padding, for one). take() on an empty pool gives
// no packet (the caller drops its frame or fails its send); a packet released twice, or one the pool did not
// make, is ignored.
// Thread rule: thread-safe; every operation holds the pool's lock.
#pragma once

#include "framework/OMProtected.h"
#include "tarn/TarnLlpPacket.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace TarnStackImplementationPkg {

class TarnPacketPool {
public:
    explicit TarnPacketPool(uint32_t count);
    TarnPacketPool(const TarnPacketPool&) = delete;
    TarnPacketPool& operator=(const TarnPacketPool&) = delete;
    virtual const OMProtected* getGuard() const;
    virtual ~TarnPacketPool();

    // The first free packet, cleared; null when none is free.
    TarnLlpPacket* take();
    // take() and the GIC builders; the packet goes back (null returned) when the builder refuses.
    TarnLlpPacket* makeData(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter, uint8_t flagNibble,
                            bool moreFollows, uint16_t words, const uint16_t* data);
    TarnLlpPacket* makeRequest(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                               uint8_t flagNibble, bool moreFollows, uint16_t words, uint8_t task, uint8_t key,
                               const uint16_t* data);
    TarnLlpPacket* makeLcp(uint8_t command);
    // take() and setBytes; null (nothing taken) when n exceeds the packet capacity.
    TarnLlpPacket* makeRaw(const uint8_t* bytes, uint16_t n);
    // Appends the packet to the free list.
    void release(TarnLlpPacket* packet);

    uint32_t getCount() const;
    uint32_t getFreeCount() const;

private:
    OMProtected itsGuard;
    std::vector<TarnLlpPacket*> itsPackets;
    std::deque<TarnLlpPacket*> itsFree;
};

} // namespace TarnStackImplementationPkg
