#include "toolframes/BTFrameResultCountV46.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kResultCountV46File = "BTFrameResultCountV46.cpp";
constexpr uint32_t kResultCountV46Size = 12;

// The word at offset, least significant byte first; 0 outside the record.
uint32_t resultCountV46Word(const BTFieldCodec& fields, uint32_t offset)
{
    uint16_t word = 0;
    fields.readU16LE(offset, word);
    return word;
}
}

int32_t BTFrameResultCountV46::extract(uint32_t& results, uint32_t& okCurves, uint32_t& nokCurves, bool& curvesByType,
                                       uint32_t& total, const RhpBinary& aBuffer)
{
    curvesByType = true;
    const uint32_t size = aBuffer.getLength();
    if (size != kResultCountV46Size) {
        // The NOK curve count keeps what the caller had put there.
        results = 0;
        okCurves = 0;
        total = 0;
        KLOG(Loggable::ERROR, kResultCountV46File, "extract",
             "Data size (" + std::to_string(size) + ") is not the expected one (" + std::to_string(kResultCountV46Size)
                 + ")");
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    results = resultCountV46Word(fields, 0);
    // The word at offset 2 is not read.
    okCurves = resultCountV46Word(fields, 4);
    nokCurves = resultCountV46Word(fields, 6);
    total = (resultCountV46Word(fields, 8) << 16) | resultCountV46Word(fields, 10);
    return BTFrameStatus::SUCCESS;
}
