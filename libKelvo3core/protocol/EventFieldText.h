// EventFieldText: the text forms of the event fields that are neither plain numbers nor texts: the flag that is
// set by any number but 0, hexadecimal bytes, and the "key,value|" list of statuses by element.
// thread-safe: pure functions.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>
#include <map>

class EventFieldText {
public:
    typedef std::map<uint32_t, int32_t> StatusMap;

    // Set for any number read as by atoi other than 0.
    static bool readNonZeroFlag(const char* text, bool& value);
    // Pairs of characters, each read as by sscanf "%X" (the low byte kept; a pair that is no number repeats the
    // byte before it, 0 at first); a text of odd length leaves the bytes as they were. Never refuses.
    static bool readHex(const char* text, RhpBinary& value);
    static RhpString hexText(const RhpBinary& value);
    // The map emptied, then tokens cut at "|" (empty ones skipped), each "key,value" read as by atoi (the key
    // kept as unsigned 32 bits); the first value of a key wins; a token without comma is skipped.
    static bool readStatusMap(const char* text, StatusMap& value);
    // Per entry in key order: the key "%i", ",", the value "%i" and "|".
    static RhpString statusMapText(const StatusMap& value);
};
