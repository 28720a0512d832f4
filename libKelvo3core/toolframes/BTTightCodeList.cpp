#include "toolframes/BTTightCodeList.h"

#include "results/Result.h"
#include "results/TightCode.h"
#include "toolframes/BTFrameStatus.h"

uint32_t BTTightCodeList::boundedCount(const BTFieldCodec& frame, uint32_t offset)
{
    uint16_t count = 0;
    frame.readU16(offset, count);
    return count < MAX_COUNT ? count : MAX_COUNT;
}

uint32_t BTTightCodeList::byteSize(const BTFieldCodec& frame, uint32_t offset)
{
    return COUNT_SIZE + ENTRY_SIZE * boundedCount(frame, offset);
}

int32_t BTTightCodeList::extract(Result& result, const BTFieldCodec& frame, uint32_t offset)
{
    const uint32_t count = boundedCount(frame, offset);
    for (uint32_t i = 1; i <= count; ++i) {
        const uint32_t entry = offset + COUNT_SIZE + ENTRY_SIZE * (i - 1);
        uint8_t first = 0;
        if (frame.readU8(entry, first) != BTFrameStatus::SUCCESS || first == 0)
            continue;
        OMString text;
        if (frame.readText(entry, ENTRY_SIZE, text) != BTFrameStatus::SUCCESS)
            continue;
        TightCode* code = result.newItsTightCode(i);
        if (code != nullptr)
            code->setSCode(text);
    }
    return BTFrameStatus::SUCCESS;
}
