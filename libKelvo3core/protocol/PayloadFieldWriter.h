// PayloadFieldWriter: writes the fields of a text payload, each followed by the separator byte 0x10.
// A text holding the separator or a zero byte cannot be read back as one field: the writer then marks the
// payload as not encodable.
// Not thread-safe: a writer is used for one encoding.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class PayloadFieldWriter {
public:
    static constexpr char kSeparator = 0x10;

    PayloadFieldWriter& writeInt(int32_t value); // "%i"
    PayloadFieldWriter& writeUnsigned(uint32_t value); // "%lu" / "%u" of a 32-bit value
    PayloadFieldWriter& writeBoolWord(bool value); // "true" / "false"
    PayloadFieldWriter& writeBoolDigit(bool value); // "1" / "0"
    PayloadFieldWriter& writeReal(double value); // "%.10g"
    PayloadFieldWriter& writeText(const RhpString& value); // the bytes as they are

    const RhpString& text() const { return itsText; }
    // False once a text field held the separator or a zero byte.
    bool isEncodable() const { return itsEncodable; }
    // True when the text can travel as one field.
    static bool isFieldText(const RhpString& value);

private:
    PayloadFieldWriter& field(const char* text);

    RhpString itsText;
    bool itsEncodable = true;
};
