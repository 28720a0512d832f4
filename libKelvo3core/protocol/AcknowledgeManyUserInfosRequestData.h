// AcknowledgeManyUserInfosRequestData: the command payload that acknowledges several user-information messages of
// one tightening unit: the unit, then one field per GUID in list order. Decoding reads the unit and at least one
// GUID, appending each to the list.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "framework/OMList.h"
#include "protocol/CommandRequestData.h"

#include <cstdint>

class AcknowledgeManyUserInfosRequestData : public CommandRequestData {
public:
    AcknowledgeManyUserInfosRequestData() = default;

    int32_t decode(char* text, int32_t length) override;
    RhpString encode() const override;
    // False when a GUID holds the separator or a zero byte.
    bool isEncodable() const override;

    int32_t getITUId() const { return iTUId; }
    // Returns the value set.
    int32_t setITUId(int32_t value) { return iTUId = value; }
    // A copy of the list.
    OMList<RhpString> getGuids() const { return itsGuids; }
    // Empties the list, then appends a copy of every text of guids in order.
    void setGuids(const OMList<RhpString>& guids);

private:
    int32_t iTUId = 0;
    OMList<RhpString> itsGuids;
};
