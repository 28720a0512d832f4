/*
 * Packs and unpacks the identifier with shifts and sums on the unsigned form of the value, where
 * negative input and overflow are well defined. Bits 24 and 25 mark which parts are present.
 * Decoding first sorts by the top byte, whereas the single getters test just their own marker bit
 * and do not check that the value is valid.
 */
#include "utilities/EvolutiveTUID.h"

namespace {

constexpr uint32_t kGroupBit = 0x01000000u;
constexpr uint32_t kToolBit = 0x02000000u;

uint32_t topByte(int32_t value)
{
    return static_cast<uint32_t>(value) >> 24;
}

int32_t byteAt(int32_t value, uint32_t shift)
{
    return static_cast<int32_t>((static_cast<uint32_t>(value) >> shift) & 0xFFu);
}

// value + number * scale + marker, wrapping in 32 bits.
int32_t addPart(int32_t value, int32_t number, uint32_t scale, uint32_t marker)
{
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(number) * scale + marker);
}

} // namespace

bool decodeEvolutiveTUIDWithForm(int32_t value, int32_t& unit, int32_t& group, int32_t& tool, bool& plain)
{
    group = -1;
    tool = -1;
    const uint32_t top = topByte(value);
    // A top byte of 0xFF admits small negative numbers: -1 decodes to unit -1 in plain form.
    if (top == 0x00 || top == 0xFF) {
        unit = value;
        plain = true;
        return true;
    }
    plain = false;
    if (top > 3) {
        unit = value;
        return false;
    }
    // For example, 0x03050207 gives unit 7, group 2 and tool 5.
    unit = byteAt(value, 0);
    if (static_cast<uint32_t>(value) & kGroupBit)
        group = byteAt(value, 8);
    if (static_cast<uint32_t>(value) & kToolBit)
        tool = byteAt(value, 16);
    return true;
}

bool decodeEvolutiveTUID(int32_t value, int32_t& unit, int32_t& group, int32_t& tool)
{
    bool plain = false;
    return decodeEvolutiveTUIDWithForm(value, unit, group, tool, plain);
}

int32_t encodeEvolutiveTUID(int32_t unit, int32_t group, int32_t tool)
{
    int32_t result = unit;
    if (unit < 0)
        return result;
    if (group > 0)
        result = addPart(result, group, 256u, kGroupBit);
    if (tool >= 0)
        result = addPart(result, tool, 65536u, kToolBit);
    return result;
}

// The marker is added, not OR-ed, so the part must not be present yet: a second group would carry
// bit 24 into bit 25.
int32_t addToEvolutiveTUID(int32_t value, bool isGroup, int32_t number)
{
    return isGroup ? addPart(value, number, 256u, kGroupBit) : addPart(value, number, 65536u, kToolBit);
}

int32_t getEvolutiveGroup(int32_t value)
{
    return (static_cast<uint32_t>(value) & kGroupBit) ? byteAt(value, 8) : -1;
}

int32_t getEvolutiveTool(int32_t value)
{
    return (static_cast<uint32_t>(value) & kToolBit) ? byteAt(value, 16) : -1;
}

int32_t hasEvolutiveGroup(int32_t value)
{
    return (static_cast<uint32_t>(value) & kGroupBit) ? 1 : 0;
}

int32_t getEvolutivePart(int32_t value, bool isGroup)
{
    return byteAt(value, isGroup ? 8u : 16u);
}

int32_t getEvolutiveTUIdBase(int32_t value)
{
    return topByte(value) <= 3 ? byteAt(value, 0) : value;
}
