#include "toolframes/BTFrameResultCountV33.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kResultCountV33File = "BTFrameResultCountV33.cpp";
constexpr uint32_t kResultCountV33Size = 8;

// The word at offset, least significant byte first; 0 outside the record.
uint32_t resultCountV33Word(const BTFieldCodec& fields, uint32_t offset)
{
    uint16_t word = 0;
    fields.readU16LE(offset, word);
    return word;
}
}

int32_t BTFrameResultCountV33::extract(uint32_t& results, uint32_t& okCurves, uint32_t& nokCurves, bool& curvesByType,
                                       uint32_t& total, const RhpBinary& aBuffer)
{
    curvesByType = false;
    nokCurves = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kResultCountV33Size) {
        results = 0;
        okCurves = 0;
        total = 0;
        KLOG(Loggable::ERROR, kResultCountV33File, "extract",
             "Data size is not the expected one: size=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    results = resultCountV33Word(fields, 0);
    okCurves = resultCountV33Word(fields, 2);
    total = (resultCountV33Word(fields, 4) << 16) | resultCountV33Word(fields, 6);
    return BTFrameStatus::SUCCESS;
}
