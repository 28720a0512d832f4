#include "protocol/RequestForKelvo3.h"

#include "protocol/RequestFrameTable.h"

namespace {
const char* const kRequestForKelvo3Unit = "RequestForKelvo3.cpp";
} // namespace

RequestForKelvo3::RequestForKelvo3(const Kelvo3FrameHeader& header)
{
    getFrameHeader() = header;
    const int32_t frameId = header.getFrameId();
    if (frameId == RequestFrameTable::kWithdrawnFrameId)
        KLOG(INFO, kRequestForKelvo3Unit, "RequestForKelvo3::RequestForKelvo3", RequestFrameTable::kWithdrawnMessage);
    itsKelvo3RequestData = RequestFrameTable::create(frameId, RequestFrameTable::kSending);
    if (itsKelvo3RequestData != nullptr)
        itsKelvo3RequestData->setProtocolVersion(header.getProtocolVersion());
}

RequestForKelvo3::~RequestForKelvo3()
{
    deletePayload();
}

void RequestForKelvo3::deletePayload()
{
    delete itsKelvo3RequestData;
    itsKelvo3RequestData = nullptr;
}

int32_t RequestForKelvo3::getRequestType() const
{
    return itsKelvo3RequestData != nullptr ? itsKelvo3RequestData->getRequestType()
                                           : static_cast<int32_t>(Kelvo3RequestData::kNoPayload);
}

RhpBinary RequestForKelvo3::encodeBinary() const
{
    if (itsKelvo3RequestData == nullptr)
        return joinHeaderAndPayload(true, RhpBinary());
    return joinHeaderAndPayload(itsKelvo3RequestData->isEncodable(), itsKelvo3RequestData->encodeBinary());
}

RhpString RequestForKelvo3::textEncoding() const
{
    RhpString payload;
    if (itsKelvo3RequestData != nullptr) {
        if (!itsKelvo3RequestData->isEncodable())
            return RhpString();
        payload = itsKelvo3RequestData->encode();
    }
    const RhpString header = getFrameHeader().encode(static_cast<int32_t>(payload.length()));
    if (header.empty())
        return RhpString();
    return header + payload;
}

int32_t RequestForKelvo3::decodeData(char* bytes, int32_t length)
{
    deletePayload();
    const int32_t frameId = getFrameHeader().getFrameId();
    if (length != getFrameHeader().getPayloadLength()) {
        KLOG(ERROR, kRequestForKelvo3Unit, "RequestForKelvo3::decodeData",
             OMString::format("Error length of data part is incorrect (id=%i)", static_cast<int>(frameId)));
        return -1;
    }
    if (frameId == RequestFrameTable::kWithdrawnFrameId) {
        KLOG(INFO, kRequestForKelvo3Unit, "RequestForKelvo3::decodeData", RequestFrameTable::kWithdrawnMessage);
    } else {
        itsKelvo3RequestData = RequestFrameTable::create(frameId, RequestFrameTable::kDecoding);
        if (itsKelvo3RequestData == nullptr)
            KLOG(ERROR, kRequestForKelvo3Unit, "RequestForKelvo3::decodeData",
                 OMString::format("Unknow request %i", static_cast<int>(frameId)));
    }
    if (itsKelvo3RequestData == nullptr) {
        KLOG(ERROR, kRequestForKelvo3Unit, "RequestForKelvo3::decodeData",
             OMString::format("No Kelvo3RequestData to decode frame: %i", static_cast<int>(frameId)));
        KLOG(ERROR, kRequestForKelvo3Unit, "RequestForKelvo3::decodeData",
             OMString::format("Decode Error of frame: %i", static_cast<int>(frameId)));
        return -1;
    }
    // A decoded request carries the version of the header it came with, as a built one does.
    itsKelvo3RequestData->setProtocolVersion(getFrameHeader().getProtocolVersion());
    const int32_t result = itsKelvo3RequestData->decode(bytes, length);
    if (result != 0) {
        KLOG(ERROR, kRequestForKelvo3Unit, "RequestForKelvo3::decodeData",
             OMString::format("Decode Error of frame: %i", static_cast<int>(frameId)));
        deletePayload();
    }
    return result;
}
