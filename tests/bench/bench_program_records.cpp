// Building a ten-step program record of each layout 1,000 times, against copying the same bytes (memcpy) and
// taking their record CRC 1,000 times in the same run. Counters: build_ms, baseline_ms and ratio (build time /
// baseline time, goal at most 20).
#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "conditions/ControlTorque.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/JogStep.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/SpindlePrgForBT.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "pset/TighteningStrategy.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFramePSetV32.h"
#include "toolframes/BTFramePSetV40.h"
#include "toolframes/BTFramePSetV41.h"
#include "toolframes/BTFramePSetV42.h"
#include "toolframes/BTFramePSetV43.h"
#include "toolframes/BTFramePSetV47.h"
#include "toolframes/BTFramePSetV53.h"
#include "toolframes/BTFramePSetV56.h"
#include "toolframes/BTFramePSetV62.h"
#include "toolframes/BTFramePsetV57.h"
#include "toolparams/ToolParameters.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kBuilds = 1000;

struct Program {
    Program()
    {
        tool.getItsToolCharacteristics().setTToolFamily(4);
        tool.getItsToolCharacteristics().setRGearRatio(1.5);
        tool.getItsToolCharacteristics().setRToolMaximumTorque(45.0);
        tool.getItsEmbeddedTorqueTransducer(0)->setCalibrationValue(1.25);
        program.setSPsetGuid("0123456789ABCDEF00112233CAFEF00D");
        program.setSDescription("Bench program");
        program.setSRemovableAccessoryGuid("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
        program.setIRemovableAccessoryId(-1);
        for (int i = 0; i < 10; ++i) {
            switch (i % 4) {
            case 0: {
                auto* step = new TighteningStep(i % 8 == 0 ? 0 : 3);
                step->getItsTighteningMotorCtrl()->setTEnumSpeedControl(0);
                step->getItsTighteningMotorCtrl()->setRRundownSpeed(400.0);
                program.addItsSpindleAction(step);
                break;
            }
            case 1:
                program.addItsSpindleAction(new LooseningStep(0));
                break;
            case 2:
                program.addItsSpindleAction(new JogStep());
                break;
            default:
                program.addItsSpindleAction(new PrevailingStep(0));
                break;
            }
        }
    }

    ToolParameters tool;
    SpindlePrgForBT program;
    RunReverseParam runReverse;
    CycleParameterPerSpindle spindle;
};

template <typename Codec>
void BM_ProgramRecordAgainstMemcpyAndCrc(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    // The build's own time: no log record is composed (the bench has no controller characteristics, whose
    // absence the step count's bound logs on every build).
    Loggable::setLogLevel(Loggable::CRITICAL);
    Program p;
    p.spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(1.0);
    Codec codec;
    RhpBinary first;
    if (codec.build(first, p.program, p.runReverse, p.spindle, p.tool) != 0) {
        state.SkipWithError("the program record was refused");
        return;
    }
    std::vector<uint8_t> copy(first.getLength());
    double buildSeconds = 0.0;
    double baselineSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBuilds; ++i) {
            RhpBinary out;
            codec.build(out, p.program, p.runReverse, p.spindle, p.tool);
            benchmark::DoNotOptimize(out.getData());
        }
        const auto built = Clock::now();
        uint32_t crc = 0;
        for (int i = 0; i < kBuilds; ++i) {
            std::memcpy(copy.data(), first.getData(), first.getLength());
            benchmark::ClobberMemory();
            crc += BTFrameEnvelope::crcOf(copy.data(), first.getLength() - 2);
        }
        benchmark::DoNotOptimize(crc);
        const auto copied = Clock::now();
        buildSeconds += std::chrono::duration<double>(built - start).count();
        baselineSeconds += std::chrono::duration<double>(copied - built).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["build_ms"] = buildSeconds * 1000.0 / n;
    state.counters["baseline_ms"] = baselineSeconds * 1000.0 / n;
    state.counters["ratio"] = baselineSeconds > 0.0 ? buildSeconds / baselineSeconds : 0.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBuilds * first.getLength());
}
} // namespace

BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV32)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV40)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV41)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV42)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV43)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV47)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV53)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV56)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePsetV57)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProgramRecordAgainstMemcpyAndCrc, BTFramePSetV62)->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
