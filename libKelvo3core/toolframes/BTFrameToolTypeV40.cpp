#include "toolframes/BTFrameToolTypeV40.h"

// The word of the version is that of BTFrameToolTypeV32 with the flags of carriedFlags.
