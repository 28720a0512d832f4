#include "protocol/IdentificationCommandRequestData.h"

#include "protocol/PayloadFieldWriter.h"

int32_t IdentificationCommandRequestData::decode(char* text, int32_t length)
{
    iPayloadLength = length;
    aIdentification.clear();
    if (length == 0)
        return 0;
    if (length < 0 || text == nullptr || text[length - 1] != PayloadFieldWriter::kSeparator)
        return -1;
    aIdentification.append(text, static_cast<uint32_t>(length - 1));
    return 0;
}

RhpString IdentificationCommandRequestData::encode() const
{
    RhpString text(reinterpret_cast<const char*>(aIdentification.getData()), aIdentification.getLength());
    text += PayloadFieldWriter::kSeparator;
    return text;
}

RhpBinary IdentificationCommandRequestData::encodeBinary() const
{
    RhpBinary bytes(aIdentification);
    const char separator = PayloadFieldWriter::kSeparator;
    bytes.append(&separator, 1);
    return bytes;
}
