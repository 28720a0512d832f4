// CountryCodeCodec: a Wi-Fi country code (0 to 33) stored as a signed 32-bit integer; generated values stay
// within the codes. Stateless: thread-safe.
#pragma once

#include "serialization/SerializableAttributeCodec.h"

struct CountryCodeCodec : SerializableAttributeCodec<int32_t> {
    static constexpr int32_t kCodeCount = 34;
    static int32_t sample(uint32_t seed) { return static_cast<int32_t>(seed % kCodeCount); }
};
