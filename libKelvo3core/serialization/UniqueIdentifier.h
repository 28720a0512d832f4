// UniqueIdentifier: the 128-bit identity (GUID) of results, curves, PSets and assembly processes, in four
// 32-bit parts, with a small key that travels with it and the text form it writes itself in (0 dashed,
// 1 plain). Serialised as "sUid" (its text) and "iKey". Not thread-safe: a plain value.
#pragma once

#include "serialization/SerializableTable.h"

#include <cstdint>

class UniqueIdentifier : public SerializableTable<UniqueIdentifier> {
public:
    UniqueIdentifier();
    UniqueIdentifier(const UniqueIdentifier& other);
    UniqueIdentifier& operator=(const UniqueIdentifier& other);
    ~UniqueIdentifier() override = default;

    static void declareTable(SerializableClassTable<UniqueIdentifier>& table);

    // Format 1, key 0, the four parts 0.
    void clear();
    void resetToDefault() override { clear(); }

    int32_t getIKey() const { return iKey; }
    void setIKey(int32_t value) { iKey = value; }
    int32_t getFormat() const { return format; }
    void setFormat(int32_t value) { format = value; }
    uint32_t getPart1() const { return parts[0]; }
    uint32_t getPart2() const { return parts[1]; }
    uint32_t getPart3() const { return parts[2]; }
    uint32_t getPart4() const { return parts[3]; }
    void setPart1(uint32_t value) { parts[0] = value; }
    void setPart2(uint32_t value) { parts[1] = value; }
    void setPart3(uint32_t value) { parts[2] = value; }
    void setPart4(uint32_t value) { parts[3] = value; }
    // All four parts 0 (the key and the format do not count).
    bool isNull() const;

    // The key and the four parts equal (the format is not compared).
    bool operator==(const UniqueIdentifier& other) const;
    bool operator!=(const UniqueIdentifier& other) const { return !(*this == other); }

    // 32 upper-case hexadecimal digits, part 1 first; the empty text for a null GUID.
    OMString getUUIDString() const;
    // 0: "%08X-%04X-%04X-%04X-%04X%08X" (36 characters, also for a null GUID); 1: getUUIDString; any other
    // format logs "Invalid format value." and gives the empty text.
    OMString getUUIDStringForceFormat(int32_t textFormat) const;
    // The dashed or the plain form; any other text sets the parts to 0 (logged unless the text is empty).
    // The key and the format are left alone.
    void setFromUUIDString(const OMString& text);
    // Exactly 32 characters: the four parts from their 8-digit groups; any other length: the parts 0.
    void setFromHexString(const OMString& text);

private:
    // Parts from hexadecimal digits; false when a character is not a digit (the parts are then untouched).
    static bool parseHex(const char* text, int length, uint32_t& value);

    int32_t format = 1;
    int32_t iKey = 0;
    uint32_t parts[4] = {0, 0, 0, 0};
};
