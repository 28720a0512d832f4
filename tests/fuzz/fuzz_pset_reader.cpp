// libFuzzer target: reads arbitrary bytes as a PSet by the binary and the markup reader, then runs the
// analyses and the check against a tool, copies and compares it, reads its parameters by id, edits its step
// sequence and writes it again. Every crash, leak or undefined behaviour is a finding.
#include "FuzzInput.h"
#include "conditions/CheckReport.h"
#include "conditions/ConditionsPackage.h"
#include "pset/Cycle.h"
#include "pset/PsetPackage.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/ToolParameters.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

void exercise(Cycle& pset)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setRToolMaximumTorque(20.0);
    tool.getItsToolCharacteristics().setRToolMaximumSpeed(1000.0);
    const uint32_t count = pset.updateNbMacStep();
    (void)pset.getLastExecutedMacStepId();
    (void)pset.isGroupOfToolsCoherent();
    bool valid = false;
    (void)pset.hasExternalToolStep(valid);
    OMList<uint32_t> spindles;
    pset.getListOfSpindleNumbers(spindles);
    spindles.add(1);
    for (uint32_t spindle : spindles) {
        CheckReport report;
        bool jog = false;
        (void)pset.checkToolCharacteristics(spindle, tool, report, jog, true);
        (void)report.display();
        for (uint32_t key = 0; key < count && key < 8; ++key) {
            (void)pset.isStepLastStepForTool(key, spindle);
            (void)pset.isNokStepLastStepForTool(key, spindle);
            for (int32_t id = 50; id < 600; id += 7) {
                double value = 0.0;
                (void)pset.getParameterValue(key, spindle, id, value);
            }
        }
    }
    Cycle copy(pset);
    (void)(copy == pset);
    (void)copy.isIdentical(pset);
    if (count > 1) {
        (void)copy.moveMacStep(0, count - 1);
        (void)copy.eraseAMacStep(count / 2);
    }
    RhpBinary bytes;
    BinarySerializer().serialize(copy, bytes, SERIALIZATION_BINARY_LITTLEENDIAN);
    RhpBinary text;
    MarkupSerializer().serialize(copy, text, OMString());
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
    FuzzInput::readInBothForms<Cycle>(data, size, [](Cycle& pset) { exercise(pset); });
    return 0;
}
