// BTFramePsetV57: the program record of 3122 bytes of interface versions 57 to 61: the V56 record with the
// gyro angle limit between the step records and the 22-byte block.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePsetV57.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePsetV57 : public BTPSetRecordBuilder {
public:
    BTFramePsetV57();
    ~BTFramePsetV57() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
