// Kelvo3RequestData: base of every request payload (reads, writes, commands and the acknowledgements the
// program sends): an integer id, the protocol version of the carrying frame and a payload text.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>

class PayloadFieldLayout;

class Kelvo3RequestData : public virtual Loggable {
public:
    // Request types answered by the families; a request frame without payload reports kNoPayload.
    enum RequestType : int32_t { kWriting = 0, kReading = 1, kCommand = 2, kAcknowledge = 3, kNoPayload = 5 };

    Kelvo3RequestData() = default;
    Kelvo3RequestData(const Kelvo3RequestData&) = default;
    Kelvo3RequestData& operator=(const Kelvo3RequestData&) = default;
    ~Kelvo3RequestData() override = default;

    // Reads the payload in place (separators become zero bytes); 0 on success. The base accepts nothing.
    virtual int32_t decode(char* text, int32_t length);
    // The payload text; empty in the base.
    virtual RhpString encode() const;
    // The payload bytes: those of encode, without a terminating zero.
    virtual RhpBinary encodeBinary() const;
    virtual int32_t getRequestType() const = 0;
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

    // Range checks of the command decoders: the value when accepted, false otherwise (out unchanged).
    static bool checkFourValues(int32_t value, int32_t& out);
    // 0, 1, 2, 3 become 0, 1, 139, 129.
    static bool checkMappedFourValues(int32_t value, int32_t& out);
    static bool checkFiveValues(int32_t value, int32_t& out);
    // 0..12 accepted; the value is stored in either case; a refused one is logged as "Unknown value <n>".
    bool checkFieldbusForcingType(uint32_t value, int32_t& out) const;

protected:
    // Reached by the field tables of the message classes; set the fields from outside through the accessors.
    int32_t iUnitId = 0;
    // No frame yet: the factory sets the header's version whenever it makes a payload.
    int32_t iProtocolVersion = -1;
    RhpString sData;
};
