#include "protocol/CtrlStatusReadingReplyData.h"

void CtrlStatusReadingReplyData::declareFields(ReplyFieldTable<CtrlStatusReadingReplyData>& table)
{
    (void)table;
}
