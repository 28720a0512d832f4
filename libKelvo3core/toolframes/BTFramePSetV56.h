// BTFramePSetV56: the program record of 3118 bytes of interface version 56: the torque coefficient inserted at
// 58 and the head after it four bytes further, ten step records of 299 bytes; every torque of the record scaled
// by the tool's torque coefficient; overall angle mode 3 switched off silently.
// The shared builder BTPSetRecordBuilder over this layout's table, made in BTFramePSetV56.cpp.
#pragma once

#include "toolframes/BTPSetRecordBuilder.h"

class BTFramePSetV56 : public BTPSetRecordBuilder {
public:
    BTFramePSetV56();
    ~BTFramePSetV56() override = default;

    // The table of this layout.
    static const BTProgramLayout& layout();
};
