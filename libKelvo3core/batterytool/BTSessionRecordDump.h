// BTSessionRecordDump: the session's dumps of stored records that the caller takes as unreadable. They live in the
// dump folder of the frame layer (BTCorruptedResultDump), beside its markers; without a folder nothing is written.
// A dump is named "corrupted_<kind>_<time stamp>_TU<unit>_n<count>.log" and holds the record as upper-case
// hexadecimal text, two digits per byte, no separator and no line end. Deleting a unit's dumps removes every
// "corrupted_<kind>_*_TU<unit>_n*.log" of the folder, whatever its time stamp and counter.
// Thread-safe: only the folder is shared, and the frame layer guards it.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class OctetData;

class BTSessionRecordDump {
public:
    enum class Kind { Result, Curve };

    BTSessionRecordDump() = delete;

    // "corrupted_result_<timeStamp>_TU<unit>_n<count>.log" or "corrupted_curve_..."
    static OMString fileNameOf(Kind kind, int32_t timeStamp, int32_t unitNumber, uint32_t count);
    // True when the name matches "corrupted_<kind>_*_TU<unit>_n*.log".
    static bool isDumpOf(Kind kind, const OMString& fileName, int32_t unitNumber);

    // Removes the unit's dumps of the kind from the dump folder; a missing folder removes nothing.
    static void removeDumpsOf(Kind kind, int32_t unitNumber);
    // Writes (replacing) the dump of the record; false when there is no folder or the file cannot be written.
    static bool write(Kind kind, int32_t timeStamp, int32_t unitNumber, uint32_t count, const OctetData& record);
};
