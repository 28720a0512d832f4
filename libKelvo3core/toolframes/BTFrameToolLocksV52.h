// BTFrameToolLocksV52: the tool-lock codec of interface versions 52 to 54: version 33's, with lock ids up to 82 sent
// as they are.
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocksV49.h"

class BTFrameToolLocksV52 : public virtual Loggable, public BTFrameToolLocksV49 {
public:
    BTFrameToolLocksV52() { uiMaxToolLockId = 82; }
    ~BTFrameToolLocksV52() override = default;
};
