// BTFrameResultV43: reads the result frames of battery tools of API versions 43 and 44 into a Result: V42's frame
// with a u32 extra result number at 30 (the Result's uiResultExtraNumber), every later field moved by 4 bytes
// (tool-manager block from 34, tightening-library block from 98, a batch frame's tight-code list at 62, a
// loosening's at 136); 1846 bytes at most.
//
// The reference step of a tightening follows the spindle's report: the first step when the spindle is NOK, the
// last when it is OK. An unknown result type is reported as "Incorrect result type: <type>". Everything else is
// V42's. Stateless; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV42.h"

#include <cstdint>

class BTFrameResultV43 : public BTFrameResultV42 {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1846;

    BTFrameResultV43() = default;
    ~BTFrameResultV43() override = default;

protected:
    const Layout& layout() const override;
    uint32_t maxFrameSize() const override;
    const char* unitName() const override;
    bool takesAsReference(bool spindleHasReference, bool stepOk, bool spindleOk, bool lastStep) const override;
};
