#include "protocol/ToolStartMotorAlignAcknowledgeData.h"

void ToolStartMotorAlignAcknowledgeData::declareFields(ReplyFieldTable<ToolStartMotorAlignAcknowledgeData>& table)
{
    using C = ToolStartMotorAlignAcknowledgeData;
    table.id()
        .integer(&C::iFirstValue)
        .integer(&C::iSecondValue)
        // The length of the text as written; a received value is dropped.
        .integer([](const C& o) { return static_cast<int32_t>(o.sText.length()); }, [](C&, const int32_t&) {})
        .text(&C::sText)
        .integer([](const C& o) { return o.iP[0]; }, [](C& o, const int32_t& v) { o.iP[0] = v; })
        .integer([](const C& o) { return o.iQ[0]; }, [](C& o, const int32_t& v) { o.iQ[0] = v; })
        .integer([](const C& o) { return o.iP[1]; }, [](C& o, const int32_t& v) { o.iP[1] = v; })
        .integer([](const C& o) { return o.iQ[1]; }, [](C& o, const int32_t& v) { o.iQ[1] = v; })
        .integer(&C::iLastValue);
}

COUNTED_FIELD_TABLE_REPLY_INSTANCE(ToolStartMotorAlignAcknowledgeData)
