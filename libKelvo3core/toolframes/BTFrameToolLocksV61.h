// BTFrameToolLocksV61: the tool-lock codec of interface versions 61 and 62: version 33's, with lock ids up to 100 sent
// as they are.
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocksV58.h"
#include "toolstatus/Enum_Tool_Lock.h"

class BTFrameToolLocksV61 : public virtual Loggable, public BTFrameToolLocksV58 {
public:
    BTFrameToolLocksV61() { uiMaxToolLockId = LCK_OPEN_PROTOCOL_EARLY_LOCK; }
    ~BTFrameToolLocksV61() override = default;
};
