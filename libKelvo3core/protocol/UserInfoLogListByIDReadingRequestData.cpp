#include "protocol/UserInfoLogListByIDReadingRequestData.h"

UserInfoLogListByIDReadingRequestData::UserInfoLogListByIDReadingRequestData()
{
    uiFirstLogId = 0;
    uiLastLogId = 0;
}

void UserInfoLogListByIDReadingRequestData::declareFields(
    PayloadFieldTable<UserInfoLogListByIDReadingRequestData>& table)
{
    table.unsignedValue(&UserInfoLogListByIDReadingRequestData::uiFirstLogId)
        .unsignedValue(&UserInfoLogListByIDReadingRequestData::uiLastLogId);
}
