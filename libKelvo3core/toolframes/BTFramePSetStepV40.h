// BTFramePSetStepV40: the step builder of the step record of 294 bytes of interface version 40 (the pulse target
// of tightening steps at 15; external-tool steps are refused by the record, built by BTFramePSetStepV41). The
// shared builder BTPSetStepBuilder over this layout's table, made in BTFramePSetStepV40.cpp.
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV40 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV40();
    ~BTFramePSetStepV40() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
