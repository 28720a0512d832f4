// BTFramePSetV40: the program record of 3060 bytes of interface version 40: the V32 head with a pulse threshold, ten
// step records of 294 bytes and a 20-byte run-reverse or reindex block carrying the run reverse's pulse values.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV40.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV40 : public BTPSetRecordBuilder {
public:
    BTFramePSetV40();
    ~BTFramePSetV40() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
