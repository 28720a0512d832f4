// BTFrameAssemblyProcessInRAMV53: 0
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTAPNodes.h"
#include "toolframes/BTFrameAssemblyProcessInRAM.h"

#include <cstdint>

class BTFrameAssemblyProcessInRAMV53 : public BTFrameAssemblyProcessInRAM, public BTAPNodes, public virtual Loggable {
public:
    static constexpr uint32_t kRecordSize = 1216;
    static constexpr uint32_t kCrcOffset = kRecordSize - 2;

    BTFrameAssemblyProcessInRAMV53() = default;
    ~BTFrameAssemblyProcessInRAMV53() override = default;

    bool build(RhpBinary& aBuffer, const AssemblyProcess& process) override;
    // 0, 8 (anything short of the CRC, also a node that would run past it) or 9.
    int32_t extract(AssemblyProcess& process, const RhpBinary& aBuffer) override;
    // The record proper from the offset (in/out): 7 without data, 8 unless exactly kRecordSize bytes follow.
    virtual int32_t extract(AssemblyProcess& process, const uint8_t* data, uint32_t size, uint32_t& offset);

    bool buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation) override;
    bool buildPostCondition(RhpBinary& aBuffer, const PostCondition* condition) override;
    bool buildStartCondition(RhpBinary& aBuffer, const StartCondition* condition) override;
    int32_t extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area, uint32_t& offset) override;
    int32_t extractPostCondition(PostCondition* condition, const BTFieldCodec& area, uint32_t& offset) override;
    int32_t extractStartCondition(StartCondition* condition, const BTFieldCodec& area, uint32_t& offset) override;
};
