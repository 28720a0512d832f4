#include "protocol/AccessControlSettingWritingRequestData.h"

void AccessControlSettingWritingRequestData::declareFields(
    PayloadFieldTable<AccessControlSettingWritingRequestData>& table)
{
    table.integer(&AccessControlSettingWritingRequestData::tOrderType)
        .text(&AccessControlSettingWritingRequestData::sPIN)
        .text(&AccessControlSettingWritingRequestData::sAccessControlConfig);
}
