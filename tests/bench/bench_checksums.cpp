// Throughput of the CRCs and of the Base64 coding over 64 KiB.
#include "utilities/CRCCalculator.h"
#include "utilities/Crc16CCITT.h"
#include "utilities/Kelvo3Converter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint8_t> sample()
{
    std::vector<uint8_t> data(64 * 1024);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 31 + 7);
    return data;
}

void crc16(benchmark::State& state)
{
    const std::vector<uint8_t> data = sample();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc16CCITT::compute(0, data.data(), data.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(crc16);

void crc32(benchmark::State& state)
{
    const std::vector<uint8_t> data = sample();
    CRCCalculator crc;
    for (auto _ : state)
        benchmark::DoNotOptimize(crc.computeCrc32(0, data.data(), static_cast<uint32_t>(data.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(crc32);

void base64RoundTrip(benchmark::State& state)
{
    const std::vector<uint8_t> data = sample();
    const RhpBinary input(data.data(), static_cast<uint32_t>(data.size()));
    for (auto _ : state) {
        const OMString text = Kelvo3Converter::base64Encode(input, true);
        benchmark::DoNotOptimize(Kelvo3Converter::base64Decode(text).getLength());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(base64RoundTrip);

} // namespace

BENCHMARK_MAIN();
