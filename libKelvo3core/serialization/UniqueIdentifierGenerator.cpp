#include "serialization/UniqueIdentifierGenerator.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace {
std::atomic<uint32_t> seedingCount{0};
} // namespace

std::array<uint32_t, 4> UniqueIdentifierGenerator::generate(const char* devicePath)
{
    std::array<uint32_t, kKeyWords> key{};
    std::mt19937 generator = readKey(devicePath, key) ? seededWithKey(key.data(), key.size())
                                                      : std::mt19937(fallbackSeed());
    std::array<uint32_t, 4> parts{};
    for (uint32_t& part : parts)
        part = static_cast<uint32_t>(generator());
    return parts;
}

bool UniqueIdentifierGenerator::readKey(const char* path, std::array<uint32_t, kKeyWords>& key)
{
    FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (file == nullptr)
        return false;
    std::size_t read = 0;
    while (read < key.size() && std::fread(&key[read], sizeof(uint32_t), 1, file) == 1)
        ++read;
    std::fclose(file);
    return read == key.size();
}

std::mt19937 UniqueIdentifierGenerator::seededWithKey(const uint32_t* key, std::size_t length)
{
    constexpr std::size_t n = std::mt19937::state_size;
    uint32_t state[n];
    state[0] = 19650218u;
    for (std::size_t i = 1; i < n; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<uint32_t>(i);
    std::size_t i = 1;
    std::size_t j = 0;
    for (std::size_t k = n > length ? n : length; k > 0; --k) {
        state[i] = (state[i] ^ ((state[i - 1] ^ (state[i - 1] >> 30)) * 1664525u)) + (length > 0 ? key[j] : 0u)
                   + static_cast<uint32_t>(j);
        if (++i >= n) {
            state[0] = state[n - 1];
            i = 1;
        }
        if (++j >= length)
            j = 0;
    }
    for (std::size_t k = n - 1; k > 0; --k) {
        state[i] = (state[i] ^ ((state[i - 1] ^ (state[i - 1] >> 30)) * 1566083941u)) - static_cast<uint32_t>(i);
        if (++i >= n) {
            state[0] = state[n - 1];
            i = 1;
        }
    }
    state[0] = 0x80000000u;
    // The engine's text form is its state words; read back, the engine starts from exactly that state.
    std::stringstream words;
    for (uint32_t word : state)
        words << word << ' ';
    std::mt19937 generator;
    words >> generator;
    return generator;
}

uint32_t UniqueIdentifierGenerator::fallbackSeed()
{
    const uint32_t processorTime = static_cast<uint32_t>(std::clock());
    const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
    return fold(processorTime) ^ (fold(now) + seedingCount.fetch_add(1));
}

uint32_t UniqueIdentifierGenerator::fold(uint32_t value)
{
    uint32_t h = 0;
    for (int byte = 0; byte < 4; ++byte)
        h = h * 257u + ((value >> (8 * byte)) & 0xFFu);
    return h;
}
