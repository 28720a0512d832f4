#include "batterytool/BTManagerModes.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "tarn/ITarnImageLoader.h"

#include <iostream>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

// The maintenance options whose entry without live result leaves the tool under remote control.
constexpr uint32_t remoteControlOptions[] = {1, 2, 3, 5, 10, 11};

bool isSuccessOrNotHandled(int status)
{
    return status == 0 || status == BatteryToolManagerTarnSession::statusNotHandled;
}

bool isMainDeviceAddress(uint8_t address)
{
    return address == 2 || address == 10;
}

} // namespace

BTManagerModes::BTManagerModes(BatteryToolTarnDeviceManager& manager) : itsManager(manager) {}

int BTManagerModes::activateLegacyMode(bool legacy)
{
    return itsManager.forward("activateLegacyMode", Manager::missingB,
                              [&](Session& s) { return s.setLegacyMode(legacy); });
}

int BTManagerModes::enterMaintenanceMode(const OMList<uint32_t>& services, bool withLiveResult, bool fullMaintenance)
{
    static const char* const operation = "enterMaintenanceMode";
    return itsManager.forward(operation, Manager::missingB, [&](Session& s) {
        if (withLiveResult) {
            mbLiveResultSubscribed = true;
            int status = itsManager.activateLegacyMode(true);
            if (!isSuccessOrNotHandled(status)) {
                itsManager.logError(operation, "setMaintenanceMode Error = " + Manager::decimal(status));
                return status;
            }
            status = s.setMaintenanceMode(true, services);
            if (status != 0)
                return status;
            status = s.startLiveResultSubscription(&itsManager);
            if (!isSuccessOrNotHandled(status))
                itsManager.logError(operation, "startLiveResultSubscription Error = " + Manager::decimal(status));
            if (status == 0 && fullMaintenance)
                mbMaintenanceMode = true;
            return status;
        }
        const int status = s.setMaintenanceMode(true, services);
        if (status != 0) {
            itsManager.logError(operation, "setMaintenanceMode Error = " + Manager::decimal(status));
            return status;
        }
        bool remoteControl = true;
        for (uint32_t option : remoteControlOptions)
            remoteControl = remoteControl && services.find(option);
        if (remoteControl)
            mbMaintenanceMode = true;
        return status;
    });
}

int BTManagerModes::exitMaintenanceMode()
{
    static const char* const operation = "exitMaintenanceMode";
    return itsManager.forward(operation, Manager::missingB, [&](Session& s) {
        const OMList<uint32_t> noOptions;
        if (mbLiveResultSubscribed) {
            mbLiveResultSubscribed = false;
            int status = s.stopLiveResultSubscription();
            if (!isSuccessOrNotHandled(status)) {
                itsManager.logError(operation, "stopLiveResultSubscription Error = " + Manager::decimal(status));
                return status;
            }
            status = itsManager.activateLegacyMode(false);
            if (isSuccessOrNotHandled(status))
                status = s.setMaintenanceMode(false, noOptions);
            else
                itsManager.logError(operation, "setMaintenanceMode Error = " + Manager::decimal(status));
            return status;
        }
        const int status = s.setMaintenanceMode(false, noOptions);
        if (status != 0)
            itsManager.logError(operation, "setMaintenanceMode Error !");
        mbMaintenanceMode = false;
        s.send(new msgStopWaitingForAResult());
        return status;
    });
}

int BTManagerModes::LoadPsetInCalibrationMode(RhpPositive psetNumber)
{
    static const char* const operation = "LoadPsetInCalibrationMode";
    return itsManager.forward(
        operation, Manager::missingB,
        [&](Session& s) {
            if (!mbLiveResultSubscribed)
                s.send(new msgStopWaitingForAResult());
            int result = 0;
            if (s.LoadPsetInCalibrationMode(psetNumber) != 0) {
                itsManager.logError(operation, " unable to load PSet");
                result = 1;
            } else if (s.getApplicationVersionLevel() > 65) {
                RhpPositive loaded = 0;
                const int status = s.getLoadedPSet(loaded, false);
                if (status != 0) {
                    itsManager.logError(operation, " unable to check PSet!");
                    result = status;
                } else if (loaded != psetNumber) {
                    result = 2;
                }
            }
            if (mbLiveResultSubscribed || result != 0)
                return result;
            std::cout << "virtual Enum_BTPsetSelectRwResult BatteryToolTarnDeviceManagerImplementationPkg::"
                         "BatteryToolTarnDeviceManager::LoadPsetInCalibrationMode(RhpPositive)start loop..."
                      << std::endl;
            // The watch that follows reports every new result without pressing the trigger again.
            s.setBRemoteTriggerPressed(false);
            if (itsManager.startLoopWaitingForAResult() != 0)
                result = 5;
            return result;
        },
        5);
}

bool BTManagerModes::isCalibrationRunning()
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* session = itsManager.itsBatteryToolManagerTarnSession;
    return session != nullptr && session->isCalibrationRunning();
}

int BTManagerModes::goToAppMode(uint8_t address)
{
    if (!isMainDeviceAddress(address))
        return itsManager.TarnDeviceManager::goToAppMode(address);
    return itsManager.onStackSession("goToAppMode", [address](ITarnSession& t) { return t.completeLoad(address); });
}

int BTManagerModes::goToBootMode(uint8_t address)
{
    return itsManager.onStackSession("goToBootMode", [address](ITarnSession& t) { return t.prepareLoad(address); });
}

int BTManagerModes::loadTMAFile(const OMString& path, uint8_t address)
{
    static const char* const operation = "loadTMAFile";
    if (itsManager.ItsITarnImageLoader == nullptr) {
        itsManager.logError(operation, " ItsITarnImageLoader is NULL !");
        return 1;
    }
    if (!isMainDeviceAddress(address))
        return itsManager.TarnDeviceManager::loadTMAFile(path, address);
    return itsManager.forward(operation, Manager::missingC, [&](Session& s) {
        ITarnSession* stackSession = s.getItsITarnSession();
        if (stackSession == nullptr) {
            itsManager.logError(operation, " ITarnSession is NULL ! no tool found !");
            return 1;
        }
        TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader = itsManager.ItsITarnImageLoader;
        if (!loader->selectActiveTarnSession(stackSession->getDeviceType())) {
            itsManager.logError(operation, "unable to select device to loadTMAFile");
            return 1;
        }
        return loader->load(OMString(path), &itsManager, address, false, false) == 0 ? 0 : 1;
    });
}

int BTManagerModes::loadPSet(RhpPositive psetNumber, uint8_t readBackFlag)
{
    static const char* const operation = "loadPSet";
    return itsManager.forward(
        operation, Manager::missingA,
        [&](Session& s) {
            if (s.loadPSet(psetNumber) != 0) {
                itsManager.logError(operation, " unable to load PSet");
                return 1;
            }
            RhpPositive loaded = 0;
            const int status = s.getLoadedPSet(loaded, readBackFlag == 1);
            if (status != 0) {
                itsManager.logError(operation, " unable to check PSet!");
                return status;
            }
            if (loaded != psetNumber)
                return 2;
            return s.isToolReadyToRun() ? 0 : 3;
        },
        4);
}

void BTManagerModes::flashTool(int selector, double frequency, int first, int second, int third)
{
    // Under the lock: a disconnection on another thread may end the session meanwhile. The request only queues
    // an event to the session's thread.
    itsManager.forward("flashTool", Manager::missingE, [&](Session& s) {
        s.flashTool(selector, frequency, first, second, third);
        return 0;
    });
}

void BTManagerModes::reportLoaderStatus(const char* operation, TarnDeviceManagerSpecificationPkg::Enum_TMAStatus status,
                                        int progress, int loadError)
{
    if (itsManager.itsIBatteryToolManagerCallBack == nullptr) {
        itsManager.logError(operation, " IBatteryToolManagerCallBack is NULL !");
        return;
    }
    itsManager.reportTMAStatus(status, progress,
                               static_cast<TarnDeviceManagerSpecificationPkg::Enum_TMALoadError>(loadError));
}

void BTManagerModes::loadTMAFileBusy()
{
    reportLoaderStatus("loadTMAFileBusy", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_BUSY, 0, 0);
}

void BTManagerModes::loadTMAFileFailure()
{
    reportLoaderStatus("loadTMAFileFailure", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_FAILURE, 0, 1);
}

void BTManagerModes::loadTMAFileProgress(int percent)
{
    reportLoaderStatus("loadTMAFileProgress", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_PROGRESS, percent, 0);
}

void BTManagerModes::loadTMAFileSuccess()
{
    // The tool is back at the link's standard speed.
    itsManager.eCommSpeed = 2;
    reportLoaderStatus("loadTMAFileSuccess", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_SUCCESS, 0, 0);
}

void BTManagerModes::lockBTBeforeSendingProgram()
{
    uint32_t mutex = 0;
    const int status = itsManager.getToolMutex(mutex);
    if (status != 0) {
        itsManager.logError("lockBTBeforeSendingProgram", "Error " + Manager::decimal(status) + " sendGetToolMutex");
        return;
    }
    itsManager.setToolMutex(static_cast<uint16_t>(mutex | 0x1u));
}

void BTManagerModes::lockProgramMutex(BatteryToolManagerTarnSession& session)
{
    uint32_t mutex = 0;
    const int status = session.getToolMutex(mutex);
    if (status != 0) {
        itsManager.logError("lockBTBeforeSendingProgram", "Error " + Manager::decimal(status) + " sendGetToolMutex");
        return;
    }
    session.setToolMutex(static_cast<uint16_t>(mutex | 0x1u));
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
