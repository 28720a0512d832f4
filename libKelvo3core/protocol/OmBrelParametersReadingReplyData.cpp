#include "protocol/OmBrelParametersReadingReplyData.h"

void OmBrelParametersReadingReplyData::declareFields(ReplyFieldTable<OmBrelParametersReadingReplyData>& table)
{
    table.payloadText();
}
