// UserInfoLogListByIDReadingReplyData: read reply carrying a block of user-information log entries as raw
// bytes: four integers, the size of the block, then the block itself (any byte value) and one 0x10. The text
// of the block up to its first zero byte is also kept as the payload text.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/PayloadFieldWriter.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class UserInfoLogListByIDReadingReplyData : public ReadingReplyData {
public:
    static constexpr int32_t kFieldCount = 6;

    UserInfoLogListByIDReadingReplyData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
        iThirdValue = 0;
        iFourthValue = 0;
        uiLogSize = 0;
    }
    ~UserInfoLogListByIDReadingReplyData() override = default;

    // Fields 1 to 5 up to their separators, then as many bytes as the size says and their separator; every
    // failure is logged.
    int32_t decode(char* text, int32_t length) override;
    // Fields 1 to 5 and the payload text (a log holding a zero byte is cut there).
    RhpString encode() const override;
    bool isEncodable() const override;
    // Fields 1 to 5, the log bytes as they are, one 0x10: the form that decode reads back.
    RhpBinary encodeBinary() const override;

    RhpBinary getLog() const { return aLog; }
    void setLog(const RhpBinary& value) { aLog = value; }

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(int32_t, iThirdValue, IThirdValue)
    MODEL_ATTRIBUTE(int32_t, iFourthValue, IFourthValue)
    MODEL_ATTRIBUTE(uint32_t, uiLogSize, UiLogSize)

private:
    PayloadFieldWriter numbers() const;
    // Logs "BytesParsed vs FrameLength error (consumed vs length)" and returns -1.
    int32_t lengthError(int64_t consumed, int32_t length);

    RhpBinary aLog;
};
