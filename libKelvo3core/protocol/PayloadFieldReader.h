// PayloadFieldReader: cuts a text payload into its fields in place. Each separator 0x10 it consumes is
// overwritten with a zero byte, so a field reads as a zero-terminated text. The search for a separator stops
// at the first zero byte and at the given length.
// Not thread-safe: a reader is used for one decoding.
#pragma once

#include <cstdint>

class PayloadFieldReader {
public:
    static constexpr char kSeparator = 0x10;

    PayloadFieldReader(char* text, int32_t length) : itsText(text), itsLength(length) {}

    // False for a null text, a first byte of zero or a length of 0 or less.
    bool hasPayload() const { return itsText != nullptr && itsLength > 0 && itsText[0] != '\0'; }
    // The next field, or null when no separator follows (or the payload is already read to its end).
    const char* next();
    // True once the byte after the last separator is zero or the consumed count reached the length.
    bool atEnd() const { return itsConsumed >= itsLength || itsText[itsConsumed] == '\0'; }
    int32_t fieldCount() const { return itsCount; }
    int32_t consumed() const { return itsConsumed; }
    // The common end check: every byte consumed and at least minimum fields read.
    bool endsWith(int32_t minimum) const { return itsConsumed == itsLength && itsCount >= minimum; }

private:
    char* itsText;
    int32_t itsLength;
    int32_t itsConsumed = 0;
    int32_t itsCount = 0;
};
