// BTFrameAssemblyProcessV60: the stored assembly-process record of interface versions 60 to 62: the record of
// version 41 whose tightening body adds the operation number and a 26-byte description.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameAssemblyProcessV41.h"

class BTFrameAssemblyProcessV60 : public BTFrameAssemblyProcessV41 {
public:
    BTFrameAssemblyProcessV60() = default;
    ~BTFrameAssemblyProcessV60() override = default;

    bool buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation) override;
    int32_t extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area, uint32_t& offset) override;
};
