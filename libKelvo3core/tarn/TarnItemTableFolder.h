// TarnItemTableFolder: the read-only folder of the device kinds' item table files, set once by the program at
// start-up (the analyzer's resource tarn/ folder). Until it is set, the tables built in this build tree are used
// when that folder exists (for the tests), else there is none.
// Thread-safe: set and read under a lock of its own.
#pragma once

#include "framework/OMString.h"

namespace TarnDeviceManagerImplementationPkg {

class TarnItemTableFolder {
public:
    // The folder, ending in '/'; empty when there is none.
    static OMString get();
    // A folder without its closing '/' gets one; an empty text goes back to the default.
    static void set(const OMString& folder);
    // The folder followed by fileName; empty when there is no folder.
    static OMString pathOf(const char* fileName);
};

} // namespace TarnDeviceManagerImplementationPkg
