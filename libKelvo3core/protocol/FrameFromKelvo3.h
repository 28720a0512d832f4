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
    ~FrameFromKelvo3() override;

    // The header announcing the payload bytes followed by them; empty when nothing can be sent.
    RhpBinary encodeBinary() const override;
    // Deletes the held payload and checks the length against the header; the reply and event classes that
    // read the payload join here.
    int32_t decodeData(char* bytes, int32_t length) override;
    // Always empty.
    RhpString textEncoding() const override { return RhpString(); }

    Kelvo3FrameData* getPayload() const { return itsKelvo3FrameData; }
    // Stores the pointer; a payload already held is not deleted.
    void setPayload(Kelvo3FrameData* payload) { itsKelvo3FrameData = payload; }

protected:
    void deletePayload();

private:
    Kelvo3FrameData* itsKelvo3FrameData = nullptr;
};
