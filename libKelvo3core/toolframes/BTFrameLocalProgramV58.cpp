#include "toolframes/BTFrameLocalProgramV58.h"

namespace {
BTLocalProgramLayout makeLocalProgramV58()
{
    BTLocalProgramLayout l = BTFrameLocalProgramV54::layout();
    l.file = "BTFrameLocalProgramV58";
    l.size = 138;
    // At an odd offset, where version 54 had its reserved byte and its CRC.
    l.finalSpeed = 131;
    l.speedControl = 133;
    l.runReverseSpeed = 134;
    return l;
}
} // namespace

const BTLocalProgramLayout& BTFrameLocalProgramV58::layout()
{
    static const BTLocalProgramLayout table = makeLocalProgramV58();
    return table;
}
