// BinaryResultListByIDReadingReplyData: read reply carrying a list of tightening results in binary form,
// asked for by id, kept as the payload bytes came; three numbers that travel in neither direction.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class BinaryResultListByIDReadingReplyData : public ReadingReplyData {
public:
    BinaryResultListByIDReadingReplyData()
    {
        iFirstNumber = 0;
        iSecondNumber = 0;
        iThirdNumber = 0;
    }
    ~BinaryResultListByIDReadingReplyData() override = default;

    // The bytes cleared, then the payload appended as it is (any byte value); -1 for null data.
    int32_t decode(char* text, int32_t length) override;
    // Empty: the bytes travel only as bytes.
    RhpString encode() const override { return RhpString(); }
    // A copy of the bytes.
    RhpBinary encodeBinary() const override { return aBytes; }

    RhpBinary getBytes() const { return aBytes; }
    void setBytes(const RhpBinary& value) { aBytes = value; }

    MODEL_ATTRIBUTE(int32_t, iFirstNumber, IFirstNumber)
    MODEL_ATTRIBUTE(int32_t, iSecondNumber, ISecondNumber)
    MODEL_ATTRIBUTE(int32_t, iThirdNumber, IThirdNumber)

private:
    RhpBinary aBytes;
};
