// BTFramePSetV53: the program record of 3114 bytes of interface versions 53 to 55: the V47 head, ten step records
// of 299 bytes (overall fields one byte further) and the 22-byte block.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV53.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV53 : public BTPSetRecordBuilder {
public:
    BTFramePSetV53();
    ~BTFramePSetV53() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
