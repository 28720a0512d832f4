// CableParamReadingRequestData: the request payload of the read of a tool's cable parameters (the tool in the
// integer id); the cache flag goes out above protocol version 1.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class CableParamReadingRequestData : public TabledRequest<CableParamReadingRequestData, ReadingRequestData> {
public:
    CableParamReadingRequestData();

    static void declareFields(PayloadFieldTable<CableParamReadingRequestData>& table);

protected:
    // A payload without the flag reads as true.
    void beforeFieldsRead() override;

public:
    MODEL_ATTRIBUTE(bool, bCache, BCache)
};
