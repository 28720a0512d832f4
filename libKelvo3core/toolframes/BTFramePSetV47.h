// BTFramePSetV47: the program record of 3074 bytes of interface versions 47 to 52: the V43 record with the V47
// step records and a 22-byte run-reverse or reindex block carrying the run reverse's curve duration.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV47.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV47 : public BTPSetRecordBuilder {
public:
    BTFramePSetV47();
    ~BTFramePSetV47() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
