// A curve's worth of points (4096 raw torque and angle samples) turned into output torque and angle by a
// tool's conversions (getOSKATorque, getOSKAAngle), for a battery tool and a cabled tool with a removable
// accessory. In the same run a plain loop multiplying the same samples by two constant factors is the
// baseline, and "ratio" is the conversions' time / baseline time.
#include "base/Loggable.h"
#include "toolparams/ToolParameters.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int kPoints = 4096;
// Each timed pass runs over the curve this many times, so that one pass is long enough to time.
constexpr int kRepeats = 200;

struct Curve {
    std::vector<int32_t> torque;
    std::vector<int32_t> angle;
};

const Curve& curve()
{
    static const Curve samples = [] {
        Curve made;
        for (int32_t i = 0; i < kPoints; ++i) {
            made.torque.push_back((i * 37) % 20000 - 500);
            made.angle.push_back(i * 11);
        }
        return made;
    }();
    return samples;
}

ToolParameters batteryTool()
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(5);
    tool.getItsToolCharacteristics().setRGearRatio(42.5);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(1536.0);
    return tool;
}

ToolParameters cabledToolWithAccessory()
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(3);
    tool.getItsToolCharacteristics().setRGearRatio(25.0);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(16383.0);
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfACrowfoot(true);
    tool.getItsToolAccessoryConfiguration().setRGearRatio(1.2);
    RemovableAccessory head;
    head.setRGearRatio(1.5);
    head.setRCalibrationValueCoeff(0.98);
    tool.setItsRemovableAccessory(head);
    return tool;
}

double convertPass(const ToolParameters& tool, std::vector<double>& out)
{
    const Curve& c = curve();
    for (int r = 0; r < kRepeats; ++r) {
        for (int i = 0; i < kPoints; ++i) {
            out[2 * i] = tool.getOSKATorque(c.torque[i], 0.0);
            out[2 * i + 1] = tool.getOSKAAngle(c.angle[i]);
        }
        benchmark::ClobberMemory();
    }
    return out[0];
}

// The same samples, each multiplied by one factor (what the conversion reduces to for a fixed tool).
double multiplyPass(double torqueFactor, double angleFactor, std::vector<double>& out)
{
    const Curve& c = curve();
    for (int r = 0; r < kRepeats; ++r) {
        for (int i = 0; i < kPoints; ++i) {
            out[2 * i] = c.torque[i] * torqueFactor;
            out[2 * i + 1] = c.angle[i] * angleFactor;
        }
        benchmark::ClobberMemory();
    }
    return out[0];
}

void runAgainstBaseline(benchmark::State& state, const ToolParameters& tool)
{
    using Clock = std::chrono::steady_clock;
    Loggable::state().setOn(false);
    std::vector<double> out(2 * kPoints);
    // Factors taken from the tool, and opaque to the optimiser.
    double torqueFactor = tool.getOSKATorque(1, 0.0);
    double angleFactor = tool.getOSKAAngle(1);
    benchmark::DoNotOptimize(torqueFactor);
    benchmark::DoNotOptimize(angleFactor);
    double convertSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(convertPass(tool, out));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(multiplyPass(torqueFactor, angleFactor, out));
        const auto end = Clock::now();
        convertSeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["points"] = static_cast<double>(kPoints) * kRepeats;
    state.counters["convert_ms"] = convertSeconds / passes * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / passes * 1e3;
    state.counters["ratio"] = baselineSeconds > 0 ? convertSeconds / baselineSeconds : 0;
}

void BM_BatteryToolCurveAgainstMultiply(benchmark::State& state)
{
    runAgainstBaseline(state, batteryTool());
}
BENCHMARK(BM_BatteryToolCurveAgainstMultiply)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CabledToolWithAccessoryCurveAgainstMultiply(benchmark::State& state)
{
    runAgainstBaseline(state, cabledToolWithAccessory());
}
BENCHMARK(BM_CabledToolWithAccessoryCurveAgainstMultiply)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
