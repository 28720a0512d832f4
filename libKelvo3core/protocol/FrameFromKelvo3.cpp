#include "protocol/FrameFromKelvo3.h"

#include "protocol/ReplyFrameTable.h"

namespace {
const char* const kFrameFromKelvo3Unit = "FrameFromKelvo3.cpp";
} // namespace

FrameFromKelvo3::FrameFromKelvo3(int32_t clientId, int32_t protocolVersion, const int32_t& frameId)
{
    getFrameHeader().setClientId(clientId);
    getFrameHeader().setFrameId(frameId);
    getFrameHeader().setProtocolVersion(protocolVersion);
    itsKelvo3FrameData = makePayload(frameId, false);
    if (itsKelvo3FrameData != nullptr)
        itsKelvo3FrameData->setProtocolVersion(protocolVersion);
}

FrameFromKelvo3::~FrameFromKelvo3()
{
    deletePayload();
}

void FrameFromKelvo3::deletePayload()
{
    delete itsKelvo3FrameData;
    itsKelvo3FrameData = nullptr;
}

RhpBinary FrameFromKelvo3::encodeBinary() const
{
    if (itsKelvo3FrameData == nullptr)
        return joinHeaderAndPayload(true, RhpBinary());
    return joinHeaderAndPayload(itsKelvo3FrameData->isEncodable(), itsKelvo3FrameData->encodeBinary());
}

Kelvo3FrameData* FrameFromKelvo3::makePayload(int32_t frameId, bool decoding)
{
    if (const ReplyFrameTable::VersionedRow* versioned = ReplyFrameTable::findVersioned(frameId)) {
        const bool upToLast = getFrameHeader().getProtocolVersion() <= versioned->lastLowVersion;
        KLOG(INFO, kFrameFromKelvo3Unit, "FrameFromKelvo3::decodeData",
             upToLast ? versioned->upToLastMessage : versioned->aboveMessage);
        return upToLast ? versioned->makeUpToLast() : versioned->makeAbove();
    }
    const ReplyFrameTable::Row* row = ReplyFrameTable::find(frameId);
    if (row == nullptr)
        return nullptr;
    if (row->use == ReplyFrameTable::kWithdrawn)
        KLOG(INFO, kFrameFromKelvo3Unit, "FrameFromKelvo3::decodeData", ReplyFrameTable::kWithdrawnMessage);
    if (row->make == nullptr || (decoding && row->use == ReplyFrameTable::kConstructorOnly))
        return nullptr;
    return row->make();
}

int32_t FrameFromKelvo3::decodeData(char* bytes, int32_t length)
{
    static const char* const kMethod = "FrameFromKelvo3::decodeData";
    deletePayload();
    const Kelvo3FrameHeader& header = getFrameHeader();
    if (length != header.getPayloadLength()) {
        KLOG(ERROR, kFrameFromKelvo3Unit, kMethod,
             OMString::format("Error incorrect data length (%i instead of %i)", static_cast<int>(length),
                              static_cast<int>(header.getPayloadLength())));
        return -1;
    }
    const int32_t frameId = header.getFrameId();
    const ReplyFrameTable::Row* row = ReplyFrameTable::find(frameId);
    if (ReplyFrameTable::findVersioned(frameId) == nullptr
        && (row == nullptr || row->use == ReplyFrameTable::kConstructorOnly)) {
        KLOG(ERROR, kFrameFromKelvo3Unit, kMethod, OMString::format("Unknown frame id %i", static_cast<int>(frameId)));
        return -1;
    }
    if (row != nullptr && row->use == ReplyFrameTable::kEchoReply)
        return 0;
    itsKelvo3FrameData = makePayload(frameId, true);
    if (itsKelvo3FrameData == nullptr) {
        KLOG(ERROR, kFrameFromKelvo3Unit, kMethod, "itsKelvo3FrameData is null !");
        return -1;
    }
    itsKelvo3FrameData->setProtocolVersion(header.getProtocolVersion());
    if (itsKelvo3FrameData->decode(bytes, length) == 0)
        return 0;
    KLOG(ERROR, kFrameFromKelvo3Unit, kMethod,
         OMString::format("Error decoding frame quillet id %i", static_cast<int>(frameId)));
    deletePayload();
    return -1;
}
