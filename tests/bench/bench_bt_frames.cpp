// The battery tool's stored records read back as the tool session reads them: 1,000 full tightening results
// (ten steps each) and 100 full curves (2,000 samples each) of the record layouts that the API adapter of a tool
// of API version 60 reads, written by the tool's side (BTSoundRecords) and decoded through that adapter into fresh
// model objects (made before each timed pass). In the same run, a memcpy + CRC-32 pass over the same record bytes is the baseline; "ratio" is the
// decoding time / the baseline time of each iteration, the median of the iterations reported (goals: at most 20
// for the results, 10 for the curves).
#include "../bench/FormAgainstBaseline.h"
#include "BTSeedModel.h"
#include "BTSoundRecords.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kApiVersion = 60;
constexpr uint32_t kResults = 1000;
constexpr uint32_t kCurves = 100;
constexpr uint32_t kSteps = 10;
constexpr uint32_t kCurvePoints = 2000;

enum class Kind { Result, Curve };

struct Records {
    // The selection row of the codec class the adapter reads the kind with.
    const BatteryToolAPIAdapter::SelectionRow* row = nullptr;
    std::vector<RhpBinary> bytes;
};

BatteryToolAPIAdapter& adapter()
{
    static BatteryToolAPIAdapter made(static_cast<Enum_BTAPIVersion>(kApiVersion));
    return made;
}

const BatteryToolAPIAdapter::SelectionRow* rowOf(Kind kind)
{
    const char* member = kind == Kind::Result ? "itsBTFrameResult" : "itsBTFrameCurve";
    const BatteryToolAPIAdapter::SelectionRow* found = nullptr;
    for (size_t i = 0; i < BatteryToolAPIAdapter::selectionRowCount(); ++i) {
        const BatteryToolAPIAdapter::SelectionRow& row = BatteryToolAPIAdapter::selectionRows()[i];
        if (std::strcmp(row.member, member) == 0 && row.firstVersion <= static_cast<uint32_t>(kApiVersion))
            found = &row;
    }
    return found;
}

const ToolParameters& tool()
{
    static const ToolParameters battery = [] {
        Loggable::state().setOn(false);
        return BTSeedModel::batteryTool();
    }();
    return battery;
}

// The records of the kind's codec for the version, each written from its own seed; empty when the writer does not
// know that codec's version.
Records records(Kind kind, uint32_t count)
{
    Records made;
    made.row = rowOf(kind);
    if (made.row == nullptr)
        return made;
    for (uint32_t n = 0; n < count; ++n) {
        // A full ring that the curve wraps in, its first byte in another block than the end position's.
        const BTCurveRing ring{kCurvePoints * 24, 9000 + 24 * (n % 10), static_cast<uint16_t>(0x1111 * n), 0};
        const auto version = static_cast<int32_t>(made.row->firstVersion);
        RhpBinary record = kind == Kind::Result ? BTSoundRecords::result(version, 1000 + n, 1, kSteps)
                                                : BTSoundRecords::curve(version, 1000 + n, kCurvePoints, ring);
        if (record.isEmpty())
            break;
        made.bytes.push_back(std::move(record));
    }
    return made;
}

// Fresh model objects, one per record, made before a timed pass (a model object's construction, with its
// identifier, is the session's cost, not the decoder's).
struct Targets {
    std::vector<std::unique_ptr<Result>> results;
    std::vector<std::unique_ptr<Curve>> curves;
};

Targets freshTargets(Kind kind, std::size_t count)
{
    Targets made;
    for (std::size_t n = 0; n < count; ++n) {
        if (kind == Kind::Result)
            made.results.push_back(std::make_unique<Result>());
        else
            made.curves.push_back(std::make_unique<Curve>());
    }
    return made;
}

// Decodes every record into its fresh model object; the number of records that read with status 0.
uint32_t decodeAll(const Records& made, Targets& targets, ToolParameters& reading)
{
    uint32_t read = 0;
    int32_t corrupted = 0;
    for (std::size_t n = 0; n < made.bytes.size(); ++n) {
        const int32_t status = n < targets.results.size()
                                   ? adapter().extractFrameResult(*targets.results[n], made.bytes[n], reading, 1, 1,
                                                                  corrupted)
                                   : adapter().extractFrameCurve(*targets.curves[n], made.bytes[n], reading, 1, 1);
        if (status == 0)
            ++read;
    }
    return read;
}

void againstBaseline(benchmark::State& state, Kind kind, uint32_t count)
{
    using Clock = std::chrono::steady_clock;
    const Records made = records(kind, count);
    if (made.bytes.size() != count) {
        state.SkipWithError("the writer does not know the newest codec's version");
        return;
    }
    ToolParameters reading(tool());
    Targets first = freshTargets(kind, count);
    if (decodeAll(made, first, reading) != count) {
        state.SkipWithError("the records do not read back");
        return;
    }
    std::size_t largest = 0;
    std::size_t total = 0;
    for (const RhpBinary& record : made.bytes) {
        largest = std::max<std::size_t>(largest, record.getLength());
        total += record.getLength();
    }
    std::vector<uint8_t> copy(largest);
    std::vector<double> ratios;
    double decodeSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Targets targets = freshTargets(kind, count);
        state.ResumeTiming();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(decodeAll(made, targets, reading));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(formbaseline::copyAndCrc(made.bytes, copy));
        const auto end = Clock::now();
        const double decode = std::chrono::duration<double>(middle - start).count();
        const double baseline = std::chrono::duration<double>(end - middle).count();
        decodeSeconds += decode;
        baselineSeconds += baseline;
        if (baseline > 0)
            ratios.push_back(decode / baseline);
    }
    std::sort(ratios.begin(), ratios.end());
    const double passes = static_cast<double>(state.iterations());
    state.SetLabel(made.row->codecClass);
    state.counters["records"] = count;
    state.counters["bytes"] = static_cast<double>(total);
    state.counters["decode_ms"] = decodeSeconds / passes * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / passes * 1e3;
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(total));
}

void BM_FullResultsAgainstBaseline(benchmark::State& state)
{
    againstBaseline(state, Kind::Result, kResults);
}
BENCHMARK(BM_FullResultsAgainstBaseline)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_FullCurvesAgainstBaseline(benchmark::State& state)
{
    againstBaseline(state, Kind::Curve, kCurves);
}
BENCHMARK(BM_FullCurvesAgainstBaseline)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
