// BTTUConfigRecord: fills the battery tool's tightening-unit configuration record of one layout (BTTUConfigLayout)
// from a TUConfig, its battery-tool part, its tool (the one whose id is the unit's id), the tool's scanner and the
// buzzer entries of result types 1 to 3, and applies a record back to them. Fields wider than one byte are
// big-endian. The record has no length field and no CRC.
// Stateless; used on the thread of the codec that calls it.
#pragma once

#include "framework/OMString.h"
#include "toolframes/BTTUConfigLayout.h"

#include <cstdint>
#include <vector>

class TUConfig;

class BTTUConfigRecord {
public:
    BTTUConfigRecord() = delete;

    // The record of the layout, cleared, then filled. False with the reason (the record left empty) when the
    // unit has no battery-tool part, has no tool of its own id, or the scanner's maximum scan time in tenths
    // does not fit its byte. A tool without a scanner is given a default one first (the model changes).
    static bool fill(const BTTUConfigLayout& layout, const TUConfig& config, std::vector<uint8_t>& record,
                     OMString& error);
    // Sets the unit from a record of exactly the layout's size (the caller checks it): the unit becomes a
    // battery-tool unit, a missing battery-tool part, tool, scanner or buzzer entry is created with its
    // defaults, then every field the layout carries is set.
    static void apply(const BTTUConfigLayout& layout, const uint8_t* record, TUConfig& config);
};
