// Kelvo3StringFormat: fixed-width number texts, blank padding and text replacement. Thread-safe (no state).
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <cstdint>

class Kelvo3StringFormat {
public:
    Kelvo3StringFormat() = default;
    virtual ~Kelvo3StringFormat() = default;

    // Exactly width characters, zero-filled on the left, with as many decimals (up to maxDecimals) as fit;
    // width '0' characters when the value does not fit; empty when width is 0 or less.
    static OMString formatNumber(double value, uint32_t maxDecimals, int32_t width);
    // Prepends blanks up to width characters.
    static void padLeft(OMString& text, uint32_t width);
    // Leading '0' characters become blanks, keeping one digit before the last zero or a decimal point.
    static void blankLeadingZeros(OMString& text);
    // Replaces the first occurrence of pattern (every occurrence when all is true); an empty pattern changes nothing.
    static void replace(OMString& text, const char* pattern, const char* replacement, bool all);
    // Bounded print; returns the length the full output needs.
    static int32_t printToBuffer(char* buffer, std::size_t size, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
};
