// UniqueIdentifierGenerator: the random source of new identifiers. Each call seeds a fresh 32-bit Mersenne
// Twister: with 624 words read from a random device file by the generator's array seeding, or, when the file
// cannot give them, with one word made from the processor time, the time of day and a process-wide count of
// such seedings. The first four outputs are the identifier's four parts.
// Thread-safe: every call has its own generator; the count is atomic.
#pragma once

#include <array>
#include <cstdint>
#include <random>

class UniqueIdentifierGenerator {
public:
    static constexpr std::size_t kKeyWords = 624;

    // Four new parts, seeded from the words of devicePath.
    static std::array<uint32_t, 4> generate(const char* devicePath = "/dev/urandom");
    // True when all kKeyWords words could be read from the file (opened for binary reading).
    static bool readKey(const char* path, std::array<uint32_t, kKeyWords>& key);
    // The generator seeded with key by the array seeding of MT19937.
    static std::mt19937 seededWithKey(const uint32_t* key, std::size_t length);
    // The single seed used without a key: fold(clock) XOR (fold(time) + count), the count then incremented.
    static uint32_t fallbackSeed();
    // The four bytes of value, least significant first, folded as h = h * 257 + byte from 0.
    static uint32_t fold(uint32_t value);
};
