// libFuzzer target: reads arbitrary bytes as a strategy with its stop condition and monitoring conditions, by
// the binary and the markup reader, then checks the program against a tool, copies, compares, reaches every
// value by parameter id and writes it again. Every crash, leak or undefined behaviour is a finding.
#include "FuzzInput.h"
#include "conditions/CheckReport.h"
#include "conditions/ConditionsPackage.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/LooseningStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PsetPackage.h"
#include "pset/TighteningStrategy.h"
#include "serialization/binary/BinarySerializer.h"
#include "toolparams/ToolParameters.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

template <typename S>
void exercise(S& strategy)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setRToolMaximumTorque(20.0);
    CycleParameterPerSpindle spindle;
    spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(30.0);
    CheckReport report;
    int32_t result = 0;
    strategy.check(tool, spindle, result, report, true);
    (void)report.display();
    S copy(strategy);
    (void)copy.isIdentical(strategy);
    if (StopCondition* sc = copy.getItsStopCondition()) {
        for (int32_t id = 398; id < 572; ++id) {
            double value = 0.0;
            int32_t whole = 0;
            if (sc->find(id, value))
                sc->findAndSet(id, value + 1.0);
            (void)sc->find(id, whole);
        }
        sc->setDefault(tool, true);
    }
    RhpBinary bytes;
    BinarySerializer().serialize(copy, bytes, SERIALIZATION_BINARY_LITTLEENDIAN);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The refusals of unknown compositions are printed on standard output.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        return 0;
    registerConditionsPackage();
    registerPsetPackage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    FuzzInput::readInBothForms<TighteningStrategy>(data, size, [](TighteningStrategy& s) { exercise(s); });
    FuzzInput::readInBothForms<LooseningStrategy>(data, size, [](LooseningStrategy& s) { exercise(s); });
    FuzzInput::readInBothForms<PrevailingControlTorqueStrategy>(
        data, size, [](PrevailingControlTorqueStrategy& s) { exercise(s); });
    return 0;
}
