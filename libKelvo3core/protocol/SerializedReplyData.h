// SerializedReplyData: base of the read replies whose whole payload is the reply object itself in a serialised
// form (read in any form recognised from the bytes, written in the binary form); its attributes come from the
// class table of the derived class.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/ReadingReplyData.h"
#include "serialization/Serializable.h"

#include <cstdint>

class SerializedReplyData : public ReadingReplyData, public Serializable {
public:
    SerializedReplyData() = default;
    ~SerializedReplyData() override = default;

    // -1 for a negative length; -2 when the bytes do not read back as this object; 0 otherwise. Attributes
    // absent from the bytes keep their values.
    int32_t decode(char* text, int32_t length) override;
    // Empty: the object travels only as bytes.
    RhpString encode() const override { return RhpString(); }
    // The object in the binary form; empty when it cannot be written.
    RhpBinary encodeBinary() const override;

protected:
    int32_t decodeSerialized(const char* text, int32_t length);
    RhpBinary encodeSerialized() const;
};
