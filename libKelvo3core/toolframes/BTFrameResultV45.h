// BTFrameResultV45: reads the result frame of a battery tool of API versions 45 and 46 into a Result: the V43
// frame (BTFrameResultV43: head with the extra result number, tool-manager block from 34, tightening-library
// block from 98, 82-byte step records, tight-code lists and the custom-protocol sub-frame behind them) with:
//   - a batch status byte of 4 kept;
//   - a 46-byte tool-manager block for batch results: the assembly-process result GUID at 36, the PSet parameters
//     GUID at 52 and the cycle number at 70 (both for a batch increment only), the assembly-process number at 68,
//     the statuses at 72 and 73, the counters from 74, and the tight-code list at 80;
//   - a loosening's assembly-process number, cycle number, statuses and counters from 68 (behind 16 bytes that
//     are not read);
//   - the first step that is not OK as the spindle's reference step (the last one when all are OK);
//   - a step count above ten read as ten: the first ten records are decoded and the tight-code list is looked
//     for behind them (a count never steers a read past the frame).
// 1846 bytes at most. Stateless; one object serves a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV43.h"

#include <cstdint>

class BTFrameResultV45 : public BTFrameResultV43 {
public:
    static constexpr uint32_t BATCH_TIGHT_CODES_OFFSET = 80;

    BTFrameResultV45() = default;
    ~BTFrameResultV45() override = default;

    // Raw batch status 0 to 4 kept, any other -1 (logged).
    int32_t extractBatchStatus(int8_t raw) override;
    int32_t extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                     ToolParameters& toolParameters) override;

protected:
    const ManagerLayout& looseningManager() const override;
    const Layout& layout() const override;
    const char* unitName() const override;
    bool refusesStepCountAboveMax() const override;
    // The first step that is not OK, else the last one read.
    bool takesAsReference(bool spindleHasReference, bool stepOk, bool spindleOk, bool lastStep) const override;
};
