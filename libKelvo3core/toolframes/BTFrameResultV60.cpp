#include "toolframes/BTFrameResultV60.h"

// Each tool-manager block is 28 bytes longer than V57's (operation count and description): the batch tight-code
// list lies at 108, the tightening-library and run-reverse blocks at 126, a loosening's tight-code list at 168.
const BTFrameResultV57::Layout BTFrameResultV60::LAYOUT = {
    "BTFrameResultV60.cpp", 1922, 1922, 34, 34, 108, 126, 168, true};
