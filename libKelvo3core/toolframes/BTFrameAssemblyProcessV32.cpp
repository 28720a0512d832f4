#include "toolframes/BTFrameAssemblyProcessV32.h"

#include "toolframes/BTAPNodeCodec.h"
#include "toolframes/BTAPRecordShape.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kV32File = "BTFrameAssemblyProcessV32";
}

bool BTFrameAssemblyProcessV32::build(RhpBinary& aBuffer, const AssemblyProcess& process)
{
    return BTAPRecordShape(*this, kV32File, true).buildRecord(aBuffer, process, *this, kRecordSize, true);
}

int32_t BTFrameAssemblyProcessV32::extract(AssemblyProcess& process, const RhpBinary& aBuffer)
{
    uint32_t offset = 0;
    const int32_t status = extract(process, aBuffer.getData(), aBuffer.getLength(), offset);
    if (offset == kRecordSize)
        return status;
    KLOG(Loggable::ERROR, kV32File, "extract", "Incorrect data read, uiOffset=" + std::to_string(offset));
    return BTFrameStatus::INCORRECT_DATA_SIZE;
}

int32_t BTFrameAssemblyProcessV32::extract(AssemblyProcess& process, const uint8_t* data, uint32_t size,
                                           uint32_t& offset)
{
    return BTAPRecordShape(*this, kV32File, true).extractRecord(process, data, size, offset, *this, kRecordSize);
}

bool BTFrameAssemblyProcessV32::buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation)
{
    return BTAPNodeCodec(*this, kV32File, BTAPNodeCodec::Body::V32, *this).buildAssemblyOperation(aBuffer, operation);
}

bool BTFrameAssemblyProcessV32::buildPostCondition(RhpBinary& aBuffer, const PostCondition* condition)
{
    return BTAPNodeCodec(*this, kV32File, BTAPNodeCodec::Body::V32, *this).buildPostCondition(aBuffer, condition);
}

bool BTFrameAssemblyProcessV32::buildStartCondition(RhpBinary& aBuffer, const StartCondition* condition)
{
    return BTAPNodeCodec(*this, kV32File, BTAPNodeCodec::Body::V32, *this).buildStartCondition(aBuffer, condition);
}

int32_t BTFrameAssemblyProcessV32::extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area,
                                                            uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV32File, BTAPNodeCodec::Body::V32, *this)
        .extractAssemblyOperation(operation, area, offset);
}

int32_t BTFrameAssemblyProcessV32::extractPostCondition(PostCondition* condition, const BTFieldCodec& area,
                                                        uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV32File, BTAPNodeCodec::Body::V32, *this)
        .extractPostCondition(condition, area, offset);
}

int32_t BTFrameAssemblyProcessV32::extractStartCondition(StartCondition* condition, const BTFieldCodec& area,
                                                         uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV32File, BTAPNodeCodec::Body::V32, *this)
        .extractStartCondition(condition, area, offset);
}
