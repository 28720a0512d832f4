// ReportFormatWritingRequestData: the request payload of a write of a report format: order type and format text
// (the format number stays in the integer id, off the wire).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class ReportFormatWritingRequestData : public TabledRequest<ReportFormatWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<ReportFormatWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sReportFormat, SReportFormat)
};
