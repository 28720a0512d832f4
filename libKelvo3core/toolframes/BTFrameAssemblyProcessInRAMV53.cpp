#include "toolframes/BTFrameAssemblyProcessInRAMV53.h"

#include "toolframes/BTAPNodeCodec.h"
#include "toolframes/BTAPRecordShape.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kInRAMV53File = "BTFrameAssemblyProcessInRAMV53";
}

bool BTFrameAssemblyProcessInRAMV53::build(RhpBinary& aBuffer, const AssemblyProcess& process)
{
    return BTAPRecordShape(*this, kInRAMV53File, false).buildRecord(aBuffer, process, *this, kRecordSize, false);
}

int32_t BTFrameAssemblyProcessInRAMV53::extract(AssemblyProcess& process, const RhpBinary& aBuffer)
{
    uint32_t offset = 0;
    const int32_t status = extract(process, aBuffer.getData(), aBuffer.getLength(), offset);
    if (offset == kRecordSize)
        return status;
    KLOG(Loggable::ERROR, kInRAMV53File, "extract", "Incorrect data read, uiOffset=" + std::to_string(offset));
    return BTFrameStatus::INCORRECT_DATA_SIZE;
}

int32_t BTFrameAssemblyProcessInRAMV53::extract(AssemblyProcess& process, const uint8_t* data, uint32_t size,
                                                uint32_t& offset)
{
    return BTAPRecordShape(*this, kInRAMV53File, false).extractRecord(process, data, size, offset, *this, kRecordSize);
}

bool BTFrameAssemblyProcessInRAMV53::buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation)
{
    return BTAPNodeCodec(*this, kInRAMV53File, BTAPNodeCodec::Body::InRAM, *this)
        .buildAssemblyOperation(aBuffer, operation);
}

bool BTFrameAssemblyProcessInRAMV53::buildPostCondition(RhpBinary& aBuffer, const PostCondition* condition)
{
    return BTAPNodeCodec(*this, kInRAMV53File, BTAPNodeCodec::Body::InRAM, *this)
        .buildPostCondition(aBuffer, condition);
}

bool BTFrameAssemblyProcessInRAMV53::buildStartCondition(RhpBinary& aBuffer, const StartCondition* condition)
{
    return BTAPNodeCodec(*this, kInRAMV53File, BTAPNodeCodec::Body::InRAM, *this)
        .buildStartCondition(aBuffer, condition);
}

int32_t BTFrameAssemblyProcessInRAMV53::extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area,
                                                                 uint32_t& offset)
{
    return BTAPNodeCodec(*this, kInRAMV53File, BTAPNodeCodec::Body::InRAM, *this)
        .extractAssemblyOperation(operation, area, offset);
}

int32_t BTFrameAssemblyProcessInRAMV53::extractPostCondition(PostCondition* condition, const BTFieldCodec& area,
                                                             uint32_t& offset)
{
    return BTAPNodeCodec(*this, kInRAMV53File, BTAPNodeCodec::Body::InRAM, *this)
        .extractPostCondition(condition, area, offset);
}

int32_t BTFrameAssemblyProcessInRAMV53::extractStartCondition(StartCondition* condition, const BTFieldCodec& area,
                                                              uint32_t& offset)
{
    return BTAPNodeCodec(*this, kInRAMV53File, BTAPNodeCodec::Body::InRAM, *this)
        .extractStartCondition(condition, area, offset);
}
