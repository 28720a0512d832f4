// BTSessionParameterSet: the writes of a whole tool-parameter set into a battery tool, in the order the tool
// takes them: which reference, which data (in the form the word-order rule expects of that reference), at which
// byte offset and length; and the ten checksum groups, each named by one reference, that the tool recomputes
// after such a set. The records whose layout depends on the tool's interface version are built by the frame
// adapter of that version.
// Stateless: thread-safe (the adapter is used on the caller's thread).
#pragma once

#include "framework/OMString.h"
#include "tarn/OctetData.h"

#include <cstdint>
#include <vector>

class BatteryToolAPIAdapter;
class ToolParameters;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionParameterSet {
public:
    // One reference write: offset and length in bytes, length 0 for the whole data.
    struct Write {
        OMString name;
        OctetData data;
        uint16_t offset = 0;
        uint32_t length = 0;
    };

    static constexpr uint32_t checksumGroupCount = 10;
    // Function codes of the adapter: the minimum-torque item, the pulse prevailing threshold.
    static constexpr uint32_t functionToolMinTorque = 3;
    static constexpr uint32_t functionPulsePrevailingThreshold = 7;

    BTSessionParameterSet() = delete;

    // The writes of the whole set in order. triggerWord is the session's packed trigger equipment. False when a
    // record could not be built for the adapter's version: its write is left out, the others are all there.
    static bool wholeSet(const ToolParameters& tool, BatteryToolAPIAdapter& adapter, uint16_t triggerWord,
                         std::vector<Write>& writes);
    // The reference naming group 1 to 10; null for any other number.
    static const char* checksumGroupReference(uint32_t group);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
