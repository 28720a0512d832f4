// libFuzzer target: feeds arbitrary bytes to the program-info extract of every program-record layout (number,
// identifier and description of a stored program's head). Every crash, read outside the input or description
// longer than its field is a finding.
#include "FuzzInput.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFramePSetV32.h"
#include "toolframes/BTFramePSetV40.h"
#include "toolframes/BTFramePSetV41.h"
#include "toolframes/PSetBTInfos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void extractWith(BTFramePSet& codec, uint32_t descriptionLength, const RhpBinary& input)
{
    PSetBTInfos infos;
    if (codec.extractPsetInfos(input, infos) != 0)
        std::abort();
    if (infos.getDescription().length() > descriptionLength)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const RhpBinary input(data, static_cast<uint32_t>(size));
    BTFramePSetV32 v32;
    BTFramePSetV40 v40;
    BTFramePSetV41 v41;
    extractWith(v32, BTFramePSetV32::layout().descriptionLength, input);
    extractWith(v40, BTFramePSetV40::layout().descriptionLength, input);
    extractWith(v41, BTFramePSetV41::layout().descriptionLength, input);
    return 0;
}
