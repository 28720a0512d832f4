// BTFrameToolLocksV58: the tool-lock codec of interface versions 58 to 60: version 33's, with lock ids up to 97 sent
// as they are.
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocksV55.h"
#include "toolstatus/Enum_Tool_Lock.h"

class BTFrameToolLocksV58 : public virtual Loggable, public BTFrameToolLocksV55 {
public:
    BTFrameToolLocksV58() { uiMaxToolLockId = LCK_VWXML_IO_CONFIGURATION; }
    ~BTFrameToolLocksV58() override = default;
};
