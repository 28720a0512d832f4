#include "protocol/AccessControlAuthenticationRequestData.h"

void AccessControlAuthenticationRequestData::declareFields(
    PayloadFieldTable<AccessControlAuthenticationRequestData>& table)
{
    table.text(&AccessControlAuthenticationRequestData::sPinCode);
}
