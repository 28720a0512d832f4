// BTFramePSetV32: the program record of 3034 bytes of interface versions 32 to 36: ten step records of 292 bytes and a
// 16-byte run-reverse or reindex block. The shared builder BTPSetRecordBuilder over this layout's table, made in
// BTFramePSetV32.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV32 : public BTPSetRecordBuilder {
public:
    BTFramePSetV32();
    ~BTFramePSetV32() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
