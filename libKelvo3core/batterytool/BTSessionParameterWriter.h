// BTSessionParameterWriter: the writes of the tool's parameters: the whole set and one parameter by its number, the
// checksum groups, the reference description file of the interface version and the tool's clock.
// It keeps the clock that updateTime sets.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it; it
// reaches the tool through the session's reference channel and logs under the session's name.
// Thread rule: as the session's operations: the caller's thread, under the device manager's lock.
#pragma once

#include "batterytool/IBatteryToolManagerCallBack.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"

#include <cstdint>

#include "tarn/OctetData.h"
#include "tumgr/Enum_DeviceParameterId.h"
#include "utilities/TimeValue.h"

#include <functional>

class BatteryToolAPIAdapter;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionParameterWriter {
public:
    explicit BTSessionParameterWriter(BatteryToolManagerTarnSession& session);
    BTSessionParameterWriter(const BTSessionParameterWriter&) = delete;
    BTSessionParameterWriter& operator=(const BTSessionParameterWriter&) = delete;

    // Loads the markup into the held parameters, writes every parameter reference from them (no checksum
    // update) and then has the tool recompute its ten checksum groups. 0 when every record was built, written
    // and every group updated; else 1, the sequence going on to the end. Without reference handler or frame
    // adapter 1, nothing loaded or written.
    int writeAllParameters(const OMString& parametersMarkup);
    // Writes one parameter, given as text, to its reference with its checksum group updated, and on success
    // puts the value into the held parameters. 0 written; 1 failed or a number that is not handled; 3 a
    // parameter that is not written on its own; 12 one the interface version does not handle.
    // The session has marked the held parameters to be read again before it comes here.
    int writeToolParameter(Enum_DeviceParameterId parameterId, const OMString& value);
    int writeParameter(int id, const OMString& value);
    // The ten checksum groups in turn (a failed one logged, the next still updated): 0, or 1 when a group
    // failed or there is no reference handler.
    int updateChecksum();
    // Names the reference description of the interface version in the reference-file folder.
    void updateAlpRefXMLFile(int apiVersion);
    // Sets the tool's clock to the current time and reads it back: 0 when every write succeeded and the clock
    // read back shows the time set; else 1.
    int updateTime();

    // The clock of updateTime, as the session's setToolClockSource.
    using Clock = int32_t (*)();
    void setToolClockSource(Clock clock) { itsToolClockSource = clock; }

private:
    // The checksum groups 1 to 10 through the reference handler (present); the message of a failed group with
    // or without its number. 0, or 1 when a group failed.
    int updateChecksumGroups(const char* function, bool numberedMessages);
    // The parameter groups of writeToolParameter: true when the number is one of the group's, with its result.
    bool writeIdentityParameter(int id, const OMString& value, int& result);
    bool writeTorqueParameter(int id, const OMString& value, int& result);
    bool writeMotorTuneParameter(int id, const OMString& value, int& result);
    bool writeAccessoryParameter(int id, const OMString& value, int& result);
    bool writeMaintenanceParameter(int id, const OMString& value, int& result);
    // One write with its checksum group updated: true on status 0.
    bool writeParameterData(const char* name, const OctetData& data, uint16_t offset = 0);
    // Reads the whole reference, lets change alter it (false: nothing written) and writes it back.
    bool rewriteReference(const char* name, const std::function<bool(OctetData&)>& change);
    // Word index of the buffer set to value; false when the buffer is too short.
    static bool setWord(OctetData& data, uint32_t index, uint16_t value);
    // The clock steps of updateTime: 0, or 1.
    int setToolClock();
    // The time in the tool's clock image; false (logged) when it cannot be read or holds under 8 bytes.
    bool readToolClock(TimeValue& time);
    int32_t toolClockNow() const;

    // The clock whose time updateTime sets (seconds since 1970); null for the system time.
    Clock itsToolClockSource = nullptr;

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
