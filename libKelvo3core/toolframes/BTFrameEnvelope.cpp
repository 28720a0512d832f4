#include "toolframes/BTFrameEnvelope.h"

#include "utilities/Crc16CCITTNimbra.h"

#include <cstring>
#include <new>
#include <string>

BTFrameEnvelope::BTFrameEnvelope(uint32_t workAreaSize) : itsWorkAreaSize(workAreaSize) {}

BTFrameEnvelope::~BTFrameEnvelope() = default;

uint16_t BTFrameEnvelope::crcOf(const uint8_t* data, uint32_t length)
{
    return Crc16CCITTNimbra::compute(0, data, length);
}

bool BTFrameEnvelope::allocate(uint32_t copied)
{
    itsFields = BTFieldCodec();
    // Only the bytes after the ones the caller copies in are zeroed: a full curve frame is most of its area.
    itsWorkArea.reset(new (std::nothrow) uint8_t[itsWorkAreaSize != 0 ? itsWorkAreaSize : 1]);
    if (!itsWorkArea)
        return false;
    if (copied < itsWorkAreaSize)
        std::memset(itsWorkArea.get() + copied, 0, itsWorkAreaSize - copied);
    itsFields = BTFieldCodec(itsWorkArea.get(), itsWorkAreaSize);
    return true;
}

int32_t BTFrameEnvelope::open(const RhpBinary& buffer, const Loggable& logger, const char* fileField,
                              CrcWording wording, const char* method)
{
    itsDeclaredLength = 0;
    itsWorkArea.reset();
    itsFields = BTFieldCodec();
    const uint32_t size = buffer.getLength();
    const uint8_t* data = buffer.getData();
    const bool logged = Loggable::isLevelEnabled(Loggable::ERROR);
    if (size <= 3 || data == nullptr) {
        if (logged)
            logger.log(Loggable::ERROR, fileField, __LINE__, true, method,
                       OMString("Incorrect data size, aBuffer.getSize()=" + std::to_string(size)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint16_t declared = static_cast<uint16_t>((data[0] << 8) | data[1]);
    if (declared <= 3) {
        if (logged)
            logger.log(Loggable::ERROR, fileField, __LINE__, true, method,
                       OMString("Incorrect data size, uiDataSize=" + std::to_string(declared)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    if (size < declared) {
        if (logged)
            logger.log(Loggable::ERROR, fileField, __LINE__, true, method,
                       OMString("Incorrect data size, aBuffer.getSize()=" + std::to_string(size)
                                + ", uiDataSize=" + std::to_string(declared)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint16_t stored = static_cast<uint16_t>((data[declared - 2] << 8) | data[declared - 1]);
    const uint16_t computed = crcOf(data, declared - 2u);
    if (stored != computed) {
        if (logged) {
            const std::string message = wording == CrcWording::Bracketed
                                            ? "Incorrect CRC=" + std::to_string(stored)
                                                  + " (Recalculated=" + std::to_string(computed) + ")"
                                            : "Incorrect CRC, uiCRC=" + std::to_string(stored)
                                                  + ", uiRecalculatedCRC=" + std::to_string(computed);
            logger.log(Loggable::ERROR, fileField, __LINE__, true, method, OMString(message));
        }
        return BTFrameStatus::INCORRECT_CRC;
    }
    // The received bytes, the CRC and anything after it included, but never more than the work area holds.
    const uint32_t copied = size < itsWorkAreaSize ? size : itsWorkAreaSize;
    if (!allocate(copied))
        return BTFrameStatus::INVALID_CONTENT;
    std::memcpy(itsWorkArea.get(), data, copied);
    itsDeclaredLength = declared;
    itsFields = BTFieldCodec(static_cast<const uint8_t*>(itsWorkArea.get()), itsWorkAreaSize);
    return BTFrameStatus::SUCCESS;
}

bool BTFrameEnvelope::begin(uint16_t frameLength)
{
    itsDeclaredLength = 0;
    if (frameLength < MINIMUM_FRAME_SIZE || frameLength > itsWorkAreaSize || !allocate(0))
        return false;
    itsDeclaredLength = frameLength;
    itsFields.writeU16(0, frameLength);
    return true;
}

int32_t BTFrameEnvelope::finish(RhpBinary& output)
{
    if (itsDeclaredLength < MINIMUM_FRAME_SIZE || !itsWorkArea || !itsFields.isWritable())
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    uint8_t* frame = itsWorkArea.get();
    const uint32_t length = itsDeclaredLength;
    // The length field is the envelope's, whatever a payload builder did.
    frame[0] = static_cast<uint8_t>(length >> 8);
    frame[1] = static_cast<uint8_t>(length);
    const uint16_t crc = crcOf(frame, length - 2);
    frame[length - 2] = static_cast<uint8_t>(crc >> 8);
    frame[length - 1] = static_cast<uint8_t>(crc);
    output.append(frame, length);
    return BTFrameStatus::SUCCESS;
}
