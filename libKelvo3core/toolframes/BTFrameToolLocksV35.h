// BTFrameToolLocksV35: the tool-lock codec of interface versions 35 to 48: version 33's, with lock ids up to 51 sent
// as they are.
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocksV33.h"

class BTFrameToolLocksV35 : public virtual Loggable, public BTFrameToolLocksV33 {
public:
    BTFrameToolLocksV35() { uiMaxToolLockId = 51; }
    ~BTFrameToolLocksV35() override = default;
};
