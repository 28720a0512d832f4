// ControllerCharacteristics: the process-wide controller characteristics service: the controller's record
// (loaded from its characteristics file at initialisation), the add-on device's record and their merge, from
// which it answers every capacity and feature question; it publishes the add-on device's events, curve-count
// changes and synchronous-workgroup primary authorisation changes, listens to the USB device manager for the
// add-on device's detachment and answers the diagnostic commands "gmc" ("getMergedConfig") and "setCurrProt".
// Registers itself as IControllerCharacteristics::GetInstance() when it is the first one constructed.
// Thread rule: the records are read and written without a lock (a rebuild or a load of the merged record must
// not run beside its readers); each notification runs under its publisher's lock on the caller's thread.
#pragma once

#include "characteristics/Characteristics.h"
#include "pubsub/IControllerCharacteristics.h"
#include "pubsub/ListenerOnUSBDevice.h"
#include "utilities/ISystemCLICallback.h"

#include <cstdint>
#include <vector>

class ControllerCharacteristicsUpdater;
class ControllerCharacteristicsUpdaterForAFDevice;
class IFileSystemManagerForOSKA;
class ISystemInfoManager;
class MarkUpPSBuffer;
namespace SystemCLISpecificationPkg {
class ISystemCLI;
}

class ControllerCharacteristics : public ListenerOnUSBDevice,
                                  public SystemCLISpecificationPkg::ISystemCLICallback,
                                  public IControllerCharacteristics {
public:
    ControllerCharacteristics();
    ~ControllerCharacteristics() override;
    ControllerCharacteristics(const ControllerCharacteristics&) = delete;
    ControllerCharacteristics& operator=(const ControllerCharacteristics&) = delete;

    OMString getName() const override { return OMString("ControllerCharacteristics"); }

    // Registers the diagnostic commands, takes the managers, subscribes to the USB device manager, loads the
    // controller's record and rebuilds the merged one; false when a service was missing or no characteristics
    // file matched (every step runs all the same).
    bool INIT_Subscription() override;
    // Forgets the file-system and system-information managers and leaves the USB device manager.
    void RESET_Subscription() override;

    // The USB device manager's notifications: only the add-on device's detachment is handled.
    void sendRUVEXAttached() override {}
    void sendRUVEXDetached() override;
    void sendRUVEXCharacteristicsRead() override {}
    void sendUSBDriveAttached(const OMString&) override {}
    void sendUSBDriveDetached(const OMString&) override {}
    void sendUSBDriveScanned(const OMString&) override {}
    void sendUSBKeyAttached(const OMString&) override {}
    void sendUSBKeyDetached() override {}
    void sendUSBBarcodeReaderAttached() override {}
    void sendUSBBarcodeReaderDetached() override {}
    void sendUSBDeviceListChanged() override {}

    // The diagnostic commands: "gmc" or "getMergedConfig" answer the merged record as text, "setCurrProt" is
    // refused; the context is not used.
    OMString executeCommand(const std::vector<OMString>& arguments, void* context) override;
    OMString getHelp() override;

    void loadAFDeviceCharacteristics(int32_t argument) override;
    bool getBActionOnNok() override;
    bool getBBMWProtocol() override;
    bool getBBackup() override;
    bool getBBrakeRundownCtrl() override;
    bool getBBrakingCtrl() override;
    bool getBKelvo2HdlTool() override;
    bool getBKelvo2Spindle() override;
    bool getBKelvo3HdlTool() override;
    bool getBKelvo3Spindle() override;
    bool getBPlexrule() override;
    bool getBKelvoPC() override;
    bool getBKelvonet() override;
    bool getBAFDeviceState() override;
    bool getBChryslerProtocol() override;
    bool getBVeltraneProtocolActivation() override;
    bool getBRuvexCompatible() override;
    bool getBDistributedAP() override;
    bool getBDynamicAP() override;
    bool getBECompass() override;
    bool getBEmbeddedFieldbuses() override;
    bool getBErgoStop() override;
    bool getBFordProtocol() override;
    bool getBGMProtocol() override;
    bool getBHoldTorque() override;
    bool getBIPMProtocol() override;
    bool getBIsPowerOverEthernetAvailable() override;
    bool getBJog() override;
    bool getBJumpStep() override;
    bool getBLearningMode() override;
    bool getBLoosAngleCtrl() override;
    bool getBLoosTorqueCtrl() override;
    bool getBMercedesProtocol() override;
    bool getBMon2ndAngle() override;
    bool getBMon2ndPartAngle() override;
    bool getBMon2ndTorque() override;
    bool getBMonCurrent() override;
    bool getBMonOverAllAngle() override;
    bool getBMonOverAllTime() override;
    bool getBMonRehit() override;
    bool getBMonSlipOff() override;
    bool getBMonStickSlip() override;
    bool getBMonTime() override;
    bool getBMonTorqueRate() override;
    bool getBMonYieldPoint() override;
    bool getBMotorAutoSpeed() override;
    bool getBMotorCtlr2Speed() override;
    bool getBMotorCtlr3Speed() override;
    bool getBOneAccessPoint() override;
    bool getBOpenProtocol() override;
    bool getBPrevalingBw() override;
    bool getBPrevalingFw() override;
    bool getBPsetRemoteProg() override;
    bool getBPsetsAPsOnRuvex() override;
    bool getBQuickStep() override;
    bool getBRemoteProg() override;
    bool getBResultsOnRuvex() override;
    bool getBSeatingDetection() override;
    bool getBSelfTapAdv() override;
    bool getBSelfTapStd() override;
    bool getBSimpleAP() override;
    bool getBSocketRelease() override;
    bool getBStaticAP() override;
    bool getBStepSynchro() override;
    bool getBSynchronousWorkgroup() override;
    bool getBSynchronousWorkgroupPrimary() override;
    bool getBTightAngleCtrl() override;
    bool getBTightTorqueCtrl() override;
    bool getBTightTorqueRate() override;
    bool getBTightTqAndAngleCtrl() override;
    bool getBTightTqOrAngleCtrl() override;
    bool getBTightYieldPt() override;
    bool getBToolCalib() override;
    bool getBToolCalibComplete() override;
    bool getBQuorral() override;
    bool getBTorqueSynchro() override;
    bool getBToyotaProtocol() override;
    bool getBVWXMLProtocol() override;
    bool getBVibrationOnNok() override;
    bool getBVirtualCable() override;
    bool getBVolvoSJC() override;
    bool getBWebserver() override;
    bool getBZeroTorqueAngle() override;
    int32_t getIAFDeviceState() override;
    OMString getSRuvexCustomer() override;
    OMString getSRuvexLongText() override;
    OMString getSRuvexShortText() override;
    OMString getSVersionNumberArg() override;
    int32_t getUiControllerType() override;
    int32_t getUiRuvexModel() override;
    int32_t getUiRuvexVersion() override;
    int32_t getUiMaxNbOfEvents() override;
    int32_t getUiMaxTessenConfig() override;
    int32_t getUiMaxSynchronousWorkgroupTessenConfig() override;
    int32_t getUiNbInternalInput() override;
    int32_t getUiNbInternalOutput() override;
    int32_t getUiNbMaxAP() override;
    int32_t getUiNbMaxAPLoaded() override;
    int32_t getUiNbMaxBatchCount() override;
    int32_t getUiNbMaxCurve() override;
    int32_t getUiNbMaxDrives() override;
    int32_t getUiNbMaxDrivesPerPowerbox() override;
    int32_t getUiNbMaxGeoLocPosition() override;
    int32_t getUiNbMaxGeoLocPositionLoaded() override;
    int32_t getUiNbMaxGeoLocPositionVersion() override;
    int32_t getUiNbMaxPowerbox() override;
    int32_t getUiNbMaxPset() override;
    int32_t getUiNbMaxPsetLoaded() override;
    int32_t getUiNbMaxPsetVersions() override;
    int32_t getUiNbMaxResults() override;
    int32_t getUiNbMaxResultsAP() override;
    int32_t getUiNbMaxSpindle() override;
    int32_t getUiNbMaxStep() override;
    int32_t getUiNbMaxSynchronousWorkgroupTools() override;
    int32_t getUiOpenProtocolV2Level() override;
    int32_t getUiNbMaxBTTU() override;
    int32_t getUiNbMaxBTTUStationMixed() override;
    int32_t getUiNbMaxBTTUInternalAP() override;
    int32_t getUiNbMaxTotalTU() override;
    int32_t getUiNbMaxTU() override;
    OMString getSerialization() override;
    bool isRuvexCompatibleWithController(const OMString& serialNumber) override;
    void notifyAFDeviceCharacteristicsFound(bool found) override;
    void notifyAFDeviceDetached() override;
    // The merged record from the controller's record and an add-on device record back at its defaults.
    void rebuildMergedCharacteristics() override;
    void setBIsPowerOverEthernetAvailable(bool available) override;
    int32_t queryAFDevice(int32_t argument) override;
    using IControllerCharacteristics::getUiNbMaxBTTU;
    using IControllerCharacteristics::getUiNbMaxTotalTU;
    using IControllerCharacteristics::getUiNbMaxTU;

    virtual int32_t getUiNbMaxWirelessAccessories() { return itsMergedCharacteristics.getUiNbMaxWirelessAccessories(); }
    int32_t getUiNbMaxAAForBTTU() const { return itsMergedCharacteristics.getUiNbMaxAAForBTTU(); }
    int32_t getUiNbMaxAAForCabledTU() const { return itsMergedCharacteristics.getUiNbMaxAAForCabledTU(); }
    int32_t getUiNbMaxAAForKorrinTU() const { return itsMergedCharacteristics.getUiNbMaxAAForKorrinTU(); }
    int32_t getUiNbMaxAPForKorrinTU() const { return itsMergedCharacteristics.getUiNbMaxAPForKorrinTU(); }
    int32_t getUiNbMaxGeoLocBoxPosition() const { return itsMergedCharacteristics.getUiNbMaxGeoLocBoxPosition(); }
    int32_t getUiNbMaxPsetForKorrinTU() const { return itsMergedCharacteristics.getUiNbMaxPsetForKorrinTU(); }

    Characteristics* getItsMergedCharacteristics() { return &itsMergedCharacteristics; }
    Characteristics* getItsAFDeviceCharacteristics() { return &itsAFDeviceCharacteristics; }
    Characteristics* getItsCharacteristics() { return &itsCharacteristics; }

    IFileSystemManagerForOSKA* getItsIFileSystemManagerForOSKA() const { return itsIFileSystemManagerForOSKA; }
    void setItsIFileSystemManagerForOSKA(IFileSystemManagerForOSKA* manager) { itsIFileSystemManagerForOSKA = manager; }
    SystemCLISpecificationPkg::ISystemCLI* getItsISystemCLI() const { return itsISystemCLI; }
    void setItsISystemCLI(SystemCLISpecificationPkg::ISystemCLI* cli) { itsISystemCLI = cli; }
    ISystemInfoManager* getItsISystemInfoManager() const { return itsISystemInfoManager; }
    void setItsISystemInfoManager(ISystemInfoManager* manager) { itsISystemInfoManager = manager; }
    // Forgets the loaders and the managers (the loaders are deleted by the destructor and by a second
    // initialisation, which keep their own pointers).
    void clearRelations();

    // The record as a characteristics text stored through the buffer; empty when the store fails.
    static OMString serializationOf(Characteristics& record, MarkUpPSBuffer& buffer);

private:
    // Deletes the loaders made by an earlier initialisation.
    void releaseUpdaters();

    bool bAFDeviceState = false;
    int32_t iAFDeviceState = -1;
    bool bRuvexCompatible = false;
    Characteristics itsCharacteristics;
    Characteristics itsMergedCharacteristics;
    Characteristics itsAFDeviceCharacteristics;
    ControllerCharacteristicsUpdater* itsControllerCharacteristicsUpdater = nullptr;
    ControllerCharacteristicsUpdaterForAFDevice* itsControllerCharacteristicsUpdaterForAFDevice = nullptr;
    IFileSystemManagerForOSKA* itsIFileSystemManagerForOSKA = nullptr;
    SystemCLISpecificationPkg::ISystemCLI* itsISystemCLI = nullptr;
    ISystemInfoManager* itsISystemInfoManager = nullptr;
    // The loaders to delete: clearRelations forgets the members above only.
    ControllerCharacteristicsUpdater* ownedUpdater = nullptr;
    ControllerCharacteristicsUpdaterForAFDevice* ownedUpdaterForAFDevice = nullptr;
};
