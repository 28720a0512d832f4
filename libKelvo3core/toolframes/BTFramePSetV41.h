// BTFramePSetV41: the program record of 3060 bytes of interface version 41: the V32 head with a pulse threshold, ten
// step records of 294 bytes and a 20-byte run-reverse or reindex block carrying the run reverse's pulse values.
// Builds external-tool steps, which the V40 record refuses.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV41.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV41 : public BTPSetRecordBuilder {
public:
    BTFramePSetV41();
    ~BTFramePSetV41() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
