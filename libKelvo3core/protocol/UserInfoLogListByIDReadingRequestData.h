// UserInfoLogListByIDReadingRequestData: the request payload of the read of user-information log entries by id
// range.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class UserInfoLogListByIDReadingRequestData
    : public TabledRequest<UserInfoLogListByIDReadingRequestData, ReadingRequestData> {
public:
    UserInfoLogListByIDReadingRequestData();

    static void declareFields(PayloadFieldTable<UserInfoLogListByIDReadingRequestData>& table);

    MODEL_ATTRIBUTE(uint32_t, uiFirstLogId, UiFirstLogId)
    MODEL_ATTRIBUTE(uint32_t, uiLastLogId, UiLastLogId)
};
