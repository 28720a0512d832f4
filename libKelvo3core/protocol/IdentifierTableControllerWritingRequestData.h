// IdentifierTableControllerWritingRequestData: the request payload of a write of the controller's identifier table:
// the table text; the order type stays off the wire and reads back as 2.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class IdentifierTableControllerWritingRequestData
    : public TabledRequest<IdentifierTableControllerWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<IdentifierTableControllerWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sIdentifierTable, SIdentifierTable)

protected:
    void beforeFieldsRead() override { tOrderType = Enum_UPDATE; }
};
