// ReportFormatReadingRequestData: the request payload of the read of one report format.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ReportFormatReadingRequestData : public TabledRequest<ReportFormatReadingRequestData, ReadingRequestData> {
public:
    ReportFormatReadingRequestData();

    static void declareFields(PayloadFieldTable<ReportFormatReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iReportFormatId, IReportFormatId)
};
