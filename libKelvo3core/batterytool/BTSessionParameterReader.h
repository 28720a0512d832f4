// BTSessionParameterReader: the reads of the tool's parameters: both halves of the held parameters, one parameter by
// its number, the signature, the tightening-unit parameter, the tool context and the tightening counter.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it; it
// reaches the tool through the session's reference channel and logs under the session's name.
// Thread rule: as the session's operations: the caller's thread, under the device manager's lock.
#pragma once

#include "batterytool/IBatteryToolManagerCallBack.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"

#include <cstdint>

#include "batterytool/BTSessionParameterRows.h"
#include "tumgr/Enum_DeviceParameterId.h"

class TUConfig;
class ToolContextBT;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionParameterReader {
public:
    explicit BTSessionParameterReader(BatteryToolManagerTarnSession& session);
    BTSessionParameterReader(const BTSessionParameterReader&) = delete;
    BTSessionParameterReader& operator=(const BTSessionParameterReader&) = delete;

    // Resets the held parameters and reads both halves; 0, or 1 when a half failed (logged).
    int readAllParametersFromBT();
    // Reads the dynamic half (no reset), then the whole held set into parameters whatever the read gave;
    // the read's status.
    int readDynamicToolParameters(OMString& parameters);
    // Resets the held parameters and loads them from the markup; 0, or 1 (logged) when it cannot be loaded.
    int loadToolParameters(const OMString& parameters);
    // One parameter by its number as text: 0; 1 (value empty) for a failed read, a short reply or an unknown
    // number; 12 (value empty, nothing read) when the tool's interface version lacks it.
    int readToolParameter(Enum_DeviceParameterId id, OMString& value);
    // The single-parameter read of the base interface: readToolParameter.
    int readParameter(int id, OMString& value);
    // The hex dump of the whole "EEPROMRevision" reference: 0, or 1 (signature unchanged).
    int readToolSignature(OMString& signature);
    // The tightening-unit configuration stored in the tool: 1 without adapter or on a failed read (logged),
    // else the adapter's status.
    int readTUParameter(TUConfig& config);
    // The tool context record: 1 without adapter or on a failed read (logged), else the adapter's status.
    int readToolContext(ToolContextBT& context);
    // The tightening counter (0 from a reply under 4 bytes): 0, or 1 (counter unchanged).
    int readToolTighteningCounter(uint32_t& counter);

private:
    int readAllParametersBody();
    int readStaticParametersFromBT();
    int readDynamicParametersFromBT();
    // The parameter rows over the held parameters, the frame adapter (which the caller holds while it uses the
    // rows) and readAlpReference.
    BTSessionParameterRows makeParameterRows(BatteryToolAPIAdapter* adapter);

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
