#include "toolframes/BTFrameToolTypeV46.h"

// The word of the version is that of BTFrameToolTypeV32 with the flags of carriedFlags.
