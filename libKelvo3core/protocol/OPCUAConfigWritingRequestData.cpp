#include "protocol/OPCUAConfigWritingRequestData.h"

void OPCUAConfigWritingRequestData::declareFields(PayloadFieldTable<OPCUAConfigWritingRequestData>& table)
{
    table.text(&OPCUAConfigWritingRequestData::sData);
}
