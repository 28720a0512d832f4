// PayloadFieldLayout: the wire form of a text payload: the kinds of its fields in order, the smallest number
// of fields decode accepts, and the fields written only above a protocol version.
// thread-safe: immutable once built.
#pragma once

#include <cstdint>
#include <vector>

class PayloadFieldLayout {
public:
    enum Kind : int32_t {
        kInt, // "%i", read as by atoi
        kUnsigned, // "%lu" of a 32-bit value, read as by sscanf "%lu" (no number: decode fails)
        kBoolWord, // "true" / "false", true only for exactly "true"
        kBoolDigit, // "1" / "0", true when the number is 1
        kBoolNonZero, // "1" / "0", true for any number but 0
        kReal, // "%.10g", read as by atof
        kText, // the bytes as they are
        kByte, // 8-bit unsigned: "%u" of 0..255, read as by atoi keeping the low 8 bits
        kUnsignedAutomaticBase // "%lu" of a 32-bit value, read as by strtoul in automatic base (never fails)
    };
    struct Field {
        Kind kind;
        // Written only when the protocol version is greater than this (0: always).
        int32_t aboveVersion;
    };

    const std::vector<Field>& fields() const { return itsFields; }
    int32_t fieldCount() const { return static_cast<int32_t>(itsFields.size()); }
    // Smallest number of fields decode accepts (the field count unless a class says less).
    int32_t minimum() const { return itsMinimum < 0 ? fieldCount() : itsMinimum; }
    // Number of fields written at that protocol version.
    int32_t writtenAt(int32_t protocolVersion) const
    {
        int32_t count = 0;
        for (const Field& field : itsFields) {
            if (field.aboveVersion != 0 && protocolVersion <= field.aboveVersion)
                break;
            ++count;
        }
        return count;
    }

protected:
    std::vector<Field> itsFields;
    int32_t itsMinimum = -1;
};
