// UserInfoLogListByTUReadingReplyData: read reply carrying the user-information log entries of a tightening
// unit in binary form, kept as the payload bytes came.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class UserInfoLogListByTUReadingReplyData : public ReadingReplyData {
public:
    UserInfoLogListByTUReadingReplyData() = default;
    ~UserInfoLogListByTUReadingReplyData() override = default;

    // The bytes cleared, then the payload appended as it is (any byte value); -1 for null data.
    int32_t decode(char* text, int32_t length) override;
    // Empty: the bytes travel only as bytes.
    RhpString encode() const override { return RhpString(); }
    // A copy of the bytes.
    RhpBinary encodeBinary() const override { return aBytes; }

    RhpBinary getBytes() const { return aBytes; }
    void setBytes(const RhpBinary& value) { aBytes = value; }

private:
    RhpBinary aBytes;
};
