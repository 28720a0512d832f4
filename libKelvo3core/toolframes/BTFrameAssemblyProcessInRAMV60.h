// BTFrameAssemblyProcessInRAMV60: the in-RAM assembly process of interface versions 60 to 62: the record of
// version 53 with the tightening body of version 60 (operation number read back one higher than written).
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameAssemblyProcessInRAMV53.h"

class BTFrameAssemblyProcessInRAMV60 : public BTFrameAssemblyProcessInRAMV53 {
public:
    BTFrameAssemblyProcessInRAMV60() = default;
    ~BTFrameAssemblyProcessInRAMV60() override = default;

    bool buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation) override;
    int32_t extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area, uint32_t& offset) override;
};
