/*
 * Copies the V40 program table and swaps in the V41 step table; since that step keeps its 294
 * bytes, no position in the record moves.
 */
#include "toolframes/BTFramePSetV41.h"

#include "toolframes/BTFramePSetStepV41.h"
#include "toolframes/BTFramePSetV40.h"

namespace {
BTProgramLayout makeProgramV41()
{
    BTProgramLayout l = BTFramePSetV40::layout();
    l.file = "BTFramePSetV41.cpp";
    l.step = BTFramePSetStepV41::layout();
    return l;
}
} // namespace

BTFramePSetV41::BTFramePSetV41() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV41::layout()
{
    static const BTProgramLayout table = makeProgramV41();
    return table;
}
