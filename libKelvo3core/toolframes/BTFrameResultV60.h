// BTFrameResultV60: reads the stored result record of a battery tool of API version 60 to 62. The record is that
// of BTFrameResultV57 with each tool-manager block 28 bytes longer: it carries the Result's operation count and
// its assembly-operation description (26 bytes of text), and in a tightening the LED word lies behind the
// operation count; every later part of the record lies 28 bytes further. The largest record is 1922 bytes
// (checkSize and work area alike). Every rule, status and text is V57's; the log records carry this class's
// source file name.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV57.h"

class BTFrameResultV60 : public BTFrameResultV57 {
public:
    static const Layout LAYOUT;

    BTFrameResultV60() = default;
    ~BTFrameResultV60() override = default;

    const Layout& layout() const override { return LAYOUT; }
};
