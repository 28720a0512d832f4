/*
 * Both directions go to a BTAPNodeCodec built for the single call with the V60 body selected. This
 * object is passed to it twice, and the class itself adds nothing but that choice and kV60File.
 */
#include "toolframes/BTFrameAssemblyProcessV60.h"

#include "toolframes/BTAPNodeCodec.h"

namespace {
constexpr const char* kV60File = "BTFrameAssemblyProcessV60";
}

bool BTFrameAssemblyProcessV60::buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation)
{
    return BTAPNodeCodec(*this, kV60File, BTAPNodeCodec::Body::V60, *this).buildAssemblyOperation(aBuffer, operation);
}

int32_t BTFrameAssemblyProcessV60::extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area,
                                                            uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV60File, BTAPNodeCodec::Body::V60, *this)
        .extractAssemblyOperation(operation, area, offset);
}
