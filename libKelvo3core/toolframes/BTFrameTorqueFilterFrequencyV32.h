// BTFrameTorqueFilterFrequencyV32: the battery tool's "Torque Filter frequency" record, interface versions 32 to
// 36: one host-order 16-bit word, the torque filter frequency (low 16 bits). The software filter is not carried.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTorqueFilterFrequency.h"

#include <cstdint>

class BTFrameTorqueFilterFrequencyV32 : public BTFrameTorqueFilterFrequency, public virtual Loggable {
public:
    BTFrameTorqueFilterFrequencyV32() = default;
    ~BTFrameTorqueFilterFrequencyV32() override = default;

    // Replaces the buffer's content by the record; always true.
    bool build(RhpBinary& aBuffer, uint32_t frequency, uint32_t softwareFrequency) override;
    // 0 with the frequency of a 2-byte record (software frequency 0); 8 (logged) for another length, both 0.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& frequency, uint32_t& softwareFrequency) override;
};
