// The timing of a serialisation form against its baseline in the same run: a pass of the form writes and
// reads back its documents into byte buffers; the baseline copies the same bytes (memcpy) and takes their
// CRC-32; "ratio" is the form's time / the baseline's time, taken for each iteration from its own pass and the
// baseline run right after it (so that both see the machine alike), the median of the iterations reported.
// Not thread-safe: used by one benchmark at a time.
#pragma once

#include "base/RhpBinary.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace formbaseline {

// What the form's passes wrote.
struct Written {
    std::size_t total;
    std::size_t largest;
};

// The baseline over the same bytes: each buffer copied, then its CRC-32.
inline uLong copyAndCrc(const std::vector<RhpBinary>& bytes, std::vector<uint8_t>& copy)
{
    uLong crc = 0;
    for (const RhpBinary& buffer : bytes) {
        std::memcpy(copy.data(), buffer.getData(), buffer.getLength());
        benchmark::ClobberMemory();
        crc = crc32(crc, copy.data(), static_cast<uInt>(buffer.getLength()));
    }
    return crc;
}

// One pass first fills the buffers; then each iteration times a pass and the baseline over what it wrote.
// Sets the counters form_ms, baseline_ms and ratio and the bytes processed; the caller adds its own.
inline Written run(benchmark::State& state, std::size_t buffers, void (*pass)(std::vector<RhpBinary>&))
{
    using Clock = std::chrono::steady_clock;
    std::vector<RhpBinary> bytes(buffers);
    pass(bytes);
    Written written{0, 0};
    for (const RhpBinary& buffer : bytes) {
        written.total += buffer.getLength();
        written.largest = std::max<std::size_t>(written.largest, buffer.getLength());
    }
    std::vector<uint8_t> copy(written.largest);
    double formSeconds = 0;
    double baselineSeconds = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto start = Clock::now();
        pass(bytes);
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(copyAndCrc(bytes, copy));
        const auto end = Clock::now();
        const double form = std::chrono::duration<double>(middle - start).count();
        const double baseline = std::chrono::duration<double>(end - middle).count();
        formSeconds += form;
        baselineSeconds += baseline;
        if (baseline > 0)
            ratios.push_back(form / baseline);
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["form_ms"] = formSeconds / passes * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / passes * 1e3;
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(written.total));
    return written;
}

} // namespace formbaseline
