// SimulatedToolFaults: the misbehaviours of a battery tool behind the simulated docking station, chosen on
// demand, each reaching one failure of a result transfer: a read of one stored result answered not at all,
// refused, or its record presented with a wrong CRC; the tool lifted off the station when one stored result is
// read (from then on it holds no item, so that the stack's poll of it fails while the link stays up); the result
// count refused (from its first read or a later one); the entry into maintenance mode or the exit from it refused; every reply of the tool late.
// A stored result is named by its index, as the tool's stored-data selection names it; reads may be refused and
// records spoilt at several indexes.
// Thread rule: the hooks run under the station's lock; triggered() may be read from any thread.
#pragma once

#include "SimulatedBatteryTool.h"
#include "SimulatedStationDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>

class SimulatedToolFaults {
public:
    // Index -1 (or none): no such misbehaviour. countRefusedFrom counts the reads of the result count, 0 the first.
    struct Settings {
        int silentAt = -1;
        std::set<int> refusedAt;
        std::set<int> corruptedAt;
        int liftedOffAt = -1;
        int countRefusedFrom = -1;
        bool entryRefused = false;
        bool exitRefused = false;
        int replyDelayMs = 0;
        // The tool's station chatters: complete frames of this many bytes, unsolicited (0: none). The station
        // does it (SimulatedStation::chatter), not the tool's hooks.
        int chatterBytes = 0;

        bool any() const;
    };
    // The task status of a refused request.
    static constexpr uint8_t refusal = SimulatedStationDevice::statusOutOfRange;

    // The items of tool name what the misbehaviours look at.
    SimulatedToolFaults(const Settings& settings, const SimulatedBatteryTool& tool);

    // Makes device (the tool's, its own hooks in place) misbehave as the settings say; the device keeps what it
    // needs, so this object may go first.
    void install(SimulatedStationDevice& device) const;
    // The number of requests that have misbehaved so far, and whether the tool was lifted off.
    int triggered() const;
    bool liftedOff() const;

    struct State;

private:
    Settings itsSettings;
    std::shared_ptr<State> itsState;
};
