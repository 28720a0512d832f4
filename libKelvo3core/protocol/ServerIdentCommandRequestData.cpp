#include "protocol/ServerIdentCommandRequestData.h"

void ServerIdentCommandRequestData::declareFields(PayloadFieldTable<ServerIdentCommandRequestData>& table)
{
    table.text(&ServerIdentCommandRequestData::sAddress)
        .text(&ServerIdentCommandRequestData::sServerIdent)
        .integer(&ServerIdentCommandRequestData::iProtocolVersion)
        .aboveVersion(1)
        .atLeast(2);
}
