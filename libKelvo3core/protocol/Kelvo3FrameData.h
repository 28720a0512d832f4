// Kelvo3FrameData: base of every payload the program receives (acknowledgements, replies and events): an
// integer id, the protocol version of the carrying frame and a payload text.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>

class PayloadFieldLayout;

class Kelvo3FrameData : public virtual Loggable {
public:
    Kelvo3FrameData() = default;
    Kelvo3FrameData(const Kelvo3FrameData&) = default;
    Kelvo3FrameData& operator=(const Kelvo3FrameData&) = default;
    ~Kelvo3FrameData() override = default;

    // Reads the payload in place (separators become zero bytes); 0 on success. The base accepts nothing.
    virtual int32_t decode(char* text, int32_t length);
    // The payload text; empty in the base.
    virtual RhpString encode() const;
    // The payload bytes: those of encode, without a terminating zero.
    virtual RhpBinary encodeBinary() const;
    // False when a field cannot travel (a text holding the separator or a zero byte): nothing is to be sent.
    virtual bool isEncodable() const { return true; }
    // The wire form of a payload of text fields declared as a table; null for any other payload.
    virtual const PayloadFieldLayout* getFieldLayout() const { return nullptr; }

    int32_t getUnitId() const { return iUnitId; }
    void setUnitId(int32_t value) { iUnitId = value; }
    int32_t getProtocolVersion() const { return iProtocolVersion; }
    void setProtocolVersion(int32_t value) { iProtocolVersion = value; }
    RhpString getData() const { return sData; }
    void setData(const RhpString& value) { sData = value; }

protected:
    // Reached by the field tables of the message classes; set the fields from outside through the accessors.
    int32_t iUnitId = 0;
    int32_t iProtocolVersion = -1;
    RhpString sData;
};
