// BTFrameLocalProgramV58: the local program record of interface versions 58 to 61: 138 bytes, the version 54 record
// with the final speed, the speed-control code and the run-reverse speed. Only the run-reverse build writes it; the
// plain build still gives the version 54 record.
// Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "toolframes/BTFrameLocalProgramV54.h"

class BTFrameLocalProgramV58 : public BTFrameLocalProgramV54 {
public:
    BTFrameLocalProgramV58() : BTFrameLocalProgramV58(layout(), &BTFrameLocalProgramV54::layout()) {}
    ~BTFrameLocalProgramV58() override = default;

    static const BTLocalProgramLayout& layout();

protected:
    BTFrameLocalProgramV58(const BTLocalProgramLayout& own, const BTLocalProgramLayout* plain)
        : BTFrameLocalProgramV54(own, plain)
    {
    }
};
