// ToolGyroCalibrationAcknowledgeData: reply to a gyroscope calibration: the tool id (the integer id) and five
// integers, the fifth optional when read (it then keeps its value) and always written. Its decode records an
// extra field and a wrong field count.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CountedFieldTableReply.h"

#include <cstdint>

class ToolGyroCalibrationAcknowledgeData : public CountedFieldTableReply<ToolGyroCalibrationAcknowledgeData> {
public:
    static constexpr const char* kSourceFile = "ToolGyroCalibrationAcknowledgeData.cpp";
    static constexpr const char* kExtraFieldMethod = "ToolGyroCalibrationAcknowledgeData::decode";
    static constexpr const char* kExtraFieldText = "Unkown param ";
    static constexpr const char* kFieldCountMethod = kExtraFieldMethod;

    ToolGyroCalibrationAcknowledgeData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
        iThirdValue = 0;
        iFourthValue = 0;
        iFifthValue = 0;
    }

    static void declareFields(ReplyFieldTable<ToolGyroCalibrationAcknowledgeData>& table);
    static RhpString fieldCountMessage(int32_t count)
    {
        return "Incorrect nb of param " + ReplyFieldText::intText(count);
    }

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(int32_t, iThirdValue, IThirdValue)
    MODEL_ATTRIBUTE(int32_t, iFourthValue, IFourthValue)
    MODEL_ATTRIBUTE(int32_t, iFifthValue, IFifthValue)
};

COUNTED_FIELD_TABLE_REPLY_EXTERN(ToolGyroCalibrationAcknowledgeData)
