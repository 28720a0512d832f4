#include "protocol/Kelvo3RequestData.h"

int32_t Kelvo3RequestData::decode(char*, int32_t)
{
    return -1;
}

RhpString Kelvo3RequestData::encode() const
{
    return RhpString();
}

RhpBinary Kelvo3RequestData::encodeBinary() const
{
    const RhpString text = encode();
    RhpBinary bytes;
    bytes.append(text.data(), static_cast<uint32_t>(text.length()));
    return bytes;
}

bool Kelvo3RequestData::checkFourValues(int32_t value, int32_t& out)
{
    if (value < 0 || value > 3)
        return false;
    out = value;
    return true;
}

bool Kelvo3RequestData::checkMappedFourValues(int32_t value, int32_t& out)
{
    static const int32_t kMapped[] = {0, 1, 139, 129};
    if (value < 0 || value > 3)
        return false;
    out = kMapped[value];
    return true;
}

bool Kelvo3RequestData::checkFiveValues(int32_t value, int32_t& out)
{
    if (value < 0 || value > 4)
        return false;
    out = value;
    return true;
}

bool Kelvo3RequestData::checkFieldbusForcingType(uint32_t value, int32_t& out) const
{
    out = static_cast<int32_t>(value);
    if (value <= 12)
        return true;
    KLOG(ERROR, "Kelvo3RequestData.cpp", "Kelvo3RequestData::checkFieldbusForcingType",
         OMString::format("Unknown value %u", static_cast<unsigned>(value)));
    return false;
}
