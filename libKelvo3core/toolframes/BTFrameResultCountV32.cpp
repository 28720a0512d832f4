#include "toolframes/BTFrameResultCountV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kResultCountV32File = "BTFrameResultCountV32.cpp";
constexpr uint32_t kResultCountV32Size = 4;

// The word at offset, least significant byte first; 0 outside the record.
uint32_t resultCountV32Word(const BTFieldCodec& fields, uint32_t offset)
{
    uint16_t word = 0;
    fields.readU16LE(offset, word);
    return word;
}
}

int32_t BTFrameResultCountV32::extract(uint32_t& results, uint32_t& okCurves, uint32_t& nokCurves, bool& curvesByType,
                                       uint32_t& total, const RhpBinary& aBuffer)
{
    curvesByType = false;
    nokCurves = 0;
    total = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kResultCountV32Size) {
        results = 0;
        okCurves = 0;
        KLOG(Loggable::ERROR, kResultCountV32File, "extract",
             "Data size is not the expected one: size=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    results = resultCountV32Word(fields, 0);
    okCurves = resultCountV32Word(fields, 2);
    return BTFrameStatus::SUCCESS;
}
