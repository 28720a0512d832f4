// BTFramePSetStepV42: the step builder of the step record of 295 bytes of interface version 42 (header at the
// positions the later 295-byte layouts keep: ignore-NOK flag at 12, post-step delay at 14, pulse target of tightening
// steps at 16; loosening steps carry no pulse target). The shared builder BTPSetStepBuilder over this layout's
// table, made in BTFramePSetStepV42.cpp.
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV42 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV42();
    ~BTFramePSetStepV42() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
