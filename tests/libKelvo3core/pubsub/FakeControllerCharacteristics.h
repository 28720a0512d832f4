// A controller characteristics service for the tests: every capacity and flag at a neutral value, except
// the controller type, the unit limits and the step count, which the test sets.
#pragma once

#include "pubsub/IControllerCharacteristics.h"

// Constructing one registers it as the instance of IControllerCharacteristics, and destroying it
// removes it, so a test should hold only one at a time. The limit computations are those of the
// base class: it cannot see the fields here and reaches them through the overridden getters. A
// field may be changed between two calls, since the getters read it anew.
class FakeControllerCharacteristics : public IControllerCharacteristics {
public:
    // One name for all the publisher parts of the service; subscribers see it in their list of
    // publishers.
    OMString getName() const override { return "ControllerCharacteristics"; }

    // Selects the rule by which the base class computes the unit limits; the tests use 3, 4 and 6,
    // and 0 is none of these.
    int32_t controllerType = 0;
    // Here and in the next four fields, -1 means that no limit is given. It is not the same as 0,
    // which would allow no unit at all.
    int32_t nbMaxBTTU = -1;
    // Used in two ways: as the battery unit limit once cabled units are present, and as the number
    // of battery units above which type 4 leaves no room for cabled ones.
    int32_t nbMaxBTTUStationMixed = -1;
    // Replaces the general battery limit when the caller says that the internal access point is
    // used, for example 3 instead of 6.
    int32_t nbMaxBTTUInternalAP = -1;
    // In type 3 this is the total itself, from which the cabled units are subtracted; in types 4
    // and 6 the total is added up from the two unit limits.
    int32_t nbMaxTotalTU = -1;
    int32_t nbMaxTU = -1;
    // Below the bound of 40, so a test that does not care about steps gets exactly this number.
    int32_t nbMaxStep = 15;

    // Virtual, so the base class gets the type set by the test and not one of its own.
    int32_t getUiControllerType() override { return controllerType; }
    // Declaring this form without arguments hides the base class overload that takes the unit
    // counts. The using-declaration further down makes that overload visible again for calls on
    // the fake itself.
    int32_t getUiNbMaxBTTU() override { return nbMaxBTTU; }
    int32_t getUiNbMaxBTTUStationMixed() override { return nbMaxBTTUStationMixed; }
    int32_t getUiNbMaxBTTUInternalAP() override { return nbMaxBTTUInternalAP; }
    // The same hiding applies here, to the overload that takes the cabled and battery counts.
    int32_t getUiNbMaxTotalTU() override { return nbMaxTotalTU; }
    // Here too, the overload with the battery count needs its using-declaration.
    int32_t getUiNbMaxTU() override { return nbMaxTU; }
    // Goes through the bound of the base class instead of returning the field, so that a test of
    // the bound runs the real code: 41 comes out as 40.
    int32_t getUiNbMaxStep() override { return boundNbMaxStep(nbMaxStep); }
    using IControllerCharacteristics::getUiNbMaxBTTU;
    using IControllerCharacteristics::getUiNbMaxTotalTU;
    using IControllerCharacteristics::getUiNbMaxTU;

    // Ignores the request, so nothing overwrites the limits that a test has set.
    void loadAFDeviceCharacteristics(int32_t) override {}
    // The flags have no field behind them. A test that needs one of them to be true has to derive
    // from this class and override the getter.
    bool getBActionOnNok() override { return false; }
    bool getBBMWProtocol() override { return false; }
    bool getBBackup() override { return false; }
    bool getBBrakeRundownCtrl() override { return false; }
    bool getBBrakingCtrl() override { return false; }
    bool getBKelvo2HdlTool() override { return false; }
    bool getBKelvo2Spindle() override { return false; }
    bool getBKelvo3HdlTool() override { return false; }
    bool getBKelvo3Spindle() override { return false; }
    bool getBPlexrule() override { return false; }
    bool getBKelvoPC() override { return false; }
    bool getBKelvonet() override { return false; }
    // Stays false whatever the load and query calls are asked to do, in line with the state 0
    // further down.
    bool getBAFDeviceState() override { return false; }
    bool getBChryslerProtocol() override { return false; }
    bool getBVeltraneProtocolActivation() override { return false; }
    bool getBRuvexCompatible() override { return false; }
    bool getBDistributedAP() override { return false; }
    bool getBDynamicAP() override { return false; }
    bool getBECompass() override { return false; }
    bool getBEmbeddedFieldbuses() override { return false; }
    bool getBErgoStop() override { return false; }
    bool getBFordProtocol() override { return false; }
    bool getBGMProtocol() override { return false; }
    bool getBHoldTorque() override { return false; }
    bool getBIPMProtocol() override { return false; }
    // Fixed, so a call of the matching setter does not show here.
    bool getBIsPowerOverEthernetAvailable() override { return false; }
    bool getBJog() override { return false; }
    bool getBJumpStep() override { return false; }
    bool getBLearningMode() override { return false; }
    bool getBLoosAngleCtrl() override { return false; }
    bool getBLoosTorqueCtrl() override { return false; }
    bool getBMercedesProtocol() override { return false; }
    bool getBMon2ndAngle() override { return false; }
    bool getBMon2ndPartAngle() override { return false; }
    bool getBMon2ndTorque() override { return false; }
    bool getBMonCurrent() override { return false; }
    bool getBMonOverAllAngle() override { return false; }
    bool getBMonOverAllTime() override { return false; }
    bool getBMonRehit() override { return false; }
    bool getBMonSlipOff() override { return false; }
    bool getBMonStickSlip() override { return false; }
    bool getBMonTime() override { return false; }
    bool getBMonTorqueRate() override { return false; }
    bool getBMonYieldPoint() override { return false; }
    bool getBMotorAutoSpeed() override { return false; }
    bool getBMotorCtlr2Speed() override { return false; }
    bool getBMotorCtlr3Speed() override { return false; }
    bool getBOneAccessPoint() override { return false; }
    bool getBOpenProtocol() override { return false; }
    bool getBPrevalingBw() override { return false; }
    bool getBPrevalingFw() override { return false; }
    bool getBPsetRemoteProg() override { return false; }
    bool getBPsetsAPsOnRuvex() override { return false; }
    bool getBQuickStep() override { return false; }
    bool getBRemoteProg() override { return false; }
    bool getBResultsOnRuvex() override { return false; }
    bool getBSeatingDetection() override { return false; }
    bool getBSelfTapAdv() override { return false; }
    bool getBSelfTapStd() override { return false; }
    bool getBSimpleAP() override { return false; }
    bool getBSocketRelease() override { return false; }
    bool getBStaticAP() override { return false; }
    bool getBStepSynchro() override { return false; }
    bool getBSynchronousWorkgroup() override { return false; }
    // False together with the flag before it, so the two answers do not contradict each other.
    bool getBSynchronousWorkgroupPrimary() override { return false; }
    bool getBTightAngleCtrl() override { return false; }
    bool getBTightTorqueCtrl() override { return false; }
    bool getBTightTorqueRate() override { return false; }
    bool getBTightTqAndAngleCtrl() override { return false; }
    bool getBTightTqOrAngleCtrl() override { return false; }
    bool getBTightYieldPt() override { return false; }
    bool getBToolCalib() override { return false; }
    bool getBToolCalibComplete() override { return false; }
    bool getBQuorral() override { return false; }
    bool getBTorqueSynchro() override { return false; }
    bool getBToyotaProtocol() override { return false; }
    bool getBVWXMLProtocol() override { return false; }
    bool getBVibrationOnNok() override { return false; }
    bool getBVirtualCable() override { return false; }
    bool getBVolvoSJC() override { return false; }
    bool getBWebserver() override { return false; }
    bool getBZeroTorqueAngle() override { return false; }
    // A constant, not a record of earlier device calls.
    int32_t getIAFDeviceState() override { return 0; }
    // The text getters return by value, so the caller gets an object of its own that does not
    // depend on the life of the fake.
    OMString getSRuvexCustomer() override { return OMString(); }
    OMString getSRuvexLongText() override { return OMString(); }
    OMString getSRuvexShortText() override { return OMString(); }
    OMString getSVersionNumberArg() override { return OMString(); }
    OMString getSerialization() override { return OMString(); }
    // From here on the numbers are 0 and not -1 as in the unit limits above. Code that loops up to
    // such a count does nothing, and code that needs room for at least one item has to be tested
    // with another service.
    int32_t getUiRuvexModel() override { return 0; }
    int32_t getUiRuvexVersion() override { return 0; }
    int32_t getUiMaxNbOfEvents() override { return 0; }
    int32_t getUiMaxTessenConfig() override { return 0; }
    int32_t getUiMaxSynchronousWorkgroupTessenConfig() override { return 0; }
    int32_t getUiNbInternalInput() override { return 0; }
    int32_t getUiNbInternalOutput() override { return 0; }
    int32_t getUiNbMaxAP() override { return 0; }
    int32_t getUiNbMaxAPLoaded() override { return 0; }
    int32_t getUiNbMaxBatchCount() override { return 0; }
    // Constant as well, so listeners for the curve count have no change to hear about from this
    // getter.
    int32_t getUiNbMaxCurve() override { return 0; }
    int32_t getUiNbMaxDrives() override { return 0; }
    int32_t getUiNbMaxDrivesPerPowerbox() override { return 0; }
    int32_t getUiNbMaxGeoLocPosition() override { return 0; }
    int32_t getUiNbMaxGeoLocPositionLoaded() override { return 0; }
    int32_t getUiNbMaxGeoLocPositionVersion() override { return 0; }
    int32_t getUiNbMaxPowerbox() override { return 0; }
    int32_t getUiNbMaxPset() override { return 0; }
    int32_t getUiNbMaxPsetLoaded() override { return 0; }
    int32_t getUiNbMaxPsetVersions() override { return 0; }
    int32_t getUiNbMaxResults() override { return 0; }
    int32_t getUiNbMaxResultsAP() override { return 0; }
    int32_t getUiNbMaxSpindle() override { return 0; }
    int32_t getUiNbMaxSynchronousWorkgroupTools() override { return 0; }
    int32_t getUiOpenProtocolV2Level() override { return 0; }
    // Gives the same answer for any name, matching the flag getBRuvexCompatible().
    bool isRuvexCompatibleWithController(const OMString&) override { return false; }
    // The notify functions reach no subscriber. A test of the event callbacks has to call the
    // publisher part directly.
    void notifyAFDeviceCharacteristicsFound(bool) override {}
    void notifyAFDeviceDetached() override {}
    // Nothing is merged here; the fields remain the only source of the limits.
    void rebuildMergedCharacteristics() override {}
    // Drops the value: after a call with true the getter still answers false.
    void setBIsPowerOverEthernetAvailable(bool) override {}
    // Answers 0 for every argument and leaves the fields as they are.
    int32_t queryAFDevice(int32_t) override { return 0; }
};
