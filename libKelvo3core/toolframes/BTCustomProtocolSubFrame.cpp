/*
 * Copies a length-prefixed sub-frame out of a larger frame and turns it into process information
 * on a Result. A codec calls one of the copy methods and then the member decode, which passes the
 * buffer to the static decode; that one can also be given bytes directly. Checks run from length
 * to CRC to protocol type, so later steps can rely on the earlier ones, and the Result is first
 * changed when all three have passed.
 */
#include "toolframes/BTCustomProtocolSubFrame.h"

#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/Enum_SerializationType.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"

#include <algorithm>
#include <cstring>

namespace {
const char* const kCustomProtocolMethod = "extractResultCustomProtocol";

void logSubFrameError(const Loggable& logger, const char* fileField, int32_t line, const OMString& message)
{
    logger.log(Loggable::ERROR, fileField, line, true, kCustomProtocolMethod, message);
}
} // namespace

BTCustomProtocolSubFrame::BTCustomProtocolSubFrame()
{
    std::memset(itsBuffer, 0, sizeof(itsBuffer));
}

// The buffer is cleared first, so nothing of an earlier copy remains. The offset test keeps the
// subtraction from wrapping. With a frame of 300 bytes and offset 100, 200 bytes are copied and
// the last 312 stay zero.
void BTCustomProtocolSubFrame::copyWhole(const BTFieldCodec& frame, uint32_t offset)
{
    std::memset(itsBuffer, 0, sizeof(itsBuffer));
    if (offset >= frame.getSize())
        return;
    frame.readBytes(offset, std::min(MAX_SIZE, frame.getSize() - offset), itsBuffer);
}

void BTCustomProtocolSubFrame::copyDeclared(const BTFieldCodec& frame, uint32_t offset)
{
    std::memset(itsBuffer, 0, sizeof(itsBuffer));
    uint16_t length = 0;
    if (frame.readU16(offset, length) != BTFrameStatus::SUCCESS || length > MAX_SIZE)
        return;
    // The successful read above proves that at least two bytes follow the offset, so the
    // subtraction cannot wrap. If the frame ends before the declared length, the missing bytes
    // stay zero and decode includes them in its CRC.
    frame.readBytes(offset, std::min<uint32_t>(length, frame.getSize() - offset), itsBuffer);
}

int32_t BTCustomProtocolSubFrame::decode(Result& result, const Loggable& logger, const char* fileField,
                                         SizeWording wording) const
{
    return decode(result, fields(), logger, fileField, wording);
}

int32_t BTCustomProtocolSubFrame::decode(Result& result, const BTFieldCodec& subFrame, const Loggable& logger,
                                         const char* fileField, SizeWording wording)
{
    const bool logged = Loggable::isLevelEnabled(Loggable::ERROR);
    uint16_t length = 0;
    if (subFrame.readU16(0, length) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    if (length == 0)
        return BTFrameStatus::SUCCESS;
    // The minimum is the 20 bytes before the object plus the 2 CRC bytes. It keeps both length - 2
    // and length - MIN_SIZE below from going under zero.
    if (length < MIN_SIZE) {
        if (logged)
            logSubFrameError(logger, fileField, __LINE__,
                             wording == SizeWording::Plain
                                 ? OMString::format("Incorrect data size, uiDataSize=%u", uint32_t(length))
                                 : OMString::format("Incorrect data size (MIN) uiDataSize=%u<%u", uint32_t(length),
                                                    uint32_t(MIN_SIZE)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    // Above the largest sub-frame, or more than the bytes given: nothing of it is read.
    if (length > MAX_SIZE || !subFrame.contains(0, length)) {
        if (logged && wording == SizeWording::Bounds)
            logSubFrameError(
                logger, fileField, __LINE__,
                OMString::format("Incorrect data size (MAX) uiDataSize=%u>%u", uint32_t(length), MAX_SIZE));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }

    // The statuses of this read and the protocol type read can be ignored, since the length checks
    // place both fields inside the view. For a length of 60, the CRC is read at 58 and computed
    // over bytes 0 to 57.
    uint16_t stored = 0;
    subFrame.readU16(length - 2u, stored);
    const uint16_t computed = BTFrameEnvelope::crcOf(subFrame.getData(), length - 2u);
    if (stored != computed) {
        if (logged)
            logSubFrameError(logger, fileField, __LINE__,
                             OMString::format("Incorrect CRC, uiCRC=%u, uiRecalculatedCRC=%u", uint32_t(stored),
                                              uint32_t(computed)));
        return BTFrameStatus::INCORRECT_CRC;
    }

    uint16_t protocolType = 0;
    subFrame.readU16(PROTOCOL_TYPE_OFFSET, protocolType);
    if (protocolType != PROTOCOL_VWXML_PROCESS_INFOS) {
        if (logged)
            logSubFrameError(logger, fileField, __LINE__,
                             OMString::format("Incorrect ProtocolType, uiProtocolType=%u", uint32_t(protocolType)));
        return BTFrameStatus::INVALID_CONTENT;
    }

    VWXMLProcessInfos* processInfos = result.newItsVWXMLProcessInfos();
    if (processInfos == nullptr) {
        if (logged)
            logSubFrameError(logger, fileField, __LINE__, "pVWXMLProcessInfos is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    processInfos->resetToDefault();
    // Leaves out the leading fields and the trailing CRC: a length of 60 gives 38 object bytes
    // from offset 20, and the minimum of 22 gives an empty object.
    const RhpBinary object(subFrame.getData() + OBJECT_OFFSET, length - MIN_SIZE);
    Enum_SerializationType type = SERIALIZATION_BINARY;
    // An object that cannot be read is no process information: the result must not pass for complete.
    if (!processInfos->unserialize(object, type, 0, 0)) {
        if (logged)
            logSubFrameError(logger, fileField, __LINE__, "Incorrect VWXMLProcessInfos, unserialize failed");
        return BTFrameStatus::INVALID_CONTENT;
    }
    return BTFrameStatus::SUCCESS;
}
