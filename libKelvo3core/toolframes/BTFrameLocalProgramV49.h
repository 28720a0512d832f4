// BTFrameLocalProgramV49: the local program record of interface versions 49 to 53: 116 bytes, 26 reserved bytes at 47
// (the fields 18 bytes later than in version 48).
// Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "toolframes/BTFrameLocalProgramV48.h"

class BTFrameLocalProgramV49 : public BTFrameLocalProgramV48 {
public:
    BTFrameLocalProgramV49() : BTFrameLocalProgramV49(layout(), nullptr) {}
    ~BTFrameLocalProgramV49() override = default;

    static const BTLocalProgramLayout& layout();

protected:
    BTFrameLocalProgramV49(const BTLocalProgramLayout& own, const BTLocalProgramLayout* plain)
        : BTFrameLocalProgramV48(own, plain)
    {
    }
};
