// DateAndTimeWritingRequestData: the request payload of the setting of the controller's clock: date and time
// ("%lu", read in automatic base) and an option integer (1 at construction; the client sends 0), no order type. Its
// decode records an extra field only.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/LoggedTabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class DateAndTimeWritingRequestData : public LoggedTabledRequest<DateAndTimeWritingRequestData, WritingRequestData> {
public:
    static constexpr const char* kSourceFile = "DateAndTimeWritingRequestData.cpp";
    static constexpr const char* kDecodeMethod = "DateAndTimeWritingRequestData::decode";

    DateAndTimeWritingRequestData()
    {
        uiDateAndTime = 0;
        iOption = 1;
    }

    static void declareFields(PayloadFieldTable<DateAndTimeWritingRequestData>& table);

    MODEL_ATTRIBUTE(uint32_t, uiDateAndTime, UiDateAndTime)
    MODEL_ATTRIBUTE(int32_t, iOption, IOption)

protected:
    bool logsFieldCount() const override { return false; }
};
