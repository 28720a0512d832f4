#include "toolframes/BTFrameAssemblyProcessV36.h"

#include "toolframes/BTAPNodeCodec.h"

namespace {
constexpr const char* kV36File = "BTFrameAssemblyProcessV36";
}

bool BTFrameAssemblyProcessV36::buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation)
{
    return BTAPNodeCodec(*this, kV36File, BTAPNodeCodec::Body::V36, *this).buildAssemblyOperation(aBuffer, operation);
}

int32_t BTFrameAssemblyProcessV36::extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area,
                                                            uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV36File, BTAPNodeCodec::Body::V36, *this)
        .extractAssemblyOperation(operation, area, offset);
}
