// BTFrameTorqueFilterFrequencyV40: the battery tool's "Torque Filter frequency" record from interface version 40:
// two host-order 16-bit words, the torque filter and the software torque filter frequencies (low 16 bits).
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTorqueFilterFrequencyV32.h"

#include <cstdint>

class BTFrameTorqueFilterFrequencyV40 : public BTFrameTorqueFilterFrequencyV32 {
public:
    BTFrameTorqueFilterFrequencyV40() = default;
    ~BTFrameTorqueFilterFrequencyV40() override = default;

    // Replaces the buffer's content by the record; always true.
    bool build(RhpBinary& aBuffer, uint32_t frequency, uint32_t softwareFrequency) override;
    // 0 with the frequencies of a 4-byte record; 8 (logged) for another length, both 0.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& frequency, uint32_t& softwareFrequency) override;
};
