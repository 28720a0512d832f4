// TarnBootRequest: the request bytes of one boot-loader command, [0x2D, destination, sequence, command,
// parameter bytes ...], the command's high nibble naming it and its low nibble carrying a parameter; bank
// addresses little-endian. Builders only: they send nothing and keep no state. A parameter that does not fit
// its nibble, or data too long for one request, gives an empty request (length 0) instead of another command.
// Also the split of a bank read or write into requests and the rule of the boot sequence numbers.
// A value type; no thread rule of its own.
#pragma once

#include <array>
#include <cstdint>

namespace TarnStackImplementationPkg {

class TarnBootRequest {
public:
    static constexpr uint8_t packetType = 0x2D;
    // One write carries at most 15 bytes (0x30 | n) or 15 blocks of 16 bytes (0x50 | k).
    static constexpr uint16_t maxLength = 4 + 16 * 15;
    // A bank read or write is split into at most two requests; the done count is 8 bits wide.
    static constexpr uint16_t maxTransfer = 255;

    // One request of a split bank transfer: its command byte and the number of bytes it moves.
    struct Chunk {
        uint8_t command;
        uint8_t count;
    };

    // Empty (length 0).
    TarnBootRequest() = default;

    // [0x2D, d, 0, 0x03, 0x20, 0x00]: always sequence 0.
    static TarnBootRequest getSync(uint8_t destination);
    static TarnBootRequest setCommSpeed(uint8_t destination, uint8_t sequence, uint8_t speed);
    // 0x10 | bank, then the 32-bit bank address; bank 0 to 15.
    static TarnBootRequest selectBank(uint8_t destination, uint8_t sequence, uint8_t bank, uint32_t bankAddress);
    // One request of a read: the command of readChunk.
    static TarnBootRequest readBank(uint8_t destination, uint8_t sequence, const Chunk& chunk);
    // One request of a write: the command of writeChunk, then chunk.count bytes of data.
    static TarnBootRequest writeBank(uint8_t destination, uint8_t sequence, const Chunk& chunk, const uint8_t* data);
    static TarnBootRequest processPackage(uint8_t destination, uint8_t sequence, uint8_t package);
    static TarnBootRequest eraseApplication(uint8_t destination, uint8_t sequence, uint8_t parameter);
    static TarnBootRequest getBankInfo(uint8_t destination, uint8_t sequence, uint8_t bank);
    // Length 8, bytes 4 to 7 zero.
    static TarnBootRequest getCommInfo(uint8_t destination, uint8_t sequence, uint8_t parameter);
    static TarnBootRequest getModelType(uint8_t destination, uint8_t sequence, uint8_t parameter);
    // Length 16, bytes 4 to 15 zero.
    static TarnBootRequest getTaskInfo(uint8_t destination, uint8_t sequence, uint8_t parameter);
    // 0xF0 | task; completeLoad is startTask (0).
    static TarnBootRequest startTask(uint8_t destination, uint8_t sequence, uint8_t task);
    static TarnBootRequest completeLoad(uint8_t destination, uint8_t sequence);
    // 0xFC | task; task 0 to 3.
    static TarnBootRequest checkTask(uint8_t destination, uint8_t sequence, uint8_t task);

    // The next request of a transfer of length bytes of which done are moved: up to 15 bytes as 0x20 | n
    // (read) or 0x30 | n (write), else the multiple of 16 as 0x40 | k or 0x50 | k. A length of 0 gives one
    // request of 0 bytes. Count 0 and command 0 for a length above maxTransfer or done beyond length.
    static Chunk readChunk(uint16_t length, uint16_t done);
    static Chunk writeChunk(uint16_t length, uint16_t done);

    // The sequence after sequence: modulo 128, skipping 0 (which only getSync carries).
    static uint8_t nextSequence(uint8_t sequence);

    const uint8_t* getBytes() const { return itsBytes.data(); }
    uint16_t getLength() const { return itsLength; }
    bool isEmpty() const { return itsLength == 0; }

private:
    static TarnBootRequest command(uint8_t destination, uint8_t sequence, uint8_t high, uint8_t low, uint8_t lowLimit,
                                   uint16_t length);
    static Chunk chunk(uint16_t length, uint16_t done, uint8_t bytesCommand, uint8_t blocksCommand);

    std::array<uint8_t, maxLength> itsBytes{};
    uint16_t itsLength = 0;
};

} // namespace TarnStackImplementationPkg
