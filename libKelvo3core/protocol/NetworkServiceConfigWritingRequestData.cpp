#include "protocol/NetworkServiceConfigWritingRequestData.h"

void NetworkServiceConfigWritingRequestData::declareFields(
    PayloadFieldTable<NetworkServiceConfigWritingRequestData>& table)
{
    table.integer(&NetworkServiceConfigWritingRequestData::tOrderType)
        .text(&NetworkServiceConfigWritingRequestData::sData);
}
