// RequestForKelvo3: a request frame; owns the request payload that belongs to its frame id.
// Not thread-safe: a frame is used on one thread from construction to destruction.
#pragma once

#include "protocol/Kelvo3Frame.h"
#include "protocol/Kelvo3RequestData.h"

#include <cstdint>

class RequestForKelvo3 : public Kelvo3Frame {
public:
    // Default header, no payload.
    RequestForKelvo3() = default;
    // A copy of the header and the payload of its frame id (none for an id without payload class), carrying
    // the header's protocol version.
    explicit RequestForKelvo3(const Kelvo3FrameHeader& header);
    ~RequestForKelvo3() override;

    // The header announcing the payload bytes followed by them; empty when nothing can be sent.
    RhpBinary encodeBinary() const override;
    // Deletes the held payload, checks the length against the header, makes the payload of the frame id and
    // decodes it; 0 on success, otherwise -1 or the payload's negative result (no payload is left).
    int32_t decodeData(char* bytes, int32_t length) override;
    // The header text followed by the payload text; empty when nothing can be sent.
    RhpString textEncoding() const override;

    Kelvo3RequestData* getPayload() const { return itsKelvo3RequestData; }
    // Stores the pointer; a payload already held is not deleted.
    void setPayload(Kelvo3RequestData* payload) { itsKelvo3RequestData = payload; }
    // The payload's request type, or Kelvo3RequestData::kNoPayload.
    int32_t getRequestType() const;

private:
    void deletePayload();

    Kelvo3RequestData* itsKelvo3RequestData = nullptr;
};
