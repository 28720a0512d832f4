// BTFrameResultV47: reads the result frame of a battery tool of API versions 47 to 55: the V45 frame
// (BTFrameResultV45) with the tool-manager block of a loosening laid out as that of a tightening, without the
// PSet parameters GUID and the LED byte: the curve GUID at 68, the assembly-process number, cycle number,
// statuses and batch counters from 84. Stateless; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV45.h"

class BTFrameResultV47 : public BTFrameResultV45 {
public:
    BTFrameResultV47() = default;
    ~BTFrameResultV47() override = default;

    // The V45 reading of the loosening's block at its own positions, and its curve GUID at 68.
    int32_t extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                         ToolParameters& toolParameters, int32_t spindleNumber) override;

protected:
    const ManagerLayout& looseningManager() const override;
    const char* unitName() const override;
};
