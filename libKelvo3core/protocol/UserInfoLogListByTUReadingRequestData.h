// UserInfoLogListByTUReadingRequestData: the request payload of the read of a tightening unit's
// user-information log: three integers.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class UserInfoLogListByTUReadingRequestData
    : public TabledRequest<UserInfoLogListByTUReadingRequestData, ReadingRequestData> {
public:
    UserInfoLogListByTUReadingRequestData();

    static void declareFields(PayloadFieldTable<UserInfoLogListByTUReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(int32_t, iThirdValue, IThirdValue)
};
