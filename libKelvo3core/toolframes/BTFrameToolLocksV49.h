// BTFrameToolLocksV49: the tool-lock codec of interface versions 49 to 51: version 33's, with lock ids up to 76 sent
// as they are.
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocksV35.h"

class BTFrameToolLocksV49 : public virtual Loggable, public BTFrameToolLocksV35 {
public:
    BTFrameToolLocksV49() { uiMaxToolLockId = 76; }
    ~BTFrameToolLocksV49() override = default;
};
