#include "protocol/Kelvo3FrameData.h"

int32_t Kelvo3FrameData::decode(char*, int32_t)
{
    return -1;
}

RhpString Kelvo3FrameData::encode() const
{
    return RhpString();
}

RhpBinary Kelvo3FrameData::encodeBinary() const
{
    const RhpString text = encode();
    RhpBinary bytes;
    bytes.append(text.data(), static_cast<uint32_t>(text.length()));
    return bytes;
}
