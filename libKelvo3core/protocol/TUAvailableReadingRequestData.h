// TUAvailableReadingRequestData: the request payload of asks whether a tightening unit (the integer id) is
// available, with a monitor action.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class TUAvailableReadingRequestData : public TabledRequest<TUAvailableReadingRequestData, ReadingRequestData> {
public:
    TUAvailableReadingRequestData();

    static void declareFields(PayloadFieldTable<TUAvailableReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iMonitorAction, IMonitorAction)
};
