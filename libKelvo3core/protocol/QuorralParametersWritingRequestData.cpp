#include "protocol/QuorralParametersWritingRequestData.h"

void QuorralParametersWritingRequestData::declareFields(PayloadFieldTable<QuorralParametersWritingRequestData>& table)
{
    table.integer(&QuorralParametersWritingRequestData::tOrderType).text(&QuorralParametersWritingRequestData::sData);
}
