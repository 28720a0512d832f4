// BTFrameAssemblyProcessV36: the stored assembly-process record of interface versions 36 and 40: the record of
// version 32 whose tightening body carries the retry counter and options bits 10 and 11.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameAssemblyProcessV32.h"

class BTFrameAssemblyProcessV36 : public BTFrameAssemblyProcessV32 {
public:
    BTFrameAssemblyProcessV36() = default;
    ~BTFrameAssemblyProcessV36() override = default;

    bool buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation) override;
    int32_t extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area, uint32_t& offset) override;
};
