#include "toolframes/BTFrameLocalProgramV49.h"

namespace {
BTLocalProgramLayout makeLocalProgramV49()
{
    // 26 reserved bytes at 47: the control type moves from 56 to 74.
    BTLocalProgramLayout l = BTFrameLocalProgramV48::layout().shifted(47, 18);
    l.file = "BTFrameLocalProgramV49";
    return l;
}
} // namespace

const BTLocalProgramLayout& BTFrameLocalProgramV49::layout()
{
    static const BTLocalProgramLayout table = makeLocalProgramV49();
    return table;
}
