// BTFrameLocalProgramV40: the local program record of interface versions 40 to 47 (90 bytes), and the base of the
// later versions' codecs, which share its coherency check and its rounding of 16-bit fields. The run-reverse forms
// of build and extract behave as the plain ones up to version 57: the record carries no run-reverse data.
// Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "toolframes/BTLocalProgramCodec.h"

class BTFrameLocalProgramV40 : public BTLocalProgramCodec {
public:
    BTFrameLocalProgramV40() : BTFrameLocalProgramV40(layout(), nullptr) {}
    ~BTFrameLocalProgramV40() override = default;

    static const BTLocalProgramLayout& layout();

protected:
    BTFrameLocalProgramV40(const BTLocalProgramLayout& own, const BTLocalProgramLayout* plain)
        : BTLocalProgramCodec(own, plain)
    {
    }
};
