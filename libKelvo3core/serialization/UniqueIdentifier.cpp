#include "serialization/UniqueIdentifier.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The hexadecimal number at the start of 8 characters ("%08lX" on reading): leading digits only.
uint32_t hexGroup(const char* text)
{
    char group[9];
    std::memcpy(group, text, 8);
    group[8] = '\0';
    unsigned value = 0;
    if (std::sscanf(group, "%08X", &value) != 1)
        return 0;
    return static_cast<uint32_t>(value);
}
} // namespace

UniqueIdentifier& UniqueIdentifier::operator=(const UniqueIdentifier& other)
{
    if (this != &other) {
        format = other.format;
        iKey = other.iKey;
        part1 = other.part1;
        part2 = other.part2;
        part3 = other.part3;
        part4 = other.part4;
    }
    return *this;
}

void UniqueIdentifier::clear()
{
    *this = UniqueIdentifier();
}

bool UniqueIdentifier::operator==(const UniqueIdentifier& other) const
{
    return iKey == other.iKey && part1 == other.part1 && part2 == other.part2 && part3 == other.part3 &&
           part4 == other.part4;
}

OMString UniqueIdentifier::getUUIDString() const
{
    if (isNull())
        return OMString();
    return OMString::format("%08X%08X%08X%08X", static_cast<unsigned>(part1), static_cast<unsigned>(part2),
                            static_cast<unsigned>(part3), static_cast<unsigned>(part4));
}

void UniqueIdentifier::setFromHexString(const OMString& text)
{
    if (text.size() != 32) {
        part1 = part2 = part3 = part4 = 0;
        return;
    }
    const char* chars = text.c_str();
    part1 = hexGroup(chars);
    part2 = hexGroup(chars + 8);
    part3 = hexGroup(chars + 16);
    part4 = hexGroup(chars + 24);
}
