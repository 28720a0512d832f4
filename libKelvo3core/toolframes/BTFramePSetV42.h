// BTFramePSetV42: the program record of 3072 bytes of interface version 42: the head with the program's rotation
// direction and the curves' offset flag, ten step records of 295 bytes and a 20-byte run-reverse or reindex block.
// The remove-fastener limit is capped at 1.06 times the tool's maximum torque before the converter's bound.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV42.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV42 : public BTPSetRecordBuilder {
public:
    BTFramePSetV42();
    ~BTFramePSetV42() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
