#include "protocol/KelvonetParametersWritingRequestData.h"

void KelvonetParametersWritingRequestData::declareFields(PayloadFieldTable<KelvonetParametersWritingRequestData>& table)
{
    table.integer(&KelvonetParametersWritingRequestData::tOrderType).text(&KelvonetParametersWritingRequestData::sData);
}
