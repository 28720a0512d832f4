#include "protocol/ReportFormatReadingRequestData.h"

ReportFormatReadingRequestData::ReportFormatReadingRequestData()
{
    iReportFormatId = 0;
}

void ReportFormatReadingRequestData::declareFields(PayloadFieldTable<ReportFormatReadingRequestData>& table)
{
    table.integer(&ReportFormatReadingRequestData::iReportFormatId);
}
