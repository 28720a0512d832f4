#include "protocol/OmBrelParametersWritingRequestData.h"

void OmBrelParametersWritingRequestData::declareFields(PayloadFieldTable<OmBrelParametersWritingRequestData>& table)
{
    table.integer(&OmBrelParametersWritingRequestData::tOrderType).text(&OmBrelParametersWritingRequestData::sData);
}
