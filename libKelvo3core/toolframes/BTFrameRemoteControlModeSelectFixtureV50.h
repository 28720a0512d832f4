// BTFrameRemoteControlModeSelectFixtureV50: the fixture variant of the remote-control mode request: 06 00, the
// mode's low 16 bits big-endian, 00 00.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameRemoteControlModeSelectFixture.h"

class BTFrameRemoteControlModeSelectFixtureV50 : public virtual Loggable, public BTFrameRemoteControlModeSelectFixture {
public:
    BTFrameRemoteControlModeSelectFixtureV50() = default;
    ~BTFrameRemoteControlModeSelectFixtureV50() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, uint32_t mode) override;
};
