// DriveParamReadingRequestData: the request payload of the read of a drive's parameters (the drive in the
// integer id) with the read-cache flag; a successful decode is logged at INFO.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class DriveParamReadingRequestData : public TabledRequest<DriveParamReadingRequestData, ReadingRequestData> {
public:
    DriveParamReadingRequestData() { bReadCache = true; }

    static void declareFields(PayloadFieldTable<DriveParamReadingRequestData>& table);
    int32_t decode(char* text, int32_t length) override;
    virtual const char* getClassName() const { return "DriveParamReadingRequestData"; }

    MODEL_ATTRIBUTE(bool, bReadCache, BReadCache)

protected:
    // A payload without the flag reads as true.
    void beforeFieldsRead() override { bReadCache = true; }
};
