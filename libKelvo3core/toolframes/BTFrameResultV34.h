// BTFrameResultV34: reads the result frame of a battery tool of API versions 34, 35, 36 and 40 into a Result. The
// layout is that of V33 (BTFrameResultV33); result type 8 (a batch NOK-counter reset) is decoded like types 3 to 6,
// and a tightening or a loosening is followed by a custom-protocol sub-frame (BTCustomProtocolSubFrame) with the
// process information of the result: behind the last step record of a tightening (frame offset 322 + 78 x n) or
// at offset 250 of a loosening. The sub-frame is decoded last: its statuses (7, 8, 9) come after the whole result
// has been decoded. Largest frame: 1616 bytes (ten step records and a sub-frame of 512 bytes).
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV33.h"

#include <cstdint>

class BTFrameResultV34 : public BTFrameResultV33 {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1616;
    static constexpr uint32_t LOOSENING_SUB_FRAME_OFFSET = 250;

    BTFrameResultV34() = default;
    ~BTFrameResultV34() override = default;

    // As V33, then the custom-protocol sub-frame of a tightening or a loosening.
    int32_t extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted) override;
    // The sub-frame at the start of the given bytes (the plain size wording of API 34 to 41).
    virtual int32_t extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame);
    // The 512 bytes behind the last step record of the frame's tightening (none when the step count is not 1 to
    // 10: the sub-frame then reads as absent), decoded by extractResultCustomProtocol.
    virtual int32_t extractResultCustomProtocolTightening(Result& result, const BTFieldCodec& frame);

protected:
    uint32_t maxFrameSize() const override { return MAX_FRAME_SIZE; }
    const char* unitName() const override;
    // 3 to 6 and 8.
    bool isBatchType(uint16_t type) const override;
};
