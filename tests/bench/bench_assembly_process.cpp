// An assembly process of 50 tightening operations (in parallel groups of five under a sequential root) written
// and read back 200 times in the binary and in the markup form; in the same run, a memcpy + CRC-32 pass over
// the same bytes is the baseline, and "ratio" is the form's time / baseline time.
#include "../libKelvo3core/assembly/AssemblyProcessSample.h"
#include "FormAgainstBaseline.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"

#include <benchmark/benchmark.h>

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

void runAgainstBaseline(benchmark::State& state, void (*pass)(std::vector<RhpBinary>&))
{
    const formbaseline::Written written = formbaseline::run(state, kRepeats, pass);
    state.counters["operations"] = kOperations;
    state.counters["bytes"] = static_cast<double>(written.largest);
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
