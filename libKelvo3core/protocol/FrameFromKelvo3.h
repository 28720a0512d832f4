// FrameFromKelvo3: a frame received from a controller; owns the payload decoded from its last data.
// Not thread-safe: the controller client keeps one per connection on its own thread.
#pragma once

#include "protocol/Kelvo3Frame.h"
#include "protocol/Kelvo3FrameData.h"

#include <cstdint>

class FrameFromKelvo3 : public Kelvo3Frame {
public:
    // Default header, no payload.
    FrameFromKelvo3() = default;
    // A frame to be encoded: these three header fields set and the payload class of the frame id made (none
    // for an id without class), with the header's protocol version.
    FrameFromKelvo3(int32_t clientId, int32_t protocolVersion, const int32_t& frameId);
    ~FrameFromKelvo3() override;

    // The header announcing the payload bytes followed by them; empty when nothing can be sent.
    RhpBinary encodeBinary() const override;
    // Deletes the held payload, checks the length against the header, makes the payload class of the frame
    // id with the header's protocol version and decodes the bytes into it; 0 on success (the payload is then
    // held), -1 otherwise (logged; no payload held). The echo reply succeeds without payload.
    int32_t decodeData(char* bytes, int32_t length) override;
    // Always empty.
    RhpString textEncoding() const override { return RhpString(); }

    Kelvo3FrameData* getPayload() const { return itsKelvo3FrameData; }
    // Stores the pointer; a payload already held is not deleted.
    void setPayload(Kelvo3FrameData* payload) { itsKelvo3FrameData = payload; }

protected:
    void deletePayload();

private:
    // The payload of the frame id, chosen by the header's protocol version where the table says so (logged at
    // INFO); null when the id has none.
    Kelvo3FrameData* makePayload(int32_t frameId, bool decoding);

private:
    Kelvo3FrameData* itsKelvo3FrameData = nullptr;
};
