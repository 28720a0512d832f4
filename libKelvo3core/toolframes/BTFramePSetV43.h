// BTFramePSetV43: the program record of 3072 bytes of interface versions 43 to 46: the V42 record with the
// V43 step records; the remove-fastener limit is bounded by the converter only.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV43.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV43 : public BTPSetRecordBuilder {
public:
    BTFramePSetV43();
    ~BTFramePSetV43() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
