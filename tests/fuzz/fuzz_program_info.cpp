// libFuzzer target: feeds arbitrary bytes to the program-info extract of every program-record layout (number,
// identifier and description of a stored program's head). Every crash, read outside the input or description
// longer than its field is a finding.
#include "FuzzInput.h"
#include "base/RhpBinary.h"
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
#include "toolframes/PSetBTInfos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
template <typename Codec>
void extractWith(const RhpBinary& input)
{
    Codec codec;
    const uint32_t descriptionLength = Codec::layout().descriptionLength;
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
    extractWith<BTFramePSetV32>(input);
    extractWith<BTFramePSetV40>(input);
    extractWith<BTFramePSetV41>(input);
    extractWith<BTFramePSetV42>(input);
    extractWith<BTFramePSetV43>(input);
    extractWith<BTFramePSetV47>(input);
    extractWith<BTFramePSetV53>(input);
    extractWith<BTFramePSetV56>(input);
    extractWith<BTFramePsetV57>(input);
    extractWith<BTFramePSetV62>(input);
    return 0;
}
