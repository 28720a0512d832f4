// BTFrameRemoteControlPsetLoadV33: the request that loads a program while the tool is under remote control
// (03 00, the program number big-endian, 00 00) and the tool's 4-byte answer (the program number in bytes 2-3),
// interface versions 33 and later.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameRemoteControlPsetLoad.h"

#include <cstdint>

class BTFrameRemoteControlPsetLoadV33 : public virtual Loggable, public BTFrameRemoteControlPsetLoad {
public:
    BTFrameRemoteControlPsetLoadV33() = default;
    ~BTFrameRemoteControlPsetLoadV33() override = default;

    // The number's low 16 bits; always true.
    bool build(RhpBinary& aBuffer, uint32_t psetNumber) override;
    // 0 with the answered number; 8 (logged, number unchanged) for an answer that is not 4 bytes long.
    int32_t extract(uint32_t& psetNumber, const RhpBinary& aBuffer) override;
};
