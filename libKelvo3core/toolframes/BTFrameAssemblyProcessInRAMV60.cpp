#include "toolframes/BTFrameAssemblyProcessInRAMV60.h"

#include "toolframes/BTAPNodeCodec.h"

namespace {
constexpr const char* kInRAMV60File = "BTFrameAssemblyProcessInRAMV60";
}

bool BTFrameAssemblyProcessInRAMV60::buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation)
{
    return BTAPNodeCodec(*this, kInRAMV60File, BTAPNodeCodec::Body::V60, *this)
        .buildAssemblyOperation(aBuffer, operation);
}

int32_t BTFrameAssemblyProcessInRAMV60::extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area,
                                                                 uint32_t& offset)
{
    return BTAPNodeCodec(*this, kInRAMV60File, BTAPNodeCodec::Body::V60, *this)
        .extractAssemblyOperation(operation, area, offset);
}
