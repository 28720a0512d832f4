// BatteryToolManagerTextCommands: the diagnostic text commands of the battery tool device manager. One row per
// command (name, help text, handler); the dispatcher matches word 0 exactly and answers the handler's text.
// Thread rule: runs on the registry's thread; handlers marked locked hold the manager lock for their whole run.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"

#include <cstddef>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;

class BatteryToolManagerTextCommands {
public:
    using Words = std::vector<OMString>;
    using Handler = OMString (*)(BatteryToolTarnDeviceManager& manager, const Words& words);

    struct Row {
        const char* name;
        const char* help;
        Handler handler;
    };

    static const Row* rows(std::size_t& count);
    // The help of every row, after the title line.
    static OMString helpText();
    // Runs one command line (the running-tool refusal, the empty and the unknown command included).
    static OMString execute(BatteryToolTarnDeviceManager& manager, const Words& words);

    // Two commands for the manager's own use, without the dispatcher's running-tool refusal: "setEndurancyMode",
    // and "enterMaintenanceMode" with the full maintenance flag given (the command itself passes false).
    static OMString setEndurancyMode(BatteryToolTarnDeviceManager& manager, const Words& words);
    static OMString enterMaintenanceMode(BatteryToolTarnDeviceManager& manager, const Words& words,
                                         bool fullMaintenance);
    // The maintenance options of the capital letters A (0) to L (11) found in the text, in that order, each
    // once; other characters are ignored.
    static OMList<uint32_t> maintenanceOptions(const OMString& letters);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
