#include "protocol/UserInfoLogListByTUReadingRequestData.h"

UserInfoLogListByTUReadingRequestData::UserInfoLogListByTUReadingRequestData()
{
    iFirstValue = 0;
    iSecondValue = 0;
    iThirdValue = 0;
}

void UserInfoLogListByTUReadingRequestData::declareFields(
    PayloadFieldTable<UserInfoLogListByTUReadingRequestData>& table)
{
    table.integer(&UserInfoLogListByTUReadingRequestData::iFirstValue)
        .integer(&UserInfoLogListByTUReadingRequestData::iSecondValue)
        .integer(&UserInfoLogListByTUReadingRequestData::iThirdValue);
}
