// BTFrameRemoteControlStartFixtureV50: the fixture variant of the remote trigger request: 06 10, 00 01 when
// pressing, 00 00 when releasing, 00 00.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameRemoteControlStartFixture.h"

class BTFrameRemoteControlStartFixtureV50 : public virtual Loggable, public BTFrameRemoteControlStartFixture {
public:
    BTFrameRemoteControlStartFixtureV50() = default;
    ~BTFrameRemoteControlStartFixtureV50() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, bool release) override;
};
