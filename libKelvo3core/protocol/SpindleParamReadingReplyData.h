// SpindleParamReadingReplyData: read reply carrying a tool id and the tool's parameters. Up to protocol
// version 8 two text fields (the tool id and the parameters in markup text form); from version 9 the reply
// object serialised, with the parameters as binary-serialised bytes.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/ReplyFieldTable.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class SpindleParamReadingReplyData : public SerializableTable<SpindleParamReadingReplyData, SerializedReplyData> {
public:
    // The first protocol version whose payload is the serialised object.
    static constexpr int32_t kFirstSerializedVersion = 9;

    SpindleParamReadingReplyData() { resetToDefault(); }
    ~SpindleParamReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(SpindleParamReadingReplyData)

    static void declareTable(SerializableClassTable<SpindleParamReadingReplyData>& table);
    static void declareFields(ReplyFieldTable<SpindleParamReadingReplyData>& table);
    static const ReplyFieldTable<SpindleParamReadingReplyData>& fieldTable();

    // -1 for a negative length; the serialised object from version 9 on (-2 when it does not read back),
    // else the two text fields.
    int32_t decode(char* text, int32_t length) override;
    // Always the two text fields.
    RhpString encode() const override;
    bool isEncodable() const override;
    // The text fields below version 9, the serialised object from version 9 on.
    RhpBinary encodeBinary() const override;

    bool isSerializedForm() const { return getProtocolVersion() >= kFirstSerializedVersion; }

    // The bytes as held (the setter copies).
    RhpBinary& getBinaryToolParameters() { return aBinarySerializedToolParameters; }
    const RhpBinary& getBinaryToolParameters() const { return aBinarySerializedToolParameters; }
    void setBinaryToolParameters(const RhpBinary& value) { aBinarySerializedToolParameters = value; }

private:
    RhpBinary aBinarySerializedToolParameters;
};

SERIALIZABLE_TABLE_EXTERN(SpindleParamReadingReplyData)
