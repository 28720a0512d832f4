// BTFrameResultV42: reads the result frame of a battery tool of API version 42 into a Result. V41's frame with a
// 64-byte tool-manager block that holds no tight codes; the tight codes come as a tight-code list (BTTightCodeList)
// behind the batch fields (a batch frame ends with it), behind the run-reverse part or behind the step records,
// and the custom-protocol sub-frame follows the list. A loosening carries its cycle id.
//
// Frame (big-endian): [u16 L][16 result GUID][8 BCD end time][u32 result number][tool-manager block from 30]
// [tightening-library block from 94: the fields of V41's at the same offsets from the block][u16 CRC]. The
// batch frame's tight-code list is at 58, a loosening's at 132.
//
// The reference step of a tightening is its first step with a NOK report, its last when every step is OK. The
// sub-frame's size refusals name the violated bound; a sub-frame whose length is above 512 is not copied and
// counts as absent. Counts from the record are taken as at most ten where they place a later part. The frame
// positions come from one layout (layout()), so that a version that only moves them (V43) gives its own.
// Stateless; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV41.h"

#include <cstdint>

class BTFrameResultV42 : public BTFrameResultV41 {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1842;

    BTFrameResultV42() = default;
    ~BTFrameResultV42() override = default;

    // The head, then the blocks of the result type at the layout's positions.
    int32_t extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted) override;
    // The tight-code list of a batch result at the frame offset. Always 0.
    virtual int32_t extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list);
    // The sub-frame with the size messages that name the bound.
    int32_t extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame) override;
    // The sub-frame behind the loosening's tight-code list at the frame offset.
    virtual int32_t extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                  uint32_t list);
    // The tight-code list of a loosening at the frame offset. Always 0.
    virtual int32_t extractResultTightLibRunReverseTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list);
    // The sub-frame behind the step records and the tight-code list of the tightening-library block.
    virtual int32_t extractResultTightLibTighteningCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                  uint32_t block);
    // The tightening-library block of a tightening and its step records.
    virtual int32_t extractResultTightLibTighteningResult(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber,
                                                          int32_t& corrupted);
    // The tight-code list behind the step records of the tightening-library block. Always 0.
    virtual int32_t extractResultTightLibTighteningTightCodes(Result& result, const BTFieldCodec& frame,
                                                              uint32_t block);

protected:
    // Frame positions of one version.
    struct Layout {
        uint32_t extraNumber; // the u32 extra result number; 0: the version has none
        uint32_t manager; // the tool-manager block (result type first)
        uint32_t library; // the tightening-library block
        uint32_t batchTightCodes; // the tight-code list of a batch result
        const char* wrongTypeFormat; // the message of an unknown result type (one %d)
    };
    virtual const Layout& layout() const;
    // No tight-code texts; the loosening's cycle id.
    const ManagerLayout& tighteningManager() const override;
    const ManagerLayout& looseningManager() const override;
    uint32_t maxFrameSize() const override;
    const char* unitName() const override;
    // The first step with a NOK report, the last when every step is OK.
    bool takesAsReference(bool spindleHasReference, bool stepOk, bool spindleOk, bool lastStep) const override;
    // The frame offset of the tight-code list behind the step records of the block at the frame offset.
    uint32_t tighteningTightCodesOffset(const BTFieldCodec& frame, uint32_t block) const;
};
