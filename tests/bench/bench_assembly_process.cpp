// An assembly process of 50 tightening operations (in parallel groups of five under a sequential root) written
// and read back 200 times in the binary and in the markup form; in the same run, a memcpy + CRC-32 pass over
// the same bytes is the baseline, and "ratio" is the form's time / baseline time.
#include "../libKelvo3core/assembly/AssemblyProcessSample.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kOperations = 50;
constexpr int kRepeats = 200;

const AssemblyProcess& process()
{
    static const std::unique_ptr<AssemblyProcess> made = [] {
        Loggable::state().setOn(false);
        return assemblysample::processWithOperations(kOperations);
    }();
    return *made;
}

void binaryPass(std::vector<RhpBinary>& bytes)
{
    for (RhpBinary& buffer : bytes) {
        buffer.clear();
        BinarySerializer().serialize(process(), buffer, SERIALIZATION_BINARY);
        AssemblyProcess read;
        BinaryUnserializer().unserialize(reinterpret_cast<const char*>(buffer.getData()), buffer.getLength(), read);
        benchmark::DoNotOptimize(read.getItsAssemblyOperation());
    }
}

void markupPass(std::vector<RhpBinary>& bytes)
{
    for (RhpBinary& buffer : bytes) {
        buffer.clear();
        MarkupSerializer().serialize(process(), buffer, OMString());
        AssemblyProcess read;
        OMString mainName;
        MarkupUnserializer().unserialize(reinterpret_cast<const char*>(buffer.getData()), buffer.getLength(), read,
                                         mainName);
        benchmark::DoNotOptimize(read.getItsAssemblyOperation());
    }
}

// The baseline over the same bytes: each buffer copied, then its CRC-32.
uLong copyAndCrc(const std::vector<RhpBinary>& bytes, std::vector<uint8_t>& copy)
{
    uLong crc = 0;
    for (const RhpBinary& buffer : bytes) {
        std::memcpy(copy.data(), buffer.getData(), buffer.getLength());
        benchmark::ClobberMemory();
        crc = crc32(crc, copy.data(), static_cast<uInt>(buffer.getLength()));
    }
    return crc;
}

void runAgainstBaseline(benchmark::State& state, void (*pass)(std::vector<RhpBinary>&))
{
    using Clock = std::chrono::steady_clock;
    std::vector<RhpBinary> bytes(kRepeats);
    pass(bytes);
    const std::size_t length = bytes.front().getLength();
    std::vector<uint8_t> copy(length);
    double formSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        pass(bytes);
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(copyAndCrc(bytes, copy));
        const auto end = Clock::now();
        formSeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["operations"] = kOperations;
    state.counters["bytes"] = static_cast<double>(length);
    state.counters["form_ms"] = formSeconds / passes * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / passes * 1e3;
    state.counters["ratio"] = baselineSeconds > 0 ? formSeconds / baselineSeconds : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(length) * kRepeats);
}

void BM_AssemblyProcessBinaryAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, &binaryPass);
}
BENCHMARK(BM_AssemblyProcessBinaryAgainstBaseline)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_AssemblyProcessMarkupAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, &markupPass);
}
BENCHMARK(BM_AssemblyProcessMarkupAgainstBaseline)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
