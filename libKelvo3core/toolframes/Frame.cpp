#include "toolframes/Frame.h"

Frame::~Frame()
{
    cleanUpRelations();
}

void Frame::cleanUpRelations()
{
    if (itsFrameHeader != nullptr)
        itsFrameHeader = nullptr;
}

int32_t Frame::getFrameId() const
{
    return itsFrameHeader != nullptr ? itsFrameHeader->getFrameId() : -1;
}

RhpBinary Frame::encodeBinary() const
{
    const RhpString text = encodeText();
    RhpBinary bytes;
    bytes.append(text.data(), static_cast<uint32_t>(text.length()));
    return bytes;
}

RhpString Frame::encodeText() const
{
    return RhpString();
}
