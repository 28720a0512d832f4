#include "protocol/ReportFormatWritingRequestData.h"

void ReportFormatWritingRequestData::declareFields(PayloadFieldTable<ReportFormatWritingRequestData>& table)
{
    table.integer(&ReportFormatWritingRequestData::tOrderType).text(&ReportFormatWritingRequestData::sReportFormat);
}
