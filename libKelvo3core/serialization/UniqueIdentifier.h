// UniqueIdentifier: the 128-bit identity (GUID) of stored objects, in four 32-bit parts (part 1 the most
// significant), with a small key that travels with it and the selector of its text form (0 dashed, 1 plain).
// A GUID is null when its four parts are 0. Plain value: not thread-safe per object.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class UniqueIdentifier {
public:
    UniqueIdentifier() = default;
    UniqueIdentifier(const UniqueIdentifier& other) = default;
    UniqueIdentifier& operator=(const UniqueIdentifier& other);
    ~UniqueIdentifier() = default;

    // Parts, key and selector back to 0, 0 and 1.
    void clear();

    // Key and four parts equal (the text-form selector is not compared).
    bool operator==(const UniqueIdentifier& other) const;
    bool operator!=(const UniqueIdentifier& other) const { return !(*this == other); }

    int32_t getIKey() const { return iKey; }
    void setIKey(int32_t value) { iKey = value; }
    int32_t getFormat() const { return format; }
    void setFormat(int32_t value) { format = value; }
    uint32_t getPart1() const { return part1; }
    uint32_t getPart2() const { return part2; }
    uint32_t getPart3() const { return part3; }
    uint32_t getPart4() const { return part4; }
    void setPart1(uint32_t value) { part1 = value; }
    void setPart2(uint32_t value) { part2 = value; }
    void setPart3(uint32_t value) { part3 = value; }
    void setPart4(uint32_t value) { part4 = value; }
    bool isNull() const { return part1 == 0 && part2 == 0 && part3 == 0 && part4 == 0; }

    // The plain text form: 32 upper-case hexadecimal digits, part 1 first; the empty text for a null GUID.
    OMString getUUIDString() const;
    // The same text under the name the result and curve records use.
    OMString getUUIVString() const { return getUUIDString(); }
    // A text of exactly 32 characters sets the four parts from its 8-digit hexadecimal groups (a group that
    // does not start with hexadecimal digits gives 0); any other text sets them to 0. The key is kept.
    void setFromHexString(const OMString& text);

private:
    int32_t format = 1;
    int32_t iKey = 0;
    uint32_t part1 = 0;
    uint32_t part2 = 0;
    uint32_t part3 = 0;
    uint32_t part4 = 0;
};
