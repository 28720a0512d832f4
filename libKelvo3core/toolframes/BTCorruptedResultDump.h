// BTCorruptedResultDump: keeps a copy of a result frame whose tightening held no step record. The dump folder is
// handed to the library by the program at start-up (under the user's data folder; a temporary folder in the
// tests); without one nothing is written. For a unit, write deletes every earlier dump of that unit (files named
// "corrupted_result_*_TU<unit>.log") and writes "corrupted_result_<seconds now>_TU<unit>.log" holding the whole
// received buffer as upper-case hexadecimal text, two digits per byte, no separator and no line end.
// Thread-safe: the folder is set and read under a lock; the files are named per tightening unit, and one unit is
// decoded by one session.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>

class BTCorruptedResultDump {
public:
    BTCorruptedResultDump() = delete;

    // The folder of the dumps (created when the first dump is written); an empty text: no dumps.
    static void setFolder(const OMString& folder);
    static OMString getFolder();

    // "corrupted_result_<seconds>_TU<unit>.log"
    static OMString fileNameOf(int64_t seconds, int32_t unitNumber);
    // True when the name is one of the unit's dumps: "corrupted_result_" + any text + "_TU<unit>.log".
    static bool isDumpOf(const OMString& fileName, int32_t unitNumber);

    // Replaces the unit's dumps by one of the buffer, stamped with the current time; false when there is no
    // folder or the file cannot be written (the caller's status does not depend on it).
    static bool write(const RhpBinary& buffer, int32_t unitNumber);
    // What a result codec's extract does after its payload decoder: a write when the corrupted flag is 1.
    static void afterDecode(int32_t corruptedFlag, const RhpBinary& buffer, int32_t unitNumber);
};
