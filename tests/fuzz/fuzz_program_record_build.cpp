// libFuzzer target: reads arbitrary bytes as a battery tool's spindle program by the binary and the markup
// reader and builds its program record with every layout, for a plain tool, a pulse tool and a tool with a tube
// nut. A build appends either nothing or exactly its record, with its length word and CRC; every crash, write
// outside the record (the sanitizers) or other output is a finding.
#include "FuzzInput.h"
#include "base/RhpBinary.h"
#include "conditions/ConditionsPackage.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/PsetPackage.h"
#include "pset/SpindlePrgForBT.h"
#include "toolconfig/ReindexTubenutParam.h"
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

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// Fixed surroundings for the builds: three tools that share family, gear ratio, maximum torque and
// maximum speed, so that they differ only in the pulse or tube nut settings added after the loop.
// The spindle parameters come in two forms, one left at its defaults and one carrying a reindex
// setting for the tube nut tool. The run-reverse parameters stay at their defaults.
struct Tools {
    Tools()
    {
        for (ToolParameters* tool : {&plain, &pulse, &tubeNut}) {
            tool->getItsToolCharacteristics().setTToolFamily(4);
            tool->getItsToolCharacteristics().setRGearRatio(1.5);
            tool->getItsToolCharacteristics().setRToolMaximumTorque(45.0);
            tool->getItsToolCharacteristics().setRToolMaximumSpeed(1000.0);
        }
        pulse.getItsToolCharacteristics().setIsPulseSupported(true);
        pulse.getItsToolCharacteristics().getItsMotorParameters().setPulseFullSpeedLowVoltage(3000);
        pulse.setTorqueCoefficient(2.0);
        tubeNut.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
        ReindexTubenutParam reindex;
        reindex.setUiIndexTorque(20);
        reindex.setRIndexSpeed(30.0);
        withReindex.setItsReindexTubenutParam(&reindex);
    }

    ToolParameters plain;
    ToolParameters pulse;
    ToolParameters tubeNut;
    CycleParameterPerSpindle spindle;
    CycleParameterPerSpindle withReindex;
    RunReverseParam runReverse;
};

// Builds the program once per tool case with a single codec object, so anything a build leaves
// behind in the codec is carried into the next case. A refused build is a valid outcome as long as
// it wrote nothing.
template <typename Codec>
void buildWith(const SpindlePrgForBT& program, const Tools& tools)
{
    Codec codec;
    const uint32_t size = Codec::layout().size;
    // Pairs each tool with its spindle parameters; only the tube nut tool gets the ones with the
    // reindex setting.
    const struct {
        const ToolParameters& tool;
        const CycleParameterPerSpindle& spindle;
    } cases[] = {{tools.plain, tools.spindle}, {tools.pulse, tools.spindle}, {tools.tubeNut, tools.withReindex}};
    for (const auto& c : cases) {
        // A fresh buffer for each case, since the length checks below expect either zero bytes or
        // one whole record.
        RhpBinary out;
        const int32_t status = codec.build(out, program, tools.runReverse, c.spindle, c.tool);
        if (status != 0) {
            if (out.getLength() != 0)
                std::abort();
            continue;
        }
        const uint8_t* record = out.getData();
        // The length word is big-endian and counts the whole record, itself and the CRC included:
        // a size of 300 is stored as 0x01, 0x2C. The buffer length is compared first, so a short
        // output aborts before its bytes are read.
        if (out.getLength() != size || (uint32_t(record[0]) << 8 | record[1]) != size)
            std::abort();
        // The last two bytes hold the CRC, high byte first, taken over everything before them, the
        // length word included.
        if ((uint32_t(record[size - 2]) << 8 | record[size - 1]) != BTFrameEnvelope::crcOf(record, size - 2))
            std::abort();
    }
}

// Ten layouts with three tool cases each give thirty builds for one program.
void buildAll(SpindlePrgForBT& program)
{
    // Made on the first call, after the packages are registered, then shared unchanged by all
    // later inputs.
    static const Tools tools;
    buildWith<BTFramePSetV32>(program, tools);
    buildWith<BTFramePSetV40>(program, tools);
    buildWith<BTFramePSetV41>(program, tools);
    buildWith<BTFramePSetV42>(program, tools);
    buildWith<BTFramePSetV43>(program, tools);
    buildWith<BTFramePSetV47>(program, tools);
    buildWith<BTFramePSetV53>(program, tools);
    buildWith<BTFramePSetV56>(program, tools);
    buildWith<BTFramePsetV57>(program, tools);
    buildWith<BTFramePSetV62>(program, tools);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerConditionsPackage();
    registerPsetPackage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    FuzzInput::readInBothForms<SpindlePrgForBT>(data, size, [](SpindlePrgForBT& program) { buildAll(program); });
    return 0;
}
