// FileWritingRequestData: the request payload of a write of a file on a device: the integer id, two numbers, device
// type, writing action, then the second and the first text (no order type). Six fields are enough to read it (the
// first text then keeps its value); its decode records an extra field and a short payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/LoggedTabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class FileWritingRequestData : public LoggedTabledRequest<FileWritingRequestData, WritingRequestData> {
public:
    static constexpr const char* kSourceFile = "FileWritingRequestData.cpp";
    static constexpr const char* kDecodeMethod = "FileWritingRequestData::decode";

    FileWritingRequestData()
    {
        iFirstNumber = 0;
        iSecondNumber = 0;
        eDeviceType = 0;
        eWritingAction = 0;
    }

    static void declareFields(PayloadFieldTable<FileWritingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iFirstNumber, IFirstNumber)
    MODEL_ATTRIBUTE(int32_t, iSecondNumber, ISecondNumber)
    MODEL_ATTRIBUTE(int32_t, eDeviceType, EDeviceType)
    MODEL_ATTRIBUTE(int32_t, eWritingAction, EWritingAction)
    MODEL_ATTRIBUTE(RhpString, sFirstText, SFirstText)
    MODEL_ATTRIBUTE(RhpString, sSecondText, SSecondText)
};
