// A populated PSet (every step kind, shared step objects, NOK groups, every spindle block) written and read
// back 200 times in the binary and in the markup form; in the same run, a memcpy + CRC-32 pass over the same
// bytes is the baseline, and "ratio" is the form's time / baseline time.
#include "../libKelvo3core/pset/PsetSample.h"
#include "FormAgainstBaseline.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "conditions/ConditionsPackage.h"
#include "pset/PsetPackage.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRepeats = 200;

const Cycle& pset()
{
    static const std::unique_ptr<Cycle> made = [] {
        Loggable::state().setOn(false);
        registerConditionsPackage();
        registerPsetPackage();
        return psetsample::populatedPset();
    }();
    return *made;
}

void binaryPass(std::vector<RhpBinary>& bytes)
{
    for (RhpBinary& buffer : bytes) {
        buffer.clear();
        BinarySerializer().serialize(pset(), buffer, SERIALIZATION_BINARY);
        Cycle read;
        BinaryUnserializer().unserialize(reinterpret_cast<const char*>(buffer.getData()), buffer.getLength(), read);
        benchmark::DoNotOptimize(read.updateNbMacStep());
    }
}

void markupPass(std::vector<RhpBinary>& bytes)
{
    for (RhpBinary& buffer : bytes) {
        buffer.clear();
        MarkupSerializer().serialize(pset(), buffer, OMString());
        Cycle read;
        OMString mainName;
        MarkupUnserializer().unserialize(reinterpret_cast<const char*>(buffer.getData()), buffer.getLength(), read,
                                         mainName);
        benchmark::DoNotOptimize(read.updateNbMacStep());
    }
}

void runAgainstBaseline(benchmark::State& state, void (*pass)(std::vector<RhpBinary>&))
{
    const formbaseline::Written written = formbaseline::run(state, kRepeats, pass);
    state.counters["bytes"] = static_cast<double>(written.largest);
}

void BM_PsetBinaryAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, &binaryPass);
}
BENCHMARK(BM_PsetBinaryAgainstBaseline)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PsetMarkupAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, &markupPass);
}
BENCHMARK(BM_PsetMarkupAgainstBaseline)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
