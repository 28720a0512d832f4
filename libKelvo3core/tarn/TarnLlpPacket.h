// TarnLlpPacket: the 267-byte buffer in which every packet of the device link travels, with the number of
// valid bytes. Byte 0 is the packet type (0x00 link control, 0x2D boot loader, 0x33 GIC). The kinds
// TarnGicPacket, TarnBootPacket and TarnLcpPacket add only builders and accessors over this buffer; the pool
// hands out plain TarnLlpPacket objects, which any of them may then fill or read.
// Thread rule: not thread-safe; a packet belongs to one holder between the pool's take and release.
#pragma once

#include <cstdint>

namespace TarnStackImplementationPkg {

class TarnPacketPool;

class TarnLlpPacket {
public:
    static constexpr uint16_t capacity = 267;

    enum Type : uint8_t { typeLcp = 0x00, typeBoot = 0x2D, typeGic = 0x33 };

    // All bytes 0, length 1.
    TarnLlpPacket();
    TarnLlpPacket(const TarnLlpPacket&) = delete;
    TarnLlpPacket& operator=(const TarnLlpPacket&) = delete;
    virtual ~TarnLlpPacket();

    // Byte 0.
    virtual uint8_t getType() const;

    // length = n and the n bytes at the buffer's start; false and nothing changed when n exceeds the capacity.
    bool setBytes(const uint8_t* bytes, uint16_t n);
    const uint8_t* getBytes() const { return itsBuffer; }
    uint8_t* getBuffer() { return itsBuffer; }
    uint16_t getLength() const { return itsLength; }
    // A length beyond the capacity is cut to the capacity.
    void setLength(uint16_t length);
    // Copies length bytes; 0 and nothing copied without a destination.
    uint16_t copyBytesTo(uint8_t* destination) const;
    // Back to the fresh state: all bytes 0, length 1.
    void reset();

private:
    friend class TarnPacketPool;

    uint8_t itsBuffer[capacity];
    uint16_t itsLength = 1;
    // Pool bookkeeping: the pool that made the packet, and whether it is on that pool's free list.
    const TarnPacketPool* itsPool = nullptr;
    bool itsFree = false;
};

} // namespace TarnStackImplementationPkg
