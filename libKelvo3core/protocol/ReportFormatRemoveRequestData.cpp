#include "protocol/ReportFormatRemoveRequestData.h"

void ReportFormatRemoveRequestData::declareFields(PayloadFieldTable<ReportFormatRemoveRequestData>& table)
{
    table.integer(&ReportFormatRemoveRequestData::iReportFormatId);
}
