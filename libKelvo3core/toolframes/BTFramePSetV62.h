// BTFramePSetV62: the program record of 3222 bytes of interface version 62: the V57 head and gyro angle limit,
// ten step records of 309 bytes; the step builders' torques scaled by the tool's torque coefficient, the
// program-level torques not; overall angle modes handled as in V42.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV62.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV62 : public BTPSetRecordBuilder {
public:
    BTFramePSetV62();
    ~BTFramePSetV62() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
