// The evolutive tightening-unit identifier: one 32-bit value with a unit number and optionally a group and a
// tool number. Top byte 0x00 or 0xFF: plain unit number; 0x01 to 0x03: unit in bits 0-7, group in bits 8-15
// when bit 24 is set, tool in bits 16-23 when bit 25 is set; anything else is invalid.
// Thread-safe (pure functions).
#pragma once

#include <cstdint>

// Absent group and tool read as -1; false (unit = the whole value) for an invalid value.
bool decodeEvolutiveTUID(int32_t value, int32_t& unit, int32_t& group, int32_t& tool);
bool decodeEvolutiveTUIDWithForm(int32_t value, int32_t& unit, int32_t& group, int32_t& tool, bool& plain);
// A group of 0 and a negative tool are not encoded; a negative unit is returned as it is.
// Parts above 255 are not masked and spill into the neighbouring bits.
int32_t encodeEvolutiveTUID(int32_t unit, int32_t group, int32_t tool);
int32_t addToEvolutiveTUID(int32_t value, bool isGroup, int32_t number);
int32_t getEvolutiveGroup(int32_t value);
int32_t getEvolutiveTool(int32_t value);
int32_t hasEvolutiveGroup(int32_t value);
// Bits 8-15 (group) or 16-23 (tool), whether or not the part is marked present.
int32_t getEvolutivePart(int32_t value, bool isGroup);
// The unit number: bits 0-7 for a top byte up to 3, else the whole value.
int32_t getEvolutiveTUIdBase(int32_t value);
