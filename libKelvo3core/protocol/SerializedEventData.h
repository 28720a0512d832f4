// SerializedEventData: base of the events whose whole payload is the event object itself in a serialised form
// (read in any form recognised from the bytes, written in the binary form); the attributes come from the class
// table of the derived class.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/EventFrameData.h"
#include "serialization/Serializable.h"

#include <cstdint>

class SerializedEventData : public EventFrameData, public Serializable {
public:
    SerializedEventData() = default;
    ~SerializedEventData() override = default;

    // -1 for a negative length, without reading; otherwise 0 when the bytes read back as this object (reset
    // first, so absent attributes take their defaults) and -1, or -2 for the classes that log, when not.
    int32_t decode(char* text, int32_t length) override;
    // Empty: the event travels only as bytes.
    RhpString encode() const override { return RhpString(); }
    // The object in the binary form, host byte order; empty when it cannot be written.
    RhpBinary encodeBinary() const override;

protected:
    // True for the classes that log their refusals ("Frame length is null", "Unserialization error") and
    // answer -2 for bytes that do not read back.
    virtual bool logsRefusals() const { return false; }
};
