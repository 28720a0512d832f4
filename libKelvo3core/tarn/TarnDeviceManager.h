// TarnDeviceManager: the generic device manager of the device stack. The stack hands it every device found on
// a link; it makes the manager session of the device's kind (barcode scanner, UWB tracker of a tool) or
// registers the session with the firmware image loader (UWB tracking base), reports the connection to its
// owner and routes the owner's requests (synchronisation, boot and application mode, firmware load, parameter
// reads and writes) to the session of the fixed device address. Abstract: the battery tool manager derives
// from it, serves the battery tool types itself and leaves every other type to the operations here.
// Thread rule: connections and disconnections come on the stack's threads, requests on the owner's thread.
// managerLock (re-entrant) guards the scanner and tracking-base connection steps and the UWB tracker's
// connection; the other operations take no lock, as the derived manager takes it around its own.
#pragma once

#include "base/Loggable.h"
#include "framework/OMProtected.h"
#include "framework/OMString.h"
#include "tumgr/Enum_DeviceParameterId.h"
#include "tumgr/Enum_DeviceType.h"
#include "tarn/Enum_TMALoadError.h"
#include "tarn/Enum_TMAStatus.h"
#include "tarn/ITarnDeviceManager.h"
#include "tarn/ITarnImageLoaderCallback.h"
#include "tarn/ITarnSessionCallback.h"
#include "tarn/ITarnStackCallback.h"
#include "tarn/ToolHistory.h"
#include "toolparams/VELUStatus.h"
#include "utilities/ISystemCLICallback.h"

#include <cstdint>

class IEventLog;
class ScannerConfig;
class TimeMeasure;
class ToolError;

namespace SystemCLISpecificationPkg {
class ISystemCLI;
}

namespace TarnStackSpecificationPkg {
class ITarnSession;
class ITarnStack;
} // namespace TarnStackSpecificationPkg

namespace TarnImageLoaderSpecificationPkg {
class ITarnImageLoader;
}

namespace TarnDeviceManagerSpecificationPkg {
class ITarnDeviceManagerCallBack;
}

namespace TarnDeviceManagerImplementationPkg {

class ScannerManagerTarnSession;
class UWBTrackerManagerTarnSession;

class TarnDeviceManager : public TarnStackSpecificationPkg::ITarnStackCallback,
                          public TarnStackSpecificationPkg::ITarnSessionCallback,
                          public Loggable,
                          public TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback,
                          public SystemCLISpecificationPkg::ISystemCLICallback,
                          public TarnDeviceManagerSpecificationPkg::ITarnDeviceManager {
public:
    // Answers of the device operations.
    static constexpr int resultSuccess = 0;
    static constexpr int resultFailure = 1;
    // The time measurements of setupRelations.
    static constexpr int timeMeasureCount = 7;

    TarnDeviceManager();
    TarnDeviceManager(const TarnDeviceManager&) = delete;
    TarnDeviceManager& operator=(const TarnDeviceManager&) = delete;
    ~TarnDeviceManager() override;

    // Stack callback: a device was found. Makes this manager the session's receiver, then processConnect;
    // answers 0.
    int deviceConnect(TarnStackSpecificationPkg::ITarnSession* session) override;
    // The stack's second notice: no effect here.
    void deviceDisconnect(int value) override;

    // Session callbacks. arqCallback always answers 0: the session layer goes on with its own handling.
    int arqCallback(TarnStackSpecificationPkg::ITarnSession* session, uint16_t status) override;
    void disconnectCallback(TarnStackSpecificationPkg::ITarnSession* session) override;
    void packageProcessingCallback() override;

    // The tracking base's loading steps through the image loader's active session: 0 or 1.
    virtual int completeLoadUWBTrackingBase(uint8_t channel);
    virtual int getSyncUWBTrackingBase(uint8_t channel);
    // Requests by fixed device address (Enum_FixAddressType; 0 stands for the scanner): 0 or 1.
    virtual int getSync(uint8_t address);
    virtual int goToAppMode(uint8_t address);
    virtual int goToBootMode(uint8_t address);
    bool isToolParametersRead() override;
    // Sends the addressed device (129 tracker, 130 tracking base) to its boot loader where needed and queues
    // the load on the image loader: 0 when the loader took the request, else 1 (or the boot result).
    virtual int loadTMAFile(const OMString& path, uint8_t address);

    virtual void processConnect(TarnStackSpecificationPkg::ITarnSession* session);
    // session: the tool's own stack session; referenceFolder: the folder of the item tables.
    virtual void processConnectUWBTracker(TarnStackSpecificationPkg::ITarnSession* session,
                                          const OMString& referenceFolder);
    virtual void processDisconnect(TarnStackSpecificationPkg::ITarnSession* session);
    virtual void processDisconnectUWBTracker();

    // Parameter access: only the UWB tracker (0x8006) is served here; 0 success, else 1 or the session's.
    int readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues) override;
    int readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value) override;
    // The scanned code of the barcode scanner, left to the derived manager.
    virtual void reportScannedBarcode(const OMString& barcode, bool flag) = 0;
    // A firmware load's stage for the owner: the owner's firmware report belongs to the derived manager's
    // callback interface, so the derived manager passes it on. Called only while an owner is set.
    virtual void reportTMAStatus(const TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& status, int progress,
                                 const TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& error)
        = 0;
    int writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters) override;
    int writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                             const OMString& value) override;
    virtual IEventLog* getItsIEventLog() const;

    int getDeviceManagerValue() override;

    // Replaces the scanner configuration by the one of the markup text (under managerLock) and hands it to a
    // connected scanner: 0, or 1 when the text does not read or the scanner refuses it.
    int setScannerConfig(const OMString& text);
    // Takes (connect) or drops the time measurements of the process-wide time-measurement manager: 1, or 0
    // when there is none.
    int setupRelations(bool connect);

    // Relations, none owned.
    TarnDeviceManagerSpecificationPkg::ITarnDeviceManagerCallBack* getItsITarnDeviceManagerCallBack() const;
    void setItsITarnDeviceManagerCallBack(TarnDeviceManagerSpecificationPkg::ITarnDeviceManagerCallBack* owner);
    TarnImageLoaderSpecificationPkg::ITarnImageLoader* getItsITarnImageLoader() const;
    void setItsITarnImageLoader(TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader);
    TarnStackSpecificationPkg::ITarnStack* getItsITarnStack() const;
    void setItsITarnStack(TarnStackSpecificationPkg::ITarnStack* stack);
    void setItsIEventLog(IEventLog* log);
    SystemCLISpecificationPkg::ISystemCLI* getItsISystemCLI() const;
    void setItsISystemCLI(SystemCLISpecificationPkg::ISystemCLI* registry);

    // The sessions of the connected scanner and UWB tracker, owned; null when none.
    ScannerManagerTarnSession* getItsScannerManagerTarnSession() const;
    UWBTrackerManagerTarnSession* getItsUWBTrackerManagerTarnSession() const;
    ScannerConfig* getItsScannerConfig() const;
    // Handles of setupRelations, in the order of their names; null when not taken.
    TimeMeasure* getTimeMeasure(int index) const;

protected:
    // "[TU:<uiTUNumber>]TarnDeviceManager", the source of the manager's Loggable records.
    OMString loggableSource() const;
    // A Loggable record at level ERROR under the operation's name, from that source line.
    void record(int line, const char* operation, const OMString& message) const;
    // "TarnDeviceManager: <text>" to the event log, when there is one.
    __attribute__((format(printf, 4, 5))) void message(uint32_t category, uint32_t severity, const char* format,
                                                       ...) const;

    bool bToolHasBadData = true;
    unsigned uiToolPollPeriod = 1300;
    bool bToolParametersRead = false;
    OMProtected managerLock;
    int deviceManagerValue = 0;
    unsigned uiTUNumber = 0;
    TarnDeviceManagerSpecificationPkg::ITarnDeviceManagerCallBack* itsITarnDeviceManagerCallBack = nullptr;
    TarnImageLoaderSpecificationPkg::ITarnImageLoader* ItsITarnImageLoader = nullptr;
    TarnStackSpecificationPkg::ITarnStack* itsITarnStack = nullptr;
    IEventLog* itsIEventLog = nullptr;
    SystemCLISpecificationPkg::ISystemCLI* ItsISystemCLI = nullptr;
    ScannerConfig* itsScannerConfig = nullptr;
    ScannerManagerTarnSession* itsScannerManagerTarnSession = nullptr;
    TimeMeasure* timeMeasures[timeMeasureCount] = {};
    VELUStatus toolStatus;
    ToolError* ItsToolError = nullptr;
    ToolHistory toolHistory;
    UWBTrackerManagerTarnSession* itsUWBTrackerManagerTarnSession = nullptr;
};

} // namespace TarnDeviceManagerImplementationPkg
