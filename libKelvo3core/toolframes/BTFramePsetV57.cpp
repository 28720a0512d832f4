#include "toolframes/BTFramePsetV57.h"

#include "toolframes/BTFramePSetV56.h"

namespace {
BTProgramLayout makeProgramV57()
{
    // The V56 record (its step records too) with the gyro angle limit after the step records: the block four
    // bytes further.
    BTProgramLayout l = BTFramePSetV56::layout();
    l.file = "BTFramePsetV57.cpp";
    l.size = 3122;
    l.gyroAngleLimit = 3094;
    l.block = 3098;
    return l;
}
} // namespace

BTFramePsetV57::BTFramePsetV57() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePsetV57::layout()
{
    static const BTProgramLayout table = makeProgramV57();
    return table;
}
