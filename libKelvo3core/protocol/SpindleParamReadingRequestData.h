// SpindleParamReadingRequestData: the request payload of the read of one spindle's parameters (the spindle in
// the integer id); the cache flag goes out above protocol version 1.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class SpindleParamReadingRequestData : public TabledRequest<SpindleParamReadingRequestData, ReadingRequestData> {
public:
    SpindleParamReadingRequestData();

    static void declareFields(PayloadFieldTable<SpindleParamReadingRequestData>& table);

protected:
    // A payload without the flag reads as true.
    void beforeFieldsRead() override;

public:
    MODEL_ATTRIBUTE(bool, bCache, BCache)
};
