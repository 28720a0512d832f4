// BTManagerModes: the modes of the docked tool as the battery tool device manager drives them: maintenance (with
// or without the live result subscription, the remote-control options), legacy and calibration modes, the boot and
// application modes of a device, the firmware load and its reports to the client, the program load and the
// program mutex. It owns the mode marks: maintenance, live result subscribed, endurance.
// Thread rule: the caller's thread, under the manager lock for every use of the session; the marks are plain
// values, set under that lock.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tarn/Enum_TMAStatus.h"
#include "tarn/ITarnSession.h"

#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;
class BatteryToolManagerTarnSession;

class BTManagerModes {
public:
    explicit BTManagerModes(BatteryToolTarnDeviceManager& manager);
    BTManagerModes(const BTManagerModes&) = delete;
    BTManagerModes& operator=(const BTManagerModes&) = delete;

    int activateLegacyMode(bool legacy);
    int enterMaintenanceMode(const OMList<uint32_t>& services, bool withLiveResult, bool fullMaintenance);
    int exitMaintenanceMode();
    int LoadPsetInCalibrationMode(RhpPositive psetNumber);
    bool isCalibrationRunning();
    int goToAppMode(uint8_t address);
    int goToBootMode(uint8_t address);
    int loadTMAFile(const OMString& path, uint8_t address);
    int loadPSet(RhpPositive psetNumber, uint8_t readBackFlag);
    void flashTool(int selector, double frequency, int first, int second, int third);
    void loadTMAFileBusy();
    void loadTMAFileFailure();
    void loadTMAFileProgress(int percent);
    void loadTMAFileSuccess();
    // Sets bit 0 of the tool's mutex word (the other bits as read), through the manager or on a given session.
    void lockBTBeforeSendingProgram();
    void lockProgramMutex(BatteryToolManagerTarnSession& session);

    bool getMbMaintenanceMode() const { return mbMaintenanceMode; }
    void setMbMaintenanceMode(bool mode) { mbMaintenanceMode = mode; }
    bool getMbLiveResultSubscribed() const { return mbLiveResultSubscribed; }
    void setMbLiveResultSubscribed(bool mode) { mbLiveResultSubscribed = mode; }
    bool getMbEnduranceMode() const { return mbEnduranceMode; }
    void setMbEnduranceMode(bool mode) { mbEnduranceMode = mode; }

private:
    using Manager = BatteryToolTarnDeviceManager;
    using Session = BatteryToolManagerTarnSession;
    using ITarnSession = TarnStackSpecificationPkg::ITarnSession;

    // One firmware-load report to the client; without a client logged under the operation.
    void reportLoaderStatus(const char* operation, TarnDeviceManagerSpecificationPkg::Enum_TMAStatus status,
                            int progress, int loadError);

    BatteryToolTarnDeviceManager& itsManager;
    bool mbEnduranceMode = false;
    bool mbMaintenanceMode = false;
    bool mbLiveResultSubscribed = false;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
