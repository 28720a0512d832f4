// IControllerCharacteristics: the process-wide controller characteristics service as its users see it:
// capacity limits and feature flags of the merged characteristics (controller and add-on device), the limits
// of tightening units computed from them, the add-on device's checks, and three publishers (add-on device
// events, curves count, synchronous-workgroup primary authorisation), each with its own lock.
// Reached through GetInstance (null while no service exists; the program constructs none, so every reader
// takes its own fallback). Thread-safe as far as its publishers go; the getters read the service's records
// without a lock (the service says when they change).
#pragma once

#include "pubsub/ISubscriptionForControllerCharacteristics.h"
#include "pubsub/ISubscriptionForCurvesCountChange.h"
#include "pubsub/ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange.h"
#include "serialization/GenericSingleton.h"

#include <cstdint>

class IControllerCharacteristics : public ISubscriptionForControllerCharacteristics,
                                   public ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange,
                                   public GenericSingleton<IControllerCharacteristics>,
                                   public ISubscriptionForCurvesCountChange {
public:
    // The largest number of steps of a spindle program that a controller may declare.
    static constexpr int32_t kNbMaxStepBound = 40;

    // A declared step count as getUiNbMaxStep answers it: a value above kNbMaxStepBound as kNbMaxStepBound.
    static int32_t boundNbMaxStep(int32_t declared) { return declared > kNbMaxStepBound ? kNbMaxStepBound : declared; }

    IControllerCharacteristics() = default;
    ~IControllerCharacteristics() override = default;

    using ISubscriptionForControllerCharacteristics::subscribe;
    using ISubscriptionForControllerCharacteristics::unsubscribe;
    using ISubscriptionForCurvesCountChange::subscribe;
    using ISubscriptionForCurvesCountChange::unsubscribe;
    using ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange::subscribe;
    using ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange::unsubscribe;

    // Loads the add-on device's characteristics through the service's add-on device loader (the argument is
    // passed through); nothing without a loader.
    virtual void loadAFDeviceCharacteristics(int32_t argument) = 0;

    // Attributes of the merged characteristics, except where said: getBAFDeviceState, getBRuvexCompatible and
    // getIAFDeviceState answer the service's own state, getBIsPowerOverEthernetAvailable the controller's
    // own record, getSerialization the merged record as a characteristics text. getUiNbMaxStep never answers
    // more than kNbMaxStepBound (boundNbMaxStep). The three operations with arguments compute the limits of
    // tightening units from the numbers of units in use:
    // - getUiNbMaxBTTU (cabled units, internal access point): for controller types 4 and 6, the mixed-station
    //   limit when cabled units are in use, else the internal access point's limit when asked, else the
    //   battery-tool limit; for other types the smaller of (total limit - cabled units) and the battery-tool
    //   limit.
    // - getUiNbMaxTU (battery-tool units): 0 for types 4 and 6 when the units exceed the mixed-station limit;
    //   otherwise the smaller of (total limit - the smaller of the units and the battery-tool limit) and the
    //   cabled limit.
    // - getUiNbMaxTotalTU (cabled units, battery-tool units): for types 4 and 6 the larger of the two
    //   battery-tool limits above (a limit of -1 is none; both -1 count 0) plus getUiNbMaxTU; for other types
    //   the total limit.
    // Differences wrap as 32-bit two's complement values.
    virtual bool getBActionOnNok() = 0;
    virtual bool getBBMWProtocol() = 0;
    virtual bool getBBackup() = 0;
    virtual bool getBBrakeRundownCtrl() = 0;
    virtual bool getBBrakingCtrl() = 0;
    virtual bool getBKelvo2HdlTool() = 0;
    virtual bool getBKelvo2Spindle() = 0;
    virtual bool getBKelvo3HdlTool() = 0;
    virtual bool getBKelvo3Spindle() = 0;
    virtual bool getBPlexrule() = 0;
    virtual bool getBKelvoPC() = 0;
    virtual bool getBKelvonet() = 0;
    virtual bool getBAFDeviceState() = 0;
    virtual bool getBChryslerProtocol() = 0;
    virtual bool getBVeltraneProtocolActivation() = 0;
    virtual bool getBRuvexCompatible() = 0;
    virtual bool getBDistributedAP() = 0;
    virtual bool getBDynamicAP() = 0;
    virtual bool getBECompass() = 0;
    virtual bool getBEmbeddedFieldbuses() = 0;
    virtual bool getBErgoStop() = 0;
    virtual bool getBFordProtocol() = 0;
    virtual bool getBGMProtocol() = 0;
    virtual bool getBHoldTorque() = 0;
    virtual bool getBIPMProtocol() = 0;
    virtual bool getBIsPowerOverEthernetAvailable() = 0;
    virtual bool getBJog() = 0;
    virtual bool getBJumpStep() = 0;
    virtual bool getBLearningMode() = 0;
    virtual bool getBLoosAngleCtrl() = 0;
    virtual bool getBLoosTorqueCtrl() = 0;
    virtual bool getBMercedesProtocol() = 0;
    virtual bool getBMon2ndAngle() = 0;
    virtual bool getBMon2ndPartAngle() = 0;
    virtual bool getBMon2ndTorque() = 0;
    virtual bool getBMonCurrent() = 0;
    virtual bool getBMonOverAllAngle() = 0;
    virtual bool getBMonOverAllTime() = 0;
    virtual bool getBMonRehit() = 0;
    virtual bool getBMonSlipOff() = 0;
    virtual bool getBMonStickSlip() = 0;
    virtual bool getBMonTime() = 0;
    virtual bool getBMonTorqueRate() = 0;
    virtual bool getBMonYieldPoint() = 0;
    virtual bool getBMotorAutoSpeed() = 0;
    virtual bool getBMotorCtlr2Speed() = 0;
    virtual bool getBMotorCtlr3Speed() = 0;
    virtual bool getBOneAccessPoint() = 0;
    virtual bool getBOpenProtocol() = 0;
    virtual bool getBPrevalingBw() = 0;
    virtual bool getBPrevalingFw() = 0;
    virtual bool getBPsetRemoteProg() = 0;
    virtual bool getBPsetsAPsOnRuvex() = 0;
    virtual bool getBQuickStep() = 0;
    virtual bool getBRemoteProg() = 0;
    virtual bool getBResultsOnRuvex() = 0;
    virtual bool getBSeatingDetection() = 0;
    virtual bool getBSelfTapAdv() = 0;
    virtual bool getBSelfTapStd() = 0;
    virtual bool getBSimpleAP() = 0;
    virtual bool getBSocketRelease() = 0;
    virtual bool getBStaticAP() = 0;
    virtual bool getBStepSynchro() = 0;
    virtual bool getBSynchronousWorkgroup() = 0;
    virtual bool getBSynchronousWorkgroupPrimary() = 0;
    virtual bool getBTightAngleCtrl() = 0;
    virtual bool getBTightTorqueCtrl() = 0;
    virtual bool getBTightTorqueRate() = 0;
    virtual bool getBTightTqAndAngleCtrl() = 0;
    virtual bool getBTightTqOrAngleCtrl() = 0;
    virtual bool getBTightYieldPt() = 0;
    virtual bool getBToolCalib() = 0;
    virtual bool getBToolCalibComplete() = 0;
    virtual bool getBQuorral() = 0;
    virtual bool getBTorqueSynchro() = 0;
    virtual bool getBToyotaProtocol() = 0;
    virtual bool getBVWXMLProtocol() = 0;
    virtual bool getBVibrationOnNok() = 0;
    virtual bool getBVirtualCable() = 0;
    virtual bool getBVolvoSJC() = 0;
    virtual bool getBWebserver() = 0;
    virtual bool getBZeroTorqueAngle() = 0;
    virtual int32_t getIAFDeviceState() = 0;
    virtual OMString getSRuvexCustomer() = 0;
    virtual OMString getSRuvexLongText() = 0;
    virtual OMString getSRuvexShortText() = 0;
    virtual OMString getSVersionNumberArg() = 0;
    virtual OMString getSerialization() = 0;
    virtual int32_t getUiControllerType() = 0;
    virtual int32_t getUiRuvexModel() = 0;
    virtual int32_t getUiRuvexVersion() = 0;
    virtual int32_t getUiMaxNbOfEvents() = 0;
    virtual int32_t getUiMaxTessenConfig() = 0;
    virtual int32_t getUiMaxSynchronousWorkgroupTessenConfig() = 0;
    virtual int32_t getUiNbInternalInput() = 0;
    virtual int32_t getUiNbInternalOutput() = 0;
    virtual int32_t getUiNbMaxAP() = 0;
    virtual int32_t getUiNbMaxAPLoaded() = 0;
    virtual int32_t getUiNbMaxBTTU(int32_t nbCabledTU, bool bInternalAP);
    virtual int32_t getUiNbMaxBatchCount() = 0;
    virtual int32_t getUiNbMaxCurve() = 0;
    virtual int32_t getUiNbMaxDrives() = 0;
    virtual int32_t getUiNbMaxDrivesPerPowerbox() = 0;
    virtual int32_t getUiNbMaxGeoLocPosition() = 0;
    virtual int32_t getUiNbMaxGeoLocPositionLoaded() = 0;
    virtual int32_t getUiNbMaxGeoLocPositionVersion() = 0;
    virtual int32_t getUiNbMaxPowerbox() = 0;
    virtual int32_t getUiNbMaxPset() = 0;
    virtual int32_t getUiNbMaxPsetLoaded() = 0;
    virtual int32_t getUiNbMaxPsetVersions() = 0;
    virtual int32_t getUiNbMaxResults() = 0;
    virtual int32_t getUiNbMaxResultsAP() = 0;
    virtual int32_t getUiNbMaxSpindle() = 0;
    virtual int32_t getUiNbMaxStep() = 0;
    virtual int32_t getUiNbMaxSynchronousWorkgroupTools() = 0;
    virtual int32_t getUiNbMaxTU(int32_t nbBTTU);
    virtual int32_t getUiNbMaxTotalTU(int32_t nbCabledTU, int32_t nbBTTU);
    virtual int32_t getUiOpenProtocolV2Level() = 0;

    // True when the add-on device of that serial number suits the controller; otherwise raises a user
    // information and answers false.
    virtual bool isRuvexCompatibleWithController(const OMString& serialNumber) = 0;
    virtual void notifyAFDeviceCharacteristicsFound(bool found) = 0;
    virtual void notifyAFDeviceDetached() = 0;
    virtual void rebuildMergedCharacteristics() = 0;
    // Sets the flag of the controller's own record (not of the merged one).
    virtual void setBIsPowerOverEthernetAvailable(bool available) = 0;
    // Asks the add-on device loader (the argument is passed through); 0 without a loader.
    virtual int32_t queryAFDevice(int32_t argument) = 0;

    // The merged record's unit limits as stored, read by the computed limits above: the battery-tool units
    // (alone, beside cabled units, with the internal access point), all units and cabled units; -1 where the
    // characteristics give none.
    virtual int32_t getUiNbMaxBTTU() = 0;
    virtual int32_t getUiNbMaxBTTUStationMixed() = 0;
    virtual int32_t getUiNbMaxBTTUInternalAP() = 0;
    virtual int32_t getUiNbMaxTotalTU() = 0;
    virtual int32_t getUiNbMaxTU() = 0;

protected:
    // Controller types whose battery-tool limits depend on the units in use.
    bool hasStationLimits();
};
