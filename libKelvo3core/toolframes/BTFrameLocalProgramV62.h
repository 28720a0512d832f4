// BTFrameLocalProgramV62: the local program record of interface version 62: 142 bytes, the version 58 record with the
// step's pulse settings (control mode, amplitude and its half, ramp duration) and the fields after 129 rearranged. The
// plain build still gives the version 54 record.
// Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "toolframes/BTFrameLocalProgramV58.h"

class BTFrameLocalProgramV62 : public BTFrameLocalProgramV58 {
public:
    BTFrameLocalProgramV62() : BTFrameLocalProgramV62(layout(), &BTFrameLocalProgramV54::layout()) {}
    ~BTFrameLocalProgramV62() override = default;

    static const BTLocalProgramLayout& layout();

protected:
    BTFrameLocalProgramV62(const BTLocalProgramLayout& own, const BTLocalProgramLayout* plain)
        : BTFrameLocalProgramV58(own, plain)
    {
    }
};
