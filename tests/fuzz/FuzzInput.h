// Shared entry of the fuzz targets: logging off once, inputs up to 4 MiB, and the read of a main object from
// the same bytes by the binary and markup readers.
// Not thread-safe: libFuzzer calls its target on one thread.
#pragma once

#include "base/Loggable.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "serialization/markup/MarkupUnserializer.h"

#include <cstddef>
#include <cstdint>

namespace FuzzInput {

// Larger inputs are skipped.
constexpr size_t kMaxBytes = 0x400000;

// True when the input is to be read; turns the logging off on the first call.
inline bool accepted(size_t size)
{
    static const bool quiet = [] {
        Loggable::state().setOn(false);
        return true;
    }();
    (void)quiet;
    return size <= kMaxBytes;
}

// Reads a fresh T from the bytes with the binary reader, then another with the markup reader, and hands each
// to exercise.
template <typename T, typename Exercise>
void readInBothForms(const uint8_t* data, size_t size, const Exercise& exercise)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    {
        T read;
        BinaryUnserializer().unserialize(bytes, static_cast<uint32_t>(size), read);
        exercise(read);
    }
    {
        T read;
        OMString mainName;
        MarkupUnserializer().unserialize(bytes, static_cast<unsigned>(size), read, mainName);
        exercise(read);
    }
}

} // namespace FuzzInput
