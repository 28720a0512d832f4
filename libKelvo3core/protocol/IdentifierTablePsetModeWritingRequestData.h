// IdentifierTablePsetModeWritingRequestData: the request payload of a write of the identifier table of a tightening
// unit: unit number and table text; the order type stays off the wire and reads back as 2.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class IdentifierTablePsetModeWritingRequestData
    : public TabledRequest<IdentifierTablePsetModeWritingRequestData, WritingRequestData> {
public:
    IdentifierTablePsetModeWritingRequestData() { iTUId = 0; }

    static void declareFields(PayloadFieldTable<IdentifierTablePsetModeWritingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(RhpString, sIdentifierTable, SIdentifierTable)

protected:
    void beforeFieldsRead() override { tOrderType = Enum_UPDATE; }
};
