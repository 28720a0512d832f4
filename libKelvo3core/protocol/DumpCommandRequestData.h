// DumpCommandRequestData: the command payload that starts or stops a dump to an IP address and port or to a USB
// device; travels as its binary serialised form. A reset returns the whole object, the integer id and payload
// text included, to the values of a new one.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/SerializedRequest.h"

#include <cstdint>

class DumpCommandRequestData : public SerializedRequest<DumpCommandRequestData, CommandRequestData> {
public:
    DumpCommandRequestData() { resetToDefault(); }

    static void declareTable(SerializableClassTable<DumpCommandRequestData>& table);
    void resetToDefault() override;

    MODEL_ATTRIBUTE(bool, bStart, BStart)
    MODEL_ATTRIBUTE(int32_t, tInterface, TInterface)
    MODEL_ATTRIBUTE(RhpString, sIpAddr, SIpAddr)
    MODEL_ATTRIBUTE(RhpString, sPort, SPort)
    MODEL_ATTRIBUTE(RhpString, sUSB, SUSB)
};

SERIALIZABLE_TABLE_EXTERN(DumpCommandRequestData)
