#include "toolframes/BTFrameLocalProgramV48.h"

namespace {
BTLocalProgramLayout makeLocalProgramV48()
{
    // Eight reserved bytes at 47: the control type moves from 48 to 56.
    BTLocalProgramLayout l = BTFrameLocalProgramV40::layout().shifted(47, 8);
    l.file = "BTFrameLocalProgramV48";
    return l;
}
} // namespace

const BTLocalProgramLayout& BTFrameLocalProgramV48::layout()
{
    static const BTLocalProgramLayout table = makeLocalProgramV48();
    return table;
}
