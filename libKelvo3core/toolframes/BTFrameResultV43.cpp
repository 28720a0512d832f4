/*
 * Moves V42's frame positions by four bytes and lets the spindle's own report choose the reference
 * step.
 */
#include "toolframes/BTFrameResultV43.h"

const BTFrameResultV42::Layout& BTFrameResultV43::layout() const
{
    static const Layout kLayout = {30, 34, 98, 62, "Incorrect result type: %d"};
    return kLayout;
}

uint32_t BTFrameResultV43::maxFrameSize() const
{
    return MAX_FRAME_SIZE;
}

const char* BTFrameResultV43::unitName() const
{
    return "BTFrameResultV43.cpp";
}

bool BTFrameResultV43::takesAsReference(bool spindleHasReference, bool, bool spindleOk, bool lastStep) const
{
    // For a NOK spindle with steps OK, OK, NOK this takes the first step, where V42's rule takes
    // the third.
    return spindleOk ? lastStep : !spindleHasReference;
}
