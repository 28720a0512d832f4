// ReportFormatRemoveRequestData: the request payload of the removal of one report format: its number; built with
// the removal order type, which stays off the wire.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class ReportFormatRemoveRequestData : public TabledRequest<ReportFormatRemoveRequestData, WritingRequestData> {
public:
    ReportFormatRemoveRequestData()
    {
        iReportFormatId = 0;
        tOrderType = kRemoveOrder;
    }

    static void declareFields(PayloadFieldTable<ReportFormatRemoveRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iReportFormatId, IReportFormatId)
};
