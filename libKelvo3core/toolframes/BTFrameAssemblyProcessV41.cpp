#include "toolframes/BTFrameAssemblyProcessV41.h"

#include "toolframes/BTAPNodeCodec.h"
#include "toolframes/BTAPRecordShape.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kV41File = "BTFrameAssemblyProcessV41";
}

bool BTFrameAssemblyProcessV41::build(RhpBinary& aBuffer, const AssemblyProcess& process)
{
    return BTAPRecordShape(*this, kV41File, false).buildRecord(aBuffer, process, *this, kRecordSize, true);
}

int32_t BTFrameAssemblyProcessV41::extract(AssemblyProcess& process, const RhpBinary& aBuffer)
{
    uint32_t offset = 0;
    const int32_t status = extract(process, aBuffer.getData(), aBuffer.getLength(), offset);
    if (offset == kRecordSize)
        return status;
    KLOG(Loggable::ERROR, kV41File, "extract", "Incorrect data read, uiOffset=" + std::to_string(offset));
    return BTFrameStatus::INCORRECT_DATA_SIZE;
}

int32_t BTFrameAssemblyProcessV41::extract(AssemblyProcess& process, const uint8_t* data, uint32_t size,
                                           uint32_t& offset)
{
    return BTAPRecordShape(*this, kV41File, false).extractRecord(process, data, size, offset, *this, kRecordSize);
}

bool BTFrameAssemblyProcessV41::buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation)
{
    return BTAPNodeCodec(*this, kV41File, BTAPNodeCodec::Body::V36, *this).buildAssemblyOperation(aBuffer, operation);
}

bool BTFrameAssemblyProcessV41::buildPostCondition(RhpBinary& aBuffer, const PostCondition* condition)
{
    return BTAPNodeCodec(*this, kV41File, BTAPNodeCodec::Body::V36, *this).buildPostCondition(aBuffer, condition);
}

bool BTFrameAssemblyProcessV41::buildStartCondition(RhpBinary& aBuffer, const StartCondition* condition)
{
    return BTAPNodeCodec(*this, kV41File, BTAPNodeCodec::Body::V36, *this).buildStartCondition(aBuffer, condition);
}

int32_t BTFrameAssemblyProcessV41::extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area,
                                                            uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV41File, BTAPNodeCodec::Body::V36, *this)
        .extractAssemblyOperation(operation, area, offset);
}

int32_t BTFrameAssemblyProcessV41::extractPostCondition(PostCondition* condition, const BTFieldCodec& area,
                                                        uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV41File, BTAPNodeCodec::Body::V36, *this)
        .extractPostCondition(condition, area, offset);
}

int32_t BTFrameAssemblyProcessV41::extractStartCondition(StartCondition* condition, const BTFieldCodec& area,
                                                         uint32_t& offset)
{
    return BTAPNodeCodec(*this, kV41File, BTAPNodeCodec::Body::V36, *this)
        .extractStartCondition(condition, area, offset);
}
