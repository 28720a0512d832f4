// libFuzzer target: feeds arbitrary bytes to the local-program extracts of every version, plain and with run
// reverse, as they come and with the length word and CRC made right for the version's size (so that the fuzzer
// reaches the conversion behind the checks). Every crash, read outside the input, a program stored on a refusal
// or a decoded program not of the local-program shape is a finding.
#include "FuzzInput.h"
#include "base/RhpBinary.h"
#include "pset/Cycle.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameLocalProgramV40.h"
#include "toolframes/BTFrameLocalProgramV48.h"
#include "toolframes/BTFrameLocalProgramV49.h"
#include "toolframes/BTFrameLocalProgramV54.h"
#include "toolframes/BTFrameLocalProgramV58.h"
#include "toolframes/BTFrameLocalProgramV62.h"
#include "toolparams/ToolParameters.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
void check(int32_t status, Cycle* program, bool programMayStay, uint32_t descriptionLength)
{
    std::unique_ptr<Cycle> owned(program);
    if (status == 0) {
        if (program == nullptr || program->getItsMacStep().getCount() != 1 || program->getItsUniqueId().isNull()
            || program->getSDescription().length() > descriptionLength)
            std::abort();
    } else if (program != nullptr && !programMayStay) {
        std::abort();
    }
}

void extractWith(BTLocalProgramCodec& codec, const RhpBinary& input, const ToolParameters& tool)
{
    const uint32_t description = codec.getLayout().descriptionLength;
    Cycle* plain = nullptr;
    check(codec.extract(plain, 1, input), plain, false, description);
    Cycle* withRunReverse = nullptr;
    RunReverseParam runReverse;
    const int32_t status = codec.extract(withRunReverse, 1, input, tool, runReverse);
    // Status 7 after the program was decoded (no run-reverse speed on this tool) leaves it with the caller.
    check(status, withRunReverse, status == 7, description);
}

void extractSealed(BTLocalProgramCodec& codec, const uint8_t* data, size_t size, const ToolParameters& tool)
{
    const uint32_t length = codec.getLayout().size;
    std::vector<uint8_t> record(data, data + (size < length ? size : length));
    record.resize(length, 0);
    record[0] = static_cast<uint8_t>(length >> 8);
    record[1] = static_cast<uint8_t>(length);
    const uint16_t crc = BTFrameEnvelope::crcOf(record.data(), length - 2);
    record[length - 2] = static_cast<uint8_t>(crc >> 8);
    record[length - 1] = static_cast<uint8_t>(crc);
    extractWith(codec, RhpBinary(record.data(), length), tool);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    // A tool with a maximum speed and one without (the run-reverse extract refuses on it), by the input's size.
    static const ToolParameters tools[2] = {[] {
                                                ToolParameters t;
                                                t.getItsToolCharacteristics().setRToolMaximumSpeed(800.0);
                                                return t;
                                            }(),
                                            ToolParameters()};
    const ToolParameters& tool = tools[size % 2];
    const RhpBinary input(data, static_cast<uint32_t>(size));
    BTFrameLocalProgramV40 v40;
    BTFrameLocalProgramV48 v48;
    BTFrameLocalProgramV49 v49;
    BTFrameLocalProgramV54 v54;
    BTFrameLocalProgramV58 v58;
    BTFrameLocalProgramV62 v62;
    for (BTLocalProgramCodec* codec :
         {static_cast<BTLocalProgramCodec*>(&v40), static_cast<BTLocalProgramCodec*>(&v48),
          static_cast<BTLocalProgramCodec*>(&v49), static_cast<BTLocalProgramCodec*>(&v54),
          static_cast<BTLocalProgramCodec*>(&v58), static_cast<BTLocalProgramCodec*>(&v62)}) {
        extractWith(*codec, input, tool);
        extractSealed(*codec, data, size, tool);
    }
    return 0;
}
