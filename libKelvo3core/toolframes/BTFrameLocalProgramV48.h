// BTFrameLocalProgramV48: the local program record of interface versions 48: 98 bytes, the version 40 record with eight
// reserved bytes at 47 (every field from there on 8 bytes later).
// Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "toolframes/BTFrameLocalProgramV40.h"

class BTFrameLocalProgramV48 : public BTFrameLocalProgramV40 {
public:
    BTFrameLocalProgramV48() : BTFrameLocalProgramV48(layout(), nullptr) {}
    ~BTFrameLocalProgramV48() override = default;

    static const BTLocalProgramLayout& layout();

protected:
    BTFrameLocalProgramV48(const BTLocalProgramLayout& own, const BTLocalProgramLayout* plain)
        : BTFrameLocalProgramV40(own, plain)
    {
    }
};
