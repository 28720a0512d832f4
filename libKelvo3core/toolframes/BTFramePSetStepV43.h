// BTFramePSetStepV43: the step builder of the step record of 295 bytes of interface versions 43 to 46: the V42
// table, with the pulse target written for loosening steps too.
#pragma once

#include "toolframes/BTPSetStepBuilder.h"

class BTFramePSetStepV43 : public BTPSetStepBuilder {
public:
    BTFramePSetStepV43();
    ~BTFramePSetStepV43() override = default;

    // The table of this layout.
    static const BTStepLayout& layout();
};
