// SingleCounterWritingRequestData: the request payload of a write of one tightening counter: order type (only the
// update is accepted), counter id (0 to 45) and counter value. Its decode records a refused order type or counter
// id, an extra field and a short payload; a refused order type stays stored.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/LoggedTabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class SingleCounterWritingRequestData
    : public LoggedTabledRequest<SingleCounterWritingRequestData, WritingRequestData> {
public:
    static constexpr const char* kSourceFile = "SingleCounterWritingRequestData.cpp";
    static constexpr const char* kDecodeMethod = "SingleCounterWritingRequestData::decode";

    SingleCounterWritingRequestData()
    {
        eCounterId = 0;
        iCounterValue = 0;
    }

    static void declareFields(PayloadFieldTable<SingleCounterWritingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, eCounterId, ECounterId)
    MODEL_ATTRIBUTE(int32_t, iCounterValue, ICounterValue)
    // The last counter id.
    static constexpr int32_t kLastCounterId = 45;

protected:
    bool checkField(int32_t index, const char* field) override;
};
