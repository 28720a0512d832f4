#include "toolframes/BTRecordFields.h"

#include "toolframes/BTFrameStatus.h"

bool BTRecordFields::fits(BTFieldCodec::Type type, int64_t value)
{
    const uint32_t bits = 8 * BTFieldCodec::widthOf(type);
    if (BTFieldCodec::isSigned(type))
        return value >= -(int64_t(1) << (bits - 1)) && value < (int64_t(1) << (bits - 1));
    return value >= 0 && value < (int64_t(1) << bits);
}

void BTRecordFields::write(uint16_t offset, BTFieldCodec::Type type, int64_t value)
{
    if (!isPresent(offset))
        return;
    if (itsView.writeField(offset, type, value) != BTFrameStatus::SUCCESS)
        fail(offset);
}

void BTRecordFields::bytes(uint16_t offset, const uint8_t* source, uint32_t count)
{
    if (!isPresent(offset))
        return;
    if (itsView.writeBytes(offset, source, count) != BTFrameStatus::SUCCESS)
        fail(offset);
}

uint32_t BTRecordFields::read(uint16_t offset, BTFieldCodec::Type type)
{
    int64_t value = 0;
    if (!isPresent(offset) || itsView.readField(offset, type, value) != BTFrameStatus::SUCCESS) {
        fail(offset);
        return 0;
    }
    return static_cast<uint32_t>(value);
}

uint32_t BTRecordFields::readU8(uint16_t offset)
{
    return read(offset, BTFieldCodec::Type::U8);
}
uint32_t BTRecordFields::readU16(uint16_t offset)
{
    return read(offset, BTFieldCodec::Type::U16);
}
uint32_t BTRecordFields::readU32(uint16_t offset)
{
    return read(offset, BTFieldCodec::Type::U32);
}
