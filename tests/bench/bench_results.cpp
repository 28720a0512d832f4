// 10,000 tightening results written and read back in the binary and in the markup form; in the same run, a
// memcpy + CRC-32 pass over the same bytes is the baseline, and "ratio" is the form's time / baseline time.
#include "FormAgainstBaseline.h"
#include "base/Loggable.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "base/RhpBinary.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Sets both how many results are built and how many each pass handles, since the passes loop over
// results().size().
constexpr int kResults = 10000;

// A two-spindle tightening of three steps, numbered by n.
std::unique_ptr<Result> makeResult(uint32_t n)
{
    auto result = std::make_unique<Result>();
    result->setUiIdRes(n);
    // Every seventh result, starting with n = 0, gets status -1: n = 0, 7 and 14 do, n = 8 gets 1.
    // Over 10,000 results that makes 1,429 with -1.
    result->setTenumGeneralStatus(n % 7 == 0 ? -1 : 1);
    result->setTimeBegining(TimeValue(static_cast<int32_t>(1700000000 + n)));
    result->setTimeEnd(TimeValue(static_cast<int32_t>(1700000002 + n)));
    result->setUiIdTightStation(3);
    result->setSOperationName("Wheel nut M14");
    result->getItsUid()->setFromHexString("0123456789ABCDEF0123456789ABCDEF");
    result->newItsTightCode(1)->setSCode("TC1");
    TighteningResult* tightening = result->newItsTighteningResult();
    tightening->setUiCycleId(5);
    for (int32_t spindle : {1, 2}) {
        TighteningResultBySpindle* spindleResult = tightening->newItsTighteningResultBySpindle();
        spindleResult->setUiSpindleID(static_cast<uint32_t>(spindle));
        spindleResult->setTReport(1);
        SpindleParams* params = result->newItsSpindleParams();
        params->setISpindleID(spindle);
        params->setSModel("ERS 50");
        params->setRToolMaximumTorque(50.0);
        result->newItsLedState()->setISpindleID(spindle);
    }
    // Steps are visited in ascending order, so for each spindle the last-executed entry is added
    // three times, with step 2 last.
    for (int32_t stepId : {0, 1, 2}) {
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(stepId, 0);
        for (int32_t spindle : {1, 2}) {
            TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
            SpindleActionResult& values = stepResult->getItsSpindleActionResult();
            // Torque varies with n and repeats every 100 results: n = 0 gives 10.0, n = 123 gives
            // 12.3, and the top value is 19.9. The angle depends on the step alone, from 180 to
            // 182.
            values.setRTorque(10.0f + static_cast<float>(n % 100) / 10.0f);
            values.setRAngle(180.0f + static_cast<float>(stepId));
            values.setTEnumStepControl(1);
            tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), stepResult);
        }
    }
    // Has to follow the step loop, because the lookup by spindle ID relies on the entries
    // registered there.
    for (TighteningResultBySpindle* spindleResult : tightening->getItsTighteningResultBySpindle())
        spindleResult->setItsRefStepResult(
            tightening->findItsLastExecutedStepResultBySpindle(spindleResult->getUiSpindleID()));
    return result;
}

// Built once, on the first call, and then shared by both benchmarks, so the passes must leave the
// results unchanged. The returned reference stays valid until static destruction.
const std::vector<std::unique_ptr<Result>>& results()
{
    static const std::vector<std::unique_ptr<Result>> all = [] {
        // Switched off before the first result is made and not switched back on here, so it also
        // holds during the passes.
        Loggable::state().setOn(false);
        std::vector<std::unique_ptr<Result>> made;
        for (uint32_t n = 0; n < kResults; ++n)
            made.push_back(makeResult(n));
        return made;
    }();
    return all;
}

// Writes every result and reads each one back; the bytes written are kept for the baseline.
void binaryPass(std::vector<RhpBinary>& bytes)
{
    // Indexes without a bounds check, so bytes must already hold at least results().size()
    // elements.
    for (std::size_t i = 0; i < results().size(); ++i) {
        bytes[i].clear();
        BinarySerializer().serialize(*results()[i], bytes[i], SERIALIZATION_BINARY);
        // A fresh object per round keeps one result's contents out of the next; its construction
        // and destruction are part of the pass.
        Result read;
        BinaryUnserializer().unserialize(reinterpret_cast<const char*>(bytes[i].getData()), bytes[i].getLength(), read);
        // Uses a value from the result read back, so the compiler can't discard it as unused.
        benchmark::DoNotOptimize(read.getUiIdRes());
    }
}

// Same contract as binaryPass: one buffer per result, cleared and refilled on every pass.
void markupPass(std::vector<RhpBinary>& bytes)
{
    for (std::size_t i = 0; i < results().size(); ++i) {
        bytes[i].clear();
        MarkupSerializer().serialize(*results()[i], bytes[i], OMString());
        Result read;
        OMString mainName;
        MarkupUnserializer().unserialize(reinterpret_cast<const char*>(bytes[i].getData()), bytes[i].getLength(), read,
                                         mainName);
        benchmark::DoNotOptimize(read.getUiIdRes());
    }
}

void runAgainstBaseline(benchmark::State& state, void (*pass)(std::vector<RhpBinary>&))
{
    // The results().size() argument is evaluated before run is entered, so the first call builds
    // the data set outside the pass.
    const formbaseline::Written written = formbaseline::run(state, results().size(), pass);
    state.counters["results"] = static_cast<double>(results().size());
    state.counters["bytes"] = static_cast<double>(written.total);
}

void BM_ResultsBinaryAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, &binaryPass);
}
// A fixed iteration count replaces the library's own time-based choice.
BENCHMARK(BM_ResultsBinaryAgainstBaseline)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_ResultsMarkupAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, &markupPass);
}
BENCHMARK(BM_ResultsMarkupAgainstBaseline)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so it must stand outside the unnamed namespace.
BENCHMARK_MAIN();
