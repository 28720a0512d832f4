// BTFrameToolLocksV55: the tool-lock codec of interface versions 55 to 57: version 33's, with lock ids up to 89 sent
// as they are.
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocksV52.h"

class BTFrameToolLocksV55 : public virtual Loggable, public BTFrameToolLocksV52 {
public:
    BTFrameToolLocksV55() { uiMaxToolLockId = 89; }
    ~BTFrameToolLocksV55() override = default;
};
