// BTFrameLocalProgramV54: the local program record of interface versions 54 to 57: 134 bytes, torques in 32-bit fields
// and the rundown and downshift speeds in tenths.
// Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "toolframes/BTFrameLocalProgramV49.h"

class BTFrameLocalProgramV54 : public BTFrameLocalProgramV49 {
public:
    BTFrameLocalProgramV54() : BTFrameLocalProgramV54(layout(), nullptr) {}
    ~BTFrameLocalProgramV54() override = default;

    static const BTLocalProgramLayout& layout();

protected:
    BTFrameLocalProgramV54(const BTLocalProgramLayout& own, const BTLocalProgramLayout* plain)
        : BTFrameLocalProgramV49(own, plain)
    {
    }
};
