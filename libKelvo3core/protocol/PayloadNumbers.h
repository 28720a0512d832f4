// PayloadNumbers: the number readings of the controller protocol's text fields, as the 64-bit C library does
// them, with the result cut to 32 bits explicitly.
// thread-safe: pure functions.
#pragma once

#include <cstdint>

class PayloadNumbers {
public:
    // atoi: optional white space and sign, then decimal digits up to the first other byte; 0 without digits.
    // The value saturates at the 64-bit bounds and keeps its low 32 bits.
    static int32_t readInt(const char* text);
    // sscanf "%lu": optional white space and sign, then at least one decimal digit (false without one); a minus
    // sign negates modulo 2^64, a value beyond 64 bits saturates; the low 32 bits are stored.
    static bool readUnsigned(const char* text, uint32_t& value);
    // strtoul in automatic base ("0x" hexadecimal, a leading 0 octal, else decimal); 0 without digits; never
    // fails; saturates at 64 bits and keeps the low 32 bits.
    static uint32_t readAutomaticBase(const char* text);
    // atof.
    static double readReal(const char* text);

private:
    // Skips white space and a sign; returns the first byte after them.
    static const char* skipSpaceAndSign(const char* text, bool& negative);
    // Accumulates digits of the base, saturating at the 64-bit maximum; count of digits read.
    static uint32_t accumulate(const char*& text, uint32_t base, uint64_t& value, bool& overflow);
};
