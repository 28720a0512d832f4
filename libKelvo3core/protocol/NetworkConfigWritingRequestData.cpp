#include "protocol/NetworkConfigWritingRequestData.h"

void NetworkConfigWritingRequestData::declareFields(PayloadFieldTable<NetworkConfigWritingRequestData>& table)
{
    table.integer(&NetworkConfigWritingRequestData::tOrderType).text(&NetworkConfigWritingRequestData::sData);
}
