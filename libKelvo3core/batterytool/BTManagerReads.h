// BTManagerReads: the parameter and status reads of the battery tool device manager and its parameter writes: the
// tool's parameters after a connection (in full for a new signature, else the kept text and the values that change
// during use), the device-parameter operations of the battery tool types (0x8001, 0x8005; every other type goes
// to TarnDeviceManager), the status register's bits, the tightening counter, a named device data item, and the
// preparation of a session for the tool's interface version. The tool's parameter history stays the manager's.
// Thread rule: the caller's thread, under the manager lock for every use of the session.
#pragma once

#include "framework/OMString.h"
#include "tarn/OctetData.h"
#include "tumgr/Enum_DeviceParameterId.h"
#include "tumgr/Enum_DeviceType.h"

#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;
class BatteryToolManagerTarnSession;

class BTManagerReads {
public:
    explicit BTManagerReads(BatteryToolTarnDeviceManager& manager);
    BTManagerReads(const BTManagerReads&) = delete;
    BTManagerReads& operator=(const BTManagerReads&) = delete;

    // Interface versions the manager prepares a session for: 1, 32 to 36 and 40 to 62.
    static bool isApiVersionHandled(int version);

    int readStaticOrDynamicToolParameters(OMString& parametersText);
    int readToolStatus();
    int readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues);
    int readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value);
    int writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters);
    int writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, const OMString& value);
    int readDeviceAlpRefHandler(OMString name, OctetData& data);
    int isTighteningRunning(bool& running);
    int isToolRunning(bool& running);
    int readToolTighteningCounter(uint32_t& tighteningCounter, uint32_t& partialCounter);
    // Readies the session for the tool's interface version (readAPIVersion's steps on any session).
    int prepareSession(BatteryToolManagerTarnSession& session, OMString& apiVersionText, OMString& versionByteText);
    int readAPIVersion(OMString& apiVersionText, OMString& versionByteText);

private:
    using Manager = BatteryToolTarnDeviceManager;
    using Session = BatteryToolManagerTarnSession;

    // What the device-parameter operations find before they reach the tool.
    enum class ToolIdleCheck { idle, noSession, noCallBack, runningUnknown, running };
    // Under the held lock: the session, the client callback (its absence logged with noCallBackText) and the
    // client's running answer. The missing session is logged; the running answers are not.
    ToolIdleCheck checkToolIdle(const char* function, const char* noCallBackText);
    // The device-parameter result of a check that did not find the tool idle: 2, 1 or 4.
    static int idleCheckResult(ToolIdleCheck check);
    // The UWB tracker session follows the accessory of the tool's parameters just read.
    void followUWBTracker(BatteryToolManagerTarnSession& session);
    int deviceStatusBit(const char* function, const char* failure, uint16_t mask, bool& set);

    BatteryToolTarnDeviceManager& itsManager;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
