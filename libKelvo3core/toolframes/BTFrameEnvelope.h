// BTFrameEnvelope: the envelope of the battery tool's stored-data frames, [u16 total length L][payload][u16 CRC],
// big-endian, the CRC (Crc16CCITTNimbra, initial value 0) taken over the first L - 2 bytes; and the frame work
// area that a codec decodes from or builds into. One envelope serves one call of a codec: the work area (the
// size the codec gives, zero-filled) is allocated when the call opens or begins a frame and freed with the
// envelope, so it lives on the stack of extract or build.
//
// Reader (open): checks, in this order, a buffer of more than 3 bytes, L above 3, a buffer not shorter than L
// (bytes after L are ignored) and the CRC found at L - 2; each refusal logs one ERROR record through the given
// Loggable and returns 8 or 9. A sound frame is copied to the start of the work area (at most the area's size:
// a field beyond the received bytes reads as 0) and fields() reads it; frame offsets are the fields' offsets,
// the payload starting at PAYLOAD_OFFSET.
//
// Writer (begin, then writable fields(), then finish): a zero-filled frame of the codec's fixed length with the
// length at offset 0; finish stores the CRC at L - 2 and appends all L bytes to the caller's buffer in one call.
// Not thread-safe: one envelope per call.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <cstdint>
#include <memory>

class BTFrameEnvelope {
public:
    // Standard: "Incorrect CRC, uiCRC=<stored>, uiRecalculatedCRC=<computed>"; Bracketed (the newest result
    // codecs): "Incorrect CRC=<stored> (Recalculated=<computed>)".
    enum class CrcWording : uint8_t { Standard, Bracketed };

    static constexpr uint32_t PAYLOAD_OFFSET = 2;
    // Length field and CRC: the shortest frame.
    static constexpr uint32_t MINIMUM_FRAME_SIZE = 4;

    explicit BTFrameEnvelope(uint32_t workAreaSize);
    BTFrameEnvelope(const BTFrameEnvelope&) = delete;
    BTFrameEnvelope& operator=(const BTFrameEnvelope&) = delete;
    virtual ~BTFrameEnvelope();

    // The CRC of the frame bytes (initial value 0).
    static uint16_t crcOf(const uint8_t* data, uint32_t length);

    // Reads the envelope of the buffer (see above). fileField is the log record's file field (the codec's source
    // file name, with the codecs' "[TU:n]" prefix where they put one), method its method field.
    int32_t open(const RhpBinary& buffer, const Loggable& logger, const char* fileField,
                 CrcWording wording = CrcWording::Standard, const char* method = "extract");

    // Starts a frame of the given total length (4 to the work-area size; false otherwise, nothing started).
    bool begin(uint16_t frameLength);
    // Stores the CRC and appends the frame to the output; INCORRECT_DATA_SIZE when no frame was begun.
    int32_t finish(RhpBinary& output);

    uint32_t getWorkAreaSize() const { return itsWorkAreaSize; }
    // L of the frame opened or begun; 0 before.
    uint16_t getDeclaredLength() const { return itsDeclaredLength; }
    // The work area (empty before open or begin). After open it holds the received bytes; writable after begin.
    const BTFieldCodec& fields() const { return itsFields; }
    BTFieldCodec& fields() { return itsFields; }

private:
    // Allocates the work area, zero-filled after its first copied bytes (which the caller fills); false when it
    // cannot be had.
    bool allocate(uint32_t copied);

    uint32_t itsWorkAreaSize;
    uint16_t itsDeclaredLength = 0;
    std::unique_ptr<uint8_t[]> itsWorkArea;
    BTFieldCodec itsFields;
};
