#include "toolframes/BTTightCodeRecord.h"

#include "results/TightCode.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

namespace {
constexpr uint16_t kMarker = 1;
constexpr int32_t kCodeTooLong = 1;

void logError(const Loggable& logger, const char* unit, const char* method, const OMString& message)
{
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        logger.log(Loggable::ERROR, unit, __LINE__, true, method, message);
}
}

int32_t BTTightCodeRecord::build(RhpBinary& aBuffer, const TightCode& code, uint32_t highestNumber,
                                 const Loggable& logger, const char* unit)
{
    const OMString text = code.getSCode();
    if (text.length() > kTextSize) {
        logError(logger, unit, "build",
                 OMString::format("Incorrect Tight Code size ! size =%u", static_cast<unsigned>(text.length())));
        return kCodeTooLong;
    }
    const uint32_t number = code.getUiTightCodeNbr();
    if (number > highestNumber || (number == 0 && !text.empty())) {
        logError(logger, unit, "build",
                 OMString::format("Tight Code %i not handled in this API", static_cast<int>(number)));
        return BTFrameStatus::NOT_HANDLED_IN_API;
    }
    uint8_t record[kRecordSize] = {};
    BTFieldCodec fields(record, kRecordSize);
    fields.writeU16(0, kMarker);
    fields.writeText(2, text, kTextSize);
    aBuffer.append(record, kRecordSize);
    return BTFrameStatus::SUCCESS;
}

int32_t BTTightCodeRecord::extract(const RhpBinary& aBuffer, TightCode& code, const Loggable& logger, const char* unit)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kRecordSize) {
        logError(logger, unit, "extract",
                 OMString::format("Incorrect data size ! BufferSize=%u", static_cast<unsigned>(size)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint16_t marker = 0;
    fields.readU16(0, marker);
    if (marker == kMarker) {
        OMString text;
        fields.readText(2, kTextSize, text);
        code.setSCode(text);
    }
    return BTFrameStatus::SUCCESS;
}
